#include "host/scene/object_path.hpp"

#include <algorithm>
#include <array>

namespace host {

std::string ObjectPathProblem(std::string_view path) {
    if (path.empty()) {
        return "an object path is empty";
    }
    if (path.front() == '/') {
        return "an object path starts with a name, not with '/'";
    }
    if (path.back() == '/') {
        return "an object path ends with a name, not with '/'";
    }
    if (path.find("//") != std::string_view::npos) {
        return "an object path has a name between each two '/'";
    }
    return {};
}

namespace {

/// The length of the well-formed UTF-8 sequence at the start of `text` (1 to 4 bytes), or 0
/// when it starts with a byte no such sequence begins with: a stray continuation byte, an
/// overlong form, a surrogate, a code point past U+10FFFF or a sequence cut short.
std::size_t SequenceLength(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    unsigned char low = 0x80;  // the range the second byte must lie in
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (text.size() < length || byte(1) < low || byte(1) > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF) {
            return 0;
        }
    }
    return length;
}

/// One piece of `text` as a message shows it: a character as it is, or the escape of one byte.
struct Piece {
    std::array<char, 4> bytes{};
    std::size_t size = 0;

    std::string_view View() const { return {bytes.data(), size}; }
};

/// `text` as pieces that each print whole: a character as it is, a control character or a byte
/// that is not UTF-8 as an escape ("\\n", "\\x1B", "\\xFF"). A message then stays one line
/// of valid text whatever bytes it quotes, and a cut between pieces never splits a character.
std::vector<Piece> PrintablePieces(std::string_view text) {
    std::vector<Piece> pieces;
    pieces.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const std::size_t length = SequenceLength(text.substr(i));
        Piece p;
        if (length > 1 || (length == 1 && c >= 0x20 && c != 0x7F)) {
            std::copy_n(text.data() + i, length, p.bytes.data());
            p.size = length;
            pieces.push_back(p);
            i += length;
            continue;
        }
        static constexpr char kHex[] = "0123456789ABCDEF";
        const char named = c == '\n' ? 'n' : c == '\r' ? 'r' : c == '\t' ? 't' : '\0';
        p.bytes = named != '\0' ? std::array<char, 4>{'\\', named}
                                : std::array<char, 4>{'\\', 'x', kHex[c >> 4], kHex[c & 0xF]};
        p.size = named != '\0' ? 2 : 4;
        pieces.push_back(p);
        ++i;
    }
    return pieces;
}

}  // namespace

std::string Printable(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (const Piece& p : PrintablePieces(text)) {
        shown += p.View();
    }
    return shown;
}

std::string Shortened(std::string_view text, std::size_t limit) {
    limit = std::max<std::size_t>(limit, 3);
    // Most messages quote short plain text: it is shown as it is.
    if (text.size() <= limit && std::all_of(text.begin(), text.end(), [](char c) {
            return static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) < 0x7F;
        })) {
        return std::string(text);
    }
    // Every byte prints as one character or more, so a text longer than this is cut whatever it
    // holds, and only its two ends need to be looked at.
    const std::size_t window = 4 * limit + 4;
    std::vector<Piece> head;
    std::vector<Piece> tail;
    if (text.size() <= window) {
        head = PrintablePieces(text);
        std::size_t size = 0;
        for (const Piece& p : head) {
            size += p.size;
        }
        if (size <= limit) {
            std::string whole;
            for (const Piece& p : head) {
                whole += p.View();
            }
            return whole;
        }
        tail = head;
    } else {
        head = PrintablePieces(text.substr(0, window));
        // The window may start inside a character: its continuation bytes are not shown.
        std::string_view end = text.substr(text.size() - window);
        for (int i = 0;
             i < 3 && !end.empty() && (static_cast<unsigned char>(end[0]) & 0xC0) == 0x80; ++i) {
            end.remove_prefix(1);
        }
        tail = PrintablePieces(end);
    }
    // Both ends stay: the start says where, the end says which item.
    const std::size_t headRoom = (limit - 3) / 2;
    std::size_t tailRoom = limit - 3 - headRoom;
    std::string cut;
    for (const Piece& p : head) {
        if (cut.size() + p.size > headRoom) {
            break;
        }
        cut += p.View();
    }
    cut.append("...");
    std::size_t from = tail.size();
    while (from > 0 && tail[from - 1].size <= tailRoom) {
        tailRoom -= tail[from - 1].size;
        --from;
    }
    for (std::size_t i = from; i < tail.size(); ++i) {
        cut += tail[i].View();
    }
    return cut;
}

std::string Quoted(std::string_view text, std::size_t limit) {
    std::string quoted(1, '"');
    quoted.append(Shortened(text, limit < 5 ? 3 : limit - 2));
    quoted.push_back('"');
    return quoted;
}

std::string NameList(const std::vector<std::string>& names, std::size_t limit) {
    std::string list;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0 && list.size() + names[i].size() > limit) {
            list += " and " + std::to_string(names.size() - i) + " more";
            break;
        }
        list += (i == 0 ? "" : ", ") + Shortened(names[i], 40);
    }
    return list;
}

}  // namespace host
