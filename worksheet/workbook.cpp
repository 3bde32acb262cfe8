#include "worksheet/workbook.h"

namespace worksheet {
namespace {

// Default input texts, in the order of kInputCells: C3..C11, H14..H17.
constexpr std::array<std::array<std::string_view, kInputCount>, kTabCount> kDefaults{{
    {"12", "12", "12", "30", "0,600", "0,300", "1", "0,5", "70", "75", "88", "51,4", "0,29"},
    {"24", "24", "24", "5", "6,000", "0,600", "1", "0,5", "100", "75", "88", "51,4", "0,29"},
}};

}  // namespace

std::string_view DefaultText(Tab tab, Cell input) { return kDefaults[Index(tab)][Index(input)]; }

Workbook NewWorkbook() {
    Workbook book;
    for (Tab tab : kTabs) {
        for (Cell cell : kInputCells) book[tab][cell] = std::string(DefaultText(tab, cell));
        book[tab].sizeLine = std::string(kDesignSizeLine);
    }
    return book;
}

}  // namespace worksheet
