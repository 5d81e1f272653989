/*
 * Draws text with SDL_ttf and keeps the costly results between frames. Draw asks Fit for the size
 * and the cut lines, Render for the textures of each line, and then hands the pieces to the
 * SizedCopies object. Fonts, fitted texts and rendered lines are each cached under the values that
 * shape them. EndFrame has to follow the draws of a frame: it drops the lines and fits that went
 * unused and publishes the frame's shown text and its count of cut lines.
 */
#include "backends/sdl/text_painter.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "backends/sdl/text_fit.hpp"

namespace backends::sdl {

namespace {

// A fourteenth of the size in whole pixels, but at least one: size 42 gives 3, and size 13 would
// give 0 and gets 1.
int OutlineFor(int size) {
    return std::max(1, size / 14);
}

Uint8 ToByte(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Gives at least one line, even for empty text, and keeps blank ones: "a\n\nb" gives "a", "" and
// "b". The views point into the given text, which must outlive them.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    return lines;
}

// Drops the entries not used since the last call and marks the rest unused.
template <class Map>
void ForgetUnused(Map& map) {
    for (auto it = map.begin(); it != map.end();) {
        if (!it->second.used) {
            it = map.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
}

}  // namespace

TextPainter::TextPainter(SDL_Renderer* renderer, std::string fontFile, SizedCopies& copies)
    : renderer_(renderer), fontFile_(std::move(fontFile)), copies_(copies) {}

// Bold and outline are settings on the opened face, so each combination with a size gets a face of
// its own instead of switching a shared one. The cache owns the face, and callers just borrow the
// pointer. A failure is not remembered, so the next call tries again.
TTF_Font* TextPainter::Font(int size, bool bold, int outline) {
    const auto key = std::make_tuple(size, bold, outline);
    if (const auto it = fonts_.find(key); it != fonts_.end()) {
        return it->second.get();
    }
    if (fontBytes_.empty()) {
        // Read once: each size opens a face over these bytes, not the file again (in the
        // browser, stdio seeks through its file system made opening a size cost milliseconds).
        std::size_t length = 0;
        void* bytes = SDL_LoadFile(fontFile_.c_str(), &length);
        if (bytes == nullptr) {
            return nullptr;
        }
        fontBytes_.assign(static_cast<const char*>(bytes), length);
        SDL_free(bytes);
    }
    // SDL_RWFromConstMem does not copy, so fontBytes_ has to stay unchanged for as long as a face
    // is open. The 1 makes SDL_ttf close the stream itself.
    FontHandle font(TTF_OpenFontRW(
        SDL_RWFromConstMem(fontBytes_.data(), static_cast<int>(fontBytes_.size())), 1, size));
    if (!font) {
        return nullptr;
    }
    TTF_SetFontStyle(font.get(), bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
    TTF_SetFontOutline(font.get(), outline);
    TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
    TTF_Font* raw = font.get();
    fonts_.emplace(key, std::move(font));
    return raw;
}

// The size is rounded to a whole pixel, as Draw does, so text is measured with the face that draws
// it. A bold outline is not part of the width. Without a font the width is 0.
float TextPainter::Measure(std::string_view text, float pixelSize, bool bold) {
    TTF_Font* font = Font(std::max(1, static_cast<int>(std::lround(pixelSize))), bold, 0);
    if (font == nullptr || text.empty()) {
        return 0.0f;
    }
    int w = 0;
    int h = 0;
    TTF_SizeUTF8(font, std::string(text).c_str(), &w, &h);
    return static_cast<float>(w);
}

float TextPainter::LineHeight(float pixelSize, bool bold) {
    TTF_Font* font = Font(std::max(1, static_cast<int>(std::lround(pixelSize))), bold, 0);
    return font != nullptr ? static_cast<float>(TTF_FontLineSkip(font)) : pixelSize;
}

// Colour is not in the key: glyphs are rendered white and coloured when copied, so a fade or a
// colour change reuses the same texture. The result is owned by the cache and is null when the
// font or the rendering fails.
TextPainter::Line* TextPainter::Render(const std::string& text, int size, bool bold) {
    const auto key = std::make_tuple(text, size, bold);
    if (const auto it = lines_.find(key); it != lines_.end()) {
        it->second.used = true;
        return &it->second;
    }
    TTF_Font* font = Font(size, bold, 0);
    if (font == nullptr) {
        return nullptr;
    }
    const SDL_Color white{255, 255, 255, 255};
    SurfaceHandle surface(TTF_RenderUTF8_Blended(font, text.c_str(), white));
    if (!surface) {
        return nullptr;
    }
    Line line;
    line.width = surface->w;
    line.height = surface->h;
    line.fill.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    // Bold text gets a second, black texture from an outlined face. If that fails, the line is
    // still kept and drawn without an outline.
    if (bold) {
        const int outline = OutlineFor(size);
        if (TTF_Font* outlined = Font(size, true, outline)) {
            const SDL_Color black{0, 0, 0, 255};
            SurfaceHandle back(TTF_RenderUTF8_Blended(outlined, text.c_str(), black));
            if (back) {
                line.outline.reset(SDL_CreateTextureFromSurface(renderer_, back.get()));
                line.outlinePixels = outline;
            }
        }
    }
    return &lines_.emplace(key, std::move(line)).first->second;
}

// The width is rounded in the key, so 199.6 and 200.4 share one entry and a box that shifts by a
// fraction of a pixel is not measured again. The returned reference points into the cache.
const TextPainter::Fitted& TextPainter::Fit(std::string_view text, int size, bool bold,
                                            float width) {
    auto key = std::make_tuple(std::string(text), size, bold, static_cast<int>(std::lround(width)));
    if (const auto it = fitted_.find(key); it != fitted_.end()) {
        it->second.used = true;
        return it->second;
    }
    const std::string plain = StripRichTextTags(text);
    // These views point into plain, so it has to live until the lines have been copied into
    // fitted.
    const std::vector<std::string_view> lines = SplitLines(plain);
    Fitted fitted;
    // A line too wide shrinks the whole label first and is cut only below the smallest size.
    fitted.size = SizeThatFits(lines, size, width, [&](std::string_view s, int px) {
        return Measure(s, static_cast<float>(px), bold);
    });
    const MeasureFn measure = [&](std::string_view s) {
        return Measure(s, static_cast<float>(fitted.size), bold);
    };
    for (const std::string_view raw : lines) {
        fitted.lines.push_back(FitWithEllipsis(raw, width, measure));
        // A line that differs from its source was shortened, and is counted as cut.
        fitted.cut += fitted.lines.back() != raw ? 1 : 0;
    }
    return fitted_.emplace(std::move(key), std::move(fitted)).first->second;
}

// Returns false just when no font can be had, before anything is drawn or recorded.
bool TextPainter::Draw(std::string_view text, const SDL_FRect& box, const TextStyle& style) {
    const int wanted = std::max(1, static_cast<int>(std::lround(style.pixelSize)));
    if (Font(wanted, style.bold, 0) == nullptr) {
        return false;
    }
    // Lines are laid out upright in `layout` (the box itself, or the box turned a quarter about
    // its centre) and each piece is then turned with it about that centre.
    const float cx = box.x + box.w * 0.5f;
    const float cy = box.y + box.h * 0.5f;
    const bool turned = style.quarterTurns != 0;
    // A box of 100 by 300 at the origin has its centre at (50, 150), so its turned layout is 300
    // by 100 starting at (-100, 100). The text thus has the long side to run along.
    const SDL_FRect layout =
        turned ? SDL_FRect{cx - box.h * 0.5f, cy - box.w * 0.5f, box.h, box.w} : box;
    const auto blit = [&](SDL_Texture* texture, const SDL_FRect& upright, SDL_Color mod) {
        CopyLook look;
        look.mod = mod;
        if (!turned) {
            copies_.Draw(texture, upright, look);
            return;
        }
        // Clockwise on the screen (y down): (x, y) goes to (-y, x); anticlockwise to (y, -x).
        const float dx = upright.x + upright.w * 0.5f - cx;
        const float dy = upright.y + upright.h * 0.5f - cy;
        const float px = style.quarterTurns > 0 ? -dy : dy;
        const float py = style.quarterTurns > 0 ? dx : -dx;
        // Only the centre of the piece moves. Its width and height stay upright, and the turn
        // itself is passed on in look.
        const SDL_FRect dst{cx + px - upright.w * 0.5f, cy + py - upright.h * 0.5f, upright.w,
                            upright.h};
        look.quarterTurns = style.quarterTurns > 0 ? 1 : -1;
        copies_.Draw(texture, dst, look);
    };
    // Fully transparent text is laid out like any other but left out of the record of what is
    // shown. The record takes the whole text, before tags are stripped or lines cut.
    if (style.color.a > 0.0f) {
        shownThisFrame_.append(text).push_back('\n');
    }
    const Fitted& fitted = Fit(text, wanted, style.bold, layout.w);
    const int size = fitted.size;
    cutThisFrame_ += fitted.cut;
    const float lineHeight = LineHeight(static_cast<float>(size), style.bold);
    // Centres the block of lines: two lines of 30 in a height of 100 start 20 down. A block too
    // tall sticks out equally at both ends.
    float y = layout.y + (layout.h - lineHeight * static_cast<float>(fitted.lines.size())) * 0.5f;
    for (const std::string& shown : fitted.lines) {
        // An empty line draws nothing but still moves y down.
        if (!shown.empty()) {
            if (Line* line = Render(shown, size, style.bold)) {
                const float w = static_cast<float>(line->width);
                float x = layout.x;
                if (style.align == TextAlign::Center) {
                    x = layout.x + (layout.w - w) * 0.5f;
                } else if (style.align == TextAlign::Right) {
                    x = layout.x + layout.w - w;
                }
                const float alpha = std::clamp(style.color.a, 0.0f, 1.0f);
                // The order matters: the shadow lies under the outline, and the coloured fill
                // covers both. The shadow's offset grows with the text, 3 right and 4 down at size
                // 50.
                if (style.shadow) {
                    const SDL_FRect shadow{x + size * 0.06f, y + size * 0.08f, w,
                                           static_cast<float>(line->height)};
                    blit(line->fill.get(), shadow, {0, 0, 0, ToByte(alpha * 0.6f)});
                }
                if (line->outline) {
                    const float o = static_cast<float>(line->outlinePixels);
                    int ow = 0;
                    int oh = 0;
                    SDL_QueryTexture(line->outline.get(), nullptr, nullptr, &ow, &oh);
                    // Outlined glyphs reach outlinePixels further on each side, so this larger
                    // texture starts that much up and to the left to sit evenly round the fill.
                    const SDL_FRect back{x - o, y - o, static_cast<float>(ow),
                                         static_cast<float>(oh)};
                    blit(line->outline.get(), back, {255, 255, 255, ToByte(alpha * 0.85f)});
                }
                blit(line->fill.get(), {x, y, w, static_cast<float>(line->height)},
                     {ToByte(style.color.r), ToByte(style.color.g), ToByte(style.color.b),
                      ToByte(alpha)});
            }
        }
        y += lineHeight;
    }
    return true;
}

// Call once after the frame's draws. A second call with no draws between would empty both caches
// and report no shown text.
void TextPainter::EndFrame() {
    ForgetUnused(lines_);
    ForgetUnused(fitted_);
    cutLines_ = cutThisFrame_;
    cutThisFrame_ = 0;
    // Swapping before clearing leaves the finished frame in shown_ and starts the next one empty.
    shown_.swap(shownThisFrame_);
    shownThisFrame_.clear();
}

}  // namespace backends::sdl
