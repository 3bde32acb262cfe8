#pragma once

#include "magnetics/catalogue.h"
#include "magnetics/materials.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace texts {

// The ring and wire catalogues as every view lists them (chokecalc's
// listings, the window's pickers): a row per entry in the catalogue's order,
// with the names a filter searches and a line of its facts.
enum class CatalogueList { Shapes, Parts, Wires };

struct CatalogueRow {
    std::string id;                  // what a field takes: a shape's id, a part number, a wire's id
    std::vector<std::string> names;  // id, aliases, maker, materials, grade, standard
    std::string details;             // "OD 40,77, ID 23,3, h 15,4 mm; l_e 95,58 mm, ..."
    std::array<double, 3> size{};    // a ring's OD, ID and h (mm); zeros for a wire
    bool materialKnown = true;       // a part whose material the table holds (or no part)
};

// With the material table, a part's row says whether the table holds its
// material.
std::vector<CatalogueRow> CatalogueRows(CatalogueList list, const magnetics::CoreCatalogue& cores,
                                        const magnetics::WireCatalogue& wires,
                                        const magnetics::MaterialLibrary* library = nullptr);

// The order a picker shows: parts whose material the table holds first, then
// by size as numbers (OD, ID, h); otherwise the catalogue's order.
void SortForPicking(std::vector<CatalogueRow>& rows);

// Whether a row's names hold the filter, in any case; an empty filter holds
// every row. A decimal comma in the filter also finds the catalogue's point
// (1,00 finds "Round 1.00").
bool Holds(const CatalogueRow& row, std::string_view filter);

}  // namespace texts
