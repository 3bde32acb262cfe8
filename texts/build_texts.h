#pragma once

#include "analysis/choke_build.h"
#include "texts/core_section_texts.h"
#include "texts/language.h"

#include <vector>

namespace texts {

// The choke as built, a row each (label and value with units) for every view:
// the ring and its parameters, A_L, the wire, the winding, the wire length
// and resistance, the wound ring, and with the losses, their parts, the
// total and the temperature.
std::vector<CoreLine> BuildLines(const analysis::ChokeBuild& build, Language language);

// The sentence of a check of the choke as built, with its figures; the
// temperature-rise check where the choke as built gives the temperature.
std::string BuildCheckText(const analysis::Result& result, analysis::CheckId id, Language language);

}  // namespace texts
