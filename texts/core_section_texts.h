#pragma once

#include "analysis/analysis.h"
#include "texts/catalogue.h"
#include "texts/language.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace texts {

// The core section's texts: one table of figures for every view (the
// analysis window, the PDF, chokecalc's text report and JSON).

struct CoreLine {
    std::string label;
    std::string value;
    // Where the figure is what a warning or an error judges (B peak above the
    // saturation level, the rise above its limit...), that severity.
    std::optional<analysis::Severity> mark;
};

// The inputs beside the worksheet as they are read: material, A_e, A_s, limit.
std::vector<CoreLine> CoreInputLines(const analysis::CoreResult& core, Language language);

// The core figures data carries (JSON), in their order: key and value. The
// same table gives the rows of CoreFigureLines.
struct CoreFigure {
    std::string_view key;
    std::optional<double> analysis::CoreResult::*value = nullptr;
};
std::span<const CoreFigure> CoreFigures();

// The figures that could be computed, a row each, with their units; with the
// choke as built's losses (buildLosses), without the first-order loss and
// temperature figures, which the build's replace.
std::vector<CoreLine> CoreFigureLines(const analysis::CoreResult& core,
                                      const std::vector<analysis::Check>& checks, Language language,
                                      bool buildLosses = false);

// Whether the choke as built gives the tab's losses and temperature, and the
// core section's notes that go with it.
bool ShowsBuildLosses(const analysis::Result& result);
TextId CoreNotesOf(const analysis::Result& result);

// The whole turn counts beside the advised ones, a row each: the inductance
// at load, the largest ripple, and which one is chosen.
std::vector<CoreLine> TurnsChoiceLines(const analysis::CoreResult& core, Language language);

// About the material (name, maker, µi, saturation; its source and note) and,
// where figures are missing, why.
std::vector<std::string> CoreAboutLines(const analysis::CoreResult& core, Language language,
                                        bool buildLosses = false);

// What a text typed beside the worksheet is and how it is used (a tool tip).
TextId CoreFieldToolTip(worksheet::CoreField field);

// The label of a text typed beside the worksheet ("Core cross-section A_e (mm²)").
TextId CoreFieldLabel(worksheet::CoreField field);

// A material's line (name, maker, µi, saturation), its source and its note.
std::vector<std::string> MaterialLines(const magnetics::Material& material, Language language);

// How a material is named in a list: its name, and that it is the user's.
// A line quotes the name by its first `nameLength` characters.
std::string MaterialChoiceText(const magnetics::Material& material, Language language,
                               std::size_t nameLength = std::string::npos);

// The sentence of a core check with its figures, then what would mend it.
std::string CoreCheckText(const analysis::CoreResult& core, double enteredRipple,
                          analysis::CheckId id, std::string_view pattern, Language language);

// The texts a user typed or a file brought that the result's lines may quote
// (the material as typed, the names, makers, sources and notes of the
// materials named): the views keep them as written (SubscriptRuns' verbatim).
std::vector<std::string> QuotedTexts(const analysis::Result& result);

// An input named in a sentence: a cell by its symbol, a field by its label.
std::string InputText(std::string_view input, Language language);

// A name from a user's file or typed, quoted in a line: at most this many
// characters (the whole in a tool tip where there is one).
inline constexpr std::size_t kQuotedNameLength = 60;

// Why the choke as built (or its losses) cannot be figured, naming the input
// and what is wrong with it; empty where nothing keeps it.
std::string BuildProblemText(const analysis::Result& result, Language language);

// Why a user's catalogue file (cores.json, wires.json) is not used, or empty.
std::string CatalogueFileProblemText(const std::string& file,
                                     const std::optional<magnetics::CatalogueError>& problem,
                                     Language language);

// Why the user's materials file is not used, or empty.
std::string MaterialsFileProblemText(const magnetics::MaterialLibrary& library, Language language);

}  // namespace texts
