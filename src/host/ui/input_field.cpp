/*
 * Holds the text, focus and confirmation of an input field. Typing replaces the whole text, cut to
 * the character limit, and a submit then passes the stored, possibly shortened text to the
 * handlers. Focus is exclusive: selecting a field clears it on the scene's others.
 */
#include "host/ui/input_field.hpp"

#include "host/core/engine.hpp"
#include "host/core/object.hpp"
#include "host/scene/type_registry.hpp"

namespace host {

void InputField::SetText(std::string value) {
    if (characterLimit > 0) {
        // The limit counts characters, not bytes: cutting inside a UTF-8 sequence would leave
        // a broken name behind.
        int count = 0;
        for (std::size_t i = 0; i < value.size(); ++i) {
            // UTF-8 continuation bytes have the form 10xxxxxx, so any other byte begins a
            // character. With a limit of 2, "aéb" reaches count 3 at byte 3 and keeps "aé".
            const bool starts = (static_cast<unsigned char>(value[i]) & 0xC0u) != 0x80u;
            if (starts && ++count > characterLimit) {
                value.resize(i);
                break;
            }
        }
    }
    text = std::move(value);
}

void InputField::Select() {
    // Only one field of the scene takes keystrokes.
    for (Object* o : GetEngine().Objects()) {
        if (auto* other = o->GetComponent<InputField>(); other != nullptr && other != this) {
            other->Deactivate();
        }
    }
    focused_ = true;
}

void InputField::ActivateInputField() {
    Select();
}

void InputField::Type(const std::string& value, bool submit) {
    SetText(value);
    if (submit) {
        Submit();
    }
}

void InputField::Submit() {
    if (!GetObject().ActiveInHierarchy()) {
        return;
    }
    onSubmit.Invoke(text);
}

void InputField::Describe(TypeDescription<InputField>& d) {
    d.Field("text", &InputField::text);
    d.Field("placeholder", &InputField::placeholder);
    d.Field("characterLimit", &InputField::characterLimit).Range(0, 1000);
    d.Field("fontSize", &InputField::fontSize).Positive(1000.0);
    d.Field("onSubmit", &InputField::onSubmit);
}

}  // namespace host
