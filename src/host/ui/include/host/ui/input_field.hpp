#pragma once
// A UI text input field: typed text, a caret while focused, and submit handlers.

#include <string>

#include "host/core/component.hpp"
#include "host/core/event.hpp"

namespace host {

template <class C>
class TypeDescription;

class InputField : public Component {
  public:
    std::string text;             ///< the typed text
    std::string placeholder;      ///< shown greyed while the text is empty
    int characterLimit = 0;       ///< most characters (UTF-8 code points) kept; 0: no limit
    float fontSize = 36.0f;       ///< canvas pixels
    Event<std::string> onSubmit;  ///< handlers run when the text is confirmed (Enter)

    /// Replaces the text (within the limit) without confirming it.
    void SetText(std::string value);
    /// Makes this the field keyboard input goes to.
    void Select();
    /// Starts typing into the field (it keeps the focus until another field takes it).
    void ActivateInputField();
    /// True while keystrokes go into this field.
    bool IsFocused() const { return focused_; }
    /// What a player does: sets the text and, with `submit`, confirms it.
    void Type(const std::string& value, bool submit);
    /// A player's typing reaches the field as `Type`.
    void OnTextTyped(std::string_view value, bool submit) override {
        Type(std::string(value), submit);
    }
    /// Confirms the current text: runs the submit handlers.
    void Submit();
    /// A press on the field focuses it, as a tap on a text box does.
    void OnPointerDown() override { ActivateInputField(); }
    /// Removes focus (another field took it, or the field was hidden).
    void Deactivate() { focused_ = false; }

    static void Describe(TypeDescription<InputField>& d);

  private:
    bool focused_ = false;
};

}  // namespace host
