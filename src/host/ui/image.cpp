/*
 * Keeps an image's fill share within 0–1 and registers its scene fields.
 */
#include "host/ui/image.hpp"

#include <algorithm>

#include "host/scene/type_registry.hpp"

namespace host {

void Image::SetFillAmount(float amount) {
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

void Image::Describe(TypeDescription<Image>& d) {
    d.Field("sprite", &Image::sprite);
    d.Field("color", &Image::color);
    d.Field("fillMethod", &Image::fillMethod);
    // Goes through the setter, so its clamp applies here too; the other entries bind members
    // directly.
    d.Property("fillAmount", &Image::SetFillAmount).Range(0.0, 1.0);
    d.Field("enabled", &Image::enabled);
}

}  // namespace host
