#pragma once
// Draws text with SDL2_ttf in DejaVu Sans: a label too wide for its box shrinks (to a limit)
// and only then ends in "…"; aligned, tinted, bold text with a dark outline. Rendered lines are
// kept as textures while they are in use.

#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "backends/sdl/sdl_handles.hpp"
#include "backends/sdl/sized_copies.hpp"
#include "host/core/vec.hpp"

namespace backends::sdl {

enum class TextAlign { Left, Center, Right };

/// How one piece of text is drawn.
struct TextStyle {
    float pixelSize = 36.0f;  ///< output pixels
    host::Color color;        ///< fill colour
    TextAlign align = TextAlign::Center;
    bool bold = false;    ///< heavier strokes and a dark outline
    bool shadow = false;  ///< a soft dark copy offset below, for text over busy pictures
    /// Quarter turns clockwise on the screen about the box's centre: 1 reads from the left
    /// end, -1 from the right end, 0 upright. Turned lines run along the box's height.
    int quarterTurns = 0;
};

class TextPainter {
  public:
    /// Opens nothing yet; `fontFile` is read at the first use and a face of it opened per
    /// size. Lines are drawn through `copies`.
    TextPainter(SDL_Renderer* renderer, std::string fontFile, SizedCopies& copies);

    /// Draws `text` (lines split at "\n") inside `box` (output pixels), centred vertically;
    /// too wide, the whole label is drawn smaller (down to `kSmallestTextScale` of its size),
    /// and lines still too wide end in "…". Returns false when the font cannot be opened.
    bool Draw(std::string_view text, const SDL_FRect& box, const TextStyle& style);
    /// Width in output pixels of one line of `text`.
    float Measure(std::string_view text, float pixelSize, bool bold);
    /// Height of a line, output pixels.
    float LineHeight(float pixelSize, bool bold);
    /// Forgets the lines not drawn since the previous call (call once per frame).
    void EndFrame();
    /// Lines the frame before the last `EndFrame` drew cut with "…" (the browser test reads it).
    int CutLines() const { return cutLines_; }
    /// The texts that frame drew, not fully transparent, one a line in drawing order: the words
    /// on the screen (the browser test reads them).
    const std::string& ShownText() const { return shown_; }

  private:
    struct Line {
        TextureHandle fill;
        TextureHandle outline;
        int width = 0;
        int height = 0;
        int outlinePixels = 0;
        bool used = true;
    };
    // A label's lines as drawn in a box `width` pixels wide: the size they fit at (see
    // SizeThatFits) and each line, cut with "…" only when even that size is too wide.
    struct Fitted {
        int size = 0;
        std::vector<std::string> lines;
        int cut = 0;  // lines that end in "…"
        bool used = true;
    };
    TTF_Font* Font(int size, bool bold, int outline);
    const Fitted& Fit(std::string_view text, int size, bool bold, float width);
    Line* Render(const std::string& text, int size, bool bold);

    SDL_Renderer* renderer_;
    std::string fontFile_;
    std::string fontBytes_;  // the font file, read at first use; the faces below read it
    SizedCopies& copies_;
    std::map<std::tuple<int, bool, int>, FontHandle> fonts_;
    std::map<std::tuple<std::string, int, bool>, Line> lines_;
    std::map<std::tuple<std::string, int, bool, int>, Fitted> fitted_;
    int cutThisFrame_ = 0;
    int cutLines_ = 0;
    std::string shownThisFrame_;
    std::string shown_;
};

}  // namespace backends::sdl
