#include "files/user_text.h"

#include <algorithm>
#include <cstdint>

namespace files {
namespace {

// The code point starting at `at` and its length in bytes; 0 bytes where the
// sequence is not valid UTF-8 (overlong forms and surrogates included).
std::pair<char32_t, std::size_t> Decode(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return {lead, 1};
    std::size_t length = 0;
    char32_t code = 0;
    char32_t least = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, code = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, code = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, code = lead & 0x07, least = 0x10000;
    } else {
        return {0, 0};
    }
    if (at + length > text.size()) return {0, 0};
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return {0, 0};
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {0, 0};
    return {code, length};
}

UserTextFault FaultOf(char32_t code) {
    if (code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0x2028 || code == 0x2029) {
        return UserTextFault::Control;
    }
    if ((code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069) ||
        code == 0x061C || code == 0x200E || code == 0x200F) {
        return UserTextFault::Bidi;
    }
    return UserTextFault::None;
}

}  // namespace

UserTextFault CheckUserText(std::string_view text) {
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size();) {
        const auto [code, length] = Decode(text, at);
        if (length == 0) return UserTextFault::NotUtf8;
        if (const UserTextFault fault = FaultOf(code); fault != UserTextFault::None) return fault;
        if (++characters > kMaxUserTextLength) return UserTextFault::TooLong;
        at += length;
    }
    return UserTextFault::None;
}

std::string Quoted(std::string_view text, std::size_t characters) {
    std::string shown;
    for (std::size_t at = 0; at < text.size();) {
        const auto [code, length] = Decode(text, at);
        if (length == 0 || FaultOf(code) != UserTextFault::None) {
            shown += "\uFFFD";
            at += std::max<std::size_t>(length, 1);
        } else {
            shown.append(text.substr(at, length));
            at += length;
        }
    }
    return Shortened(shown, characters);
}

std::string Shortened(std::string_view text, std::size_t characters) {
    std::size_t at = 0, count = 0;
    while (at < text.size() && count < characters) {
        ++at;
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
        ++count;
    }
    if (at >= text.size()) return std::string(text);
    return std::string(text.substr(0, at)) + "\u2026";
}

}  // namespace files
