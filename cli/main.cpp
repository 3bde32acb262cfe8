#include "cli/chokecalc.h"

#include <iostream>

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    return chokecalc::Run(args, std::cout, std::cerr);
}
