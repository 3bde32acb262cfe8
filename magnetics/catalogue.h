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
    // Whether a shape carries after-coating limits: the powder maker's rings
    // (their geometry's A_e and A_L run above the maker's tables).
    bool Coated(std::string_view shapeId) const;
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
    TooLarge,      // a user's file beyond kMaxCatalogueFileSize
    Unreadable,    // detail: the system's reason
    NotAFile,
    TooLong,         // detail: where (a text longer than files::kMaxUserTextLength)
    BadCharacter,    // detail: where (a control or bidirectional character, or not UTF-8)
    NumberTooLarge,  // detail: the number as written (1e400)
    DuplicateKey,    // detail: the key path given twice
    Count
};

struct CatalogueError {
    CatalogueProblem problem;
    std::string detail;
    int code = 0;  // Unreadable: the system's errno value
};

// A JSON text of the shipped files' schema, or its first problem. A user's
// parts may stand on the shipped shapes (`known`).
std::variant<CoreCatalogue, CatalogueError> ParseCores(std::string_view json,
                                                       const CoreCatalogue* known = nullptr);
std::variant<WireCatalogue, CatalogueError> ParseWires(std::string_view json);

// A user's catalogue file may be at most this long.
inline constexpr std::size_t kMaxCatalogueFileSize = 1 << 20;

// The shipped catalogues with a user's file merged in ($XDG_DATA_HOME/
// chokedesigner/cores.json, wires.json; same schema): a new id (a shape's
// id, a part number, a wire's id) is added, a known one replaces the shipped
// row. A bad file changes nothing and is named with its problem.
struct CoreLibrary {
    CoreCatalogue catalogue;
    std::string userFile;
    std::optional<CatalogueError> userFileProblem;
};
struct WireLibrary {
    WireCatalogue catalogue;
    std::string userFile;
    std::optional<CatalogueError> userFileProblem;
};
CoreLibrary LoadCores(const std::string& userFile);
WireLibrary LoadWires(const std::string& userFile);

// The shipped catalogues' JSON texts, compiled in.
std::string_view ShippedCoresJson();
std::string_view ShippedWiresJson();

}  // namespace magnetics
