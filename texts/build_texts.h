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

// Whether the choke as built words the check: its own checks; the
// temperature-rise check where it gives the temperature; the roll-off,
// saturation and flux-margin checks that A_L's tolerance alone fires; the
// material-permeability check on a typed A_L.
bool HasBuildText(const analysis::ChokeBuild& build, analysis::CheckId id);

// The sentence of such a check, with its figures.
std::string BuildCheckText(const analysis::Result& result, analysis::CheckId id, Language language);

}  // namespace texts
