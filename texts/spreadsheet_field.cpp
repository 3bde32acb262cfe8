#include "texts/spreadsheet_field.h"

namespace texts {

std::string FormulaGuarded(std::string_view field) {
    // A minus before nothing but digits and commas is a number, as the cells
    // spell them; any other start that a spreadsheet reads as a formula (or as
    // the tab or line end some put before one) is guarded.
    const bool number = field.size() > 1 && field[0] == '-' &&
                        field.find_first_not_of("0123456789,", 1) == std::string_view::npos;
    const bool formula = !field.empty() && !number &&
                         std::string_view("=+-@\t\r").find(field[0]) != std::string_view::npos;
    std::string guarded;
    guarded.reserve(field.size() + 1);
    if (formula) guarded += '\'';
    guarded.append(field);
    return guarded;
}

}  // namespace texts
