// Names and paths quoted in messages: cut to a length, and always one line of valid UTF-8 text,
// whatever bytes came from the file or the command line.

#include <gtest/gtest.h>

#include <string>

#include "host/scene/json_text.hpp"
#include "host/scene/object_path.hpp"

namespace {

/// Whether `text` is well-formed UTF-8 with no control character.
bool PrintableUtf8(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        // Where char is signed, a byte such as 0xC3 would be negative and pass for a control
        // character in the next test, so it is taken as unsigned.
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7F) {
            return false;
        }
        // The first byte tells how long the character is: 0xE2 gives 3. Bytes from 0x80 to 0xC1
        // give 0 and are refused, since they are continuation bytes or could only start an
        // overlong form.
        const std::size_t n = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 ? 2 : 0;
        if (n == 0 || i + n > text.size()) {
            return false;
        }
        for (std::size_t k = 1; k < n; ++k) {
            // A continuation byte has the top bits 10. The length check above keeps i + k inside
            // the text.
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
                return false;
            }
        }
        i += n;
    }
    return true;
}

TEST(MessageText, ShowsEveryByteAsReadableTextAndCutsBetweenCharacters) {
    struct Case {
        const char* what;
        std::string text;
        std::size_t limit;
        std::string shown;
    };
    // The limit counts bytes of the shown text, after escaping, with the three dots included. Ten
    // bytes \xE2 become 40 characters; with limit 14 one escape of 4 fits at each end, giving 4 +
    // 3 + 4 = 11, because a further one would make 15. The case with a zero byte passes its
    // length, 6, as the zero would otherwise end the string.
    const Case cases[] = {
        {"plain text", "Canvas/PanelBalance", 100, "Canvas/PanelBalance"},
        {"characters beyond ASCII", "Kessel \xC3\xBC \xE2\x82\xAC \xF0\x9F\x94\xA5", 100,
         "Kessel \xC3\xBC \xE2\x82\xAC \xF0\x9F\x94\xA5"},
        {"a byte that is not UTF-8", "a\xFFz", 100, "a\\xFFz"},
        {"a stray continuation byte", "a\x80z", 100, "a\\x80z"},
        {"a sequence cut short", "a\xE2\x82", 100, "a\\xE2\\x82"},
        {"an overlong form", "\xC0\xAF", 100, "\\xC0\\xAF"},
        {"a surrogate", "\xED\xA0\x80", 100, "\\xED\\xA0\\x80"},
        {"past U+10FFFF", "\xF4\x90\x80\x80", 100, "\\xF4\\x90\\x80\\x80"},
        {"line breaks and a tab", "one\ntwo\r\tthree", 100, "one\\ntwo\\r\\tthree"},
        {"an escape sequence and a zero", std::string("\x1B[2J\0x", 6), 100, "\\x1B[2J\\x00x"},
        {"DEL", "a\x7F", 100, "a\\x7F"},
        {"a long text keeps both ends", std::string(50, 'a') + std::string(50, 'z'), 13,
         "aaaaa...zzzzz"},
        {"no cut splits an escape", std::string(10, '\xE2'), 14, "\\xE2...\\xE2"},
        {"no cut splits a multibyte character",
         "\xC3\xBC\xC3\xBC\xC3\xBC\xC3\xBC\xC3\xBC\xC3\xBC\xC3\xBC\xC3\xBC", 9,
         "\xC3\xBC...\xC3\xBC"},
        {"a huge text cut from its ends",
         "\xBF\xBF" + std::string(1000000, '\xFF') + "\xE2\x82\xAC", 16,
         "\\xBF...\\xFF\xE2\x82\xAC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string shown = host::Shortened(c.text, c.limit);
        EXPECT_EQ(shown, c.shown);
        EXPECT_LE(shown.size(), c.limit);
        EXPECT_TRUE(PrintableUtf8(shown));
    }
    EXPECT_EQ(host::Quoted("a\nb"), "\"a\\nb\"");
}

TEST(MessageText, ACutJsonValueIsValidText) {
    // A long key and a long string of two-byte characters, cut at every length.
    const nlohmann::json value = {{std::string(40, 'k') + "\xC3\xBC\xC3\xBC\xC3\xBC",
                                   "\xC3\xBC\xC3\xBC\xC3\xBC\xC3\xBC\xC3\xBC\xC3\xBC"}};
    // Written compactly the value takes 65 bytes, so the limits run from a few bytes to more than
    // the whole, and cuts can fall inside the key, the string or a two-byte character.
    for (std::size_t limit = 5; limit < 80; ++limit) {
        SCOPED_TRACE(limit);
        const std::string shown = host::ShortJson(value, limit);
        EXPECT_LE(shown.size(), limit);
        EXPECT_TRUE(PrintableUtf8(shown)) << shown;
    }
}

}  // namespace
