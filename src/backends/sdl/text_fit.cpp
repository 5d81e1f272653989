/*
 * Makes text fit a given width and edits UTF-8 text without splitting a character. The fitting
 * functions know nothing of fonts: the caller passes a measuring function, and each of them
 * searches by halving, which relies on longer or larger text never measuring narrower.
 * CharacterStarts supplies the cut positions for the functions that shorten text from either end,
 * so a cut falls between characters.
 */
#include "backends/sdl/text_fit.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace backends::sdl {

namespace {

// UTF-8 bytes of the form 10xxxxxx continue a character begun earlier. "é" is C3 A9: C3 starts it,
// and A9 & C0 gives 80, so A9 is skipped.
bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u;
}

// Byte offsets at which a UTF-8 character starts, plus the end.
std::vector<std::size_t> CharacterStarts(std::string_view text) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!IsContinuationByte(text[i])) {
            starts.push_back(i);
        }
    }
    // The end offset makes "keep everything" and "keep nothing from the tail" ordinary entries,
    // and gives even an empty text one entry.
    starts.push_back(text.size());
    return starts;
}

constexpr std::string_view kEllipsis = "\xE2\x80\xA6";

}  // namespace

// Returns one size for all the lines together. The result can still be too wide: when even the
// smallest size does not fit, that size is returned and the caller has to cut the text.
int SizeThatFits(const std::vector<std::string_view>& lines, int size, float maxWidth,
                 const SizedMeasureFn& measure) {
    const int smallest =
        std::max(1, static_cast<int>(std::ceil(static_cast<float>(size) * kSmallestTextScale)));
    const auto fits = [&](int s) {
        return std::all_of(lines.begin(), lines.end(),
                           [&](std::string_view line) { return measure(line, s) <= maxWidth; });
    };
    if (size <= smallest || fits(size)) {
        return size;
    }
    // Widths grow with the size; binary search for the largest size that fits.
    int lo = smallest;
    int hi = size - 1;
    if (!fits(lo)) {
        return lo;
    }
    while (lo < hi) {
        // Rounds up because lo may stay at mid. With lo = 10 and hi = 11, rounding down would test
        // 10 again and never finish.
        const int mid = (lo + hi + 1) / 2;
        if (fits(mid)) {
            lo = mid;
        } else {
            hi = mid - 1;
        }
    }
    return lo;
}

std::string FitWithEllipsis(std::string_view text, float maxWidth, const MeasureFn& measure) {
    if (measure(text) <= maxWidth) {
        return std::string(text);
    }
    const std::vector<std::size_t> starts = CharacterStarts(text);
    // Binary search for the most characters that still fit with the ellipsis.
    std::size_t lo = 0;
    std::size_t hi = starts.size() - 1;
    const auto candidate = [&](std::size_t count) {
        std::string_view head = text.substr(0, starts[count]);
        // Spaces before the cut are dropped, so the first six characters of "Hello world" become
        // "Hello…" with no gap.
        while (!head.empty() && head.back() == ' ') {
            head.remove_suffix(1);
        }
        return std::string(head) + std::string(kEllipsis);
    };
    while (lo < hi) {
        const std::size_t mid = (lo + hi + 1) / 2;
        if (measure(candidate(mid)) <= maxWidth) {
            lo = mid;
        } else {
            hi = mid - 1;
        }
    }
    // With lo at 0 this is the ellipsis alone, which is returned even if it is wider than
    // maxWidth.
    return candidate(lo);
}

std::string TailThatFits(std::string_view text, float maxWidth, const MeasureFn& measure) {
    if (measure(text) <= maxWidth) {
        return std::string(text);
    }
    const std::vector<std::size_t> starts = CharacterStarts(text);
    std::size_t lo = 0;  // index into starts of the first character kept
    std::size_t hi = starts.size() - 1;
    while (lo < hi) {
        // Rounds down because hi may stay at mid. For "abcdef" with room for three letters, mid
        // goes 3 (fits), 1 and 2 (too wide), and "def" is kept. If no character fits, the result
        // is empty.
        const std::size_t mid = (lo + hi) / 2;
        if (measure(text.substr(starts[mid])) <= maxWidth) {
            hi = mid;
        } else {
            lo = mid + 1;
        }
    }
    return std::string(text.substr(starts[lo]));
}

// Drops known tags and keeps everything else: "<color=red>Hi</color>" gives "Hi", while "a < b"
// stays whole. After a '<' that opens no known tag the scan moves on by one byte, so in "<3 <b>x"
// the later tag is still found.
std::string StripRichTextTags(std::string_view text) {
    static constexpr std::string_view kTags[] = {"b", "i", "u", "color", "size"};
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            const std::size_t close = text.find('>', i);
            if (close != std::string_view::npos) {
                std::string_view tag = text.substr(i + 1, close - i - 1);
                if (!tag.empty() && tag.front() == '/') {
                    tag.remove_prefix(1);
                }
                const std::string_view name = tag.substr(0, tag.find('='));
                bool known = false;
                for (const std::string_view k : kTags) {
                    known = known || name == k;
                }
                // A value belongs only to colour and size; "<b=1>" is no tag.
                if (known && (name == tag || name == "color" || name == "size")) {
                    i = close + 1;
                    continue;
                }
            }
        }
        out.push_back(text[i]);
        ++i;
    }
    return out;
}

std::string FirstCharacters(std::string_view text, int count) {
    const std::vector<std::size_t> starts = CharacterStarts(text);
    const std::size_t characters = starts.size() - 1;
    const std::size_t keep = count < 0 ? 0 : static_cast<std::size_t>(count);
    // A negative count keeps nothing and one past the end keeps the whole text.
    return std::string(text.substr(0, starts[std::min(keep, characters)]));
}

std::string DropLastCharacter(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    // Steps back from the last byte to the one that starts its character. "aé" is 61 C3 A9, so end
    // goes from 2 to 1 and "a" remains.
    std::size_t end = text.size() - 1;
    while (end > 0 && IsContinuationByte(text[end])) {
        --end;
    }
    return std::string(text.substr(0, end));
}

}  // namespace backends::sdl
