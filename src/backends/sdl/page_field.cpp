/*
 * Finds the input field the canvas shows, works out its place in window pixels and, in the browser
 * build, tells the page about it. PageField::Offer asks FieldPlacement, which builds on
 * ShownField, and compares the answer with the last one offered, so the page hears of changes
 * only. Outside the browser Offer does nothing.
 */
#include "backends/sdl/page_field.hpp"

#include "backends/sdl/ui_order.hpp"
#include "backends/sdl/window.hpp"
#include "host/core/engine.hpp"
#include "host/core/object.hpp"
#include "host/ui/input_field.hpp"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// The page's side (web/page.js); a page without it (a test page) is left alone.
// clang-format off
EM_JS(void, PageOfferField, (float x, float y, float width, float height, float fontPixels,
                             const char* text, const char* placeholder, int limit), {
    if (window.cauldronPage && cauldronPage.offerField) {
        // UTF8ToString makes JavaScript strings during the call, so the C pointers need to stay
        // valid only until it returns.
        cauldronPage.offerField({x: x, y: y, width: width, height: height, fontPixels: fontPixels,
                                 text: UTF8ToString(text), placeholder: UTF8ToString(placeholder),
                                 limit: limit});
    }
});
EM_JS(void, PageWithdrawField, (), {
    if (window.cauldronPage && cauldronPage.withdrawField) {
        cauldronPage.withdrawField();
    }
});
// clang-format on
#endif

namespace backends::sdl {

// A focused field wins at once; otherwise the first active field under a canvas, in the engine's
// object order, is taken. Null when there is none.
host::InputField* ShownField(const host::Engine& engine) {
    host::InputField* first = nullptr;
    for (host::Object* o : engine.Objects()) {
        auto* field = o->GetComponent<host::InputField>();
        if (field == nullptr || !o->ActiveInHierarchy() || !IsUnderCanvas(*o)) {
            continue;
        }
        if (field->IsFocused()) {
            return field;
        }
        if (first == nullptr) {
            first = field;
        }
    }
    return first;
}

std::optional<FieldOnPage> FieldPlacement(const host::Engine& engine, const Window& window) {
    const host::InputField* field = ShownField(engine);
    if (field == nullptr) {
        return std::nullopt;
    }
    host::Vec2 centre;
    host::Vec2 size;
    UiRectOf(field->GetObject(), centre, size);
    const Letterbox box = window.CurrentLetterbox();
    // The letterbox gives output pixels but the placement is in window pixels: with 2 output
    // pixels per window pixel, a corner at 300 becomes 150.
    const host::Vec2 perWindowPixel = window.OutputPerWindowPixel();
    // The rectangle's top-left corner is its centre moved left and up (y up on the canvas).
    const host::Vec2 corner = box.ToOutput({centre.x - size.x * 0.5f, centre.y + size.y * 0.5f});
    FieldOnPage page;
    page.topLeft = {corner.x / perWindowPixel.x, corner.y / perWindowPixel.y};
    page.size = {size.x * box.scale / perWindowPixel.x, size.y * box.scale / perWindowPixel.y};
    page.fontPixels = field->fontSize * box.scale / perWindowPixel.y;
    page.text = field->text;
    page.placeholder = field->placeholder;
    page.characterLimit = field->characterLimit;
    return page;
}

void PageField::Offer(const host::Engine& engine, const Window& window) {
#ifdef __EMSCRIPTEN__
    std::optional<FieldOnPage> now = FieldPlacement(engine, window);
    // The comparison covers the text as well as the place, so an edit or a resize is offered
    // again. Without first_, a start with no field would compare two empty placements and the page
    // would never be told to withdraw.
    if (!first_ && now == offered_) {
        return;
    }
    first_ = false;
    offered_ = std::move(now);
    if (!offered_) {
        PageWithdrawField();
        return;
    }
    const FieldOnPage& f = *offered_;
    PageOfferField(f.topLeft.x, f.topLeft.y, f.size.x, f.size.y, f.fontPixels, f.text.c_str(),
                   f.placeholder.c_str(), f.characterLimit);
#else
    (void)engine;
    (void)window;
#endif
}

}  // namespace backends::sdl
