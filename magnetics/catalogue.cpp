#include "magnetics/catalogue.h"

#include "files/safe_file.h"
#include "files/strict_json.h"
#include "files/user_text.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <set>

#include <sys/stat.h>

namespace magnetics {
namespace {

using nlohmann::json;

struct Invalid {
    CatalogueError error;
};

[[noreturn]] void Fail(CatalogueProblem problem, std::string where) {
    throw Invalid{{problem, std::move(where)}};
}

const json& Member(const json& object, const char* key, const std::string& where) {
    if (!object.is_object()) Fail(CatalogueProblem::WrongType, where);
    if (!object.contains(key)) Fail(CatalogueProblem::MissingKey, where + "." + key);
    return object[key];
}

// A name the catalogue's rows, lists, design files and commands show and
// carry: short, and nothing in it that hides or moves other text.
std::string Checked(std::string text, const std::string& where) {
    switch (files::CheckUserText(text)) {
        case files::UserTextFault::None:
            return text;
        case files::UserTextFault::TooLong:
            Fail(CatalogueProblem::TooLong, where);
        case files::UserTextFault::Control:
        case files::UserTextFault::Bidi:
        case files::UserTextFault::NotUtf8:
            break;
    }
    Fail(CatalogueProblem::BadCharacter, where);
}

std::string Text(const json& object, const char* key, const std::string& where) {
    const json& value = Member(object, key, where);
    if (!value.is_string()) Fail(CatalogueProblem::WrongType, where + "." + key);
    return Checked(value.get<std::string>(), where + "." + key);
}

std::string OptionalText(const json& object, const char* key, const std::string& where) {
    return object.contains(key) ? Text(object, key, where) : std::string();
}

double Positive(const json& object, const char* key, const std::string& where) {
    const json& value = Member(object, key, where);
    if (!value.is_number()) Fail(CatalogueProblem::WrongType, where + "." + key);
    const double number = value.get<double>();
    if (!(std::isfinite(number) && number > 0))
        Fail(CatalogueProblem::OutOfRange, where + "." + key);
    return number;
}

const json& List(const json& root, const char* key) {
    if (!root.is_object() || !root.contains(key) || !root[key].is_array()) {
        Fail(CatalogueProblem::NotJson, key);
    }
    return root[key];
}

json Read(std::string_view text) {
    files::StrictJson read = files::ReadStrictJson(text);
    switch (read.fault) {
        case files::StrictJson::Fault::None:
            return std::move(read.value);
        case files::StrictJson::Fault::Syntax:
            Fail(CatalogueProblem::NotJson, {});
        case files::StrictJson::Fault::NumberTooLarge:
            Fail(CatalogueProblem::NumberTooLarge, read.detail);
        case files::StrictJson::Fault::DuplicateKey:
            Fail(CatalogueProblem::DuplicateKey, read.detail);
    }
    Fail(CatalogueProblem::NotJson, {});
}

// The key a ring's or a wire's fault is named by.
const char* RingKey(RingFault fault) {
    switch (fault) {
        case RingFault::Outer:
            return ".outerDiameter";
        case RingFault::Height:
            return ".height";
        case RingFault::None:
        case RingFault::Inner:
        case RingFault::InnerNotBelowOuter:
            break;
    }
    return ".innerDiameter";
}

const char* WireKey(WireFault fault) {
    switch (fault) {
        case WireFault::StrandConductor:
            return ".strandConductor";
        case WireFault::Strands:
        case WireFault::StrandsAboveOuter:
            return ".strands";
        case WireFault::Outer:
        case WireFault::ConductorAboveOuter:
            return ".outer";
        case WireFault::None:
        case WireFault::Conductor:
            break;
    }
    return ".conductor";
}

void Unique(std::set<std::string>& ids, const std::string& id) {
    if (!ids.insert(id).second) Fail(CatalogueProblem::DuplicateId, id);
}

}  // namespace

const Shape* CoreCatalogue::FindShape(std::string_view idOrAlias) const {
    for (const Shape& s : shapes) {
        if (s.id == idOrAlias) return &s;
    }
    for (const Shape& s : shapes) {
        if (std::find(s.aliases.begin(), s.aliases.end(), idOrAlias) != s.aliases.end()) return &s;
    }
    return nullptr;
}

const Part* CoreCatalogue::FindPart(std::string_view number) const {
    const auto it = std::find_if(parts.begin(), parts.end(),
                                 [number](const Part& p) { return p.part == number; });
    return it == parts.end() ? nullptr : &*it;
}

bool CoreCatalogue::Coated(std::string_view shapeId) const {
    return std::any_of(parts.begin(), parts.end(), [shapeId](const Part& p) {
        return p.shape == shapeId && p.maker == "Magnetics";
    });
}

const Wire* WireCatalogue::Find(std::string_view id) const {
    const auto it =
        std::find_if(wires.begin(), wires.end(), [id](const Wire& w) { return w.id == id; });
    return it == wires.end() ? nullptr : &*it;
}

std::variant<CoreCatalogue, CatalogueError> ParseCores(std::string_view text,
                                                       const CoreCatalogue* known) {
    try {
        const json root = Read(text);
        CoreCatalogue catalogue;
        std::set<std::string> ids;
        const json& shapes = List(root, "shapes");
        for (std::size_t i = 0; i < shapes.size(); ++i) {
            const std::string where = "shapes[" + std::to_string(i) + "]";
            Shape shape;
            shape.id = Text(shapes[i], "id", where);
            Unique(ids, shape.id);
            if (shapes[i].contains("aliases")) {
                const json& aliases = shapes[i]["aliases"];
                if (!aliases.is_array()) Fail(CatalogueProblem::WrongType, where + ".aliases");
                for (const json& alias : aliases) {
                    if (!alias.is_string()) Fail(CatalogueProblem::WrongType, where + ".aliases");
                    shape.aliases.push_back(Checked(alias.get<std::string>(), where + ".aliases"));
                }
            }
            shape.ring = {Positive(shapes[i], "outerDiameter", where),
                          Positive(shapes[i], "innerDiameter", where),
                          Positive(shapes[i], "height", where)};
            if (const RingFault fault = FaultOf(shape.ring); fault != RingFault::None) {
                Fail(CatalogueProblem::OutOfRange, where + RingKey(fault));
            }
            catalogue.shapes.push_back(std::move(shape));
        }
        std::set<std::string> numbers;
        const json& parts = List(root, "parts");
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const std::string where = "parts[" + std::to_string(i) + "]";
            Part part{Text(parts[i], "maker", where),
                      Text(parts[i], "part", where),
                      Text(parts[i], "shape", where),
                      Text(parts[i], "material", where),
                      OptionalText(parts[i], "materialId", where),
                      OptionalText(parts[i], "coating", where)};
            Unique(numbers, part.part);
            if (!catalogue.FindShape(part.shape) && !(known && known->FindShape(part.shape))) {
                Fail(CatalogueProblem::UnknownShape, part.part);
            }
            catalogue.parts.push_back(std::move(part));
        }
        return catalogue;
    } catch (const Invalid& invalid) {
        return invalid.error;
    }
}

std::variant<WireCatalogue, CatalogueError> ParseWires(std::string_view text) {
    try {
        const json root = Read(text);
        WireCatalogue catalogue;
        std::set<std::string> ids;
        const json& wires = List(root, "wires");
        for (std::size_t i = 0; i < wires.size(); ++i) {
            const std::string where = "wires[" + std::to_string(i) + "]";
            const json& row = wires[i];
            Wire wire;
            wire.id = Text(row, "id", where);
            Unique(ids, wire.id);
            const std::string kind = Text(row, "kind", where);
            wire.standard = OptionalText(row, "standard", where);
            wire.grade = OptionalText(row, "grade", where);
            wire.geometry.outer = Positive(row, "outer", where);
            if (kind == "round") {
                wire.kind = WireKind::Round;
                wire.geometry.conductor = Positive(row, "conductor", where);
            } else if (kind == "litz") {
                wire.kind = WireKind::Litz;
                wire.serving = OptionalText(row, "serving", where);
                const double strands = Positive(row, "strands", where);
                if (strands != std::floor(strands) || strands > kMostLitzStrands) {
                    Fail(CatalogueProblem::OutOfRange, where + ".strands");
                }
                wire.geometry.litzStrands = static_cast<int>(strands);
                wire.geometry.strandConductor = Positive(row, "strandConductor", where);
            } else {
                Fail(CatalogueProblem::OutOfRange, where + ".kind");
            }
            if (const WireFault fault = FaultOf(wire.geometry); fault != WireFault::None) {
                Fail(CatalogueProblem::OutOfRange, where + WireKey(fault));
            }
            catalogue.wires.push_back(std::move(wire));
        }
        return catalogue;
    } catch (const Invalid& invalid) {
        return invalid.error;
    }
}

namespace {

// The user's file: none where the name is not there at all; its bytes; or
// why it cannot be read.
std::variant<std::monostate, std::string, CatalogueError> UserBytes(const std::string& file) {
    struct stat entry {};
    if (file.empty() ||
        (::lstat(file.c_str(), &entry) != 0 && (errno == ENOENT || errno == ENOTDIR))) {
        return std::monostate{};
    }
    auto read = files::ReadRegularFile(file, kMaxCatalogueFileSize);
    if (const auto* failed = std::get_if<files::ReadError>(&read)) {
        return failed->notAFile
                   ? CatalogueError{CatalogueProblem::NotAFile, {}, 0}
                   : CatalogueError{CatalogueProblem::Unreadable, failed->reason, failed->code};
    }
    std::string bytes = std::move(std::get<std::string>(read));
    if (bytes.size() > kMaxCatalogueFileSize)
        return CatalogueError{CatalogueProblem::TooLarge, {}, 0};
    return bytes;
}

// The rows of `user` into `rows`: a known key replaced, a new one added.
template <typename Row, typename Key>
void Merge(std::vector<Row>& rows, std::vector<Row>& user, Key key) {
    for (Row& row : user) {
        const auto same = std::find_if(
            rows.begin(), rows.end(), [&](const Row& shipped) { return key(shipped) == key(row); });
        if (same != rows.end()) {
            *same = std::move(row);
        } else {
            rows.push_back(std::move(row));
        }
    }
}

}  // namespace

namespace {

// The shipped catalogue (the project's own, tested complete) with the user's
// file merged in, or the shipped one and the file's problem.
template <typename Library, typename Parse, typename MergeRows>
Library Load(const std::string& userFile, std::string_view shipped, Parse parse, MergeRows merge) {
    Library library;
    library.userFile = userFile;
    library.catalogue = std::get<0>(parse(shipped, nullptr));
    auto bytes = UserBytes(userFile);
    if (auto* error = std::get_if<CatalogueError>(&bytes)) {
        library.userFileProblem = std::move(*error);
        return library;
    }
    const auto* text = std::get_if<std::string>(&bytes);
    if (!text) return library;
    auto parsed = parse(*text, &library.catalogue);
    if (auto* error = std::get_if<CatalogueError>(&parsed)) {
        library.userFileProblem = std::move(*error);
        return library;
    }
    merge(library.catalogue, std::get<0>(parsed));
    return library;
}

}  // namespace

CoreLibrary LoadCores(const std::string& userFile) {
    return Load<CoreLibrary>(
        userFile, ShippedCoresJson(),
        [](std::string_view text, const CoreCatalogue* known) { return ParseCores(text, known); },
        [](CoreCatalogue& into, CoreCatalogue& user) {
            Merge(into.shapes, user.shapes, [](const Shape& s) { return s.id; });
            Merge(into.parts, user.parts, [](const Part& p) { return p.part; });
        });
}

WireLibrary LoadWires(const std::string& userFile) {
    return Load<WireLibrary>(
        userFile, ShippedWiresJson(),
        [](std::string_view text, const WireCatalogue*) { return ParseWires(text); },
        [](WireCatalogue& into, WireCatalogue& user) {
            Merge(into.wires, user.wires, [](const Wire& w) { return w.id; });
        });
}

}  // namespace magnetics
