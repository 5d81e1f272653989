/*
 * Shows the modifier of charged energy elements next to them on screen, refreshed each frame.
 * `Update` walks the registry's charged list and gives the n-th element that qualifies the n-th
 * label of a pool, which `LabelAt` extends on demand. A label thus belongs to a place in that
 * count, not to an element, so position, text and visibility are set anew every frame. The pool
 * never shrinks; spare labels are hidden and reused.
 */
#include "hud/charge_labels.hpp"

#include <stdexcept>
#include <string>

#include "host/core/engine.hpp"
#include "host/render/camera.hpp"
#include "host/scene/number_range.hpp"
#include "host/scene/type_registry.hpp"
#include "host/ui/text_label.hpp"
#include "shared/element_controller.hpp"
#include "shared/element_registry.hpp"
#include "shared/recipe.hpp"

namespace cauldron {

void ChargeLabels::Update() {
    const ElementRegistry* registry = ElementRegistry::Instance.Get();
    // Looked up at the first charged element: most frames have none.
    const host::Camera* camera = nullptr;
    std::size_t used = 0;
    if (registry != nullptr) {
        for (const host::Ref<host::Object>& element : registry->Charged()) {
            const host::Object* o = element.Get();
            const ElementController* c = o ? o->GetComponent<ElementController>() : nullptr;
            if (c == nullptr || c->Element() != Recipe::Elements::energy ||
                c->SpecialEffectModifier() <= 0) {
                // Skipped elements do not advance `used`, so the labels in use stay packed at the
                // front of the pool.
                continue;
            }
            if (camera == nullptr) {
                camera = host::Camera::Main(GetEngine());
                if (camera == nullptr) {
                    // Nothing has been placed yet, so `used` is still 0 and the loop below hides
                    // the whole pool.
                    break;
                }
            }
            host::Object& shown = LabelAt(used++);
            // The engine's screen is the canvas: both count 1920 × 1080 pixels from the
            // bottom left.
            const host::Vec3 at = camera->WorldToScreenPoint(o->Position());
            shown.SetLocalPosition({at.x + offset.x, at.y + offset.y, 0.0f});
            shown.GetComponent<host::TextLabel>()->SetText(
                std::to_string(c->SpecialEffectModifier()));
            shown.SetActive(true);
        }
    }
    // With 5 pooled labels and 3 used, indexes 3 and 4 are hidden; without a registry, all are.
    for (std::size_t i = used; i < pool_.size(); ++i) {
        pool_[i]->SetActive(false);
    }
}

host::Object& ChargeLabels::LabelAt(std::size_t index) {
    // The copies live as long as the arena, so a pooled label is never gone.
    if (index < pool_.size()) {
        return *pool_[index];
    }
    if (!canvas) {
        throw std::runtime_error(
            "ChargeLabels needs its canvas: name the arena's Canvas object in its \"canvas\" "
            "field");
    }
    host::Object& copy = GetEngine().Instantiate(label, {});
    // Checked before the copy joins the pool, because `Update` dereferences the `TextLabel` of a
    // pooled label without a test.
    if (copy.GetComponent<host::TextLabel>() == nullptr) {
        GetEngine().Destroy(copy);
        throw std::runtime_error("the charge label template \"" + label.name +
                                 "\" has no TextLabel; add one to it");
    }
    copy.SetParent(canvas.Get());
    pool_.emplace_back(copy);
    return copy;
}

void ChargeLabels::Describe(host::TypeDescription<ChargeLabels>& d) {
    d.Field("label", &ChargeLabels::label).Required();
    d.Field("canvas", &ChargeLabels::canvas).Required();
    d.Field("offset", &ChargeLabels::offset).Range(-host::limits::kPixels, host::limits::kPixels);
}

}  // namespace cauldron
