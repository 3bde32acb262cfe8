// Feeds arbitrary bytes as a sequence of input cell edits into both tabs and
// runs Recalculate after each, checking that every written text reads back and
// every label is empty, the unchanged unreadable text, or a plain number.
#include "fuzz_checks.h"
#include "worksheet/conversions.h"
#include "worksheet/display.h"
#include "worksheet/workbook.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

using namespace worksheet;

namespace {

void CheckSheet(const Sheet& sheet) {
    for (Cell cell : kComputedCells) {
        const std::string& text = sheet[cell];
        const std::string& label = sheet.Label(cell);
        if (!text.empty()) {
            // Computed cells only ever hold what a write produced.
            const auto value = ReadDouble(text);
            FUZZ_CHECK(value.has_value());
            FUZZ_CHECK(ReadSingle(text).has_value() || std::fabs(*value) > FLT_MAX);
        }
        FUZZ_CHECK(label.empty() || label == text || IsRenderedNumber(label));
    }
}

void CheckWritesReadBack(const std::uint8_t* data, std::size_t size) {
    if (size < sizeof(double)) return;
    double value;
    std::memcpy(&value, data, sizeof value);
    if (!std::isfinite(value)) {
        FUZZ_CHECK(!WriteDouble(value) && !WriteSingle(value));
        return;
    }
    const std::string d = *WriteDouble(value);
    const auto back = ReadDouble(d);
    FUZZ_CHECK(back.has_value());
    FUZZ_CHECK(WriteDouble(*back) == d);
    if (const auto s = WriteSingle(value)) {
        FUZZ_CHECK(ReadSingle(*s).has_value());
        FUZZ_CHECK(ReadDouble(*s).has_value());
    }
    for (Pattern pattern :
         {Pattern::TwoDecimals, Pattern::ThreeDecimals, Pattern::Whole, Pattern::WholeOrEmpty}) {
        const std::string shown = ShowResult(d, pattern);
        FUZZ_CHECK(shown.empty() || IsRenderedNumber(shown));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CheckWritesReadBack(data, size);
    Workbook book = NewWorkbook();
    Recalculate(book);
    // Edits: one byte picks the tab and cell, the text runs to the next '\n'.
    std::size_t i = size > 0 ? 1 : 0;
    int edits = 0;
    while (i < size && edits < 64) {
        const std::uint8_t pick = data[i++];
        const Tab tab = pick & 0x80 ? Tab::Down : Tab::Up;
        const Cell cell = kInputCells[(pick & 0x7F) % kInputCount];
        const auto* start = data + i;
        const auto* end = static_cast<const std::uint8_t*>(std::memchr(start, '\n', size - i));
        const std::size_t length = end ? static_cast<std::size_t>(end - start) : size - i;
        book[tab][cell].assign(reinterpret_cast<const char*>(start), length);
        i += length + 1;
        Recalculate(book);
        ++edits;
        for (Tab t : kTabs) CheckSheet(book[t]);
    }
    return 0;
}
