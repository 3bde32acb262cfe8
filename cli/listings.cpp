#include "cli/listings.h"

#include "cli/safe_text.h"
#include "magnetics/ring.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <initializer_list>
#include <string>

namespace chokecalc {
namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

bool Holds(std::initializer_list<std::string_view> names, std::string_view filter) {
    if (filter.empty()) return true;
    const std::string wanted = Lower(filter);
    return std::any_of(names.begin(), names.end(), [&](std::string_view name) {
        return Lower(name).find(wanted) != std::string::npos;
    });
}

// A figure in the text listing: up to four significant digits, decimal comma.
std::string Figure(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.4g", value);
    std::string text(buffer);
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

nlohmann::ordered_json Text(std::string_view text) { return ValidUtf8(text); }

void WriteShapes(std::ostream& out, std::string_view filter, bool json,
                 const magnetics::CoreCatalogue& cores) {
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (const magnetics::Shape& s : cores.shapes) {
        std::string aliases;
        for (const std::string& alias : s.aliases) aliases += (aliases.empty() ? "" : ", ") + alias;
        if (!Holds({s.id, aliases}, filter)) continue;
        const magnetics::RingParameters p = magnetics::RingEffective(s.ring);
        if (json) {
            nlohmann::ordered_json names = nlohmann::ordered_json::array();
            for (const std::string& alias : s.aliases) names.push_back(Text(alias));
            rows.push_back({{"id", Text(s.id)},
                            {"aliases", names},
                            {"outerDiameter", s.ring.outer},
                            {"innerDiameter", s.ring.inner},
                            {"height", s.ring.height},
                            {"le", p.pathLength},
                            {"Ae", p.area},
                            {"Ve", p.volume},
                            {"windowArea", p.window}});
            continue;
        }
        out << Printable(s.id) << "    OD " << Figure(s.ring.outer) << ", ID "
            << Figure(s.ring.inner) << ", h " << Figure(s.ring.height) << " mm; l_e "
            << Figure(p.pathLength) << " mm, A_e " << Figure(p.area) << " mm²";
        if (!aliases.empty()) out << "    (" << Printable(aliases) << ")";
        out << '\n';
    }
    if (json) out << rows.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

void WriteParts(std::ostream& out, std::string_view filter, bool json,
                const magnetics::CoreCatalogue& cores) {
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (const magnetics::Part& p : cores.parts) {
        if (!Holds({p.part, p.maker, p.material, p.materialId, p.shape}, filter)) continue;
        if (json) {
            rows.push_back({{"maker", Text(p.maker)},
                            {"part", Text(p.part)},
                            {"shape", Text(p.shape)},
                            {"material", Text(p.material)},
                            {"materialId", p.materialId.empty() ? nlohmann::ordered_json(nullptr)
                                                                : Text(p.materialId)},
                            {"coating", p.coating.empty() ? nlohmann::ordered_json(nullptr)
                                                          : Text(p.coating)}});
            continue;
        }
        out << Printable(p.part) << "    " << Printable(p.maker) << ", " << Printable(p.material);
        if (!p.materialId.empty()) out << " (" << Printable(p.materialId) << ")";
        out << ", " << Printable(p.shape) << '\n';
    }
    if (json) out << rows.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

void WriteWires(std::ostream& out, std::string_view filter, bool json,
                const magnetics::WireCatalogue& wires) {
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (const magnetics::Wire& w : wires.wires) {
        if (!Holds({w.id, w.grade, w.standard}, filter)) continue;
        const magnetics::WireGeometry& g = w.geometry;
        if (json) {
            nlohmann::ordered_json row = {
                {"id", Text(w.id)},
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
            rows.push_back(std::move(row));
            continue;
        }
        out << Printable(w.id) << "    ";
        if (g.Litz()) {
            out << g.litzStrands << " × " << Figure(g.strandConductor) << " mm";
        } else {
            out << "d_c " << Figure(g.conductor) << " mm";
        }
        out << ", d_o " << Figure(g.outer) << " mm\n";
    }
    if (json) out << rows.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

}  // namespace

void WriteCatalogue(std::ostream& out, Catalogue which, std::string_view filter, bool json,
                    const magnetics::CoreCatalogue& cores, const magnetics::WireCatalogue& wires) {
    switch (which) {
        case Catalogue::Shapes:
            WriteShapes(out, filter, json, cores);
            break;
        case Catalogue::Parts:
            WriteParts(out, filter, json, cores);
            break;
        case Catalogue::Wires:
            WriteWires(out, filter, json, wires);
            break;
    }
}

}  // namespace chokecalc
