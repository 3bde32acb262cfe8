#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

// A property broken inside a fuzz target: report and abort, which libFuzzer
// records as a crash with its input.
#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "property failed: %s (%s:%d)\n", #condition, __FILE__, __LINE__); \
            std::abort();                                                                          \
        }                                                                                          \
    } while (0)

// A rendered label: only digits, an optional leading minus and at most one comma.
inline bool IsRenderedNumber(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') ++i;
    bool digits = false;
    bool comma = false;
    for (; i < text.size(); ++i) {
        if (text[i] >= '0' && text[i] <= '9') {
            digits = true;
        } else if (text[i] == ',' && !comma && digits) {
            comma = true;
        } else {
            return false;
        }
    }
    return digits;
}
