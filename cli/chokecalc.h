#pragma once

#include <ostream>
#include <string_view>
#include <vector>

namespace chokecalc {

// The whole command line program: parses args, runs the worksheet and prints
// the report to out. Returns the exit status (0, or 2 for bad arguments, in
// which case out stays empty and err gets the reason and a usage hint).
int Run(const std::vector<std::string_view>& args, std::ostream& out, std::ostream& err);

}  // namespace chokecalc
