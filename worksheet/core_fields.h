#pragma once

#include "worksheet/table_order.h"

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
    Count
};
inline constexpr std::size_t kCoreFieldCount = static_cast<std::size_t>(CoreField::Count);
inline constexpr double kDefaultRiseLimit = 40;

// Each field's key: in design files ("core": {"material": ...}), chokecalc's
// TAB.KEY=TEXT and its JSON.
inline constexpr auto kCoreFieldKeys = std::to_array<std::pair<CoreField, std::string_view>>({
    {CoreField::Material, "material"},
    {CoreField::Area, "area"},
    {CoreField::Surface, "surface"},
    {CoreField::RiseLimit, "riseLimit"},
});
static_assert(kCoreFieldKeys.size() == kCoreFieldCount, "one key per field");
static_assert(InEnumOrder(kCoreFieldKeys), "row i names field i");

inline constexpr std::array<CoreField, kCoreFieldCount> kCoreFields{
    CoreField::Material, CoreField::Area, CoreField::Surface, CoreField::RiseLimit};

using CoreTexts = std::array<std::string, kCoreFieldCount>;

constexpr std::string_view CoreFieldKey(CoreField field) {
    return kCoreFieldKeys[static_cast<std::size_t>(field)].second;
}

constexpr std::optional<CoreField> CoreFieldByKey(std::string_view key) {
    for (const auto& [field, name] : kCoreFieldKeys) {
        if (name == key) return field;
    }
    return std::nullopt;
}

// The fields typed as numbers, through the input cells' key filter.
constexpr bool IsNumberField(CoreField field) { return field != CoreField::Material; }

}  // namespace worksheet
