#include "texts/catalogue_rows.h"

#include "magnetics/ring.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace texts {
namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// A catalogue figure: up to four significant digits, decimal comma.
std::string Figure(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.4g", value);
    std::string text(buffer);
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

CatalogueRow ShapeRow(const magnetics::Shape& s) {
    const magnetics::RingParameters p = magnetics::RingEffective(s.ring);
    CatalogueRow row{s.id, {s.id}, {}, {s.ring.outer, s.ring.inner, s.ring.height}, true};
    std::string aliases;
    for (const std::string& alias : s.aliases) {
        row.names.push_back(alias);
        aliases += (aliases.empty() ? "" : ", ") + alias;
    }
    row.details = "OD " + Figure(s.ring.outer) + ", ID " + Figure(s.ring.inner) + ", h " +
                  Figure(s.ring.height) + " mm; l_e " + Figure(p.pathLength) + " mm, A_e " +
                  Figure(p.area) + " mm²";
    if (!aliases.empty()) row.details += "    (" + aliases + ")";
    return row;
}

CatalogueRow PartRow(const magnetics::Part& p, const magnetics::CoreCatalogue& cores,
                     const magnetics::MaterialLibrary* library) {
    CatalogueRow row{p.part, {p.part, p.maker, p.material, p.materialId, p.shape}, {}, {}, true};
    if (const magnetics::Shape* shape = cores.FindShape(p.shape)) {
        row.size = {shape->ring.outer, shape->ring.inner, shape->ring.height};
    }
    if (library) row.materialKnown = !p.materialId.empty() && library->Find(p.materialId);
    row.details = p.maker + ", " + p.material;
    if (!p.materialId.empty()) row.details += " (" + p.materialId + ")";
    row.details += ", " + p.shape;
    return row;
}

CatalogueRow WireRow(const magnetics::Wire& w) {
    const magnetics::WireGeometry& g = w.geometry;
    CatalogueRow row{w.id, {w.id, w.grade, w.standard}, {}, {}, true};
    row.details = g.Litz()
                      ? std::to_string(g.litzStrands) + " × " + Figure(g.strandConductor) + " mm"
                      : "d_c " + Figure(g.conductor) + " mm";
    row.details += ", d_o " + Figure(g.outer) + " mm";
    return row;
}

}  // namespace

std::vector<CatalogueRow> CatalogueRows(CatalogueList list, const magnetics::CoreCatalogue& cores,
                                        const magnetics::WireCatalogue& wires,
                                        const magnetics::MaterialLibrary* library) {
    std::vector<CatalogueRow> rows;
    switch (list) {
        case CatalogueList::Shapes:
            rows.reserve(cores.shapes.size());
            for (const magnetics::Shape& s : cores.shapes) rows.push_back(ShapeRow(s));
            break;
        case CatalogueList::Parts:
            rows.reserve(cores.parts.size());
            for (const magnetics::Part& p : cores.parts) {
                rows.push_back(PartRow(p, cores, library));
            }
            break;
        case CatalogueList::Wires:
            rows.reserve(wires.wires.size());
            for (const magnetics::Wire& w : wires.wires) rows.push_back(WireRow(w));
            break;
    }
    return rows;
}

void SortForPicking(std::vector<CatalogueRow>& rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const CatalogueRow& a, const CatalogueRow& b) {
        if (a.materialKnown != b.materialKnown) return a.materialKnown;
        return a.size < b.size;
    });
}

bool Holds(const CatalogueRow& row, std::string_view filter) {
    if (filter.empty()) return true;
    const std::string wanted = Lower(filter);
    std::string pointed = wanted;
    std::replace(pointed.begin(), pointed.end(), ',', '.');
    return std::any_of(row.names.begin(), row.names.end(), [&](const std::string& name) {
        const std::string lower = Lower(name);
        return lower.find(wanted) != std::string::npos || lower.find(pointed) != std::string::npos;
    });
}

}  // namespace texts
