#include "worksheet/size_class.h"

#include "worksheet/conversions.h"

#include <array>
#include <utility>

namespace worksheet {
namespace {

constexpr std::array<std::pair<float, std::string_view>, 8> kClassBelow{{
    {120.0f, "1"},
    {175.0f, "1-2"},
    {200.0f, "2"},
    {380.0f, "2-3"},
    {450.0f, "3"},
    {600.0f, "3-4"},
    {750.0f, "4"},
    {1640.0f, ">=4"},
}};
constexpr std::string_view kLargest = ">4";

}  // namespace

std::string_view SizeClass(std::string_view energyText) {
    const auto energy = ReadSingle(energyText);
    if (!energy) return "1";
    for (const auto& [limit, sizeClass] : kClassBelow) {
        if (*energy < limit) return sizeClass;
    }
    return kLargest;
}

}  // namespace worksheet
