#pragma once
// The browser page's own text box over the game's text field. A phone shows its keyboard only
// for a real text input of the page, and a tap must land on that input itself, so the page
// keeps an <input> exactly over the shown field: the game tells it where the field is, its text
// and its limit; what is typed there (accents and composed scripts included) comes back as the
// field's whole text, Enter as its confirmation (`SdlInput::SetFieldText`). On the desktop
// nothing is sent and typing goes through the window's key events as before.

#include <optional>
#include <string>

#include "host/core/vec.hpp"

namespace host {
class Engine;
class InputField;
}  // namespace host

namespace backends::sdl {

class Window;

/// Where the shown field stands and what it holds, as the page needs it.
struct FieldOnPage {
    host::Vec2 topLeft;        ///< window pixels (CSS pixels in the browser), y down
    host::Vec2 size;           ///< window pixels
    float fontPixels = 16.0f;  ///< the field's text size in window pixels
    std::string text;          ///< the field's text
    std::string placeholder;   ///< shown while the text is empty
    int characterLimit = 0;    ///< most characters; 0 for no limit

    bool operator==(const FieldOnPage&) const = default;
};

/// The text field a player types into now: the focused shown field, else the first shown one
/// in scene order; null when none shows.
host::InputField* ShownField(const host::Engine& engine);
/// The shown field (see `ShownField`) in `window`'s pixels; nothing when none shows.
std::optional<FieldOnPage> FieldPlacement(const host::Engine& engine, const Window& window);

class PageField {
  public:
    /// Tells the page the shown field's place, text and limit when they changed since the
    /// last call, or that no field shows; does nothing outside a browser.
    void Offer(const host::Engine& engine, const Window& window);
    /// The page sent text: the next `Offer` tells the page the field's text even when it did
    /// not change (a refused name emptied the field it was typed into within one frame).
    void Invalidate() { first_ = true; }

  private:
    std::optional<FieldOnPage> offered_;
    bool first_ = true;
};

}  // namespace backends::sdl
