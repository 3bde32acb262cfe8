#include "magnetics/materials.h"

#include "files/safe_file.h"
#include "files/strict_json.h"
#include "files/user_text.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <utility>

#include <sys/stat.h>
#include <set>

namespace magnetics {
namespace {

using nlohmann::json;

// A failed reading: which problem, where.
struct Invalid {
    MaterialError error;
};

[[noreturn]] void Fail(MaterialProblem problem, std::string where) {
    throw Invalid{{problem, std::move(where)}};
}

const json& Member(const json& object, const char* key, const std::string& where) {
    if (!object.contains(key)) Fail(MaterialProblem::MissingKey, where + "." + key);
    return object[key];
}

std::string Text(const json& object, const char* key, const std::string& where) {
    const json& value = Member(object, key, where);
    if (!value.is_string()) Fail(MaterialProblem::WrongType, where + "." + key);
    std::string text = value.get<std::string>();
    static_assert(kMaxMaterialTextLength == files::kMaxUserTextLength);
    switch (files::CheckUserText(text)) {
        case files::UserTextFault::None:
            return text;
        case files::UserTextFault::TooLong:
            Fail(MaterialProblem::TooLong, where + "." + key);
        case files::UserTextFault::Control:
        case files::UserTextFault::Bidi:
        case files::UserTextFault::NotUtf8:
            break;
    }
    Fail(MaterialProblem::BadCharacter, where + "." + key);
}

// A finite number; positive where asked (else at least zero).
constexpr double kLargestFitFigure = 1E10;
constexpr double kLargestExponent = 5;
constexpr double kMostPermeability = 1E6;
constexpr double kMostSaturation = 10;  // T
constexpr double kLeastSaturation = 0.01;
// Each figure at most `most` in size: far beyond any published fit, and where
// the losses and fields computed from it stay finite.
enum class Sign { Positive, NotNegative, Any };
double Number(const json& object, const char* key, const std::string& where, Sign sign,
              double most = kLargestFitFigure) {
    const json& value = Member(object, key, where);
    if (!value.is_number()) Fail(MaterialProblem::WrongType, where + "." + key);
    const double number = value.get<double>();
    const bool fits = std::isfinite(number) && (sign == Sign::Any || number >= 0) &&
                      (sign != Sign::Positive || number > 0) && std::fabs(number) <= most;
    if (!fits) Fail(MaterialProblem::OutOfRange, where + "." + key);
    return number;
}

RollOff RollOffOf(const json& fit, const std::string& where) {
    if (!fit.is_object()) Fail(MaterialProblem::WrongType, where);
    RollOff r{Number(fit, "a", where, Sign::Positive), Number(fit, "b", where, Sign::NotNegative),
              Number(fit, "c", where, Sign::Positive, kLargestExponent)};
    // 100 % of the initial permeability at H = 0: H14 is the initial permeability.
    if (std::fabs(1 / r.a - 100) > 1E-9 * 100) Fail(MaterialProblem::OutOfRange, where + ".a");
    return r;
}

CoreLoss LossOf(const json& loss, const std::string& where) {
    if (!loss.is_object()) Fail(MaterialProblem::WrongType, where);
    const std::string form = Text(loss, "form", where);
    CoreLoss out;
    if (form == "steinmetz") {
        out.form = LossForm::Steinmetz;
        out.k = Number(loss, "k", where, Sign::Positive);
        out.alpha = Number(loss, "alpha", where, Sign::Positive, kLargestExponent);
        out.beta = Number(loss, "beta", where, Sign::Positive, kLargestExponent);
    } else if (form == "iron-powder") {
        out.form = LossForm::IronPowder;
        out.a = Number(loss, "a", where, Sign::NotNegative);
        out.b = Number(loss, "b", where, Sign::NotNegative);
        out.c = Number(loss, "c", where, Sign::NotNegative);
        out.d = Number(loss, "d", where, Sign::NotNegative);
        if (out.a == 0 && out.b == 0 && out.c == 0) Fail(MaterialProblem::OutOfRange, where);
    } else if (form == "steinmetz-ranges") {
        out.form = LossForm::SteinmetzRanges;
        const json& ranges = Member(loss, "ranges", where);
        if (!ranges.is_array()) Fail(MaterialProblem::WrongType, where + ".ranges");
        if (ranges.empty()) Fail(MaterialProblem::OutOfRange, where + ".ranges");
        for (std::size_t i = 0; i < ranges.size(); ++i) {
            const std::string at = where + ".ranges[" + std::to_string(i) + "]";
            if (!ranges[i].is_object()) Fail(MaterialProblem::WrongType, at);
            LossRange r{Number(ranges[i], "fMin", at, Sign::NotNegative),
                        Number(ranges[i], "fMax", at, Sign::Positive),
                        Number(ranges[i], "k", at, Sign::Positive),
                        Number(ranges[i], "alpha", at, Sign::Positive, kLargestExponent),
                        Number(ranges[i], "beta", at, Sign::Positive, kLargestExponent),
                        Number(ranges[i], "ct0", at, Sign::Any),
                        Number(ranges[i], "ct1", at, Sign::Any),
                        Number(ranges[i], "ct2", at, Sign::Any)};
            // Ranges follow each other upwards; the loss must stay positive at
            // the temperature the fits are read at.
            const double t = kLossTemperature;
            if (!(r.fMin < r.fMax) || (!out.ranges.empty() && r.fMin < out.ranges.back().fMax) ||
                !(r.ct0 - r.ct1 * t + r.ct2 * t * t > 0)) {
                Fail(MaterialProblem::OutOfRange, at);
            }
            out.ranges.push_back(r);
        }
    } else {
        Fail(MaterialProblem::UnknownForm, where + ".form");
    }
    return out;
}

using OrderedJson = nlohmann::ordered_json;

OrderedJson RollOffJson(const std::optional<RollOff>& fit) {
    return fit ? OrderedJson{{"a", fit->a}, {"b", fit->b}, {"c", fit->c}} : OrderedJson(nullptr);
}

OrderedJson CoreLossJson(const CoreLoss& loss) {
    switch (loss.form) {
        case LossForm::Steinmetz:
            return {
                {"form", "steinmetz"}, {"k", loss.k}, {"alpha", loss.alpha}, {"beta", loss.beta}};
        case LossForm::IronPowder:
            return {{"form", "iron-powder"},
                    {"a", loss.a},
                    {"b", loss.b},
                    {"c", loss.c},
                    {"d", loss.d}};
        case LossForm::SteinmetzRanges:
        case LossForm::Count:
            break;
    }
    OrderedJson ranges = OrderedJson::array();
    for (const LossRange& r : loss.ranges) {
        ranges.push_back({{"fMin", r.fMin},
                          {"fMax", r.fMax},
                          {"k", r.k},
                          {"alpha", r.alpha},
                          {"beta", r.beta},
                          {"ct0", r.ct0},
                          {"ct1", r.ct1},
                          {"ct2", r.ct2}});
    }
    return {{"form", "steinmetz-ranges"}, {"ranges", ranges}};
}

// A row of the materials file: one description per key drives the reader and
// the writer (and the README's list follows it). A key that is not required
// keeps the Material's default when absent, so that a key added later leaves
// the files written before it readable.
struct MaterialKey {
    const char* key;
    bool required;
    void (*read)(const json& row, const char* key, const std::string& where, Material& m);
    OrderedJson (*write)(const Material& m);
};

// clang-format off
constexpr MaterialKey kMaterialKeys[] = {
    {"id", true,
     [](const json& row, const char* key, const std::string& where, Material& m) {
         m.id = Text(row, key, where);
         if (m.id.empty()) Fail(MaterialProblem::OutOfRange, where + ".id"); },
     [](const Material& m) { return OrderedJson(m.id); }},
    {"name", true,
     [](const json& row, const char* key, const std::string& where, Material& m) {
         m.name = Text(row, key, where); },
     [](const Material& m) { return OrderedJson(m.name); }},
    {"maker", false,
     [](const json& row, const char* key, const std::string& where, Material& m) {
         m.maker = Text(row, key, where); },
     [](const Material& m) { return OrderedJson(m.maker); }},
    {"family", true,
     [](const json& row, const char* key, const std::string& where, Material& m) {
         m.family = Text(row, key, where);
         if (m.family != "iron-powder" && m.family != "alloy-powder" && m.family != "ferrite")
             Fail(MaterialProblem::OutOfRange, where + ".family"); },
     [](const Material& m) { return OrderedJson(m.family); }},
    {"initialPermeability", true,
     [](const json& row, const char* key, const std::string& where, Material& m) {
         m.initialPermeability = Number(row, key, where, Sign::Positive, kMostPermeability);
         if (m.initialPermeability < 1) Fail(MaterialProblem::OutOfRange, where + "." + key); },
     [](const Material& m) { return OrderedJson(m.initialPermeability); }},
    {"saturation100C", true,
     [](const json& row, const char* key, const std::string& where, Material& m) {
         m.saturation = Number(row, key, where, Sign::Positive, kMostSaturation);
         if (m.saturation < kLeastSaturation) Fail(MaterialProblem::OutOfRange, where + "." + key); },
     [](const Material& m) { return OrderedJson(m.saturation); }},
    {"rollOff", false,
     [](const json& row, const char* key, const std::string& where, Material& m) {
         if (!row[key].is_null()) m.rollOff = RollOffOf(row[key], where + "." + key); },
     [](const Material& m) { return RollOffJson(m.rollOff); }},
    {"coreLoss", true,
     [](const json& row, const char* key, const std::string& where, Material& m) {
         m.coreLoss = LossOf(row[key], where + "." + key); },
     [](const Material& m) { return CoreLossJson(m.coreLoss); }},
    {"ages", false,
     [](const json& row, const char* key, const std::string& where, Material& m) {
         if (!row[key].is_boolean()) Fail(MaterialProblem::WrongType, where + "." + key);
         m.ages = row[key].get<bool>(); },
     [](const Material& m) { return OrderedJson(m.ages); }},
    {"source", false,
     [](const json& row, const char* key, const std::string& where, Material& m) {
         m.source = Text(row, key, where); },
     [](const Material& m) { return OrderedJson(m.source); }},
    {"note", false,
     [](const json& row, const char* key, const std::string& where, Material& m) {
         m.note = Text(row, key, where); },
     [](const Material& m) { return OrderedJson(m.note); }},
};
// clang-format on

Material MaterialOf(const json& row, const std::string& where) {
    if (!row.is_object()) Fail(MaterialProblem::WrongType, where);
    Material m;
    for (const MaterialKey& key : kMaterialKeys) {
        if (row.contains(key.key)) {
            key.read(row, key.key, where, m);
        } else if (key.required) {
            Fail(MaterialProblem::MissingKey, where + "." + key.key);
        }
    }
    // A powder's roll-off is what its checks judge it by: it may not be left
    // out (a misspelt key would otherwise make it a gapped ferrite).
    if (m.Powder() && !m.rollOff) {
        Fail(row.contains("rollOff") ? MaterialProblem::OutOfRange : MaterialProblem::MissingKey,
             where + ".rollOff");
    }
    return m;
}

}  // namespace

double PermeabilityShare(const RollOff& fit, double field) {
    // The field's direction does not matter (a load entered as negative).
    return 1 / (100 * (fit.a + fit.b * std::pow(std::fabs(field), fit.c)));
}

namespace {

// A range's terms at the temperature the fits are read at.
SteinmetzTerms TermsOf(const LossRange& r, double t) {
    return {r.k * (r.ct0 - r.ct1 * t + r.ct2 * t * t), r.alpha, r.beta};
}

// The band around the edge where two ranges meet: kLossEdgeBand of the edge
// frequency either side, but no further than the middle (in ln f) of either
// range, so that the bands of a narrow range's two edges never overlap and
// its own fit holds at its middle.
std::pair<double, double> BandAround(const LossRange& below, const LossRange& above) {
    const double edge = below.fMax;
    const double middleBelow = below.fMin > 0 ? std::sqrt(below.fMin * below.fMax) : 0;
    const double middleAbove = std::sqrt(above.fMin * above.fMax);
    return {std::max(edge * (1 - kLossEdgeBand), middleBelow),
            std::min(edge * (1 + kLossEdgeBand), middleAbove)};
}

// The terms between two ranges that meet at an edge, interpolated linearly in
// ln f across the band around it: ln k, alpha and beta run from the lower
// range's at the band's lower end to the upper range's at its upper end.
SteinmetzTerms Blended(const LossRange& below, const LossRange& above, double f, double t) {
    const auto [from, to] = BandAround(below, above);
    const double share = std::clamp(std::log(f / from) / std::log(to / from), 0.0, 1.0);
    const SteinmetzTerms low = TermsOf(below, t), high = TermsOf(above, t);
    const auto between = [share](double x, double y) { return x + share * (y - x); };
    return {std::exp(between(std::log(low.k), std::log(high.k))), between(low.alpha, high.alpha),
            between(low.beta, high.beta)};
}

}  // namespace

std::optional<SteinmetzTerms> SteinmetzAt(const CoreLoss& loss, double f, double temperature) {
    switch (loss.form) {
        case LossForm::Steinmetz:
            return SteinmetzTerms{loss.k, loss.alpha, loss.beta};
        case LossForm::IronPowder:
            return std::nullopt;
        case LossForm::SteinmetzRanges: {
            const std::vector<LossRange>& ranges = loss.ranges;
            // Within the band around an edge where two ranges meet.
            for (std::size_t i = 0; i + 1 < ranges.size(); ++i) {
                if (ranges[i + 1].fMin != ranges[i].fMax) continue;
                const auto [from, to] = BandAround(ranges[i], ranges[i + 1]);
                if (f >= from && f <= to) return Blended(ranges[i], ranges[i + 1], f, temperature);
            }
            for (std::size_t i = 0; i < ranges.size(); ++i) {
                const LossRange& r = ranges[i];
                if ((r.fMin < f || (i == 0 && r.fMin == f)) && f <= r.fMax) {
                    return TermsOf(r, temperature);
                }
            }
            return std::nullopt;
        }
        case LossForm::Count:
            break;
    }
    return std::nullopt;
}

std::optional<FitDisagreement> BlendedFitsDisagreement(const CoreLoss& loss, double f, double flux,
                                                       double temperature) {
    if (loss.form != LossForm::SteinmetzRanges || !(flux > 0)) return std::nullopt;
    const std::vector<LossRange>& ranges = loss.ranges;
    for (std::size_t i = 0; i + 1 < ranges.size(); ++i) {
        if (ranges[i + 1].fMin != ranges[i].fMax) continue;
        const auto [from, to] = BandAround(ranges[i], ranges[i + 1]);
        if (!(f >= from && f <= to)) continue;
        const double edge = ranges[i].fMax;
        const auto density = [&](const LossRange& r) {
            const SteinmetzTerms t = TermsOf(r, temperature);
            return t.k * std::pow(edge, t.alpha) * std::pow(flux, t.beta);
        };
        const double below = density(ranges[i]), above = density(ranges[i + 1]);
        if (!(below > 0 && above > 0)) return std::nullopt;
        return FitDisagreement{edge, std::max(below, above) / std::min(below, above)};
    }
    return std::nullopt;
}

std::optional<double> LossDensity(const CoreLoss& loss, double frequency, double flux) {
    const double f = frequency, b = flux;
    if (loss.form == LossForm::IronPowder) {
        if (b <= 0) return 0.0;
        return f / (loss.a / (b * b * b) + loss.b / std::pow(b, 2.3) + loss.c / std::pow(b, 1.65)) +
               loss.d * f * f * b * b;
    }
    const auto terms = SteinmetzAt(loss, f);
    if (!terms) return std::nullopt;
    if (b <= 0) return 0.0;
    return terms->k * std::pow(f, terms->alpha) * std::pow(b, terms->beta);
}

std::variant<std::vector<Material>, MaterialError> ParseMaterials(std::string_view text) {
    const files::StrictJson read = files::ReadStrictJson(text);
    switch (read.fault) {
        case files::StrictJson::Fault::None:
            break;
        case files::StrictJson::Fault::Syntax:
            return MaterialError{MaterialProblem::NotJson, {}};
        case files::StrictJson::Fault::NumberTooLarge:
            return MaterialError{MaterialProblem::NumberTooLarge, read.detail};
        case files::StrictJson::Fault::DuplicateKey:
            return MaterialError{MaterialProblem::DuplicateKey, read.detail};
    }
    const json& file = read.value;
    if (!file.is_object() || !file.contains("materials") || !file["materials"].is_array()) {
        return MaterialError{MaterialProblem::NotJson, {}};
    }
    std::vector<Material> materials;
    std::set<std::string> ids;
    try {
        const json& rows = file["materials"];
        for (std::size_t i = 0; i < rows.size(); ++i) {
            Material m = MaterialOf(rows[i], "materials[" + std::to_string(i) + "]");
            if (!ids.insert(m.id).second) Fail(MaterialProblem::DuplicateId, m.id);
            materials.push_back(std::move(m));
        }
    } catch (const Invalid& invalid) {
        return invalid.error;
    }
    return materials;
}

const Material* MaterialLibrary::Find(std::string_view id) const {
    for (const Material& m : materials) {
        if (m.id == id) return &m;
    }
    return nullptr;
}

MaterialLibrary MergedLibrary(std::optional<std::string_view> userBytes) {
    MaterialLibrary library;
    // The shipped table is the project's own and tested complete.
    library.materials = std::get<std::vector<Material>>(ParseMaterials(ShippedMaterialsJson()));
    if (!userBytes) return library;
    if (userBytes->size() > kMaxMaterialsFileSize) {
        library.userFileProblem = MaterialError{MaterialProblem::TooLarge, {}};
        return library;
    }
    auto parsed = ParseMaterials(*userBytes);
    if (auto* error = std::get_if<MaterialError>(&parsed)) {
        library.userFileProblem = std::move(*error);
        return library;
    }
    for (Material& row : std::get<std::vector<Material>>(parsed)) {
        row.user = true;
        bool replaced = false;
        for (Material& shipped : library.materials) {
            if (shipped.id == row.id) {
                shipped = row;
                replaced = true;
            }
        }
        if (!replaced) library.materials.push_back(std::move(row));
    }
    return library;
}

std::string MaterialsJson(const MaterialLibrary& library) {
    using Json = nlohmann::ordered_json;
    Json rows = Json::array();
    for (const Material& m : library.materials) {
        Json row = Json::object();
        for (const MaterialKey& key : kMaterialKeys) row[key.key] = key.write(m);
        row["user"] = m.user;
        rows.push_back(row);
    }
    return Json{{"materials", rows}}.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string UserMaterialsPath() {
    const char* data = std::getenv("XDG_DATA_HOME");
    std::string folder;
    // A relative XDG_DATA_HOME is invalid and ignored, as the XDG base
    // directory rules have it.
    if (data && data[0] == '/') {
        folder = data;
    } else if (const char* home = std::getenv("HOME"); home && home[0] == '/') {
        folder = std::string(home) + "/.local/share";
    } else {
        return {};
    }
    return folder + "/chokedesigner/materials.json";
}

MaterialLibrary LoadLibrary(const std::string& userFile) {
    // Only a name that is not there at all means no file. One that is there
    // but cannot be reached (a folder without access, a dangling link, a loop
    // of links) is a problem the user is told of.
    struct stat entry {};
    if (userFile.empty() ||
        (::lstat(userFile.c_str(), &entry) != 0 && (errno == ENOENT || errno == ENOTDIR))) {
        MaterialLibrary shipped = MergedLibrary(std::nullopt);
        shipped.userFile = userFile;
        return shipped;
    }
    const auto read = files::ReadRegularFile(userFile, kMaxMaterialsFileSize);
    MaterialLibrary merged;
    if (const auto* failed = std::get_if<files::ReadError>(&read)) {
        merged = MergedLibrary(std::nullopt);
        merged.userFileProblem = failed->notAFile ? MaterialError{MaterialProblem::NotAFile, {}}
                                                  : MaterialError{MaterialProblem::Unreadable,
                                                                  failed->reason, failed->code};
    } else {
        merged = MergedLibrary(std::get<std::string>(read));
    }
    merged.userFile = userFile;
    return merged;
}

MaterialSource::MaterialSource(std::string userFile) : userFile_(std::move(userFile)) {}

MaterialSource::MaterialSource(MaterialLibrary library, CoreCatalogue cores, WireCatalogue wires)
    : library_(std::move(library)),
      cores_(CoreLibrary{std::move(cores), {}, std::nullopt}),
      wires_(WireLibrary{std::move(wires), {}, std::nullopt}) {}

const MaterialLibrary& MaterialSource::Library() const {
    if (!library_) library_ = LoadLibrary(userFile_);
    return *library_;
}

namespace {

// A file beside the user's materials file, or none without one.
std::string Beside(const std::string& materialsFile, std::string_view name) {
    const auto slash = materialsFile.rfind('/');
    if (materialsFile.empty() || slash == std::string::npos) return {};
    return materialsFile.substr(0, slash + 1) + std::string(name);
}

}  // namespace

const CoreLibrary& MaterialSource::CoreFiles() const {
    if (!cores_) cores_ = LoadCores(Beside(userFile_, "cores.json"));
    return *cores_;
}

const WireLibrary& MaterialSource::WireFiles() const {
    if (!wires_) wires_ = LoadWires(Beside(userFile_, "wires.json"));
    return *wires_;
}

}  // namespace magnetics
