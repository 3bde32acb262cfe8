// Feeds arbitrary argument lists (split at NUL bytes) to chokecalc: it either
// succeeds with valid UTF-8 on stdout (and on stderr at most the one line that
// names figures kept from earlier values), or exits 2 with nothing on stdout
// and one line on stderr: the message and the usage hint. No message holds a
// raw control character. Never anything else.
#include "cli/chokecalc.h"
#include "cli/options.h"
#include "cli/safe_text.h"
#include "fuzz_checks.h"

#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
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

    // Long sweeps and searches are valid but slow; the parser alone is checked
    // for them.
    const auto parsed = chokecalc::ParseArguments(views);
    if (const auto* options = std::get_if<chokecalc::Options>(&parsed)) {
        if (options->sweep && options->sweep->values.size() > 200) return 0;
        if (options->suggest) return 0;
        // Files are the design reader's fuzzer's; this one must not read or write any.
        if (options->design || options->save) return 0;
    }
    std::ostringstream out;
    std::ostringstream err;
    const int status = chokecalc::Run(views, out, err);
    FUZZ_CHECK(status == 0 || status == 2);
    const std::string message = err.str();
    // Each line names the program, ends in a line end, is valid UTF-8 and
    // holds no raw control character.
    const auto lines = [&message] {
        FUZZ_CHECK(!message.empty() && message.back() == '\n');
        FUZZ_CHECK(chokecalc::ValidUtf8(message) == message);
        std::vector<std::string_view> found;
        for (std::size_t start = 0; start < message.size();) {
            const std::size_t end = message.find('\n', start);
            const std::string_view line(message.data() + start, end - start);
            FUZZ_CHECK(line.rfind("chokecalc: ", 0) == 0);
            for (const char c : line) {
                FUZZ_CHECK(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F);
            }
            found.push_back(line);
            start = end + 1;
        }
        return found;
    };
    if (status == 2) {
        FUZZ_CHECK(out.str().empty());
        FUZZ_CHECK(message.find("--help") != std::string::npos);
        FUZZ_CHECK(lines().size() == 1);
    } else {
        // Figures kept from earlier, or a tab's choke as built that cannot be
        // figured: a line each.
        if (!message.empty()) {
            for (const std::string_view line : lines()) {
                FUZZ_CHECK(line.find(" keep earlier values") != std::string_view::npos ||
                           line.rfind("chokecalc: up: ", 0) == 0 ||
                           line.rfind("chokecalc: down: ", 0) == 0);
            }
        }
        // Output, but for a catalogue listing whose filter no row holds.
        const auto* options = std::get_if<chokecalc::Options>(&parsed);
        FUZZ_CHECK(!out.str().empty() || (options && options->catalogue));
        FUZZ_CHECK(chokecalc::ValidUtf8(out.str()) == out.str());
    }
    return 0;
}
