#pragma once

#include <ostream>
#include <string_view>
#include <vector>

namespace chokecalc {

// The whole command line program: parses args, runs the worksheet and prints
// the report to out. Returns the exit status: 0; 2 for bad arguments, when out
// stays empty and err gets one line with the reason and a usage hint; 1 when
// the output (or the design to --save) could not be written, with one line on
// err. A design file that cannot be used counts as a bad argument.
int Run(const std::vector<std::string_view>& args, std::ostream& out, std::ostream& err);

}  // namespace chokecalc
