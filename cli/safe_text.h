#pragma once

#include <string>
#include <string_view>

namespace chokecalc {

// Every output of chokecalc is valid UTF-8, whatever bytes the arguments held:
// each invalid sequence (its longest valid beginning, as Unicode recommends)
// becomes U+FFFD.
std::string ValidUtf8(std::string_view text);

// Text for a terminal: valid UTF-8 with every control character shown escaped
// (\n, \r, \t, \x1b, \u009b), so that no argument can split a line, forge a
// report line or send the terminal a command.
std::string Printable(std::string_view text);

}  // namespace chokecalc
