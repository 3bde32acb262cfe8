#include "worksheet/workbook.h"

namespace worksheet {

Workbook NewWorkbook() {
    Workbook book;
    for (Tab tab : kTabs) {
        for (Cell cell : kInputCells) book[tab][cell] = std::string(DefaultText(tab, cell));
    }
    return book;
}

}  // namespace worksheet
