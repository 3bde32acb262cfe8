#include "cli/listings.h"

#include "cli/safe_text.h"
#include "magnetics/ring.h"
#include "texts/catalogue_rows.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace chokecalc {
namespace {

nlohmann::ordered_json Text(std::string_view text) { return ValidUtf8(text); }

nlohmann::ordered_json ShapeJson(const magnetics::Shape& s) {
    const magnetics::RingParameters p = magnetics::RingEffective(s.ring);
    nlohmann::ordered_json names = nlohmann::ordered_json::array();
    for (const std::string& alias : s.aliases) names.push_back(Text(alias));
    return {{"id", Text(s.id)},
            {"aliases", names},
            {"outerDiameter", s.ring.outer},
            {"innerDiameter", s.ring.inner},
            {"height", s.ring.height},
            {"le", p.pathLength},
            {"Ae", p.area},
            {"Ve", p.volume},
            {"windowArea", p.window}};
}

nlohmann::ordered_json PartJson(const magnetics::Part& p) {
    const auto orNull = [](const std::string& text) {
        return text.empty() ? nlohmann::ordered_json(nullptr) : Text(text);
    };
    return {{"maker", Text(p.maker)},
            {"part", Text(p.part)},
            {"shape", Text(p.shape)},
            {"material", Text(p.material)},
            {"materialId", orNull(p.materialId)},
            {"coating", orNull(p.coating)}};
}

nlohmann::ordered_json WireJson(const magnetics::Wire& w) {
    const magnetics::WireGeometry& g = w.geometry;
    nlohmann::ordered_json row = {{"id", Text(w.id)},
                                  {"kind", w.kind == magnetics::WireKind::Litz ? "litz" : "round"},
                                  {"standard", Text(w.standard)},
                                  {"grade", Text(w.grade)},
                                  {"outer", g.outer},
                                  {"copperArea", g.CopperArea()}};
    if (g.Litz()) {
        row["strands"] = g.litzStrands;
        row["strandConductor"] = g.strandConductor;
    } else {
        row["conductor"] = g.conductor;
    }
    return row;
}

// The facts of the catalogue's row i, with what the program computes from them.
nlohmann::ordered_json RowJson(Catalogue which, std::size_t i,
                               const magnetics::CoreCatalogue& cores,
                               const magnetics::WireCatalogue& wires) {
    switch (which) {
        case Catalogue::Shapes:
            return ShapeJson(cores.shapes[i]);
        case Catalogue::Parts:
            return PartJson(cores.parts[i]);
        case Catalogue::Wires:
            return WireJson(wires.wires[i]);
    }
    return nullptr;
}

texts::CatalogueList ListOf(Catalogue which) {
    switch (which) {
        case Catalogue::Shapes:
            return texts::CatalogueList::Shapes;
        case Catalogue::Parts:
            return texts::CatalogueList::Parts;
        case Catalogue::Wires:
            return texts::CatalogueList::Wires;
    }
    return texts::CatalogueList::Shapes;
}

}  // namespace

void WriteCatalogue(std::ostream& out, Catalogue which, std::string_view filter, bool json,
                    const magnetics::CoreCatalogue& cores, const magnetics::WireCatalogue& wires) {
    const std::vector<texts::CatalogueRow> rows = texts::CatalogueRows(ListOf(which), cores, wires);
    nlohmann::ordered_json listed = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!texts::Holds(rows[i], filter)) continue;
        if (json) {
            listed.push_back(RowJson(which, i, cores, wires));
        } else {
            out << Printable(rows[i].id) << "    " << Printable(rows[i].details) << '\n';
        }
    }
    if (json) out << listed.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

}  // namespace chokecalc
