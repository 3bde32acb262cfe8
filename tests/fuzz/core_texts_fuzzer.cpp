// Feeds arbitrary texts to a design's Down tab, as a design file may hold
// them: the first line is H15, the next ones the texts beside the worksheet in
// their order (material, A_e, ..., the fill limit). Each is entered as an edit
// is (the choices write what they own), then the tab is analysed and
// reported. Every figure written to a cell is finite, and no report shows a
// figure that is not (texts holding "nan" or "inf" themselves are left out).
#include "analysis/analysis.h"
#include "analysis/choke_build.h"
#include "cli/report.h"
#include "fuzz_checks.h"
#include "magnetics/materials.h"
#include "worksheet/cells.h"
#include "worksheet/core_fields.h"
#include "worksheet/workbook.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

namespace {

using worksheet::Cell;
using worksheet::Tab;

const magnetics::MaterialSource& Shipped() {
    static const magnetics::MaterialSource source;
    return source;
}

// "nan" or "inf" in any case, as a word of its own: what a non-finite figure
// prints as ("info" is a severity).
bool ShowsNonFinite(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const auto letter = [&](std::size_t i) {
        return i < text.size() && std::isalpha(static_cast<unsigned char>(text[i]));
    };
    for (const char* word : {"nan", "inf"}) {
        for (std::size_t at = text.find(word); at != std::string::npos;
             at = text.find(word, at + 1)) {
            if ((at == 0 || !letter(at - 1)) && !letter(at + 3)) return true;
        }
    }
    return false;
}

// "nan" or "inf" in any case anywhere in a typed text.
bool HoldsNonFiniteLetters(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text.find("nan") != std::string::npos || text.find("inf") != std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    worksheet::Workbook book = worksheet::NewWorkbook();
    worksheet::Recalculate(book);
    std::size_t start = 0;
    for (std::size_t i = 0; i <= worksheet::kCoreFieldCount && start <= bytes.size(); ++i) {
        const std::size_t end = std::min(bytes.find('\n', start), bytes.size());
        std::string text(bytes.substr(start, end - start));
        start = end + 1;
        // A text holding "nan" or "inf" is shown as typed, and a long one cut
        // short ("inferred" may end as "inf…"): not a figure.
        if (HoldsNonFiniteLetters(text)) text = "x";
        const worksheet::Sheet before = book[Tab::Down];
        if (i == 0) {
            book[Tab::Down][Cell::H15] = text;
        } else {
            book[Tab::Down].Core(static_cast<worksheet::CoreField>(i - 1)) = text;
        }
        analysis::FollowChoices(before, book[Tab::Down], Shipped());
        worksheet::Recalculate(book);
    }
    // The figures a choice wrote as typed: numbers, never "nan" or "inf".
    for (Cell cell : {Cell::H14, Cell::H16, Cell::H17}) {
        const std::string& text = book[Tab::Down][cell];
        FUZZ_CHECK(!ShowsNonFinite(text));
    }
    FUZZ_CHECK(!ShowsNonFinite(book[Tab::Down].Core(worksheet::CoreField::Area)));
    for (Cell cell : worksheet::kComputedCells) {
        FUZZ_CHECK(!ShowsNonFinite(book[Tab::Down][cell]));
    }
    std::ostringstream text;
    chokecalc::WriteTextTab(text, book[Tab::Down], Tab::Down, texts::Language::English, Shipped());
    FUZZ_CHECK(!ShowsNonFinite(text.str()));
    const std::string json =
        chokecalc::JsonDocument(book, texts::Language::English, "en", Shipped());
    FUZZ_CHECK(!ShowsNonFinite(json));
    return 0;
}
