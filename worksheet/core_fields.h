#pragma once

#include "worksheet/table_order.h"
#include "worksheet/typing.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace worksheet {

// What a tab knows of its choke's core beyond H14 to H16, typed beside the
// worksheet: no cell reads these texts and Recalculate leaves them alone. The
// material is an id of the material table (empty: none chosen); the others
// are numbers typed as the input cells are (decimal comma), empty when not
// given.
enum class CoreField : std::size_t {
    Material,   // a material id
    Area,       // A_e, the core's cross-section, mm²
    Surface,    // A_s, the wound surface area, cm²
    RiseLimit,  // the temperature rise allowed, K (empty: kDefaultRiseLimit)
    // The choke as built: the ring (a catalogue shape, a part on one, or its
    // dimensions), its datasheet A_L, the wire, the surroundings.
    Shape,                // a ring shape's id or alias
    Part,                 // a catalogue part number (its shape, and its material where known)
    OuterDiameter,        // OD, mm
    InnerDiameter,        // ID, mm
    Height,               // h, mm
    InductanceFactor,     // A_L from the datasheet, nH/N²
    InductanceTolerance,  // its tolerance, % (empty: the family's)
    Wire,                 // a catalogue wire's id
    Conductor,            // a typed wire's copper diameter, mm
    WireOuter,            // its diameter over the enamel, mm
    Strands,              // wires wound side by side per turn (empty: 1)
    Ambient,              // °C around the choke (empty: kDefaultAmbient)
    FillLimit,            // copper over the window area allowed, % (empty: kDefaultFillLimit)
    // Where A_L came from: empty where a person typed it, kCoatedEstimate
    // where a suggestion typed the coated ring's reduced geometric A_L. Not
    // typed: the A_L field's edits clear it.
    InductanceFactorSource,
    Count
};
inline constexpr std::string_view kCoatedEstimate = "coated-estimate";
inline constexpr std::size_t kCoreFieldCount = static_cast<std::size_t>(CoreField::Count);
inline constexpr double kDefaultRiseLimit = 40;
inline constexpr double kDefaultAmbient = 40;    // inside equipment
inline constexpr double kDefaultFillLimit = 40;  // the makers' winding factor

// Each field's key (in design files' "core": {"material": ...}, chokecalc's
// TAB.KEY=TEXT and its JSON) and the design-file format that brought it: a
// file of an earlier format leaves it empty.
struct CoreFieldKeyRow {
    CoreField field;
    std::string_view key;
    int since;
};
inline constexpr auto kCoreFieldKeys = std::to_array<CoreFieldKeyRow>({
    {CoreField::Material, "material", 2},
    {CoreField::Area, "area", 2},
    {CoreField::Surface, "surface", 2},
    {CoreField::RiseLimit, "riseLimit", 2},
    {CoreField::Shape, "shape", 3},
    {CoreField::Part, "part", 3},
    {CoreField::OuterDiameter, "od", 3},
    {CoreField::InnerDiameter, "id", 3},
    {CoreField::Height, "height", 3},
    {CoreField::InductanceFactor, "al", 3},
    {CoreField::InductanceTolerance, "alTolerance", 3},
    {CoreField::Wire, "wire", 3},
    {CoreField::Conductor, "conductor", 3},
    {CoreField::WireOuter, "outer", 3},
    {CoreField::Strands, "strands", 3},
    {CoreField::Ambient, "ambient", 3},
    {CoreField::FillLimit, "fillLimit", 3},
    {CoreField::InductanceFactorSource, "alSource", 4},
});
static_assert(kCoreFieldKeys.size() == kCoreFieldCount, "one key per field");
constexpr bool CoreFieldKeysInOrder() {
    for (std::size_t i = 0; i < kCoreFieldKeys.size(); ++i) {
        if (static_cast<std::size_t>(kCoreFieldKeys[i].field) != i) return false;
    }
    return true;
}
static_assert(CoreFieldKeysInOrder(), "row i names field i");

inline constexpr auto kCoreFields = [] {
    std::array<CoreField, kCoreFieldCount> fields{};
    for (std::size_t i = 0; i < kCoreFieldCount; ++i) fields[i] = static_cast<CoreField>(i);
    return fields;
}();

using CoreTexts = std::array<std::string, kCoreFieldCount>;

constexpr std::string_view CoreFieldKey(CoreField field) {
    return kCoreFieldKeys[static_cast<std::size_t>(field)].key;
}

constexpr std::optional<CoreField> CoreFieldByKey(std::string_view key) {
    for (const CoreFieldKeyRow& row : kCoreFieldKeys) {
        if (row.key == key) return row.field;
    }
    return std::nullopt;
}

// The design-file format from which a field is written and read.
constexpr int CoreFieldSince(CoreField field) {
    return kCoreFieldKeys[static_cast<std::size_t>(field)].since;
}

// The fields typed as numbers, through the input cells' key filter; the
// others name a row of a table (material, shape, part, wire).
constexpr bool IsNumberField(CoreField field) {
    return field != CoreField::Material && field != CoreField::Shape && field != CoreField::Part &&
           field != CoreField::Wire && field != CoreField::InductanceFactorSource;
}

// The fields a person types (the window shows a field for each); the others
// the program keeps beside them.
constexpr bool IsTypedField(CoreField field) { return field != CoreField::InductanceFactorSource; }

// The number fields whose figure may be below zero: the ambient (down to
// −60 °C); the others are sizes, shares and counts.
constexpr Sign SignOf(CoreField field) {
    return field == CoreField::Ambient ? Sign::Minus : Sign::None;
}

}  // namespace worksheet
