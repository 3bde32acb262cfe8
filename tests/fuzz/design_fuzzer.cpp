// Feeds arbitrary bytes to the design file reader: it either refuses them with
// a problem, or gives a design that, written and read again, is the same.
#include "design/design_file.h"
#include "fuzz_checks.h"

#include <cstdint>
#include <string_view>
#include <variant>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto read = design::Read(bytes);
    if (const auto* design = std::get_if<design::Design>(&read)) {
        const auto again = design::Read(design::Write(*design, "chokedesigner"));
        FUZZ_CHECK(std::holds_alternative<design::Design>(again));
        // Texts that were valid UTF-8 come back unchanged (the reader only
        // accepts valid UTF-8, since the JSON parser does).
        FUZZ_CHECK(std::get<design::Design>(again).inputs == design->inputs);
    }
    return 0;
}
