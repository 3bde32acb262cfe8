#include "cli/chokecalc.h"

#include <csignal>
#include <iostream>

int main(int argc, char** argv) {
    // Past a file-size limit (ulimit -f) a write fails with "File too large"
    // and is reported, instead of the signal killing the program mid-file.
    std::signal(SIGXFSZ, SIG_IGN);
    std::ios::sync_with_stdio(false);
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    return chokecalc::Run(args, std::cout, std::cerr);
}
