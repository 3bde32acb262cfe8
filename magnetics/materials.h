#pragma once

#include "magnetics/catalogue.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace magnetics {

// Core materials: published curve fits (initial permeability, saturation,
// DC-bias roll-off, core loss), each with its source. The table ships inside
// the program and is parsed on first use; a user's file adds rows or replaces
// shipped ones by id.

// The share of the initial permeability left at a DC field strength H (A/m):
// 1 / (a + b·H^c) per cent, 100 % at H = 0 (a = 0,01).
struct RollOff {
    double a;
    double b;
    double c;
    bool operator==(const RollOff&) const = default;
};

enum class LossForm {
    Steinmetz,        // Pv = k·f^alpha·B^beta
    IronPowder,       // Pv = f / (a/B³ + b/B^2,3 + c/B^1,65) + d·f²·B²
    SteinmetzRanges,  // Pv = k·f^alpha·B^beta·(ct0 − ct1·T + ct2·T²) within a frequency range
    Count
};

struct LossRange {
    double fMin, fMax;  // Hz
    double k, alpha, beta;
    double ct0, ct1, ct2;
    bool operator==(const LossRange&) const = default;
};

// Core loss density (W/m³) against frequency f (Hz) and peak AC flux density
// B (T, half the swing).
struct CoreLoss {
    LossForm form = LossForm::Steinmetz;
    double k = 0, alpha = 0, beta = 0;  // Steinmetz
    double a = 0, b = 0, c = 0, d = 0;  // IronPowder
    std::vector<LossRange> ranges;      // SteinmetzRanges, in rising frequency
    bool operator==(const CoreLoss&) const = default;
};

// A row of the materials file. The keys id, name, family,
// initialPermeability, saturation100C and coreLoss are required, and rollOff
// for the powders; maker, a ferrite's rollOff (null: none), ages (false),
// source and note ("") may be left out.
struct Material {
    std::string id;
    std::string name;
    std::string maker;
    std::string family;  // "iron-powder", "alloy-powder" or "ferrite"
    double initialPermeability = 0;
    double saturation = 0;           // T at 100 °C
    std::optional<RollOff> rollOff;  // none: a gapped core, which keeps H14 until it saturates
    CoreLoss coreLoss;
    bool ages = false;  // organic binder: loss rises after long hot running
    std::string source;
    std::string note;
    bool user = false;  // from the user's file

    bool Powder() const { return family != "ferrite"; }
    bool operator==(const Material&) const = default;
};

// The share (0 to 1) of the initial permeability left at field strength H (A/m).
double PermeabilityShare(const RollOff& fit, double field);

// The ranged fits are evaluated at this core temperature (°C).
inline constexpr double kLossTemperature = 100;

// Where two ranges of a ranged fit meet (one's fMax is the next one's fMin),
// the fit is blended within this fraction of the edge frequency either side,
// so that the loss and its exponents change continuously with f.
inline constexpr double kLossEdgeBand = 0.1;

// A Steinmetz fit's terms at one frequency: Pv = k·f^alpha·B^beta (W/m³, f in
// Hz, B in T), k with the temperature factor of a ranged fit applied.
struct SteinmetzTerms {
    double k, alpha, beta;
};

// The terms at frequency f (Hz): the fit's own; for a ranged fit, the range
// holding f (fMin < f ≤ fMax, the lowest range also at f = fMin), and within
// kLossEdgeBand of an edge between two adjoining ranges, ln k, alpha and beta
// interpolated linearly in ln f from the lower range's values at the band's
// lower end to the upper range's at its upper end (a band reaches no further
// than the middle, in ln f, of either range). nullopt for the
// iron-powder form and where a ranged fit has no range for f.
// A ranged fit's temperature factor is taken at `temperature` (°C).
std::optional<SteinmetzTerms> SteinmetzAt(const CoreLoss& loss, double f,
                                          double temperature = kLossTemperature);

// The loss density (W/m³) at frequency f (Hz) and peak flux density B (T);
// nullopt where a ranged fit has no range for f (see SteinmetzAt).
std::optional<double> LossDensity(const CoreLoss& loss, double frequency, double flux);

// Where f lies in the band around an edge at which two ranges of a ranged fit
// are blended: the edge frequency (Hz) and how far the two fits disagree
// there at the peak AC flux density `flux` (T) and the temperature (°C), as
// the ratio of the larger loss density to the smaller (at least 1).
struct FitDisagreement {
    double edge;
    double ratio;
};
std::optional<FitDisagreement> BlendedFitsDisagreement(const CoreLoss& loss, double f, double flux,
                                                       double temperature);

enum class MaterialProblem {
    NotJson,      // not JSON, or not an object with a "materials" list
    MissingKey,   // detail: where ("materials[2].rollOff.c")
    WrongType,    // detail: where
    OutOfRange,   // detail: where (a figure that must be above zero, ...)
    UnknownForm,  // detail: where
    DuplicateId,  // detail: the id
    TooLarge,
    Unreadable,  // detail: the system's reason
    NotAFile,
    TooLong,         // detail: where (a text longer than kMaxMaterialTextLength)
    NumberTooLarge,  // detail: the number as written (1e400)
    DuplicateKey,    // detail: the key path given twice
    BadCharacter,    // detail: where (a control or bidirectional character, or not UTF-8)
    Count
};

struct MaterialError {
    MaterialProblem problem;
    std::string detail;
    int code = 0;  // Unreadable: the system's errno value
};

// The materials of a JSON text of the shipped file's schema, or its first
// problem.
std::variant<std::vector<Material>, MaterialError> ParseMaterials(std::string_view json);

// A text of a material (id, name, maker, source, note) may be at most this
// many characters: it is shown in lists and lines of the window.
inline constexpr std::size_t kMaxMaterialTextLength = 200;

// A user's materials file may be at most this long.
inline constexpr std::size_t kMaxMaterialsFileSize = 1 << 20;

struct MaterialLibrary {
    std::vector<Material> materials;               // shipped order, then the user's new ones
    std::string userFile;                          // the user's file looked for
    std::optional<MaterialError> userFileProblem;  // why it was not used (none: used or absent)

    const Material* Find(std::string_view id) const;
};

// The shipped table with a user's rows merged in: a new id is added, a known
// one replaces the shipped row and is marked as the user's. The user's bytes
// are nullopt where there is no file; a bad file changes nothing.
MaterialLibrary MergedLibrary(std::optional<std::string_view> userBytes);

// $XDG_DATA_HOME/chokedesigner/materials.json, by default
// ~/.local/share/chokedesigner/materials.json; empty without a home.
std::string UserMaterialsPath();

// The shipped table merged with the user's file at userFile (empty: none):
// reads the file.
MaterialLibrary LoadLibrary(const std::string& userFile);

// The material library a program works with, owned by it (the window's
// session, a chokecalc run) and handed to the analysis: read the first time
// it is asked for, so that a start without a material never parses the table.
// With it, the ring-core and wire catalogues, parsed the first time a tab
// names a shape, part or wire.
class MaterialSource {
  public:
    // The shipped table and the user's file at userFile; an empty name: the
    // shipped table only.
    explicit MaterialSource(std::string userFile = {});
    // Given tables and catalogues, read from no file (a tool's or a test's own).
    MaterialSource(MaterialLibrary library, CoreCatalogue cores, WireCatalogue wires);
    const MaterialLibrary& Library() const;
    // The catalogues with the user's cores.json and wires.json beside the
    // materials file.
    const CoreCatalogue& Cores() const { return CoreFiles().catalogue; }
    const WireCatalogue& Wires() const { return WireFiles().catalogue; }
    const CoreLibrary& CoreFiles() const;
    const WireLibrary& WireFiles() const;
    // The catalogues where they have been read; null before first use.
    const CoreLibrary* CoreFilesRead() const { return cores_ ? &*cores_ : nullptr; }
    const WireLibrary* WireFilesRead() const { return wires_ ? &*wires_ : nullptr; }

  private:
    std::string userFile_;
    mutable std::optional<MaterialLibrary> library_;
    mutable std::optional<CoreLibrary> cores_;
    mutable std::optional<WireLibrary> wires_;
};

// The library as JSON on one line, each row in the shipped file's schema with
// "user" added (invalid UTF-8 replaced).
std::string MaterialsJson(const MaterialLibrary& library);

// The shipped JSON text.
std::string_view ShippedMaterialsJson();

}  // namespace magnetics
