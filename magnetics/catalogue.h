#pragma once

#include "magnetics/ring.h"
#include "magnetics/winding.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace magnetics {

// The ring-core and wire catalogues: facts as published (names, dimensions,
// part references, diameters), compiled in and parsed on first use; the
// program computes everything else.

struct Shape {
    std::string id;  // "T 25/15/10"
    std::vector<std::string> aliases;
    RingDimensions ring;
};

struct Part {
    std::string maker;
    std::string part;        // the maker's number
    std::string shape;       // a Shape's id
    std::string material;    // the maker's material name
    std::string materialId;  // the material table's id, or empty
    std::string coating;     // "epoxy", ... or empty
};

enum class WireKind { Round, Litz, Count };

struct Wire {
    std::string id;
    WireKind kind = WireKind::Round;
    std::string standard;  // "IEC 60317", "NEMA MW 1000 C"
    std::string grade;     // "grade 1", "heavy", "FIW 5"; litz: its strands' grade
    std::string serving;   // litz only
    WireGeometry geometry;
};

struct CoreCatalogue {
    std::vector<Shape> shapes;
    std::vector<Part> parts;

    const Shape* FindShape(std::string_view idOrAlias) const;
    const Part* FindPart(std::string_view number) const;
};

struct WireCatalogue {
    std::vector<Wire> wires;

    const Wire* Find(std::string_view id) const;
};

enum class CatalogueProblem {
    NotJson,       // not JSON, or not an object with the expected list
    MissingKey,    // detail: where ("shapes[2].height")
    WrongType,     // detail: where
    OutOfRange,    // detail: where
    DuplicateId,   // detail: the id
    UnknownShape,  // detail: the part whose shape is in no list
    Count
};

struct CatalogueError {
    CatalogueProblem problem;
    std::string detail;
};

// A JSON text of the shipped files' schema, or its first problem.
std::variant<CoreCatalogue, CatalogueError> ParseCores(std::string_view json);
std::variant<WireCatalogue, CatalogueError> ParseWires(std::string_view json);

// The shipped catalogues' JSON texts, compiled in.
std::string_view ShippedCoresJson();
std::string_view ShippedWiresJson();

}  // namespace magnetics
