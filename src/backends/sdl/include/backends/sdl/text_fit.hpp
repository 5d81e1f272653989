#pragma once
// Fitting label text into its rectangle: rich-text tags the labels may carry are dropped (the
// window draws each label in one style), and a line too wide is cut at a character boundary
// and ends in "…".

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace backends::sdl {

/// Width in pixels of `text` in the font it will be drawn with.
using MeasureFn = std::function<float(std::string_view text)>;
/// Width in pixels of `text` at a font size of `size` pixels.
using SizedMeasureFn = std::function<float(std::string_view text, int size)>;

/// The smallest share of its own size a label's text is shrunk to before lines are cut.
inline constexpr float kSmallestTextScale = 0.6f;

/// The largest font size from `size` down to `size` × `kSmallestTextScale` (whole pixels) at
/// which every line of `lines` fits `maxWidth` pixels; that smallest size when none does.
/// Fonts differ between builds (the browser's shapes text without HarfBuzz, which spaces bold
/// glyphs wider), so a line that only just fits one build still shows whole in the other.
int SizeThatFits(const std::vector<std::string_view>& lines, int size, float maxWidth,
                 const SizedMeasureFn& measure);

/// `text` when it fits `maxWidth` pixels, else its longest start (whole UTF-8 characters,
/// trailing spaces dropped) followed by "…" that fits; "…" alone when nothing else fits.
std::string FitWithEllipsis(std::string_view text, float maxWidth, const MeasureFn& measure);
/// The end of `text` that fits `maxWidth` pixels (whole UTF-8 characters), for a text field
/// whose caret must stay visible.
std::string TailThatFits(std::string_view text, float maxWidth, const MeasureFn& measure);
/// `text` without the rich-text tags <b>, <i>, <u>, <color=…>, <size=…> and their closing tags;
/// anything else in angle brackets is kept as written.
std::string StripRichTextTags(std::string_view text);
/// The first `count` UTF-8 characters of `text` (all of it when it has no more).
std::string FirstCharacters(std::string_view text, int count);
/// `text` without its last UTF-8 character (Backspace).
std::string DropLastCharacter(std::string_view text);

}  // namespace backends::sdl
