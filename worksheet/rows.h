#pragma once

#include "worksheet/cells.h"

#include <string_view>

namespace worksheet {

// What the window shows beside a cell: symbol, subscript (Czech / English) and unit.
struct RowCaption {
    std::string_view symbol;
    std::string_view subscriptCz;
    std::string_view subscriptEn;
    std::string_view unit;

    std::string_view Subscript(bool czech) const { return czech ? subscriptCz : subscriptEn; }
};

const RowCaption& Caption(Cell cell);

}  // namespace worksheet
