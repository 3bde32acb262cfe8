#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace files {

// A name or a short text a user's data file brings (an id, a maker, a
// note): it is shown in lists, lines and tool tips, saved in design files and
// printed as a command's argument, so it must stay short and hold nothing
// that moves or hides other text.
enum class UserTextFault {
    None,
    TooLong,  // more than kMaxUserTextLength characters
    // A control character (U+0000–U+001F, U+007F–U+009F) or a line or
    // paragraph separator (U+2028, U+2029).
    Control,
    // A text-direction control: an embedding, override or isolate
    // (U+202A–U+202E, U+2066–U+2069) or a mark (U+061C, U+200E, U+200F).
    Bidi,
    NotUtf8,  // not valid UTF-8
};

inline constexpr std::size_t kMaxUserTextLength = 200;

UserTextFault CheckUserText(std::string_view text);

// A text cut to at most `characters` characters (whole UTF-8 sequences), with
// "…" where it was cut: for a line or a message that quotes it.
std::string Shortened(std::string_view text, std::size_t characters);

// A text typed or brought by a file, as a line quotes it: shortened, and
// every character CheckUserText refuses (and every byte that is not UTF-8)
// shown as U+FFFD.
std::string Quoted(std::string_view text, std::size_t characters);

}  // namespace files
