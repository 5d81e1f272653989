/*
 * Draws the user interface, one object at a time, in the order given by UiObjectsInDrawOrder. For
 * each object Draw finds its screen rectangle, moved when the object lies under a panel shown
 * upright, and then paints the background, slider, input field and label that its components ask
 * for, the label on top. Button state changes the sprite or the tint of the background. Text goes
 * through the text painter, and sprites that cannot be had yet are left out instead of being
 * replaced.
 */
#include "backends/sdl/ui_drawer.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "backends/sdl/slider_geometry.hpp"
#include "backends/sdl/text_fit.hpp"
#include "backends/sdl/ui_order.hpp"
#include "backends/sdl/upright_panel.hpp"
#include "host/core/engine.hpp"
#include "host/core/object.hpp"
#include "host/ui/button.hpp"
#include "host/ui/image.hpp"
#include "host/ui/input_field.hpp"
#include "host/ui/slider.hpp"
#include "host/ui/text_label.hpp"
#include "host/ui/ui_rect.hpp"

namespace backends::sdl {

namespace {

constexpr host::Color kFieldText{0.10f, 0.06f, 0.16f, 1.0f};
constexpr host::Color kSliderFill{1.0f, 0.72f, 0.25f, 1.0f};

struct ButtonState {
    bool pressed = false;
    bool disabled = false;
};

// An object without a button counts as neither pressed nor disabled, so its image is drawn
// unchanged.
ButtonState StateOf(const host::Object& o) {
    const auto* b = o.GetComponent<host::Button>();
    if (b == nullptr) {
        return {};
    }
    return {b->Pressed(), !b->interactable};
}

// The button sprites come in three looks; any other sprite on a button is darkened when
// pressed and greyed when switched off.
std::string LookFor(const std::string& sprite, const ButtonState& s) {
    if (sprite == "ui_button") {
        // Disabled is checked first, so a button that is both pressed and disabled looks disabled.
        if (s.disabled) {
            return "ui_button_disabled";
        }
        if (s.pressed) {
            return "ui_button_pressed";
        }
    }
    return sprite;
}

// "ui_button" keeps its colour because LookFor already shows the state with another sprite.
// Elsewhere disabled turns to a dim grey: (0.9, 0.6, 0.3) averages 0.6 and becomes 0.42 in each
// channel, with alpha at 60%.
host::Color TintFor(host::Color c, const std::string& sprite, const ButtonState& s) {
    if (sprite == "ui_button") {
        return c;
    }
    if (s.disabled) {
        const float grey = (c.r + c.g + c.b) / 3.0f;
        return {grey * 0.7f, grey * 0.7f, grey * 0.7f, c.a * 0.6f};
    }
    if (s.pressed) {
        return {c.r * 0.75f, c.g * 0.75f, c.b * 0.75f, c.a};
    }
    return c;
}

// A pie of `share` of the rectangle, clockwise from the top, textured or plain.
void RadialFill(const Painter& painter, const SDL_FRect& rect, float share, host::Color tint,
                const SpriteTexture* tex) {
    const host::Vec2 c{rect.x + rect.w * 0.5f, rect.y + rect.h * 0.5f};
    const float sweep = share * 2.0f * std::numbers::pi_v<float>;
    // One step for at most every 0.05 radians: a quarter pie sweeps 1.571 and gets 32 steps.
    const int steps = std::max(2, static_cast<int>(std::ceil(sweep / 0.05f)));
    const SDL_Color color = ToSdlColor(tint);
    const auto vertexAt = [&](host::Vec2 p) {
        // The texture position follows from the place in the rectangle, so the picture stays put
        // while the pie uncovers it.
        return SDL_Vertex{{p.x, p.y}, color, {(p.x - rect.x) / rect.w, (p.y - rect.y) / rect.h}};
    };
    std::vector<SDL_Vertex> v{vertexAt(c)};
    for (int i = 0; i <= steps; ++i) {
        const float a = sweep * static_cast<float>(i) / static_cast<float>(steps);
        // Angle 0 points up because y grows downwards, and growing angles turn clockwise.
        const host::Vec2 d{std::sin(a), -std::cos(a)};
        // The distance along d to a side edge; ty is that to the top or bottom, and the nearer one
        // is where the ray leaves the rectangle. The large value stands in when d runs parallel to
        // the edge, which avoids dividing by zero.
        const float tx = std::fabs(d.x) > 1e-6f ? rect.w * 0.5f / std::fabs(d.x) : 1e9f;
        const float ty = std::fabs(d.y) > 1e-6f ? rect.h * 0.5f / std::fabs(d.y) : 1e9f;
        v.push_back(vertexAt(c + d * std::min(tx, ty)));
    }
    std::vector<int> idx;
    for (int i = 1; i <= steps; ++i) {
        idx.insert(idx.end(), {0, i, i + 1});
    }
    if (tex != nullptr) {
        SDL_SetTextureColorMod(tex->texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex->texture, 255);
    }
    SDL_RenderGeometry(painter.Renderer(), tex != nullptr ? tex->texture : nullptr, v.data(),
                       static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
}

// A panel shown for this picture only, with where it is drawn upright.
struct Upright {
    const host::Object* panel = nullptr;
    UprightFit fit;
};

// Looks at the object itself and then at its parents, so everything inside a panel moves with it
// and the nearest listed panel wins. The result points into panels, so the vector must not change
// while it is in use.
const UprightFit* UprightOver(const host::Object& o, const std::vector<Upright>& panels) {
    for (const host::Object* up = &o; up != nullptr; up = up->Parent()) {
        for (const Upright& u : panels) {
            if (u.panel == up) {
                return &u.fit;
            }
        }
    }
    return nullptr;
}

}  // namespace

void UiDrawer::Draw(const host::Engine& engine, const Painter& painter, bool caretVisible,
                    const AlsoShown& alsoShown) {
    // What is shown for this picture only is read by the one player who holds the screen, so a
    // panel laid out for a reader at an end of the arena is drawn upright, under what covers
    // the top of the screen.
    std::vector<Upright> panels;
    // Filled completely before the loop below, which keeps pointers into it.
    for (const host::Object* panel : alsoShown.panels) {
        panels.push_back({panel, FitUpright(*panel, alsoShown.coveredTop)});
    }
    for (const host::Object* o : UiObjectsInDrawOrder(engine, alsoShown.panels)) {
        host::Vec2 centre;
        host::Vec2 size;
        UiRectOf(*o, centre, size);
        const UprightFit* upright = UprightOver(*o, panels);
        const bool turned = upright != nullptr && upright->quarterTurns != 0;
        if (upright != nullptr) {
            upright->Place(centre, size);
        }
        const SDL_FRect rect = painter.RectFromCentre(centre, size);
        // A disabled image still counts here: it draws nothing, but it also keeps the default
        // button, groove and field background away.
        const bool hasImage = o->GetComponent<host::Image>() != nullptr;
        if (hasImage) {
            DrawImage(*o, painter, rect);
        } else if (o->GetComponent<host::Button>() != nullptr &&
                   o->GetComponent<host::UiRect>() != nullptr) {
            DrawButtonDefault(*o, painter, rect);
        }
        if (o->GetComponent<host::Slider>() != nullptr) {
            DrawSlider(*o, painter, !hasImage);
        }
        if (o->GetComponent<host::InputField>() != nullptr) {
            if (!hasImage) {
                if (const SpriteTexture* tex = sprites_.Get("ui_input")) {
                    painter.NineSlice(*tex, rect, {}, painter.Box().scale);
                }
            }
            DrawInputField(*o, painter, rect, caretVisible);
        }
        if (const auto* label = o->GetComponent<host::TextLabel>();
            label != nullptr && label->enabled) {
            // The label's font has to shrink or grow by the same factor as its panel, as the
            // rectangle alone does not change the font size.
            DrawLabel(*o, painter, rect, turned, upright != nullptr ? upright->scale : 1.0f);
        }
    }
}

void UiDrawer::DrawImage(const host::Object& o, const Painter& painter, const SDL_FRect& rect) {
    const auto* image = o.GetComponent<host::Image>();
    if (!image->enabled) {
        return;
    }
    const ButtonState state = StateOf(o);
    const host::Color tint = TintFor(image->color, image->sprite.name, state);
    // No sprite at all means a plain coloured rectangle; a sprite that is named but not ready ends
    // the call just below.
    const SpriteTexture* tex =
        image->sprite ? sprites_.Get(LookFor(image->sprite.name, state)) : nullptr;
    if (image->sprite && tex == nullptr) {
        return;  // its sprite is still being drawn: it shows in a frame or a few, not as a box
    }
    const float share = image->FillAmount();
    // A fill method with a full share is drawn like an ordinary image, so its borders go through
    // NineSlice. Partial fills crop the sprite instead.
    const bool partial = image->fillMethod != host::Image::FillMethod::None && share < 1.0f;
    if (!partial) {
        if (tex != nullptr) {
            painter.NineSlice(*tex, rect, tint, painter.Box().scale);
        } else {
            painter.Fill(rect, tint);
        }
        return;
    }
    // Stops here because the crops below take at least one pixel of the sprite, even for a share
    // of 0.
    if (share <= 0.0f) {
        return;
    }
    switch (image->fillMethod) {
        case host::Image::FillMethod::Horizontal: {
            // Source and target are cut by the same share, so the sprite is uncovered, not
            // squeezed: at 0.5, the left 32 pixels of a 64 pixel sprite fill the left half.
            const SDL_FRect dst{rect.x, rect.y, rect.w * share, rect.h};
            if (tex != nullptr) {
                const SDL_Rect src{0, 0, std::max(1, static_cast<int>(tex->width * share)),
                                   tex->height};
                painter.TexturePart(*tex, src, dst, tint);
            } else {
                painter.Fill(dst, tint);
            }
            break;
        }
        case host::Image::FillMethod::Vertical: {
            // Fills from the bottom up. With a share of 0.25 and a sprite 100 high, the source
            // starts at row 75 and the target three quarters of the way down.
            const SDL_FRect dst{rect.x, rect.y + rect.h * (1.0f - share), rect.w, rect.h * share};
            if (tex != nullptr) {
                const int h = std::max(1, static_cast<int>(tex->height * share));
                const SDL_Rect src{0, tex->height - h, tex->width, h};
                painter.TexturePart(*tex, src, dst, tint);
            } else {
                painter.Fill(dst, tint);
            }
            break;
        }
        // Every other fill method is drawn as a clockwise pie from the top.
        default:
            RadialFill(painter, rect, share, tint, tex);
            break;
    }
}

// Used for a button without an image component, which would otherwise have no background.
void UiDrawer::DrawButtonDefault(const host::Object& o, const Painter& painter,
                                 const SDL_FRect& rect) {
    if (const SpriteTexture* tex = sprites_.Get(LookFor("ui_button", StateOf(o)))) {
        painter.NineSlice(*tex, rect, {}, painter.Box().scale);
    }
}

void UiDrawer::DrawSlider(const host::Object& o, const Painter& painter, bool ownTrack) {
    const auto* slider = o.GetComponent<host::Slider>();
    host::Vec2 centre;
    host::Vec2 size;
    UiRectOf(o, centre, size);
    const float scale = painter.Box().scale;
    // A slider whose image is its track fills that image; one without draws a groove of its own.
    const float trackH = ownTrack ? std::max(size.y * 0.45f, 8.0f) : size.y;
    const SDL_FRect track = painter.RectFromCentre(centre, {size.x, trackH});
    const float share = slider->NormalizedValue();
    const float handleX = SliderHandleX(centre, size, share);
    if (const SpriteTexture* tex = sprites_.Get("ui_slider_track")) {
        // Tied to the track's height, so the rounded ends scale with the track.
        const float borderScale = track.h / static_cast<float>(tex->height);
        if (ownTrack) {
            painter.NineSlice(*tex, track, {}, borderScale);
        }
        // The groove fills with amber up to the handle; it sits in the middle 40% of the
        // track sprite's height.
        const float inset = track.h * 0.3f;
        // The handle's distance from the left end, turned into screen pixels, less the inset at
        // which the fill starts. At scale 2, with the handle 50 units along and a track 20 pixels
        // high, the inset is 6 and the fill is 94 wide, so it ends right under the handle. Near
        // the left end this drops to 0 or less and nothing is filled.
        const float filled = (handleX - (centre.x - size.x * 0.5f)) * scale - inset;
        if (filled > 0.0f) {
            painter.Fill({track.x + inset, track.y + inset, filled, track.h - inset * 2.0f},
                         kSliderFill);
        }
    }
    // Drawn after the fill to cover its end, and also when the track sprite is not there.
    if (const SpriteTexture* tex = sprites_.Get("ui_slider_handle")) {
        const float d = SliderHandleDiameter(size);
        painter.Texture(*tex, painter.RectFromCentre({handleX, centre.y}, {d, d}), {});
    }
}

void UiDrawer::DrawInputField(const host::Object& o, const Painter& painter, const SDL_FRect& rect,
                              bool caretVisible) {
    const auto* field = o.GetComponent<host::InputField>();
    const float px = field->fontSize * painter.Box().scale;
    // The larger of two margins: text of 30 pixels in a field 50 high gives max(12, 6) = 12. The
    // minimum width of 1 below keeps the box valid in a very narrow field.
    const float pad = std::max(px * 0.4f, rect.h * 0.12f);
    const SDL_FRect box{rect.x + pad, rect.y, std::max(rect.w - pad * 2.0f, 1.0f), rect.h};
    const bool empty = field->text.empty();
    const MeasureFn measure = [&](std::string_view s) { return text_.Measure(s, px, false); };
    // A long entry shows its end, where the caret is.
    const std::string shown = empty ? FitWithEllipsis(field->placeholder, box.w, measure)
                                    : TailThatFits(field->text, box.w - px * 0.2f, measure);
    TextStyle style;
    style.pixelSize = px;
    style.align = TextAlign::Left;
    style.color = empty ? host::Color{kFieldText.r, kFieldText.g, kFieldText.b, 0.45f} : kFieldText;
    if (!shown.empty()) {
        text_.Draw(shown, box, style);
    }
    if (field->IsFocused() && caretVisible) {
        // In an empty field the caret stands at the start, in front of the placeholder, not behind
        // it.
        const float x = box.x + (empty ? 0.0f : text_.Measure(shown, px, false)) + px * 0.05f;
        const float h = text_.LineHeight(px, false) * 0.9f;
        // Centred in the field's height, and never thinner than two pixels, so it stays visible
        // with small text.
        painter.Fill({x, rect.y + (rect.h - h) * 0.5f, std::max(2.0f, px * 0.07f), h}, kFieldText);
    }
}

void UiDrawer::DrawLabel(const host::Object& o, const Painter& painter, const SDL_FRect& rect,
                         bool upright, float scale) {
    const auto* label = o.GetComponent<host::TextLabel>();
    if (label->text.empty()) {
        return;
    }
    TextStyle style;
    style.pixelSize = label->fontSize * painter.Box().scale * scale;
    style.color = label->color;
    style.bold = label->bold;
    // Light text gets a soft shadow so that it reads on bright buttons as well as dark panels.
    const host::Color c = label->color;
    // A weighted brightness, in which green counts most: yellow gives 0.89 and gets a shadow, pure
    // red gives 0.3 and does not. Bold text has one whatever its colour.
    style.shadow = label->bold || (0.3f * c.r + 0.59f * c.g + 0.11f * c.b) > 0.7f;
    style.align = label->alignment == host::TextLabel::Align::Left
                      ? TextAlign::Left
                      : (label->alignment == host::TextLabel::Align::Right ? TextAlign::Right
                                                                           : TextAlign::Center);
    // On a panel turned to be read upright, the label's own facing is ignored; following it would
    // turn the text away from the reader again.
    switch (upright ? host::TextLabel::Facing::Up : label->facing) {
        case host::TextLabel::Facing::Up:
            if (o.GetComponent<host::Image>() != nullptr) {
                // Text on a plate of its own (a bracket's place) keeps clear of the plate's
                // rounded ends, as an input field's does, so a long name shrinks off them.
                const float pad = std::max(style.pixelSize * 0.4f, rect.h * 0.12f);
                text_.Draw(label->text,
                           {rect.x + pad, rect.y, std::max(rect.w - pad * 2.0f, 1.0f), rect.h},
                           style);
                break;
            }
            text_.Draw(label->text, rect, style);
            break;
        case host::TextLabel::Facing::LeftEnd:
            style.quarterTurns = 1;
            text_.Draw(label->text, rect, style);
            break;
        case host::TextLabel::Facing::RightEnd:
            style.quarterTurns = -1;
            text_.Draw(label->text, rect, style);
            break;
        case host::TextLabel::Facing::BothEnds: {
            // Each reader gets the half nearer them.
            const float half = rect.w * 0.5f;
            // Turned text runs along the box's height, so halving the width leaves the length of a
            // line alone. In a rectangle of 400 by 300, each copy has lines up to 300 long in a
            // strip 200 deep.
            style.quarterTurns = 1;
            text_.Draw(label->text, {rect.x, rect.y, half, rect.h}, style);
            style.quarterTurns = -1;
            text_.Draw(label->text, {rect.x + half, rect.y, half, rect.h}, style);
            break;
        }
    }
}

}  // namespace backends::sdl
