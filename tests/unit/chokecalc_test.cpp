#include "cli/chokecalc.h"
#include "analysis/analysis.h"
#include "cli/options.h"
#include "cli/safe_text.h"
#include "design/design_file.h"
#include "project_version.h"
#include "texts/catalogue_rows.h"
#include "texts/check_texts.h"
#include "texts/figures.h"
#include "texts/language.h"
#include "texts/rows.h"
#include "worksheet/cells.h"
#include "worksheet/workbook.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace chokecalc {
namespace {

struct Result {
    int status;
    std::string out;
    std::string err;
};

Result RunWith(const std::vector<std::string>& args) {
    const std::vector<std::string_view> views(args.begin(), args.end());
    std::ostringstream out;
    std::ostringstream err;
    const int status = Run(views, out, err);
    return {status, out.str(), err.str()};
}

struct BadCase {
    const char* name;
    std::vector<std::string> args;
    const char* named;  // the offending argument the message must name
};

// Test names show the row name, not the bytes of the row.
void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

class BadArgumentsTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadArgumentsTest, ExitTwoWithOneClearLineAndNothingOnStdout) {
    const BadCase& c = GetParam();
    const Result r = RunWith(c.args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    const auto firstLineEnd = r.err.find('\n');
    ASSERT_NE(firstLineEnd, std::string::npos);
    EXPECT_NE(r.err.substr(0, firstLineEnd).find(c.named), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("--help"), std::string::npos) << r.err;
    // One line: no raw control character but its final line end.
    EXPECT_EQ(r.err.back(), '\n');
    for (std::size_t i = 0; i + 1 < r.err.size(); ++i) {
        const auto c = static_cast<unsigned char>(r.err[i]);
        EXPECT_TRUE(c >= 0x20 && c != 0x7F) << "byte " << i << " of " << r.err;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, BadArgumentsTest,
    ::testing::Values(
        BadCase{"UnknownOption", {"--frobnicate"}, "'--frobnicate'"},
        BadCase{"UnknownTab", {"left.C4=1"}, "'left'"}, BadCase{"UnknownCell", {"up.C2=1"}, "'C2'"},
        BadCase{"ComputedCellIsNoInput", {"up.C14=1"}, "'C14'"},
        BadCase{"MissingEquals", {"up.C4"}, "'up.C4'"}, BadCase{"MissingDot", {"C4=1"}, "'C4=1'"},
        BadCase{"UnknownLanguage", {"--lang", "xx"}, "'xx'"},
        BadCase{"LanguageWithoutValue", {"--lang"}, "'--lang'"},
        BadCase{"UnknownFormat", {"--format=xml"}, "'xml'"},
        BadCase{"MalformedSweep", {"--sweep", "up.C11=1:2"}, "up.C11=1:2"},
        BadCase{"SweepWithLetters", {"--sweep", "up.C11=a:2:1"}, "up.C11=a:2:1"},
        BadCase{"SweepZeroStep", {"--sweep", "up.C11=1:2:0"}, "up.C11=1:2:0"},
        BadCase{"OversizedSweep", {"--sweep", "down.C11=0:100000:1"}, "down.C11=0:100000:1"},
        BadCase{"SweepOfUnknownCell", {"--sweep", "up.X1=1:2:1"}, "'X1'"},
        BadCase{"MisspeltCoreKey", {"up.materal=x"}, "riseLimit"},
        BadCase{"CoreNumberWithALetter", {"down.area=2e3"}, "'down.area=2e3'"},
        BadCase{"MaterialsAsCsv", {"--materials", "--format", "csv"}, "'--materials'"},
        BadCase{"CatalogueAsCsv", {"--wires", "--format", "csv"}, "not csv"},
        BadCase{"TwoCatalogues", {"--shapes", "--parts"}, "one catalogue"},
        BadCase{"TwoSweeps", {"--sweep", "up.C4=1:2:1", "--sweep", "up.C5=1:2:1"}, "--sweep"},
        BadCase{"NewlineShownEscaped", {"up.C4\nforged"}, "'up.C4\\nforged'"},
        BadCase{
            "TerminalTitleShownEscaped", {"--lang", "\x1b]0;owned\x07"}, "'\\x1b]0;owned\\x07'"},
        BadCase{"EightBitCommandShownEscaped",
                {"--format",
                 "\xc2\x9b"
                 "31m"},
                "'\\u009b31m'"},
        BadCase{"InvalidUtf8ShownAsReplacement", {"--format", "\xff"}, "'\xef\xbf\xbd'"},
        BadCase{"SuggestWithoutTab", {"--suggest"}, "'--suggest'"},
        BadCase{"SuggestUnknownTab", {"--suggest", "left"}, "'--suggest'"},
        BadCase{
            "SuggestUnknownFamily", {"--suggest", "down", "--families", "mpp,ferit"}, "'ferit'"},
        BadCase{"SuggestUnknownWireKind", {"--suggest", "down", "--wires", "silver"}, "'silver'"},
        BadCase{"SuggestUnknownSort", {"--suggest", "down", "--sort", "price"}, "'--sort'"},
        BadCase{"SuggestZeroTop", {"--suggest", "down", "--top", "0"}, "'--top'"},
        BadCase{"SuggestNegativeDiameter", {"--suggest", "down", "--max-od", "-3"}, "'--max-od'"},
        BadCase{"SuggestTooManyStrands", {"--suggest", "down", "--strands", "99"}, "'--strands'"},
        BadCase{"SearchOptionWithoutSuggest", {"--top", "5"}, "'--suggest'"},
        BadCase{"SuggestWithASweep", {"--suggest", "up", "--sweep", "up.C4=1:2:1"}, "'--sweep'"},
        // What would be dropped without a word.
        BadCase{"ListingWithSave", {"--shapes", "T", "--save", "x.choke"}, "'--save'"},
        BadCase{"ListingWithAnEdit", {"--parts", "down.C7=3"}, "edits"},
        BadCase{"ListingWithADesign", {"--wires", "--design", "x.choke"}, "'--design'"},
        BadCase{"MaterialsAndShapes", {"--materials", "--shapes"}, "'--materials'"},
        BadCase{"TopTwice", {"--suggest", "down", "--top", "3", "--top", "4"}, "'--top'"},
        BadCase{"LanguageTwice", {"--lang", "en", "--lang=cz"}, "'--lang'"},
        BadCase{"SaveTwice", {"--save", "a.choke", "--save", "b.choke"}, "'--save'"}),
    [](const auto& info) { return info.param.name; });

// Figures at the ends of what can be typed: the outputs hold no figure that
// is not finite (JSON has none; the texts no "nan" or "inf"), and nothing
// overflows on the way (the sanitizer build runs these too).
struct ExtremeCase {
    const char* name;
    std::vector<std::string> args;
    const char* problem;  // the input JSON's buildProblem names, or empty for none
};
void PrintTo(const ExtremeCase& c, std::ostream* os) { *os << c.name; }

class ExtremeInputsTest : public ::testing::TestWithParam<ExtremeCase> {};

TEST_P(ExtremeInputsTest, OutputsHoldOnlyFiniteFigures) {
    for (const char* format : {"text", "json"}) {
        std::vector<std::string> args = GetParam().args;
        args.insert(args.begin(), {"--format", format});
        const Result r = RunWith(args);
        EXPECT_EQ(r.status, 0) << r.err;
        // "nan" or "inf" as a word of its own ("info" is a severity).
        static const std::regex kNonFinite("(^|[^a-z])(nan|inf)([^a-z]|$)", std::regex::icase);
        EXPECT_FALSE(std::regex_search(r.out, kNonFinite)) << format;
        // One line on stderr for the tab whose choke cannot be figured.
        EXPECT_EQ(r.err.find("chokecalc: down: ") != std::string::npos, *GetParam().problem != 0)
            << r.err;
        if (std::string_view(format) != "json" || args.back() == "1") continue;
        // The input that keeps the choke as built from being figured, named.
        const auto json = nlohmann::json::parse(r.out);
        const auto& problem = json["down"]["analysis"]["buildProblem"];
        if (*GetParam().problem == 0) {
            EXPECT_TRUE(problem.is_null()) << problem;
        } else {
            ASSERT_FALSE(problem.is_null());
            EXPECT_EQ(problem["input"], GetParam().problem);
        }
        // Every cell a choice wrote (l_e, R_DC) is a number as typed.
        for (const char* cell : {"H16", "H17"}) {
            const std::string text = json["down"]["cells"][cell];
            EXPECT_TRUE(std::regex_match(text, std::regex("[0-9]+(,[0-9]+)?"))) << cell << text;
        }
    }
}

const std::string kHugeDiameter = "1" + std::string(300, '0');
INSTANTIATE_TEST_SUITE_P(
    Edges, ExtremeInputsTest,
    ::testing::Values(ExtremeCase{"HugeTypedRing",
                                  {"down.material=sendust-60", "down.od=" + kHugeDiameter,
                                   "down.id=1", "down.height=1", "down.wire=Round 1.00 - Grade 1"},
                                  "od"},
                      ExtremeCase{"TinyTypedRing",
                                  {"down.material=sendust-60", "down.od=0,000000000000000000001",
                                   "down.id=0,0000000000000000000001", "down.height=1",
                                   "down.wire=Round 1.00 - Grade 1"},
                                  "od"},
                      ExtremeCase{"HugeWire",
                                  {"down.part=0077083A7", "down.conductor=" + kHugeDiameter,
                                   "down.outer=" + kHugeDiameter},
                                  "conductor"},
                      ExtremeCase{"ManyTurns",
                                  {"down.part=0077083A7", "down.wire=Round 1.00 - Grade 1",
                                   "down.H15=1000000000000"},
                                  "H15"},
                      ExtremeCase{"BillionStrands",
                                  {"down.part=0077083A7", "down.wire=Round 1.00 - Grade 1",
                                   "down.strands=1000000000"},
                                  "strands"},
                      ExtremeCase{"HotAmbient",
                                  {"down.material=sendust-60", "down.part=0077083A7",
                                   "down.wire=Round 1.00 - Grade 1", "down.ambient=1000000"},
                                  "ambient"},
                      ExtremeCase{"HugeTolerance",
                                  {"down.material=sendust-60", "down.part=0077083A7",
                                   "down.wire=Round 1.00 - Grade 1", "down.alTolerance=1000"},
                                  "alTolerance"},
                      // The search's start from a vanishing frequency and ripple.
                      ExtremeCase{"SearchAtVanishingFrequency",
                                  {"down.C11=0,000000000000000001", "down.C8=0,000000000000001",
                                   "--suggest", "down", "--top", "1"},
                                  ""}),
    [](const auto& info) { return std::string(info.param.name); });

// A size limit of 0 is no limit, as in the window's dialog; below 0, refused
// (a row of BadArgumentsTest).
TEST(ChokecalcTest, ZeroSizeLimitIsNoLimit) {
    const Result r =
        RunWith({"--format", "json", "--suggest", "down", "--top", "1", "--max-od", "0"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto json = nlohmann::json::parse(r.out);
    EXPECT_TRUE(json["options"]["maxOuterDiameter"].is_null());
    EXPECT_EQ(json["suggestions"].size(), 1u);
}

// --suggest: the JSON document's parts and each suggestion's edits, which
// put it into the tab; with nothing passing, an empty list, the counts and
// exit 0.
TEST(ChokecalcTest, SuggestionsAsJson) {
    const Result r = RunWith({"--format", "json", "--suggest", "down", "--top", "3"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto json = nlohmann::json::parse(r.out);
    EXPECT_EQ(json["tab"], "down");
    EXPECT_EQ(json["options"]["top"], 3);
    EXPECT_EQ(json["options"]["families"],
              nlohmann::json::parse(R"(["iron-powder","mpp","high-flux","sendust"])"));
    ASSERT_EQ(json["suggestions"].size(), 3u);
    const auto& first = json["suggestions"][0];
    for (const char* key : {"rank",
                            "maker",
                            "part",
                            "shape",
                            "material",
                            "turns",
                            "wire",
                            "strands",
                            "layers",
                            "fill",
                            "inductanceNoLoad",
                            "inductanceAtLoad",
                            "rippleMaxAtLoad",
                            "fluxPeakMax",
                            "permeabilityAtPeak",
                            "coreLoss",
                            "copperLossDc",
                            "copperLossRipple",
                            "copperLossEddy",
                            "totalLoss",
                            "temperatureRise",
                            "volume",
                            "pareto",
                            "edits"}) {
        EXPECT_TRUE(first.contains(key)) << key;
    }
    // Its edits given to chokecalc: the same total loss and rise.
    std::vector<std::string> edits{"--format", "json"};
    for (const auto& edit : first["edits"]) edits.push_back(edit.get<std::string>());
    const auto tab = nlohmann::json::parse(RunWith(edits).out)["down"]["analysis"]["losses"];
    EXPECT_NEAR(tab["total"].get<double>(), first["totalLoss"].get<double>(),
                1E-9 * first["totalLoss"].get<double>());
    EXPECT_NEAR(tab["temperatureRise"].get<double>(), first["temperatureRise"].get<double>(),
                1E-9 * first["temperatureRise"].get<double>());

    const Result none =
        RunWith({"--format", "json", "down.riseLimit=5", "--suggest", "down", "--max-od", "30"});
    ASSERT_EQ(none.status, 0) << none.err;
    const auto empty = nlohmann::json::parse(none.out);
    EXPECT_TRUE(empty["suggestions"].empty());
    const auto& rejected = empty["rejected"];
    EXPECT_EQ(rejected["saturation"].get<int>() + rejected["window"].get<int>() +
                  rejected["temperature"].get<int>(),
              empty["candidates"].get<int>());
}

TEST(ChokecalcTest, JsonReproducesTheDefaultWorksheet) {
    const Result r = RunWith({"--lang", "cz", "--format", "json"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto json = nlohmann::json::parse(r.out);
    EXPECT_EQ(json["lang"], "cz");
    const auto& up = json["up"];
    // Every row of the tab, inputs and results; labels for the results.
    const auto rowsOfUp = [](bool inputs) {
        std::size_t n = 0;
        for (const texts::Row& row : texts::kRows) {
            if (texts::ShownOn(row.cell, worksheet::Tab::Up) &&
                (inputs || !worksheet::IsInput(row.cell))) {
                ++n;
            }
        }
        return n;
    };
    EXPECT_EQ(up["cells"].size(), rowsOfUp(true));
    EXPECT_EQ(up["cells"]["C3"], "12");
    EXPECT_EQ(up["cells"]["C4"], "12");
    EXPECT_EQ(up["cells"]["C16"], "334,89460692938");
    EXPECT_EQ(up["labels"].size(), rowsOfUp(false));
    EXPECT_EQ(up["labels"]["C14"], "0,64");
    EXPECT_EQ(up["labels"]["C16"], "334,89");
    EXPECT_EQ(up["sizeClass"], "3-4");
    EXPECT_EQ(up["sizeLine"], "Doporučená velikost tlumivky řady RILMO : 3-4");
    const auto& down = json["down"];
    EXPECT_EQ(down["cells"]["C3"], "24");
    EXPECT_EQ(down["labels"]["H26"], "97");
    EXPECT_EQ(down["labels"]["L22"], "10,45");
    EXPECT_EQ(down["sizeClass"], ">=4");
    EXPECT_EQ(json.size(), 3u);  // lang, up, down
}

// The boost case whose ripple peaks inside the range: 120 µH needed at 12 V.
const std::vector<std::string> kBoost = {"up.C4=8",   "up.C5=20", "up.C6=24", "up.C7=1",
                                         "up.C8=0,5", "up.C9=0",  "up.C10=0", "up.C11=100"};

TEST(ChokecalcTest, JsonCarriesTheAnalysisOfEachTab) {
    std::vector<std::string> args{"--format", "json", "--lang", "cz"};
    args.insert(args.end(), kBoost.begin(), kBoost.end());
    const Result r = RunWith(args);
    ASSERT_EQ(r.status, 0) << r.err;
    const auto up = nlohmann::json::parse(r.out)["up"]["analysis"];
    EXPECT_DOUBLE_EQ(up["worstInput"].get<double>(), 12);
    EXPECT_NEAR(up["inductanceNeeded"].get<double>(), 120, 1E-4);
    EXPECT_NEAR(up["rippleMax"].get<double>(), 0.9, 1E-6);
    EXPECT_TRUE(up["unavailable"].is_null());
    ASSERT_EQ(up["checks"].size(), 2u);
    EXPECT_EQ(up["checks"][0]["id"], "ripple-above-entered");
    EXPECT_EQ(up["checks"][0]["severity"], "warning");
    // Three significant digits; the inductance needed as everywhere: rounded
    // up to the worksheet's two decimals of µH.
    EXPECT_EQ(up["checks"][0]["text"],
              "Při 12,0 V dosáhne zvlnění 0,900 A, 1,80krát více než zadaných 0,500 A. Zvlnění "
              "v celém rozsahu vstupního napětí udrží 120,00 µH.");
    // The operating points: low limit, worst point, high limit.
    const auto& points = up["operatingPoints"];
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[0]["point"], "low");
    EXPECT_EQ(points[1]["point"], "worst");
    EXPECT_EQ(points[2]["point"], "high");
    EXPECT_DOUBLE_EQ(points[0]["input"].get<double>(), 8);
    EXPECT_TRUE(points[0]["continuous"].get<bool>());
    EXPECT_NEAR(points[0]["peak"].get<double>(), 3.4, 1E-6);
    EXPECT_NEAR(points[0]["valley"].get<double>(), 2.6, 1E-6);
    EXPECT_NEAR(points[1]["ripple"].get<double>(), 0.9, 1E-6);
    EXPECT_TRUE(points[0]["fluxPeak"].is_number());
    EXPECT_EQ(up["checks"][1]["id"], "flux-swing-two-points");
    EXPECT_EQ(up["checks"][1]["severity"], "info");

    // An unavailable analysis: null figures and the cell named.
    const auto down = nlohmann::json::parse(RunWith({"--format=json", "down.C8=0"}).out)["down"];
    EXPECT_TRUE(down["analysis"]["worstInput"].is_null());
    EXPECT_TRUE(down["analysis"]["fluxSwingMax"].is_null());
    EXPECT_EQ(down["analysis"]["unavailable"], "C8");
    EXPECT_TRUE(down["analysis"]["checks"].empty());
}

// The core's figures and checks in every regime a user can enter, in both
// languages: light load, no regulation, saturation, a fit's edge, unusable
// inputs, a gapped ferrite, a mismatched permeability. The JSON stays valid
// (no NaN or infinity), every check fires with a text whose placeholders are
// all filled, and no figure reads "-0" or carries a float's stray digits.
struct RegimeCase {
    const char* name;
    std::vector<std::string> edits;
    const char* check;  // a check id the regime fires, or ""
};
void PrintTo(const RegimeCase& c, std::ostream* os) { *os << c.name; }
class CoreRegimeTest : public ::testing::TestWithParam<RegimeCase> {};

TEST_P(CoreRegimeTest, FiguresAndTextsHold) {
    const RegimeCase& c = GetParam();
    for (const char* lang : {"cz", "en"}) {
        SCOPED_TRACE(lang);
        std::vector<std::string> args{"--lang", lang, "--format", "json"};
        args.insert(args.end(), c.edits.begin(), c.edits.end());
        const Result json = RunWith(args);
        ASSERT_EQ(json.status, 0) << json.err;
        const auto document = nlohmann::ordered_json::parse(json.out);  // throws on NaN
        bool fired = *c.check == 0;
        for (const char* tab : {"up", "down"}) {
            for (const auto& check : document[tab]["analysis"]["checks"]) {
                const std::string text = check["text"];
                EXPECT_FALSE(text.empty()) << check["id"];
                for (char n = '1'; n <= '9'; ++n) {
                    EXPECT_EQ(text.find(std::string("%") + n), std::string::npos) << text;
                }
                fired = fired || check["id"] == c.check;
            }
        }
        EXPECT_TRUE(fired) << c.check;
        args.erase(args.begin() + 2, args.begin() + 4);
        const Result text = RunWith(args);
        ASSERT_EQ(text.status, 0) << text.err;
        EXPECT_EQ(text.out.find(" -0 "), std::string::npos) << text.out;
        EXPECT_EQ(text.out.find("000000"), std::string::npos) << text.out;
    }
}

const std::vector<RegimeCase> kRegimes{

    RegimeCase{"LightLoadBoost",
               {"up.C4=5", "up.C5=12", "up.C6=15", "up.C7=0,05", "up.C8=0,5", "up.C11=200",
                "up.material=iron-powder-26", "up.area=23,1", "up.surface=16"},
               "discontinuous"},
    RegimeCase{
        "NoRegulation",
        {"up.C4=10", "up.C5=30", "up.C6=24", "up.material=mpp-60", "up.H14=60", "up.area=23,1"},
        "no-regulation"},
    RegimeCase{"SaturatedPowder",
               {"down.material=iron-powder-26", "down.area=23,1", "down.surface=16"},
               "saturation"},
    RegimeCase{
        "FerriteNearSaturation", {"down.material=ferrite-n87", "down.H15=29"}, "flux-margin"},
    RegimeCase{"FerriteAtAnEdge",
               {"down.material=ferrite-3c95", "down.C11=150", "down.area=23,1", "down.surface=16",
                "down.H15=10"},
               ""},
    RegimeCase{"FrequencyWithoutALossRange",
               {"down.material=ferrite-3c95", "down.C11=600", "down.area=23,1"},
               "not-checked"},
    RegimeCase{"UnusableTurns", {"down.material=iron-powder-26", "down.H15="}, "not-checked"},
    RegimeCase{"MismatchedPermeability",
               {"up.material=sendust-60", "up.H14=55,2", "up.area=52,75"},
               "material-permeability"},
    RegimeCase{"SendustBoost",
               {"up.C7=4,033", "up.C9=1,0", "up.C8=2,925", "up.C4=1,3", "up.C6=7", "up.C10=0,0",
                "up.H16=128", "up.C11=25", "up.H14=23", "up.H15=47", "up.C5=3",
                "up.material=sendust-60", "up.area=52,75", "up.surface=180,3"},
               "turns"},
    // The choke as built: a winding with no room, one above its fill limit, a
    // runaway, thick layers at light load, hot iron powder, and the choke
    // without regulation and with an unusable frequency.
    RegimeCase{"WindingWithoutRoom",
               {"down.part=0077083A7", "down.wire=Round 1.00 - Grade 1", "down.H15=400"},
               "winding-fit"},
    RegimeCase{"FillAboveItsLimit",
               {"down.part=0077083A7", "down.wire=Round 1.00 - Grade 1", "down.H15=30",
                "down.fillLimit=5"},
               "coated-estimate"},
    RegimeCase{"RunawayOnASmallRing",
               {"down.part=0077121A7", "down.wire=Round 0.2 - Grade 1", "down.H15=60"},
               "thermal-runaway"},
    // R_DC typed over the chosen wire's (25 Ω against its 0,034 Ω).
    RegimeCase{
        "TypedResistanceOffTheWire",
        {"down.part=0077083A7", "down.wire=Round 1.00 - Grade 1", "down.H15=30", "down.H17=25"},
        "resistance-mismatch"},
    RegimeCase{"ThickLayersAtLightLoad",
               {"down.part=0077083A7", "down.wire=Round 1.60 - Grade 1", "down.C7=0,3",
                "down.H15=10", "down.strands=8", "down.C11=500"},
               "ac-loss"},
    RegimeCase{"HotIronPowder",
               {"down.material=iron-powder-26", "down.od=25", "down.id=15", "down.height=10",
                "down.wire=Round 0.5 - Grade 1", "down.H15=40"},
               "ageing"},
    RegimeCase{
        "BuiltWithoutRegulation",
        {"up.C4=10", "up.C5=30", "up.C6=24", "up.part=0077083A7", "up.wire=Round 1.00 - Grade 1"},
        "no-regulation"},
    RegimeCase{"BuiltWithoutAFrequency",
               {"down.part=0077083A7", "down.wire=Round 1.00 - Grade 1", "down.C11="},
               ""},
    // A_L's tolerance alone fires the ripple, margin and saturation checks; a
    // typed A_L against the ring's geometry.
    RegimeCase{
        "RippleAtTheLowEndOfAL",
        {"down.C8=0,5", "down.part=0077083A7", "down.wire=Round 1.00 - Grade 1", "down.H15=30"},
        "roll-off"},
    RegimeCase{"MarginAtTheHighEndOfAL",
               {"down.part=B64290L0048X087 (N87)", "down.wire=Round 0.5 - Grade 1", "down.H14=200",
                "down.H15=16"},
               "flux-margin"},
    RegimeCase{"SaturatedAtTheHighEndOfAL",
               {"down.part=B64290L0048X087 (N87)", "down.wire=Round 0.5 - Grade 1", "down.H14=200",
                "down.H15=20"},
               "saturation"},
    RegimeCase{
        "TypedALAgainstTheRing",
        {"down.part=0077083A7", "down.wire=Round 1.00 - Grade 1", "down.H15=30", "down.al=60"},
        "material-permeability"},
    RegimeCase{"RippleAboveEnteredInsideTheRange",
               {"up.C4=8", "up.C5=20", "up.C6=24", "up.C7=1", "up.C8=0,5", "up.C9=0", "up.C10=0",
                "up.C11=100"},
               "ripple-above-entered"},
};

INSTANTIATE_TEST_SUITE_P(Regimes, CoreRegimeTest, ::testing::ValuesIn(kRegimes),
                         [](const auto& info) { return std::string(info.param.name); });

// Over the regimes every check fires somewhere, in both languages, each with
// a text of its own: a check added without its sentence, or with a figure its
// sentence leaves unfilled, fails here.
TEST(CoreRegimeTest, EveryCheckFiresWithItsText) {
    std::set<std::string> fired;
    for (const RegimeCase& c : kRegimes) {
        for (const char* lang : {"cz", "en"}) {
            std::vector<std::string> args{"--lang", lang, "--format", "json"};
            args.insert(args.end(), c.edits.begin(), c.edits.end());
            const auto document = nlohmann::ordered_json::parse(RunWith(args).out);
            for (const char* tab : {"up", "down"}) {
                for (const auto& check : document[tab]["analysis"]["checks"]) {
                    const std::string text = check["text"];
                    EXPECT_GT(text.size(), 10u) << check["id"];
                    EXPECT_FALSE(std::regex_search(text, std::regex("%[1-9]"))) << text;
                    fired.insert(check["id"].get<std::string>());
                }
            }
        }
    }
    for (std::size_t i = 0; i < analysis::kCheckCount; ++i) {
        const std::string id(analysis::CheckName(static_cast<analysis::CheckId>(i)));
        EXPECT_TRUE(fired.count(id)) << id << " fired in no regime";
    }
}

// JSON names the figures outside their physical meaning per tab, and keeps
// their values in cells and labels.
TEST(ChokecalcTest, InvalidFiguresListedPerTab) {
    const Result r = RunWith({"--format", "json", "up.C4=10", "up.C5=30", "up.C6=24", "down.C4=10",
                              "down.C5=40", "down.C7=0,2"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto document = nlohmann::ordered_json::parse(r.out);
    EXPECT_EQ(document["up"]["invalid"].size(), worksheet::kComputedCount);
    EXPECT_EQ(document["up"]["labels"]["C16"], "-253,64");
    EXPECT_EQ(document["down"]["invalid"], (nlohmann::ordered_json{"C22", "H22", "H24"}));
    const Result plain = RunWith({"--format", "json"});
    const auto defaults = nlohmann::ordered_json::parse(plain.out);
    EXPECT_TRUE(defaults["up"]["invalid"].empty());
    EXPECT_TRUE(defaults["down"]["invalid"].empty());
}

// H14 typed as 55,2 is read as a single-precision float: the texts show it as typed.
TEST(ChokecalcTest, PermeabilityShownAsTyped) {
    const Result r = RunWith({"--lang", "en", "up.material=sendust-60", "up.H14=55,2"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("µ = 55,2, but Sendust"), std::string::npos) << r.out;
}

// The core beside the worksheet: TAB.material, TAB.area... give analysis.core
// in JSON, the checks join the tab's list, the text report gets a section;
// without a material nothing changes, whatever else is typed.
TEST(ChokecalcTest, CoreFiguresWithAMaterial) {
    const Result r = RunWith(
        {"--format", "json", "down.material=iron-powder-26", "down.area=23.1", "down.surface=16"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto document = nlohmann::ordered_json::parse(r.out);
    const auto& core = document["down"]["analysis"]["core"];
    std::vector<std::string> keys;
    for (const auto& [key, value] : core.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"material",
                                              "unavailable",
                                              "inductanceNoLoad",
                                              "turnsNoLoad",
                                              "turnsAtLoad",
                                              "inductanceAtLoadBest",
                                              "turnsAtLoadBest",
                                              "permeabilityAtLoad",
                                              "permeabilityAtPeak",
                                              "inductanceAtLoad",
                                              "rippleMaxAtLoad",
                                              "rippleMaxAtLoadInput",
                                              "peakCurrentMaxAtLoad",
                                              "fieldPeak",
                                              "fluxPeakMax",
                                              "fluxSwingAtLoad",
                                              "lossDensity",
                                              "saturation",
                                              "coreLossMax",
                                              "copperLoss",
                                              "temperatureRise",
                                              "turnsAtLoadReason",
                                              "turnsChoices"}));
    EXPECT_EQ(core["material"], "iron-powder-26");
    EXPECT_TRUE(core["unavailable"].is_null());
    EXPECT_NEAR(core["inductanceNoLoad"].get<double>(), 328.0087, 1E-4);
    EXPECT_NEAR(core["inductanceAtLoad"].get<double>(), 63.7903, 1E-4);
    // 102,6 turns would leave the core below its floor: none advised, the most within it.
    EXPECT_TRUE(core["turnsAtLoad"].is_null());
    EXPECT_EQ(core["turnsAtLoadReason"], "beyondFloor");
    EXPECT_NEAR(core["turnsAtLoadBest"].get<double>(), 58.7334, 1E-4);
    EXPECT_NEAR(core["inductanceAtLoadBest"].get<double>(), 0.9 * 47.6493, 1E-4);  // A_L 10 % low
    ASSERT_EQ(core["turnsChoices"].size(), 4u);
    EXPECT_EQ(core["turnsChoices"][0]["turns"], 40);
    EXPECT_TRUE(core["turnsChoices"][0]["turns"].is_number_integer());  // 40, not 40.0
    EXPECT_NEAR(core["turnsChoices"][0]["inductanceAtLoad"].get<double>(), 32.7807, 1E-4);
    EXPECT_NEAR(core["rippleMaxAtLoadInput"].get<double>(), 24, 1E-9);
    // The field at the peak: N·I_peak/l_e = 88·6,328/0,0514 A/m; the loss density
    // is the core loss over the core's volume A_e·l_e (W/m³ → mW/cm³).
    EXPECT_NEAR(core["fieldPeak"].get<double>(),
                88 * core["peakCurrentMaxAtLoad"].get<double>() / 51.400001525878906E-3, 1E-6);
    EXPECT_NEAR(core["lossDensity"].get<double>(),
                core["coreLossMax"].get<double>() / (23.1E-6 * 51.400001525878906E-3) / 1000, 1E-9);
    EXPECT_GT(core["temperatureRise"].get<double>(), 100);
    std::vector<std::string> ids;
    for (const auto& check : document["down"]["analysis"]["checks"]) ids.push_back(check["id"]);
    EXPECT_EQ(ids,
              (std::vector<std::string>{"roll-off", "saturation", "temperature-rise", "turns"}));
    EXPECT_TRUE(document["up"]["analysis"]["core"].is_null());

    const Result text =
        RunWith({"down.material=iron-powder-26", "down.area=23,1", "down.surface=16"});
    EXPECT_NE(text.out.find("  Core and losses\n    Material "), std::string::npos) << text.out;
    EXPECT_NE(
        text.out.find("L at no load                                                  328 µH\n"),
        std::string::npos)
        << text.out;
    EXPECT_NE(text.out.find("Turns for the needed L at load (A_L − tolerance)              none "
                            "within the core's limits\n"),
              std::string::npos)
        << text.out;
    // The field also in oersted, the unit of powder-core catalogues.
    EXPECT_NE(text.out.find("Field at the peak current                                     10834 "
                            "A/m (136 Oe)\n"),
              std::string::npos)
        << text.out;
    EXPECT_NE(
        text.out.find("Temperature rise                                              > 100 K\n"),
        std::string::npos)
        << text.out;
    EXPECT_NE(text.out.find("check against your core's datasheet"), std::string::npos);

    // Typed as the cells are: a point is the decimal comma, a letter is refused.
    const auto saved = nlohmann::json::parse(
        RunWith({"--format=json", "down.material=mpp-60", "down.area=2.5"}).out);
    EXPECT_NEAR(saved["down"]["analysis"]["core"]["inductanceNoLoad"].get<double>(),
                328.0087 * 2.5 / 23.1, 1E-3);  // H14, not the material's 60
    const Result letter = RunWith({"down.surface=16cm"});
    EXPECT_EQ(letter.status, 2);
    EXPECT_NE(letter.err.find("'down.surface=16cm'"), std::string::npos) << letter.err;

    // Core texts without a material change no output.
    for (const char* format : {"text", "csv", "json"}) {
        EXPECT_EQ(RunWith({"--format", format, "down.area=23,1", "up.surface=5"}).out,
                  RunWith({"--format", format}).out)
            << format;
    }
}

// What the core section and its checks say where the core is not the
// problem: a gapped core wound short of C16 rolls nothing off; a frequency
// its loss fit does not cover leaves out the loss and names the frequency.
TEST(ChokecalcTest, CoreTextsSayWhatHolds) {
    const Result short_ = RunWith({"down.material=ferrite-n87", "down.area=4"});
    EXPECT_NE(
        short_.out.find("    - With the choke as wound (56,8 µH) the ripple reaches 0,737 A at "
                        "24,0 V instead of the 0,600 A entered. No turn count on this core gives "
                        "69,7 µH with the flux density below 80 % of saturation: choose a core of "
                        "larger cross-section.\n"),
        std::string::npos)
        << short_.out;
    const Result fast = RunWith({"--lang", "cz", "down.material=ferrite-3c95", "down.area=23,1",
                                 "down.surface=16", "down.C11=600"});
    EXPECT_NE(fast.out.find("    Ztrátová křivka materiálu nemá rozsah pro f = 600 kHz: ztráty v "
                            "jádře ani oteplení nelze určit.\n"),
              std::string::npos)
        << fast.out;
    EXPECT_EQ(fast.out.find("Oteplení  "), std::string::npos) << fast.out;
}

// Each saturation, roll-off and rise check ends with what would mend it. The
// gapped N87 core on the default buck (C16 = 69,75 µH, largest peak 6,3 A,
// A_e 50 mm², l_e 51,4 mm, B_sat 389,8 mT), its A_L within 5 %: L = 69,75/0,95
// = 73,42 µH keeps C16 at the low end, and B = 1,05·L·I/(N·A_e) at the high
// end reaches 80 % of B_sat at N = 1,05·73,42E-6·6,3/(0,31184·50E-6) = 31,15
// turns, so 32 whole turns stay below it, and L = µ0·µ·N²·A_e/l_e then needs
// µ = 73,42E-6·0,0514/(4π·1E-7·1024·50E-6) = 58,7.
TEST(ChokecalcTest, CoreChecksSayWhatWouldMendThem) {
    const struct {
        std::vector<std::string> edits;
        const char* remedy;
    } rows[] = {
        {{"down.material=ferrite-n87", "down.H14=2000", "down.area=50"},
         "32,0 turns with the permeability at 58,7 (a larger gap) give the inductance the range "
         "needs also with A_L 5 % low, and stay below 312 mT also with A_L 5 % high."},
        {{"down.material=iron-powder-26", "down.area=23,1", "down.surface=16"},
         "Within the 30 % floor this core gives at most 42,9 µH at load with A_L at its low end "
         "(N = 58,7): choose a larger core or a material of lower permeability."},
        {{"down.material=iron-powder-26", "down.area=23,1", "down.surface=16"},
         "The copper loss dominates: a thicker wire (a lower R_DC) or a larger surface lowers "
         "the rise."},
        // A loss far below a watt reads with its prefix.
        {{"down.material=ferrite-n87", "down.H14=2000", "down.area=50", "down.surface=20"},
         "10,4 W of copper loss and 59,4 µW of core loss on 20 cm²"},
    };
    for (const auto& row : rows) {
        const Result r = RunWith(row.edits);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_NE(r.out.find(row.remedy), std::string::npos) << r.out;
    }
}

TEST(ChokecalcTest, MaterialsListsTheTable) {
    const Result text = RunWith({"--materials"});
    ASSERT_EQ(text.status, 0) << text.err;
    for (const char* id :
         {"iron-powder-26", "mpp-125", "sendust-90", "ferrite-n87", "ferrite-3c95"}) {
        std::string line(id);
        line.append("\n    ");
        EXPECT_NE(text.out.find(line), std::string::npos) << id;
    }
    EXPECT_NE(text.out.find("Source: OpenMagnetics MAS"), std::string::npos);
    const Result json = RunWith({"--materials", "--format", "json"});
    const auto rows = nlohmann::json::parse(json.out)["materials"];
    ASSERT_EQ(rows.size(), 16u);
    EXPECT_EQ(rows[3]["id"], "iron-powder-26");
    EXPECT_DOUBLE_EQ(rows[3]["rollOff"]["c"].get<double>(), 1.71976660351884);
    EXPECT_TRUE(rows[14]["rollOff"].is_null());
    EXPECT_EQ(rows[14]["coreLoss"]["ranges"].size(), 3u);
}

// The catalogues: a filter in any case, as the next word or after '=', a
// line a row; JSON with a shape's IEC 60205 figures (the 25/15/10 ring's
// published l_e 60,18 mm and A_e 48,9 mm²).
TEST(ChokecalcTest, CataloguesListTheirRows) {
    const Result shapes = RunWith({"--shapes", "t 25/15/10"});
    ASSERT_EQ(shapes.status, 0) << shapes.err;
    EXPECT_EQ(shapes.out,
              "T 25/15/10    OD 25, ID 15, h 10 mm; l_e 60,18 mm, A_e 48,93 mm²    (R 25/15/10)\n");
    const Result json = RunWith({"--format", "json", "--shapes=R 40/24/16"});
    ASSERT_EQ(json.status, 0) << json.err;
    const auto rows = nlohmann::json::parse(json.out);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_NEAR(rows[0]["le"].get<double>(), 96.29, 0.2);
    EXPECT_NEAR(rows[0]["Ae"].get<double>(), 125.3, 0.25);
    const Result parts = RunWith({"--parts", "0077083A7"});
    EXPECT_EQ(parts.out, "0077083A7    Magnetics, Kool Mµ 60 (sendust-60), T 41/23/15\n");
    const Result wires =
        RunWith({"--format", "json", "--wires", "Litz 10x0.02 - Grade 1 - Unserved"});
    const auto litz = nlohmann::json::parse(wires.out);
    ASSERT_EQ(litz.size(), 1u);
    EXPECT_EQ(litz[0]["strands"], 10);
    EXPECT_NEAR(litz[0]["copperArea"].get<double>(), 10 * 3.14159265358979 * 0.0001, 1E-12);
    // Every row without a filter.
    const Result all = RunWith({"--parts"});
    EXPECT_EQ(std::count(all.out.begin(), all.out.end(), '\n'), 619) << all.err;
}

// The choke as built in the text report, both languages: every row filled,
// the winding by layers, a winding that does not fit said so.
TEST(ChokecalcTest, TextReportShowsTheChokeAsBuilt) {
    const std::vector<std::string> built{"down.part=0077083A7", "down.wire=Round 1.00 - Grade 1",
                                         "down.H15=30"};
    for (const char* lang : {"en", "cz"}) {
        std::vector<std::string> args{"--lang", lang};
        args.insert(args.end(), built.begin(), built.end());
        const Result r = RunWith(args);
        ASSERT_EQ(r.status, 0) << r.err;
        const auto at = r.out.find(lang == std::string("en") ? "  The choke as built\n"
                                                             : "  Tlumivka, jak bude navinuta\n");
        ASSERT_NE(at, std::string::npos) << r.out;
        const std::string section = r.out.substr(at);
        EXPECT_EQ(section.find('%' + std::string("1")), std::string::npos) << section;
        EXPECT_NE(section.find(lang == std::string("en") ? "layers: 1; turns per layer: 30"
                                                         : "vrstvy: 1; závity ve vrstvách: 30"),
                  std::string::npos)
            << section;
        EXPECT_NE(section.find("24,0 V"), std::string::npos) << section;
    }
    const Result over =
        RunWith({"down.part=0077083A7", "down.wire=Round 1.00 - Grade 1", "down.H15=400"});
    EXPECT_NE(over.out.find("does not fit in the bore"), std::string::npos) << over.out;
}

TEST(ChokecalcTest, TextAndCsvListTheChecks) {
    std::vector<std::string> args{"--format", "csv"};
    args.insert(args.end(), kBoost.begin(), kBoost.end());
    const Result csv = RunWith(args);
    ASSERT_EQ(csv.status, 0) << csv.err;
    std::istringstream lines(csv.out);
    std::string header, up;
    std::getline(lines, header);
    std::getline(lines, up);
    EXPECT_NE(header.find(";sizeLine;worstInput;inductanceNeeded;rippleMax;peakCurrentMax;"
                          "criticalCurrent;fluxSwingMax;checks"),
              std::string::npos)
        << header;
    EXPECT_EQ(up.substr(up.rfind(';') + 1), "ripple-above-entered,flux-swing-two-points");
    EXPECT_NE(up.find(";12;120;"), std::string::npos) << up;

    // Where the current stops, and the table of operating points after the checks.
    const Result text = RunWith({"--lang", "en", "down.C7=0,2"});
    EXPECT_NE(text.out.find("  Checks\n    - At 0,200 A (below 0,300 A) the choke current falls "
                            "to zero each period at 24,0 V"),
              std::string::npos)
        << text.out;
    EXPECT_NE(text.out.find("  Operating points\n    point "), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("    low limit "), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("discontinuous"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("    Critical current (below it the choke current stops each "
                            "period): 0,300 A\n"),
              std::string::npos)
        << text.out;
}

TEST(ChokecalcTest, EditsApplyInOrderAndKeptValuesComeOut) {
    // The window after emptying C4 and then setting C5: C14 keeps its old text,
    // and the output says so.
    const Result r = RunWith({"--format=json", "up.C4=", "UP.c5=15"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto up = nlohmann::json::parse(r.out)["up"];
    EXPECT_EQ(up["cells"]["C4"], "");
    EXPECT_EQ(up["cells"]["C5"], "15");
    EXPECT_EQ(up["cells"]["C14"], "0,6393443");
    EXPECT_EQ(up["cells"]["C15"], "0,5409836");
    const auto kept = up["kept"].get<std::vector<std::string>>();
    EXPECT_NE(std::find(kept.begin(), kept.end(), "C14"), kept.end());
    EXPECT_EQ(std::find(kept.begin(), kept.end(), "C15"), kept.end());
    EXPECT_EQ(nlohmann::json::parse(r.out)["down"]["kept"], nlohmann::json::array());
    // One line on stderr names the unreadable input and the kept figures.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_EQ(r.err.rfind("chokecalc: up.C4 cannot be read; up.C14", 0), 0u) << r.err;
    // Every figure computed: not a word.
    EXPECT_EQ(RunWith({"up.C4=10"}).err, "");
}

// Each edit is typed as the window's cell takes it: a point is the decimal
// comma, and a text the cell cannot be typed to hold is refused.
TEST(ChokecalcTest, EditsPassTheCellsInputFilter) {
    const Result point = RunWith({"--format=json", "up.C8=0.5"});
    ASSERT_EQ(point.status, 0) << point.err;
    EXPECT_EQ(nlohmann::json::parse(point.out)["up"]["cells"]["C8"], "0,5");
    EXPECT_EQ(point.err, "");
    // Texts that typing can produce stay accepted, usable or not.
    for (const char* typed : {"up.C8=", "up.C8=1,2,3", "up.C8=,"}) {
        EXPECT_EQ(RunWith({typed}).status, 0) << typed;
    }
    for (const char* refused : {"up.C8=abc", "up.C8=-1", "up.C8=1e3", "up.C8= 1"}) {
        const Result r = RunWith({refused});
        EXPECT_EQ(r.status, 2) << refused;
        EXPECT_NE(r.err.find(refused), std::string::npos) << r.err;
    }
    const Result tooLong = RunWith({"up.C8=" + std::string(worksheet::kMaxInputLength + 1, '1')});
    EXPECT_EQ(tooLong.status, 2);
    EXPECT_NE(tooLong.err.find("'up.C8'"), std::string::npos) << tooLong.err;
    EXPECT_EQ(RunWith({"up.C8=" + std::string(worksheet::kMaxInputLength, '1')}).status, 0);
}

TEST(ChokecalcTest, SweepPrintsOneRowPerExactDecimalValue) {
    const Result r = RunWith({"--format", "csv", "--sweep", "up.C11=0,1:0,3:0,1"});
    ASSERT_EQ(r.status, 0) << r.err;
    std::istringstream lines(r.out);
    std::vector<std::string> rows;
    for (std::string line; std::getline(lines, line);) rows.push_back(line);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].rfind("tab;C3;C4;", 0), 0u);
    EXPECT_EQ(rows[1].rfind("up;12;12;12;30;0,600;0,300;1;0,5;0,1;", 0), 0u) << rows[1];
    EXPECT_EQ(rows[2].rfind("up;12;12;12;30;0,600;0,300;1;0,5;0,2;", 0), 0u) << rows[2];
    EXPECT_EQ(rows[3].rfind("up;12;12;12;30;0,600;0,300;1;0,5;0,3;", 0), 0u) << rows[3];
    // The recommended inductance falls as the frequency rises.
    EXPECT_NE(rows[1].find(";234426,221357343;"), std::string::npos) << rows[1];
}

TEST(ChokecalcTest, SweepValuesAreExactInDecimal) {
    const auto values = std::get<std::vector<std::string>>(SweepValues("100", "99", "0,25"));
    EXPECT_EQ(values, (std::vector<std::string>{"100", "99,75", "99,5", "99,25", "99"}));
    const auto tenths = std::get<std::vector<std::string>>(SweepValues("0", "1", "0,1"));
    ASSERT_EQ(tenths.size(), 11u);
    EXPECT_EQ(tenths[3], "0,3");
    EXPECT_EQ(tenths[10], "1");
    // A decimal point reads as the comma, as in the cells; two separators do not.
    const auto points = std::get<std::vector<std::string>>(SweepValues("2.5", "3", "0.25"));
    EXPECT_EQ(points, (std::vector<std::string>{"2,5", "2,75", "3"}));
    EXPECT_TRUE(std::holds_alternative<UsageError>(SweepValues("2.5,1", "3", "1")));
}

// A choke that settles above 200 °C is told from one that runs away, in the
// check and in the build's temperature line, in both languages; the JSON
// gives the steady temperature beside a null temperature.
// With the choke as built figured, the core section gives its losses and
// assumptions, not the first-order ones beside them; without a wire, the
// first-order figures and notes stay. Both languages.
TEST(ChokecalcTest, CoreSectionShowsTheBuildsLosses) {
    struct Row {
        const char* lang;
        const char* firstOrder;   // the DC-resistance copper loss row
        const char* notModelled;  // the first-order notes
        const char* built;        // the built notes
    };
    for (const Row& row : {Row{"en", "Copper loss (DC resistance)", "AC resistance not modelled",
                               "those of the choke as built"},
                           Row{"cz", "(stejnosměrný odpor)", "střídavý odpor není započten",
                               "tlumivky, jak bude navinuta"}}) {
        const std::vector<std::string> core{"--lang", row.lang, "down.material=sendust-60",
                                            "down.part=0077083A7", "down.H15=30"};
        std::vector<std::string> args = core;
        const Result bare = RunWith(args);
        ASSERT_EQ(bare.status, 0) << bare.err;
        EXPECT_NE(bare.out.find(row.firstOrder), std::string::npos) << row.lang;
        EXPECT_NE(bare.out.find(row.notModelled), std::string::npos) << row.lang;
        args.push_back("down.wire=Round 1.00 - Grade 1");
        const Result built = RunWith(args);
        ASSERT_EQ(built.status, 0) << built.err;
        EXPECT_EQ(built.out.find(row.firstOrder), std::string::npos) << row.lang;
        EXPECT_EQ(built.out.find(row.notModelled), std::string::npos) << row.lang;
        EXPECT_NE(built.out.find(row.built), std::string::npos) << row.lang;
    }
}

// Near the 300 kHz edge of N87's two fits the core loss says they disagree,
// by what factor, in both languages and in JSON; at 200 kHz it does not.
TEST(ChokecalcTest, BlendedFitsThatDisagreeAreSaidTo) {
    const std::vector<std::string> ring{"down.part=B64290L0048X087 (N87)",
                                        "down.wire=Round 0.5 - Grade 1", "down.H14=200",
                                        "down.H15=16"};
    for (const auto& [lang, says] : {std::pair{"en", "differ 1,8"}, std::pair{"cz", "liší 1,8"}}) {
        std::vector<std::string> args = ring;
        args.insert(args.end(), {"--lang", lang, "down.C11=300"});
        const Result r = RunWith(args);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_NE(r.out.find(says), std::string::npos) << r.out;
    }
    for (const auto& [frequency, disagree] : {std::pair{"300", true}, std::pair{"200", false}}) {
        std::vector<std::string> args = ring;
        args.insert(args.end(), {"--format", "json", std::string("down.C11=") + frequency});
        const auto losses = nlohmann::json::parse(RunWith(args).out)["down"]["analysis"]["losses"];
        EXPECT_EQ(losses["blendedFitsRatio"].is_number(), disagree) << frequency;
        if (disagree) {
            EXPECT_GT(losses["blendedFitsRatio"].get<double>(), 1.5);
        }
    }
}

// A ferrite beyond every range of its fits: the total is the copper's, a
// lower bound, said so in the text and left out of JSON's total.
TEST(ChokecalcTest, TotalWithoutTheCoreLossIsALowerBound) {
    const std::vector<std::string> edits{"down.material=ferrite-3c95",
                                         "down.C11=600",
                                         "down.od=25",
                                         "down.id=15",
                                         "down.height=10",
                                         "down.wire=Round 0.5 - Grade 1",
                                         "down.H15=20",
                                         "down.H14=200"};
    std::vector<std::string> args = edits;
    const Result text = RunWith(args);
    EXPECT_NE(text.out.find("at least"), std::string::npos) << text.out;
    args.insert(args.end(), {"--format", "json"});
    const auto losses = nlohmann::json::parse(RunWith(args).out)["down"]["analysis"]["losses"];
    EXPECT_TRUE(losses["total"].is_null());
    EXPECT_TRUE(losses["core"].is_null());
    EXPECT_TRUE(losses["copperAloneLowerBound"].get<bool>());
    EXPECT_GT(losses["copperDc"].get<double>(), 0);
}

// The ambient takes a minus sign down to −60 °C; below, it is named; a cell
// or another core field still refuses the sign.
TEST(ChokecalcTest, AmbientBelowZero) {
    const std::vector<std::string> ring{"down.part=0077083A7", "down.wire=Round 1.00 - Grade 1",
                                        "down.H15=30", "--format", "json"};
    std::vector<std::string> args = ring;
    args.push_back("down.ambient=-40");
    Result r = RunWith(args);
    ASSERT_EQ(r.status, 0) << r.err;
    const auto down = nlohmann::json::parse(r.out)["down"]["analysis"];
    EXPECT_NEAR(down["losses"]["temperature"].get<double>() -
                    down["losses"]["temperatureRise"].get<double>(),
                -40, 1E-9);
    args = ring;
    args.push_back("down.ambient=-61");
    r = RunWith(args);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(nlohmann::json::parse(r.out)["down"]["analysis"]["buildProblem"]["input"], "ambient");
    for (const char* refused : {"down.C7=-1", "down.height=-3"}) {
        EXPECT_EQ(RunWith({refused}).status, 2) << refused;
    }
}

TEST(ChokecalcTest, TooHotIsToldFromRunningAway) {
    const std::vector<std::string> ring{"down.material=sendust-60",
                                        "down.part=0077083A7",
                                        "down.wire=Round 1.00 - Grade 1",
                                        "down.H14=60",
                                        "down.H16=98,4",
                                        "down.H15=30"};
    struct Row {
        const char* current;
        const char* lang;
        std::vector<const char*> says;
    };
    for (const Row& row : {Row{"20", "en", {"settles only at 20", "steady at 20"}},
                           Row{"20", "cz", {"se ustálí až při 20", "ustálí se při 20"}},
                           Row{"30", "en", {"no steady state up to 400 °C"}},
                           Row{"30", "cz", {"nemají ustálený stav do 400 °C"}}}) {
        std::vector<std::string> args = ring;
        args.push_back(std::string("down.C7=") + row.current);
        args.insert(args.begin(), {"--lang", row.lang});
        const Result r = RunWith(args);
        ASSERT_EQ(r.status, 0) << r.err;
        for (const char* said : row.says) {
            EXPECT_NE(r.out.find(said), std::string::npos) << row.current << " A: " << said;
        }
    }
    std::vector<std::string> args = ring;
    args.insert(args.end(), {"down.C7=20", "--format", "json"});
    const Result r = RunWith(args);
    const auto losses = nlohmann::json::parse(r.out)["down"]["analysis"]["losses"];
    EXPECT_TRUE(losses["temperature"].is_null());
    EXPECT_GT(losses["steadyAboveLimit"].get<double>(), 200);
}

// The part picker lists the parts whose material the table holds first, each
// group by size as numbers (a 9,65 mm ring before a 102 mm one, which a text
// order puts first).
TEST(CataloguePickingTest, KnownMaterialsFirstThenBySize) {
    const magnetics::MaterialSource source;
    auto rows = texts::CatalogueRows(texts::CatalogueList::Parts, source.Cores(), source.Wires(),
                                     &source.Library());
    texts::SortForPicking(rows);
    ASSERT_FALSE(rows.empty());
    const auto firstUnknown = std::find_if(
        rows.begin(), rows.end(), [](const texts::CatalogueRow& r) { return !r.materialKnown; });
    ASSERT_NE(firstUnknown, rows.end());  // the shipped catalogue holds 3C90 rings
    ASSERT_NE(firstUnknown, rows.begin());
    EXPECT_TRUE(std::none_of(firstUnknown, rows.end(),
                             [](const texts::CatalogueRow& r) { return r.materialKnown; }));
    for (auto group :
         {std::pair{rows.begin(), firstUnknown}, std::pair{firstUnknown, rows.end()}}) {
        EXPECT_TRUE(std::is_sorted(group.first, group.second,
                                   [](const texts::CatalogueRow& a, const texts::CatalogueRow& b) {
                                       return a.size < b.size;
                                   }));
    }
    // The 3C94 ring is among the unknown, with its size.
    const auto ring = std::find_if(rows.begin(), rows.end(), [](const texts::CatalogueRow& r) {
        return r.id == "T63/38/25-3C94";
    });
    ASSERT_NE(ring, rows.end());
    EXPECT_FALSE(ring->materialKnown);
    EXPECT_DOUBLE_EQ(ring->size[0], 63);
}

TEST(ChokecalcTest, TextReportInCzech) {
    const Result r = RunWith({"--lang", "cz"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("Vzestupný\n  Zadání\n    U  vst"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("L  max                 334,89 µH\n"), std::string::npos);
    EXPECT_NE(r.out.find("  Doporučená velikost tlumivky řady RILMO : >=4\n"), std::string::npos);
}

// A stream whose every write fails, as a full disk does.
class FullStreambuf : public std::streambuf {
  protected:
    int_type overflow(int_type) override { return traits_type::eof(); }
};

class WriteFailureTest : public ::testing::TestWithParam<std::vector<std::string>> {};

TEST_P(WriteFailureTest, ExitOneWithOneLine) {
    const std::vector<std::string>& args = GetParam();
    const std::vector<std::string_view> views(args.begin(), args.end());
    FullStreambuf full;
    std::ostream out(&full);
    std::ostringstream err;
    EXPECT_EQ(chokecalc::Run(views, out, err), 1);
    const std::string message = err.str();
    EXPECT_EQ(message.rfind("chokecalc: cannot write the output", 0), 0u) << message;
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, WriteFailureTest,
    ::testing::Values(std::vector<std::string>{}, std::vector<std::string>{"--format", "json"},
                      std::vector<std::string>{"--format=csv", "--sweep", "up.C11=50:300:25"},
                      std::vector<std::string>{"--help"}, std::vector<std::string>{"--version"}));

TEST(ChokecalcTest, MessagesAreValidUtf8) {
    // An edit can no longer bring invalid bytes in, but a file name can.
    const Result r = RunWith({"--design", "/nonexistent/\xff\xed\xa0\x80.choke"});
    ASSERT_EQ(r.status, 2);
    EXPECT_EQ(ValidUtf8(r.err), r.err);
    EXPECT_NE(r.err.find("/nonexistent/\xef\xbf\xbd"), std::string::npos) << r.err;
    const Result edit = RunWith({"up.C3=\xff"});
    EXPECT_EQ(edit.status, 2);
    EXPECT_EQ(ValidUtf8(edit.err), edit.err);
}

// Design files from the command line, in a folder of the test's own.
class DesignFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/chokecalc-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::string Path(const char* name) const { return dir_ + "/" + name; }
    void WriteText(const char* name, const std::string& text) const {
        std::ofstream(Path(name), std::ios::binary) << text;
    }
    std::string WithUpTexts(
        const std::vector<std::pair<worksheet::Cell, std::string>>& texts) const;

    std::string dir_;
};

// A design whose up tab holds the given texts, saved in the test's folder.
std::string DesignFileTest::WithUpTexts(
    const std::vector<std::pair<worksheet::Cell, std::string>>& texts) const {
    worksheet::Workbook book = worksheet::NewWorkbook();
    for (const auto& [cell, text] : texts) book[worksheet::Tab::Up][cell] = text;
    const std::string path = Path("texts.choke");
    WriteText("texts.choke", design::Write(design::DesignOf(book), "test"));
    return path;
}

// A file can hold any text; the outputs still show it harmlessly.
TEST_F(DesignFileTest, TextReportShowsControlCharactersEscaped) {
    using worksheet::Cell;
    const Result r =
        RunWith({"--design",
                 WithUpTexts({{Cell::C3, "1\n  Recommended RILMO choke series size : 1\x1b[2J"}})});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("1\\n  Recommended RILMO choke series size : 1\\x1b[2J V\n"),
              std::string::npos)
        << r.out;
    EXPECT_EQ(r.out.find('\x1b'), std::string::npos);
}

TEST_F(DesignFileTest, CsvTextThatASpreadsheetWouldRunIsGuarded) {
    using worksheet::Cell;
    const std::string file = WithUpTexts({{Cell::C3, "=1+1"},
                                          {Cell::C4, "-11,00"},
                                          {Cell::C5, "@SUM(A1)"},
                                          {Cell::C6, "+1"},
                                          {Cell::C7, "-,5"},
                                          {Cell::C8, "-"},
                                          {Cell::C9, "-cmd"},
                                          {Cell::C10, "-1+1"},
                                          {Cell::C11, "\t=1"},
                                          {Cell::H14, "12"}});
    const Result r = RunWith({"--format", "csv", "--design", file});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("\nup;'=1+1;-11,00;'@SUM(A1);'+1;-,5;'-;'-cmd;'-1+1;'\t=1;12;"),
              std::string::npos)
        << r.out;
}

// Figures the inputs cannot give keep earlier values, marked with * in the
// text report (with the legend once) and in the CSV's label columns.
TEST_F(DesignFileTest, KeptFiguresAreMarked) {
    using worksheet::Cell;
    const std::string file = WithUpTexts({{Cell::C8, ""}});
    const Result text = RunWith({"--lang", "en", "--design", file});
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_NE(text.out.find("L  max                334,89* µH"), std::string::npos) << text.out;
    const auto legend = text.out.find("* cannot be computed from the inputs; an earlier value\n");
    ASSERT_NE(legend, std::string::npos) << text.out;
    // Once, for the tab that keeps figures.
    EXPECT_EQ(text.out.find("* cannot be computed", legend + 1), std::string::npos);

    const Result csv = RunWith({"--lang", "en", "--format", "csv", "--design", file});
    ASSERT_EQ(csv.status, 0) << csv.err;
    EXPECT_NE(csv.out.find(";334,89*;"), std::string::npos) << csv.out;
    // The figure itself stays a number a spreadsheet reads.
    EXPECT_EQ(csv.out.find("*;", csv.out.find("\ndown;")), std::string::npos);
}

TEST_F(DesignFileTest, SavedDesignOpensToTheSameResults) {
    const std::vector<std::string> edits{"up.C4=8", "up.C11=1,2,3", "down.C7=", "down.H15=40"};
    std::vector<std::string> save{"--format", "json", "--save", Path("a.choke")};
    save.insert(save.end(), edits.begin(), edits.end());
    const Result saved = RunWith(save);
    ASSERT_EQ(saved.status, 0) << saved.err;
    const Result opened = RunWith({"--format", "json", "--design", Path("a.choke")});
    ASSERT_EQ(opened.status, 0) << opened.err;
    EXPECT_EQ(opened.out, saved.out);
    // The edits still apply after the design.
    const Result edited = RunWith({"--format=json", "--design=" + Path("a.choke"), "up.C4=9"});
    EXPECT_EQ(nlohmann::json::parse(edited.out)["up"]["cells"]["C4"], "9");
    EXPECT_EQ(nlohmann::json::parse(edited.out)["down"]["cells"]["H15"], "40");
}

TEST_F(DesignFileTest, BadFilesExitTwoWithOneLineNamingTheFile) {
    WriteText("text.choke", "choke");
    WriteText("newer.choke", "{\"format\": 5}");
    WriteText("big.choke", std::string(design::kMaxFileSize + 1, ' '));
    std::filesystem::create_directory(Path("folder.choke"));
    const struct {
        const char* file;
        const char* problem;
    } cases[] = {
        {"text.choke", "is not a design file."},
        {"newer.choke",
         "was written by a newer version of the program (format 5 is newer than 4)."},
        {"big.choke", "is larger than 1 MiB."},
        {"folder.choke", "is not a regular file."},
        {"missing.choke", "cannot be read: no such file or folder"},
    };
    for (const auto& c : cases) {
        const Result r = RunWith({"--design", Path(c.file)});
        EXPECT_EQ(r.status, 2) << c.file;
        EXPECT_EQ(r.out, "") << c.file;
        EXPECT_EQ(r.err, "chokecalc: The file \"" + Path(c.file) + "\" " + c.problem + "\n");
    }
}

TEST_F(DesignFileTest, FailedSaveExitsOneAndKeepsTheOldFile) {
    WriteText("kept.choke", "old");
    const Result r = RunWith({"--save", Path("no-such-folder/x.choke")});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("cannot be saved"), std::string::npos) << r.err;
}

TEST_F(DesignFileTest, SavingOntoAFolderNamesTheProblem) {
    const Result r = RunWith({"--save", dir_ + "/"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "chokecalc: The file \"" + dir_ + "/\" cannot be saved: it is a folder\n");
}

TEST(ChokecalcTest, HelpAndVersion) {
    const Result help = RunWith({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("Usage: chokecalc"), std::string::npos);
    const Result version = RunWith({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "chokecalc " + std::string(kProjectVersion) + "\n");
    // Three numbers without leading zeros, as the About dialog shows them.
    EXPECT_TRUE(
        std::regex_match(version.out, std::regex(R"(chokecalc (0|[1-9]\d*)(\.(0|[1-9]\d*)){2}\n)")))
        << version.out;
}

}  // namespace
}  // namespace chokecalc

namespace chokecalc {
namespace {

// Each output holds every row of a tab, as the window shows it, and no row the
// tab does not show.
class RowsPerTabTest : public ::testing::TestWithParam<texts::Language> {};

std::string Escaped(std::string_view text) {
    return std::regex_replace(std::string(text), std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)");
}

TEST_P(RowsPerTabTest, EveryOutputHoldsTheRowsOfItsTab) {
    const texts::Language lang = GetParam();
    const std::string code(texts::InfoOf(lang).code);
    worksheet::Workbook book = worksheet::NewWorkbook();
    worksheet::Recalculate(book);
    const Result text = RunWith({"--lang", code});
    const Result json = RunWith({"--lang", code, "--format", "json"});
    const Result csv = RunWith({"--lang", code, "--format", "csv"});
    ASSERT_EQ(text.status + json.status + csv.status, 0);
    const auto document = nlohmann::json::parse(json.out);
    std::istringstream csvLines(csv.out);
    std::vector<std::vector<std::string>> csvRows;
    for (std::string line; std::getline(csvLines, line);) {
        std::vector<std::string> fields;
        std::istringstream split(line);
        for (std::string field; std::getline(split, field, ';');) fields.push_back(field);
        csvRows.push_back(fields);
    }
    ASSERT_EQ(csvRows.size(), 1 + worksheet::kTabCount);
    // The text report: one part per tab, the Up tab's first.
    const std::size_t down = text.out.find("\n\n");
    ASSERT_NE(down, std::string::npos);
    for (worksheet::Tab tab : worksheet::kTabs) {
        const std::string tabName(worksheet::TabName(tab));
        const std::string report =
            tab == worksheet::Tab::Up ? text.out.substr(0, down) : text.out.substr(down);
        const auto& cells = document[tabName]["cells"];
        const auto& labels = document[tabName]["labels"];
        const std::vector<std::string>& csvRow = csvRows[1 + worksheet::Index(tab)];
        for (const texts::Row& row : texts::kRows) {
            const std::string name(worksheet::CellName(row.cell));
            const bool input = worksheet::IsInput(row.cell);
            const std::string shown = input ? book[tab][row.cell] : book[tab].Label(row.cell);
            const std::regex line(
                "(^|\n)    " + Escaped(texts::Text(row.symbol, lang)) + " *" +
                Escaped(texts::Text(row.subscript, lang)) + " +" + Escaped(shown) +
                (row.unit == texts::TextId::None
                     ? std::string()
                     : std::string(" ").append(Escaped(texts::Text(row.unit, lang)))) +
                "(\n|$)");
            const std::size_t column = 1 + worksheet::Index(row.cell);
            SCOPED_TRACE(tabName + "." + name);
            if (texts::ShownOn(row.cell, tab)) {
                EXPECT_TRUE(std::regex_search(report, line)) << report;
                EXPECT_EQ(cells[name], book[tab][row.cell]);
                if (!input) {
                    EXPECT_EQ(labels[name], shown);
                }
                EXPECT_EQ(csvRow.at(column), book[tab][row.cell]);
            } else {
                EXPECT_FALSE(std::regex_search(report, line)) << report;
                EXPECT_FALSE(cells.contains(name));
                EXPECT_FALSE(labels.contains(name));
                EXPECT_EQ(csvRow.at(column), "");
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, RowsPerTabTest, ::testing::ValuesIn(texts::kLanguages),
                         [](const auto& info) {
                             return std::string(texts::InfoOf(info.param).code);
                         });

// The man pages are written by hand; they name every language code.
TEST(ManPagesTest, NameEveryLanguageCode) {
    for (const char* page : {"chokecalc.1", "chokedesigner.1"}) {
        std::ifstream file(std::string(CHOKE_SOURCE_DIR) + "/resources/" + page);
        const std::string text(std::istreambuf_iterator<char>(file), {});
        ASSERT_FALSE(text.empty()) << page;
        for (const texts::LanguageInfo& info : texts::kLanguageTable) {
            // As a word in bold or italics: \fBcz\fR, \fIcz\fR.
            const std::string code(info.code);
            EXPECT_TRUE(text.find("\\fB" + code + "\\fR") != std::string::npos ||
                        text.find("\\fI" + code + "\\fR") != std::string::npos)
                << page << " does not name " << code;
        }
    }
}

}  // namespace
}  // namespace chokecalc

namespace texts {
namespace {

struct SignificantCase {
    const char* name;
    double value;
    Rounding rounding;
    const char* text;
};
void PrintTo(const SignificantCase& c, std::ostream* os) { *os << c.name; }

class SignificantTest : public ::testing::TestWithParam<SignificantCase> {};

TEST_P(SignificantTest, ThreeDigitsRoundedAsAsked) {
    EXPECT_EQ(Significant(GetParam().value, GetParam().rounding), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Figures, SignificantTest,
    ::testing::Values(SignificantCase{"Whole", 120, Rounding::Nearest, "120"},
                      SignificantCase{"Fraction", 0.5, Rounding::Nearest, "0,500"},
                      SignificantCase{"SmallRoundedUp", 0.08213, Rounding::Up, "0,0822"},
                      SignificantCase{"SmallRoundedDown", 0.2679, Rounding::Down, "0,267"},
                      // Single-precision noise is no reason to round up.
                      SignificantCase{"NoiseNotRoundedUp", 21.4000003, Rounding::Up, "21,4"},
                      SignificantCase{"LargeRoundedUp", 1583333.33, Rounding::Up, "1590000"},
                      // A carry adds a digit before the comma, not after it.
                      SignificantCase{"CarryToTen", 9.996, Rounding::Nearest, "10,0"},
                      SignificantCase{"CarryToThousand", 999.6, Rounding::Nearest, "1000"},
                      SignificantCase{"Negative", -2.345, Rounding::Nearest, "-2,35"},
                      SignificantCase{"Zero", 0, Rounding::Up, "0"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace texts

namespace chokecalc {
namespace {

// The needed inductance below the table and in the check is rounded up in its
// last digit, also where it is large.
TEST(ChokecalcTest, NeededInductanceLineRoundsUp) {
    const Result r = RunWith({"up.C4=8", "up.C5=20", "up.C6=24", "up.C7=1", "up.C8=0,0013",
                              "up.C9=0,3", "up.C10=0,7", "up.C11=3"});
    ASSERT_EQ(r.status, 0) << r.err;
    // 1583333,3283 µH, far above 9999 µH: in henries with three digits, rounded up
    // (to the nearest it would read 1,58 H, which does not suffice).
    EXPECT_NE(r.out.find("needs at least 1,59 H"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("1,59 H keeps the ripple within 1,30 mA"), std::string::npos) << r.out;
}

}  // namespace
}  // namespace chokecalc
