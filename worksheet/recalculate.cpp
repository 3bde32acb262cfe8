#include "worksheet/conversions.h"
#include "worksheet/display.h"
#include "worksheet/guarded.h"
#include "worksheet/size_class.h"
#include "worksheet/workbook.h"

#include <array>
#include <bitset>
#include <optional>
#include <utility>

namespace worksheet {
namespace {

using enum Cell;

// The steps of one tab: operands read from the tab's cell texts, results
// written back as text, each write followed by the display step of its cell.
// A text is parsed once and the number kept until its cell is written again,
// so every step still sees exactly what the text spells.
class Steps {
  public:
    explicit Steps(Sheet& sheet) : sheet_(sheet) {}

    // Operand read with ReadSingle (every operand but those of H26).
    Guarded S(Cell cell) {
        Note(cell);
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
    Guarded D(Cell cell) {
        Note(cell);
        const auto value = ReadDouble(sheet_[cell]);
        return value ? Guarded(*value) : Guarded::Failed();
    }

    // The step of a computed cell: stores the result as the cell's row says
    // (single or double precision); then the display step. The cell keeps an
    // earlier value when the step has no effect, and so, in effect, when the
    // step read a figure that keeps one (or keptBefore says so).
    void Set(Cell target, Guarded result, bool keptBefore = false) {
        const bool written = result.ok() && (RowOf(target).write == Write::Double
                                                 ? WriteDoubleInto(result.value(), sheet_[target])
                                                 : WriteSingleInto(result.value(), sheet_[target]));
        if (written) Written(target);
        const bool keptOperand = TakeKeptOperand();
        sheet_.kept[ComputedIndex(target)] = !written || keptOperand || keptBefore;
        Show(target);
    }

    // Whether an operand read since the last step keeps an earlier value; the
    // note is cleared.
    bool TakeKeptOperand() { return std::exchange(keptOperand_, false); }

    Sheet& sheet() { return sheet_; }

  private:
    void Written(Cell target) { parsed_[Index(target)] = false; }
    void Note(Cell operand) {
        if (!IsInput(operand) && sheet_.Kept(operand)) keptOperand_ = true;
    }
    void Show(Cell target) {
        const std::size_t i = ComputedIndex(target);
        sheet_.labels[i] = ShowResult(sheet_[target], RowOf(target).pattern);
    }

    Sheet& sheet_;
    std::array<std::optional<float>, kCellCount> single_{};
    std::bitset<kCellCount> parsed_;
    bool keptOperand_ = false;
};

// The constants stand as the worksheet's cell formulas have always written
// them, and so do their operations:
// the Up chain divides by 1000000 where the Down chain multiplies by 1E-06, π
// is 3.14159 and µ0 4 * 3.14159 * 1E-07. Each gives figures that differ in the
// last digits from a tidier form, and the figures are the contract.

// The Up (boost) chain.
void UpChain(Steps& s) {
    s.Set(C14, 1 - (s.S(C4) - s.S(C9)) / (s.S(C6) + s.S(C10)));
    s.Set(C15, 1 - (s.S(C5) - s.S(C9)) / (s.S(C6) + s.S(C10)));
    s.Set(C16, (s.S(C5) - s.S(C9)) * s.S(C15) / s.S(C8) / s.S(C11) / 1000 * 1000000);
    s.Set(C17, (s.S(C4) - s.S(C9)) * s.S(C14) / s.S(C8) / s.S(C11) / 1000 * 1000000);
    s.Set(C18, (s.S(C4) - s.S(C9)) * s.S(C14) / (s.S(C11) * 1000) / (s.S(C16) / 1000000));
    s.Set(C19, s.S(C7) / (1 - s.S(C15)) + s.S(C8) / 2);
    s.Set(C20, s.S(C19) - s.S(C8));
    s.Set(C21, s.S(C7) / (1 - s.S(C14)) + s.S(C18) / 2);
    s.Set(C22, s.S(C21) - s.S(C18));
}

// The Down (buck) chain; each lower current is computed before its upper one.
void DownChain(Steps& s) {
    s.Set(C14, (s.S(C6) + s.S(C10)) / (s.S(C4) - s.S(C9)));
    s.Set(C15, (s.S(C6) + s.S(C10)) / (s.S(C5) - s.S(C9)));
    s.Set(C16, ((s.S(C5) - s.S(C9)) - (s.S(C6) + s.S(C10))) * s.S(C15) / s.S(C8) /
                   (s.S(C11) * 1000) * 1000000);
    s.Set(C17, ((s.S(C4) - s.S(C9)) - (s.S(C6) + s.S(C10))) * s.S(C14) / s.S(C8) /
                   (s.S(C11) * 1000) * 1000000);
    s.Set(C18, ((s.S(C4) - s.S(C9)) - (s.S(C6) + s.S(C10))) * s.S(C14) / (s.S(C11) * 1000) /
                   (s.S(C16) * 1E-06));
    s.Set(C20, s.S(C7) - s.S(C18) / 2);
    s.Set(C19, s.S(C20) + s.S(C18));
    s.Set(C22, s.S(C7) - s.S(C8) / 2);
    s.Set(C21, s.S(C22) + s.S(C8));
}

// Energy, RMS current, field, flux, copper loss and size class.
void Tail(Steps& s) {
    s.Set(C23, 0.5 * s.S(C16) * Pow(s.S(C21), 2));
    s.Set(C24,
          Pow(Pow(s.S(C21) - s.S(C22), 2) / 3 - s.S(C21) * (s.S(C21) - s.S(C22)) + Pow(s.S(C21), 2),
              0.5));

    // The current extremes: unreadable currents are skipped. The lower one
    // starts at 100000 A, not at infinity: with no readable current it is
    // that figure which the field step then uses.
    constexpr double kNoCurrentYet = 100000;
    double minCurrent = kNoCurrentYet;
    double maxCurrent = 0;
    constexpr std::array kCurrents{C19, C20, C21, C22};
    for (Cell cell : kCurrents) {
        if (const auto current = s.ReadCurrent(cell)) {
            if (*current < minCurrent) minCurrent = *current;
            if (*current > maxCurrent) maxCurrent = *current;
        }
    }

    // Both extremes come from the one loop over the currents.
    const bool currentKept = s.TakeKeptOperand();
    s.Set(H22, minCurrent * s.S(H15) / s.S(H16) * 1000, currentKept);
    s.Set(H23, maxCurrent * s.S(H15) / s.S(H16) * 1000, currentKept);
    s.Set(H24, s.S(H14) * 4 * 3.14159 * 1E-07 * s.S(H22) * 1000);
    s.Set(H25, s.S(H14) * 4 * 3.14159 * 1E-07 * s.S(H23) * 1000);
    s.Set(H26, s.D(H25) - s.D(H24));
    s.Set(L22, s.S(H17) * Pow(s.S(C24), 2));

    Sheet& sheet = s.sheet();
    sheet.sizeClass.assign(SizeClass(sheet[C23]));
}

}  // namespace

void Recalculate(Workbook& book) {
    Steps up(book[Tab::Up]);
    UpChain(up);
    Tail(up);
    Steps down(book[Tab::Down]);
    DownChain(down);
    Tail(down);
}

}  // namespace worksheet
