/*
 * Registers the text label's fields by name, so that a scene description can set its text, size,
 * colour and layout.
 */
#include "host/ui/text_label.hpp"

#include "host/scene/type_registry.hpp"

namespace host {

void TextLabel::Describe(TypeDescription<TextLabel>& d) {
    d.Field("text", &TextLabel::text);
    d.Field("fontSize", &TextLabel::fontSize).Positive(1000.0);
    d.Field("color", &TextLabel::color);
    d.Field("alignment", &TextLabel::alignment);
    d.Field("bold", &TextLabel::bold);
    d.Field("facing", &TextLabel::facing);
}

}  // namespace host
