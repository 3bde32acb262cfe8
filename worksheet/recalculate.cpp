#include "worksheet/conversions.h"
#include "worksheet/display.h"
#include "worksheet/guarded.h"
#include "worksheet/size_class.h"
#include "worksheet/workbook.h"

#include <bitset>
#include <optional>

namespace worksheet {
namespace {

using enum Cell;

// Display pattern of each computed cell, in the order of kComputedCells.
// clang-format off
constexpr std::array<Pattern, kComputedCount> kPatterns{
    Pattern::TwoDecimals,   Pattern::TwoDecimals,   Pattern::TwoDecimals,   // C14 C15 C16
    Pattern::TwoDecimals,   Pattern::ThreeDecimals, Pattern::ThreeDecimals, // C17 C18 C19
    Pattern::ThreeDecimals, Pattern::ThreeDecimals, Pattern::ThreeDecimals, // C20 C21 C22
    Pattern::WholeOrEmpty,  Pattern::ThreeDecimals,                         // C23 C24
    Pattern::Whole,         Pattern::Whole,         Pattern::Whole,         // H22 H23 H24
    Pattern::Whole,         Pattern::Whole,                                 // H25 H26
    Pattern::TwoDecimals,                                                   // L22
};
// clang-format on

// The steps of one tab: operands read from the tab's cell texts, results
// written back as text, each write followed by the display step of its cell.
// A text is parsed once and the number kept until its cell is written again,
// so every step still sees exactly what the text spells.
class Steps {
  public:
    explicit Steps(Sheet& sheet) : sheet_(sheet) {}

    // Operand read with ReadSingle (every operand but those of H26).
    Guarded S(Cell cell) {
        const std::size_t i = Index(cell);
        if (!parsed_[i]) {
            single_[i] = ReadSingle(sheet_.cells[i]);
            parsed_[i] = true;
        }
        return single_[i] ? Guarded(*single_[i]) : Guarded::Failed();
    }
    std::optional<float> ReadCurrent(Cell cell) {
        const Guarded value = S(cell);
        return value.ok() ? std::optional<float>(static_cast<float>(value.value())) : std::nullopt;
    }
    // Operand read with ReadDouble.
    Guarded D(Cell cell) const {
        const auto value = ReadDouble(sheet_[cell]);
        return value ? Guarded(*value) : Guarded::Failed();
    }

    void SetSingle(Cell target, Guarded result) {
        if (result.ok() && WriteSingleInto(result.value(), sheet_[target])) Written(target);
        Show(target);
    }
    void SetDouble(Cell target, Guarded result) {
        if (result.ok()) {
            WriteDoubleInto(result.value(), sheet_[target]);
            Written(target);
        }
        Show(target);
    }

    Sheet& sheet() { return sheet_; }

  private:
    void Written(Cell target) { parsed_[Index(target)] = false; }
    void Show(Cell target) {
        const std::size_t i = ComputedIndex(target);
        sheet_.labels[i] = ShowResult(sheet_[target], kPatterns[i]);
    }

    Sheet& sheet_;
    std::array<std::optional<float>, kCellCount> single_{};
    std::bitset<kCellCount> parsed_;
};

// The Up (boost) chain.
void UpChain(Steps& s) {
    s.SetSingle(C14, 1 - (s.S(C4) - s.S(C9)) / (s.S(C6) + s.S(C10)));
    s.SetSingle(C15, 1 - (s.S(C5) - s.S(C9)) / (s.S(C6) + s.S(C10)));
    s.SetDouble(C16, (s.S(C5) - s.S(C9)) * s.S(C15) / s.S(C8) / s.S(C11) / 1000 * 1000000);
    s.SetDouble(C17, (s.S(C4) - s.S(C9)) * s.S(C14) / s.S(C8) / s.S(C11) / 1000 * 1000000);
    s.SetDouble(C18, (s.S(C4) - s.S(C9)) * s.S(C14) / (s.S(C11) * 1000) / (s.S(C16) / 1000000));
    s.SetSingle(C19, s.S(C7) / (1 - s.S(C15)) + s.S(C8) / 2);
    s.SetSingle(C20, s.S(C19) - s.S(C8));
    s.SetSingle(C21, s.S(C7) / (1 - s.S(C14)) + s.S(C18) / 2);
    s.SetSingle(C22, s.S(C21) - s.S(C18));
}

// The Down (buck) chain; each lower current is computed before its upper one.
void DownChain(Steps& s) {
    s.SetSingle(C14, (s.S(C6) + s.S(C10)) / (s.S(C4) - s.S(C9)));
    s.SetSingle(C15, (s.S(C6) + s.S(C10)) / (s.S(C5) - s.S(C9)));
    s.SetDouble(C16, ((s.S(C5) - s.S(C9)) - (s.S(C6) + s.S(C10))) * s.S(C15) / s.S(C8) /
                         (s.S(C11) * 1000) * 1000000);
    s.SetDouble(C17, ((s.S(C4) - s.S(C9)) - (s.S(C6) + s.S(C10))) * s.S(C14) / s.S(C8) /
                         (s.S(C11) * 1000) * 1000000);
    s.SetDouble(C18, ((s.S(C4) - s.S(C9)) - (s.S(C6) + s.S(C10))) * s.S(C14) / (s.S(C11) * 1000) /
                         (s.S(C16) * 1E-06));
    s.SetSingle(C20, s.S(C7) - s.S(C18) / 2);
    s.SetSingle(C19, s.S(C20) + s.S(C18));
    s.SetSingle(C22, s.S(C7) - s.S(C8) / 2);
    s.SetSingle(C21, s.S(C22) + s.S(C8));
}

// Energy, RMS current, field, flux, copper loss, size class and size line.
void Tail(Steps& s, std::string_view langCode) {
    s.SetDouble(C23, 0.5 * s.S(C16) * Pow(s.S(C21), 2));
    s.SetDouble(C24, Pow(Pow(s.S(C21) - s.S(C22), 2) / 3 - s.S(C21) * (s.S(C21) - s.S(C22)) +
                             Pow(s.S(C21), 2),
                         0.5));

    // The current extremes: unreadable currents are skipped.
    double minCurrent = 100000;
    double maxCurrent = 0;
    constexpr std::array kCurrents{C19, C20, C21, C22};
    for (Cell cell : kCurrents) {
        if (const auto current = s.ReadCurrent(cell)) {
            if (*current < minCurrent) minCurrent = *current;
            if (*current > maxCurrent) maxCurrent = *current;
        }
    }

    s.SetSingle(H22, minCurrent * s.S(H15) / s.S(H16) * 1000);
    s.SetSingle(H23, maxCurrent * s.S(H15) / s.S(H16) * 1000);
    s.SetDouble(H24, s.S(H14) * 4 * 3.14159 * 1E-07 * s.S(H22) * 1000);
    s.SetDouble(H25, s.S(H14) * 4 * 3.14159 * 1E-07 * s.S(H23) * 1000);
    s.SetDouble(H26, s.D(H25) - s.D(H24));
    s.SetDouble(L22, s.S(H17) * Pow(s.S(C24), 2));

    Sheet& sheet = s.sheet();
    sheet.sizeClass.assign(SizeClass(sheet[C23]));
    if (langCode == "cz") {
        sheet.sizeLine.assign(kSizeLinePrefixCz).append(sheet.sizeClass);
    } else if (langCode == "en") {
        sheet.sizeLine.assign(kSizeLinePrefixEn).append(sheet.sizeClass);
    }
}

}  // namespace

void Recalculate(Workbook& book, std::string_view langCode) {
    Steps up(book[Tab::Up]);
    UpChain(up);
    Tail(up, langCode);
    Steps down(book[Tab::Down]);
    DownChain(down);
    Tail(down, langCode);
}

}  // namespace worksheet
