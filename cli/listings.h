#pragma once

#include "magnetics/catalogue.h"

#include <ostream>
#include <string_view>

namespace chokecalc {

// The catalogues as chokecalc lists them: every row whose names hold the
// filter (any case; empty: every row), a line each as text, or a JSON array
// of the facts with what the program computes from them (a shape's l_e, A_e,
// V_e and window).
enum class Catalogue { Shapes, Parts, Wires };

void WriteCatalogue(std::ostream& out, Catalogue which, std::string_view filter, bool json,
                    const magnetics::CoreCatalogue& cores, const magnetics::WireCatalogue& wires);

}  // namespace chokecalc
