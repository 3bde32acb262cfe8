#include "cli/chokecalc.h"

#include "analysis/analysis.h"
#include "analysis/choke_build.h"
#include "cli/options.h"
#include "cli/report.h"
#include "cli/safe_text.h"
#include "cli/suggestions.h"
#include "design/design_file.h"
#include "magnetics/materials.h"
#include "project_version.h"
#include "texts/catalogue.h"
#include "texts/core_section_texts.h"
#include "texts/design_texts.h"
#include "texts/rows.h"
#include "worksheet/conversions.h"
#include "worksheet/workbook.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <future>
#include <initializer_list>
#include <iostream>
#include <sstream>
#include <tuple>
#include <utility>

#include <unistd.h>

namespace chokecalc {
namespace {

using worksheet::Tab;

// The usage, its language codes from the language table.
std::string Usage() {
    const std::string codes = LanguageCodes("|");
    std::string langOption = "  --lang " + codes;
    langOption.append(langOption.size() < 21 ? 21 - langOption.size() : 1, ' ');
    return "Usage: chokecalc [--lang " + codes +
           R"(] [--format text|json|csv] [--design FILE]
                 [--save FILE] [--sweep TAB.CELL=FROM:TO:STEP] [TAB.CELL=TEXT ...]
                 [TAB.KEY=TEXT ...]
       chokecalc [--format text|json] --materials
       chokecalc [--format text|json] --shapes|--parts|--wires [TEXT]
       chokecalc [--format text|json|csv] [edits] --suggest TAB [--top N]
                 [--sort loss|volume|diameter] [--families LIST] [--all-shapes]
                 [--max-od MM] [--max-height MM] [--wires KINDS] [--strands N]

Calculates the storage choke of a boost (up) and a buck (down) DC/DC converter
exactly as the Choke Designer window does. It starts from the default inputs of
both tabs, then applies each TAB.CELL=TEXT in order as one edit of that input
cell followed by a recalculation.

  TAB    up or down
  CELL   an input cell: C3 (rated input voltage), C4 and C5 (input voltage low
         and high limit), C6 (output voltage), C7 (output current), C8 (current
         ripple), C9 (transistor drop), C10 (diode drop), C11 (frequency, kHz),
         H14 (core permeability), H15 (turns), H16 (magnetic length, mm),
         H17 (DC resistance, ohm)
  TEXT   the cell text as typed, decimal comma (0,5); may be empty
  KEY    the core beside the worksheet, for the core checks: material (an id
         of 'chokecalc --materials'; empty: none), area (core cross-section
         A_e, mm2), surface (wound surface A_s, cm2), riseLimit (temperature
         rise allowed, K; empty: 40); the choke as built: shape or part (of
         --shapes, --parts) or od, id, height (mm), al (A_L, nH), alTolerance
         (%), wire (of --wires) or conductor and outer (mm), strands (empty:
         1), ambient (C; empty: 40), fillLimit (%; empty: 40). A chosen ring
         writes H16 and area, a part's material H14, a chosen wire H17

Options:
)" + langOption +
           "language of captions and size line (default " +
           std::string(LanguageCode(texts::kFallbackLanguage)) + R"()
  --format FORMAT    text (default), json, or csv (';'-separated)
  --design FILE      start from the inputs of a design file (.choke) instead of
                     the defaults, as the window opens it; the edits follow
  --save FILE        write the design (the inputs after the edits) to FILE
  --sweep TAB.CELL=FROM:TO:STEP
                     after the edits, set the cell to each value from FROM to
                     TO by STEP (decimal comma, at most 100000 points) and print
                     that tab once per value
  --materials        list the core materials (text, or JSON with --format json)
                     with the user's from $XDG_DATA_HOME/chokedesigner/materials.json
  --shapes [TEXT]    list the ring shapes (with l_e and A_e by IEC 60205), the
  --parts [TEXT]     catalogue parts or the wires whose names hold TEXT (any
  --wires [TEXT]     case; all without it), as text or JSON
  --suggest TAB      after the edits, search the catalogue for chokes that work
                     for the tab: the fewest turns that keep the ripple within
                     C8 (A_L at the low end of its tolerance) and the core
                     within its limits, more while the loss falls, the wire of
                     least copper loss within the fill limit, the rise within
                     the tab's limit; ranked, with the edits that put each
                     into the tab and how many cores each reason rejected
  --top N            the first N suggestions (default 20)
  --sort ORDER       loss (total loss, default), volume or diameter (wound)
  --families LIST    of iron-powder, mpp, high-flux, sendust, ferrite, with
                     commas (default: the four powder families)
  --all-shapes       every shape with every allowed material, not the
                     catalogue's parts with their own
  --max-od MM        the wound ring's outer diameter at most
  --max-height MM    the wound ring's height at most
  --wires KINDS      beside --suggest: of grade1, grade2 (IEC 60317), heavy
                     (NEMA), litz, with commas (default grade1)
  --strands N        parallel wires per turn, 1 to N (default 4)
  --help             show this help
  --version          show the version

Examples: chokecalc --format csv --sweep up.C11=50:200:10
          chokecalc down.riseLimit=30 --suggest down --top 5 --sort volume
)";
}

constexpr std::string_view kHint = "try 'chokecalc --help'";

void Apply(worksheet::Workbook& book, Tab tab, worksheet::Cell cell, const std::string& text) {
    book[tab][cell] = text;
    worksheet::Recalculate(book);
}

void WriteBook(std::ostream& out, const worksheet::Workbook& book, const Options& options,
               const magnetics::MaterialSource& materials) {
    switch (options.format) {
        case Format::Text:
            for (Tab tab : worksheet::kTabs) {
                if (tab != Tab::Up) out << '\n';
                WriteTextTab(out, book[tab], tab, options.lang, materials);
            }
            break;
        case Format::Json:
            out << JsonDocument(book, options.lang, LanguageCode(options.lang), materials) << '\n';
            break;
        case Format::Csv:
            WriteCsvHeader(out);
            for (Tab tab : worksheet::kTabs)
                WriteCsvRow(out, book[tab], tab, options.lang, materials);
            break;
    }
}

void WriteSweep(std::ostream& out, worksheet::Workbook& book, const Options& options,
                const magnetics::MaterialSource& materials) {
    const Sweep& sweep = *options.sweep;
    if (options.format == Format::Csv) WriteCsvHeader(out);
    if (options.format == Format::Json) out << "[";
    bool first = true;
    for (const std::string& value : sweep.values) {
        Apply(book, sweep.tab, sweep.cell, value);
        const worksheet::Sheet& sheet = book[sweep.tab];
        switch (options.format) {
            case Format::Text:
                if (!first) out << '\n';
                out << worksheet::TabName(sweep.tab) << '.' << worksheet::CellName(sweep.cell)
                    << " = " << Printable(value) << '\n';
                WriteTextTab(out, sheet, sweep.tab, options.lang, materials);
                break;
            case Format::Json:
                out << (first ? "\n" : ",\n")
                    << JsonSweepRow(sheet, sweep.tab, options.lang, LanguageCode(options.lang),
                                    value, materials);
                break;
            case Format::Csv:
                WriteCsvRow(out, sheet, sweep.tab, options.lang, materials);
                break;
        }
        first = false;
        if (!out) return;  // a full disk: no use computing the rest
    }
    if (options.format == Format::Json) out << "\n]\n";
}

// The input cells that steps read and that hold no number, as "up.C8, down.C11".
std::string UnreadableInputs(const worksheet::Workbook& book) {
    std::string cells;
    for (Tab tab : worksheet::kTabs) {
        for (worksheet::Cell input : worksheet::kInputCells) {
            // C3, the rated input voltage, is read by no step.
            if (input == worksheet::Cell::C3 || !texts::ShownOn(input, tab) ||
                worksheet::ReadSingle(book[tab][input])) {
                continue;
            }
            if (!cells.empty()) cells += ", ";
            cells.append(worksheet::TabName(tab)).append(".").append(worksheet::CellName(input));
        }
    }
    return cells;
}

// The material table: in text, each material's line, source and note; in
// JSON, the rows in the file's schema with "user" added.
void WriteMaterials(std::ostream& out, const magnetics::MaterialLibrary& library,
                    const Options& options) {
    if (options.format == Format::Json) {
        out << magnetics::MaterialsJson(library) << '\n';
        return;
    }
    for (const magnetics::Material& m : library.materials) {
        out << Printable(m.id) << '\n';
        for (const std::string& line : texts::MaterialLines(m, options.lang)) {
            out << "    " << Printable(line) << '\n';
        }
    }
    out << texts::Text(texts::TextId::CoreFitsNote, options.lang) << '\n';
}

// Output that did not reach its file (a full disk, /dev/full) is an error,
// not a success with a cut file.
int Finish(std::ostream& out, std::ostream& err) {
    out.flush();
    if (out) return 0;
    const int reason = errno;
    err << "chokecalc: cannot write the output";
    if (reason != 0) err << ": " << std::strerror(reason);
    err << '\n';
    return 1;
}

// A search longer than a second shows on a terminal how far it is, on one
// line of standard error that it clears when done.
template <typename Search>
search::Outcome SearchShowingProgress(Search run, const search::Progress& progress,
                                      std::ostream& err, texts::Language lang) {
    const bool terminal = &err == &std::cerr && ::isatty(STDERR_FILENO) == 1;
    if (!terminal) return run();
    auto running = std::async(std::launch::async, run);
    const auto start = std::chrono::steady_clock::now();
    bool shown = false;
    while (running.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready) {
        if (std::chrono::steady_clock::now() - start < std::chrono::seconds(1)) continue;
        err << "\rchokecalc: "
            << texts::Fill(
                   texts::Text(texts::TextId::SuggestProgress, lang),
                   {std::to_string(progress.done.load()), std::to_string(progress.total.load())})
            << "   " << std::flush;
        shown = true;
    }
    if (shown) err << "\r\033[K" << std::flush;
    return running.get();
}

}  // namespace

int Run(const std::vector<std::string_view>& args, std::ostream& out, std::ostream& err) {
    errno = 0;  // a failed write leaves its reason here
    auto parsed = ParseArguments(args);
    if (auto* error = std::get_if<UsageError>(&parsed)) {
        err << "chokecalc: " << Printable(error->message) << "; " << kHint << '\n';
        return 2;
    }
    const Options& options = std::get<Options>(parsed);
    if (options.help) {
        out << Usage();
        return Finish(out, err);
    }
    if (options.version) {
        out << "chokecalc " << kProjectVersion << '\n';
        return Finish(out, err);
    }

    // The materials of this run: the shipped table and the user's file, read
    // only when a material is used.
    const magnetics::MaterialSource materials(magnetics::UserMaterialsPath());
    // The user's materials file is named once where the materials are used.
    const auto materialsUsed = [](const worksheet::Workbook& book) {
        for (Tab tab : worksheet::kTabs) {
            if (!book[tab].Core(worksheet::CoreField::Material).empty()) return true;
        }
        return false;
    };
    bool materialsNamed = false, coresNamed = false, wiresNamed = false;
    const auto warnMaterialsFile = [&] {
        if (std::exchange(materialsNamed, true)) return;
        const std::string problem =
            texts::MaterialsFileProblemText(materials.Library(), options.lang);
        if (!problem.empty()) err << "chokecalc: " << Printable(problem) << '\n';
    };
    if (options.materials) {
        warnMaterialsFile();
        WriteMaterials(out, materials.Library(), options);
        return Finish(out, err);
    }
    const auto warnCatalogue = [&](const auto& library, bool& named) {
        if (std::exchange(named, true)) return;
        const std::string text = texts::CatalogueFileProblemText(
            library.userFile, library.userFileProblem, options.lang);
        if (!text.empty()) err << "chokecalc: " << Printable(text) << '\n';
    };
    if (options.catalogue) {
        if (*options.catalogue == Catalogue::Wires) {
            warnCatalogue(materials.WireFiles(), wiresNamed);
        } else {
            warnCatalogue(materials.CoreFiles(), coresNamed);
        }
        WriteCatalogue(out, *options.catalogue, options.catalogueFilter,
                       options.format == Format::Json, materials.Cores(), materials.Wires());
        return Finish(out, err);
    }

    // As the window opens: default inputs, one recalculation, the design file
    // if any, then each edit.
    worksheet::Workbook book = worksheet::NewWorkbook();
    worksheet::Recalculate(book);
    if (options.design) {
        const auto read = design::ReadFile(*options.design);
        if (const auto* problem = std::get_if<design::Error>(&read)) {
            err << "chokecalc: "
                << Printable(texts::DesignProblemText(*problem, *options.design, options.lang))
                << '\n';
            return 2;
        }
        book = design::Opened(std::get<design::Design>(read));
    }
    // The edits in the order given, as typing them in the window makes them:
    // a choice of ring or wire writes the figures it owns (H14, H16, H17).
    std::size_t cell = 0, core = 0;
    while (cell < options.assignments.size() || core < options.coreAssignments.size()) {
        const bool cellFirst =
            core == options.coreAssignments.size() ||
            (cell < options.assignments.size() &&
             options.assignments[cell].order < options.coreAssignments[core].order);
        const Tab tab =
            cellFirst ? options.assignments[cell].tab : options.coreAssignments[core].tab;
        const worksheet::Sheet before = book[tab];
        if (cellFirst) {
            const Assignment& a = options.assignments[cell++];
            book[tab][a.cell] = a.text;
        } else {
            const CoreAssignment& a = options.coreAssignments[core++];
            book[tab].Core(a.field) = a.text;
        }
        analysis::FollowChoices(before, book[tab], materials);
        // No cell reads the core texts, but an owned figure may have changed.
        if (cellFirst || book[tab].cells != before.cells) worksheet::Recalculate(book);
    }
    if (materialsUsed(book)) warnMaterialsFile();
    // A user's catalogue file is named once where a ring or a wire is named.
    const auto named = [&](std::initializer_list<worksheet::CoreField> fields) {
        for (Tab tab : worksheet::kTabs) {
            for (worksheet::CoreField field : fields) {
                if (!book[tab].Core(field).empty()) return true;
            }
        }
        return false;
    };
    if (named({worksheet::CoreField::Shape, worksheet::CoreField::Part})) {
        warnCatalogue(materials.CoreFiles(), coresNamed);
    }
    if (named({worksheet::CoreField::Wire})) {
        warnCatalogue(materials.WireFiles(), wiresNamed);
    }
    // Figures the inputs could not give are still printed (the window shows
    // them too), but not without a word.
    if (const std::string kept = texts::KeptCells(book); !kept.empty()) {
        err << "chokecalc: ";
        if (const std::string unreadable = UnreadableInputs(book); !unreadable.empty()) {
            err << Printable(unreadable) << " cannot be read; ";
        }
        err << Printable(kept) << " keep earlier values\n";
    }
    // A choke as built that cannot be figured (or only in part) is named, as
    // the window and the reports name it.
    for (Tab tab : worksheet::kTabs) {
        const analysis::Result result = analysis::Analyse(book[tab], tab, materials);
        const std::string problem = texts::BuildProblemText(result, options.lang);
        if (!problem.empty()) {
            err << "chokecalc: " << worksheet::TabName(tab) << ": " << Printable(problem) << '\n';
        }
    }
    if (options.save) {
        const std::string program = "chokecalc " + std::string(kProjectVersion);
        const auto error =
            design::WriteFile(*options.save, design::Write(design::DesignOf(book), program));
        if (error) {
            err << "chokecalc: "
                << Printable(texts::DesignNotSavedText(*options.save, *error, options.lang))
                << '\n';
            return 1;
        }
    }

    if (options.suggest) {
        // The search reads every file: each that cannot be used is named.
        warnMaterialsFile();
        warnCatalogue(materials.CoreFiles(), coresNamed);
        warnCatalogue(materials.WireFiles(), wiresNamed);
        search::Progress progress;
        const search::Outcome outcome = SearchShowingProgress(
            [&] {
                return search::Suggest(book, options.suggest->tab, materials,
                                       options.suggest->search, progress);
            },
            progress, err, options.lang);
        WriteSuggestions(out, outcome, *options.suggest, options);
    } else if (options.sweep) {
        WriteSweep(out, book, options, materials);
    } else {
        WriteBook(out, book, options, materials);
    }
    return Finish(out, err);
}

}  // namespace chokecalc
