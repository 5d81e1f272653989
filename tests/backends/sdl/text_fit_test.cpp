// Fitting text into a box: whole characters, "…" at the cut, the tail of a long entry, rich-text
// tags dropped, Backspace on multi-byte characters.

#include <gtest/gtest.h>

#include "backends/sdl/text_fit.hpp"

namespace {

// Every byte that starts a character is 10 pixels wide; the ellipsis counts as one character.
float Measure(std::string_view s) {
    float w = 0.0f;
    for (const char c : s) {
        w += (static_cast<unsigned char>(c) & 0xC0u) != 0x80u ? 10.0f : 0.0f;
    }
    return w;
}

TEST(TextFit, ShortensWithAnEllipsisToTheWidth) {
    struct Case {
        const char* text;
        float width;
        const char* fitted;
    };
    const Case cases[] = {
        {"Ann", 30.0f, "Ann"},                     // fits exactly
        {"Annabelle", 50.0f, "Anna\xE2\x80\xA6"},  // four letters and the ellipsis
        {"Ann Bob", 50.0f, "Ann\xE2\x80\xA6"},     // the space before the cut is dropped
        {"Zo\xC3\xAB\xC3\xAB\xC3\xAB", 40.0f, "Zo\xC3\xAB\xE2\x80\xA6"},  // no half characters
        {"Annabelle", 5.0f, "\xE2\x80\xA6"},  // nothing but the ellipsis fits
        {"", 0.0f, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(backends::sdl::FitWithEllipsis(c.text, c.width, Measure), c.fitted) << c.text;
    }
}

TEST(TextFit, ALabelTooWideShrinksToTheLargestSizeAtWhichEveryLineFits) {
    // Every character is size / 2 pixels wide.
    const auto measure = [](std::string_view s, int size) {
        return Measure(s) / 10.0f * static_cast<float>(size) / 2.0f;
    };
    struct Case {
        std::vector<std::string_view> lines;
        int size;
        float width;
        int fitted;
    };
    const Case cases[] = {
        {{"Game Over!"}, 40, 200.0f, 40},       // fits as it is
        {{"Game Over!"}, 40, 180.0f, 36},       // 10 characters × 18 px
        {{"Ann", "Annabelle"}, 40, 90.0f, 24},  // the widest line sets the size for both
        {{"Annabelle"}, 40, 10.0f, 24},         // no further than 60 %: cut from there
        {{""}, 40, 0.0f, 40},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(backends::sdl::SizeThatFits(c.lines, c.size, c.width, measure), c.fitted)
            << c.lines.back() << " in " << c.width;
    }
}

TEST(TextFit, TailKeepsTheEndOfALongEntry) {
    EXPECT_EQ(backends::sdl::TailThatFits("Annabelle", 40.0f, Measure), "elle");
    EXPECT_EQ(backends::sdl::TailThatFits("Ann", 40.0f, Measure), "Ann");
    EXPECT_EQ(backends::sdl::TailThatFits("\xC3\xAB\xC3\xAB\xC3\xAB", 20.0f, Measure),
              "\xC3\xAB\xC3\xAB");
}

TEST(TextFit, RichTextTagsAreDroppedOthersKept) {
    EXPECT_EQ(backends::sdl::StripRichTextTags("<b>Ann</b> beats <color=#ff0000>Bob</color>"),
              "Ann beats Bob");
    EXPECT_EQ(backends::sdl::StripRichTextTags("<size=40>big</size> <i>x</i>"), "big x");
    EXPECT_EQ(backends::sdl::StripRichTextTags("a < b and <nope> and <b=1>"),
              "a < b and <nope> and <b=1>");
    EXPECT_EQ(backends::sdl::StripRichTextTags("unclosed <b"), "unclosed <b");
}

TEST(TextFit, FirstCharactersCountsCharactersNotBytes) {
    EXPECT_EQ(backends::sdl::FirstCharacters("Zo\xC3\xAB\xC3\xAB", 3), "Zo\xC3\xAB");
    EXPECT_EQ(backends::sdl::FirstCharacters("Ann", 5), "Ann");
    EXPECT_EQ(backends::sdl::FirstCharacters("Ann", 0), "");
}

TEST(TextFit, BackspaceRemovesOneWholeCharacter) {
    EXPECT_EQ(backends::sdl::DropLastCharacter("Zo\xC3\xAB"), "Zo");
    EXPECT_EQ(backends::sdl::DropLastCharacter("Ann"), "An");
    EXPECT_EQ(backends::sdl::DropLastCharacter(""), "");
}

}  // namespace
