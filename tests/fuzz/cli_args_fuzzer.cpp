// Feeds arbitrary argument lists (split at NUL bytes) to chokecalc: it either
// succeeds with output on stdout, or exits 2 with nothing on stdout and a
// message plus usage hint on stderr. Never anything else.
#include "cli/chokecalc.h"
#include "cli/options.h"
#include "fuzz_checks.h"

#include <cstdint>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args;
    std::string current;
    for (std::size_t i = 0; i < size && args.size() < 64; ++i) {
        if (data[i] == 0) {
            args.push_back(current);
            current.clear();
        } else {
            current.push_back(static_cast<char>(data[i]));
        }
    }
    if (!current.empty()) args.push_back(current);
    const std::vector<std::string_view> views(args.begin(), args.end());

    // Long sweeps are valid but slow; the parser alone is checked for them.
    const auto parsed = chokecalc::ParseArguments(views);
    if (const auto* options = std::get_if<chokecalc::Options>(&parsed)) {
        if (options->sweep && options->sweep->values.size() > 200) return 0;
    }
    std::ostringstream out;
    std::ostringstream err;
    const int status = chokecalc::Run(views, out, err);
    FUZZ_CHECK(status == 0 || status == 2);
    if (status == 2) {
        FUZZ_CHECK(out.str().empty());
        FUZZ_CHECK(err.str().find("--help") != std::string::npos);
    } else {
        FUZZ_CHECK(err.str().empty());
        FUZZ_CHECK(!out.str().empty());
    }
    return 0;
}
