#pragma once

#include "cli/options.h"
#include "search/suggest.h"

#include <ostream>

namespace chokecalc {

// The suggestions of a search as text (a table, the summary, and the edits
// that put each into the tab), JSON or CSV (';'-separated), their figures
// from the one column table every view reads.
void WriteSuggestions(std::ostream& out, const search::Outcome& outcome,
                      const SuggestRequest& request, const Options& options);

}  // namespace chokecalc
