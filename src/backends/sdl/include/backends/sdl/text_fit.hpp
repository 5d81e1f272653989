#pragma once
// Fitting label text into its rectangle: rich-text tags the labels may carry are dropped (the
// window draws each label in one style), and a line too wide is cut at a character boundary
// and ends in "…".

#include <functional>
#include <string>
#include <string_view>

namespace backends::sdl {

/// Width in pixels of `text` in the font it will be drawn with.
using MeasureFn = std::function<float(std::string_view text)>;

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
