#pragma once

#include <string_view>

namespace worksheet {

// The recommended size class of the choke series for the text of the energy
// cell C23 (µJ): the first limit the value lies strictly below decides. An
// unreadable text gives "1".
std::string_view SizeClass(std::string_view energyText);

}  // namespace worksheet
