#include "texts/check_texts.h"
#include "texts/core_section_texts.h"
#include "texts/design_texts.h"
#include "texts/figures.h"
#include "texts/results_table.h"
#include "texts/rows.h"
#include "texts/spreadsheet_field.h"
#include "worksheet/workbook.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <set>
#include <string>

namespace texts {
namespace {

struct GuardCase {
    const char* name;
    std::string field;
    bool guarded;
};
void PrintTo(const GuardCase& c, std::ostream* os) { *os << c.name; }

class FormulaGuardTest : public ::testing::TestWithParam<GuardCase> {};

TEST_P(FormulaGuardTest, GuardsWhatASpreadsheetWouldRun) {
    const GuardCase& c = GetParam();
    EXPECT_EQ(FormulaGuarded(c.field), (c.guarded ? "'" : "") + c.field);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, FormulaGuardTest,
    ::testing::Values(
        GuardCase{"Number", "12,5", false}, GuardCase{"NegativeNumber", "-11,00", false},
        GuardCase{"Equals", "=1+1", true}, GuardCase{"At", "@SUM(A1)", true},
        GuardCase{"Dash", "-", true}, GuardCase{"MinusCommand", "-cmd", true},
        GuardCase{"Empty", "", false}, GuardCase{"WordWithSign", "a=1", false},
        // White space before the sign does not hide it.
        GuardCase{"BlankThenEquals", " =1+1", true}, GuardCase{"TabThenEquals", "\t=1+1", true},
        GuardCase{"LineEndsThenPlus", "\r\n+1", true},
        GuardCase{"NoBreakSpaceThenEquals", "\u00A0=1+1", true},
        GuardCase{"IdeographicSpaceThenAt", "\u3000@A1", true},
        GuardCase{"ByteOrderMarkThenEquals", "\uFEFF=1", true},
        // The fullwidth and small signs some spreadsheets read alike.
        GuardCase{"FullwidthEquals", "\uFF1D1+1", true},
        GuardCase{"FullwidthPlus", "\uFF0B1", true}, GuardCase{"SmallEquals", "\uFE661", true},
        GuardCase{"MinusSign", "\u22121", true}, GuardCase{"OnlySpaces", "  ", false}),
    [](const auto& info) { return std::string(info.param.name); });

// Nowhere does a figure read "-0": a small negative value rounded to nothing
// is nothing.
TEST(NumberTextTest, NoNegativeZero) {
    for (const double value : {-0.0, -1E-300, -1E-20, -0.0004, -0.004, -0.4}) {
        for (const Rounding rounding : {Rounding::Nearest, Rounding::Up, Rounding::Down}) {
            const std::string text = Significant(value, rounding);
            EXPECT_FALSE(text.rfind("-0", 0) == 0 &&
                         text.find_first_not_of("-0,") == std::string::npos)
                << value << " gave " << text;
        }
        for (const auto pattern : {worksheet::Pattern::Whole, worksheet::Pattern::TwoDecimals,
                                   worksheet::Pattern::ThreeDecimals}) {
            const std::string text = Figure(value, pattern);
            EXPECT_FALSE(!text.empty() && text[0] == '-' &&
                         text.find_first_not_of("0,", 1) == std::string::npos)
                << value << " gave " << text;
        }
    }
    EXPECT_EQ(Figure(-0.4, worksheet::Pattern::Whole), "0");
    EXPECT_EQ(Figure(-0.6, worksheet::Pattern::Whole), "-1");
}

// The system's reasons in the user's language where we have words for them.
TEST(SystemReasonTest, InTheLanguageOfTheWindow) {
    EXPECT_EQ(SystemReasonText(ENOSPC, "No space left on device", Language::English),
              "no space left on the disk");
    EXPECT_EQ(SystemReasonText(ENOSPC, "No space left on device", Language::Czech),
              "na disku není místo");
    EXPECT_EQ(SystemReasonText(EFBIG, "File too large", Language::Czech),
              "soubor by byl větší, než systém dovolí (limit velikosti souborů)");
    // One without words of ours stays as the system gave it.
    EXPECT_EQ(SystemReasonText(EXDEV, "Invalid cross-device link", Language::Czech),
              "Invalid cross-device link");
    const files::WriteError full{files::WriteProblem::System, "No space left on device", ENOSPC};
    EXPECT_EQ(DesignNotSavedText("a.choke", full, Language::Czech),
              "Soubor \"a.choke\" nelze uložit: na disku není místo");
}

// A figure kept from an earlier value is marked wherever it is copied, and
// the copy explains the mark once.
TEST(KeptFigureTest, MarkedInTheCopiedTableWithItsLegend) {
    worksheet::Workbook book = worksheet::NewWorkbook();
    worksheet::Recalculate(book);
    book[worksheet::Tab::Up][worksheet::Cell::C8] = "";
    worksheet::Recalculate(book);
    const worksheet::Sheet& up = book[worksheet::Tab::Up];
    ASSERT_TRUE(up.Kept(worksheet::Cell::C16));
    EXPECT_EQ(ShownResult(up, worksheet::Cell::C16), up.Label(worksheet::Cell::C16) + "*");
    const std::string table = ResultsTable(up, worksheet::Tab::Up, Language::English);
    EXPECT_NE(table.find("\t" + up.Label(worksheet::Cell::C16) + "*\t"), std::string::npos)
        << table;
    EXPECT_TRUE(table.ends_with("* cannot be computed from the inputs; an earlier value\n"))
        << table;
    EXPECT_NE(KeptFigures(book, Language::English).find(" (Up)"), std::string::npos);
    const std::string clean =
        ResultsTable(book[worksheet::Tab::Down], worksheet::Tab::Down, Language::English);
    EXPECT_EQ(clean.find('*'), std::string::npos);
}

}  // namespace
}  // namespace texts

namespace texts {
namespace {

// The indicator names warnings and errors first; with only a not-checked
// note it says so as information rather than showing nothing.
TEST(IndicatorTest, NotCheckedIsInformationNotSilence) {
    analysis::Result result;
    EXPECT_EQ(IndicatorText(result, Language::English), "");
    result.checks.push_back({analysis::CheckId::Turns, analysis::Severity::Info});
    EXPECT_EQ(IndicatorText(result, Language::English), "");
    result.checks.push_back({analysis::CheckId::NotChecked, analysis::Severity::Info});
    EXPECT_EQ(IndicatorText(result, Language::English), "Not checked");
    EXPECT_EQ(IndicatorText(result, Language::Czech), "Nekontrolováno");
    result.checks.push_back({analysis::CheckId::FluxMargin, analysis::Severity::Warning});
    EXPECT_EQ(IndicatorText(result, Language::English), "Flux margin");
}

}  // namespace
}  // namespace texts

// The figures a text takes (%1 to %9), as a set of their numbers.
std::set<int> Placeholders(std::string_view text) {
    std::set<int> numbers;
    for (std::size_t at = text.find('%'); at != std::string_view::npos && at + 1 < text.size();
         at = text.find('%', at + 1)) {
        if (text[at + 1] >= '1' && text[at + 1] <= '9') numbers.insert(text[at + 1] - '0');
    }
    return numbers;
}

// A translation that leaves out a figure, or names one the others lack, would
// show a wrong or a missing value in that language only.
TEST(CatalogueTest, EveryLanguageTakesTheSameFigures) {
    for (std::size_t i = 0; i < texts::kTextCount; ++i) {
        const auto id = static_cast<texts::TextId>(i);
        const std::set<int> first = Placeholders(texts::Text(id, texts::kLanguages.front()));
        for (texts::Language language : texts::kLanguages) {
            EXPECT_EQ(Placeholders(texts::Text(id, language)), first)
                << "text " << i << ": " << texts::Text(id, language);
        }
    }
}

// Each check's sentence takes exactly the figures its row says, numbered from
// one, and has a short name, in every language.
TEST(CheckTextsTest, SentenceTakesTheFiguresItsRowNames) {
    for (std::size_t i = 0; i < analysis::kCheckCount; ++i) {
        const texts::CheckTexts& row = texts::TextsOf(static_cast<analysis::CheckId>(i));
        std::set<int> expected;
        for (int n = 1; n <= row.figures; ++n) expected.insert(n);
        for (texts::Language language : texts::kLanguages) {
            EXPECT_EQ(Placeholders(texts::Text(row.sentence, language)), expected)
                << analysis::CheckName(row.id);
            EXPECT_FALSE(texts::Text(row.shortName, language).empty())
                << analysis::CheckName(row.id);
        }
    }
}

// A count of each severity in words, in the forms each language gives it.
TEST(SeverityTextTest, CountsTakeTheLanguagesForms) {
    using analysis::Severity;
    using texts::Language;
    const struct {
        Severity severity;
        int count;
        Language language;
        const char* text;
    } rows[] = {
        {Severity::Error, 1, Language::English, "1 error"},
        {Severity::Error, 2, Language::English, "2 errors"},
        {Severity::Warning, 1, Language::English, "1 warning"},
        {Severity::Warning, 5, Language::English, "5 warnings"},
        {Severity::Error, 1, Language::Czech, "1 chyba"},
        {Severity::Error, 3, Language::Czech, "3 chyby"},
        {Severity::Error, 5, Language::Czech, "5 chyb"},
        {Severity::Error, 22, Language::Czech, "22 chyb"},
        {Severity::Info, 4, Language::Czech, "4 poznámky"},
        {Severity::Warning, 2, Language::Czech, "2 varování"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(texts::SeverityCount(row.severity, row.count, row.language), row.text);
    }
    // Each severity has its own glyph, so that print tells them apart.
    EXPECT_NE(texts::SeverityGlyph(Severity::Error), texts::SeverityGlyph(Severity::Warning));
    EXPECT_NE(texts::SeverityGlyph(Severity::Warning), texts::SeverityGlyph(Severity::Info));
}

// Every row of the worksheet and every field beside it has a tool tip in every
// language: what it is, and for the added ones its unit and use.
TEST(ToolTipTest, EveryRowAndCoreFieldHasOne) {
    for (const texts::Row& row : texts::kRows) {
        ASSERT_NE(row.toolTip, texts::TextId::None) << worksheet::CellName(row.cell);
        for (texts::Language language : texts::kLanguages) {
            EXPECT_FALSE(texts::Text(row.toolTip, language).empty())
                << worksheet::CellName(row.cell);
        }
    }
    for (worksheet::CoreField field : worksheet::kCoreFields) {
        for (texts::Language language : texts::kLanguages) {
            EXPECT_FALSE(texts::Text(texts::CoreFieldToolTip(field), language).empty());
        }
    }
}

// A requirement reads the same wherever it appears, rounded to the safe side:
// 309,5201 µH needed is 309,53 µH (not the nearest 309,52), a critical
// current of 0,05405 A is 0,0541 A.
TEST(RequirementTextTest, RoundedUpToOneRule) {
    EXPECT_EQ(texts::InductanceNeededText(309.5201), "309,53");
    EXPECT_EQ(texts::InductanceNeededText(120.0000001), "120,00");
    EXPECT_EQ(texts::CriticalCurrentText(0.05405), "0,0541");
    EXPECT_EQ(texts::CriticalCurrentText(0.3), "0,300");
}

// A figure far from its unit reads with an SI prefix in its base unit; within
// 0,01 to 9999 of the unit, and for units without a prefixed form, as it is.
TEST(WithUnitTest, PrefixesFiguresFarFromTheirUnit) {
    using texts::TextId;
    const struct {
        double value;
        TextId unit;
        const char* text;
    } rows[] = {
        {0.0000024, TextId::UnitWatt, "2,40 µW"},    {0.0000594, TextId::UnitWatt, "59,4 µW"},
        {3270000, TextId::UnitMicroHenry, "3,27 H"}, {0.0052, TextId::UnitMicroHenry, "5,20 nH"},
        {25822, TextId::UnitMilliTesla, "25,8 T"},   {12345, TextId::UnitAmpere, "12,3 kA"},
        {0.5, TextId::UnitAmpere, "0,500 A"},        {328.0087, TextId::UnitMicroHenry, "328 µH"},
        {0.001, TextId::UnitPercent, "0,00100 %"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(texts::WithUnit(row.value, row.unit, texts::Language::English), row.text);
    }
}

// A figure written as its place requires keeps that text within range; far
// from its unit it takes the prefix, rounded the same way.
TEST(WithUnitTest, AmountKeepsItsTextWithinRangeAndItsRoundingBeyond) {
    using texts::Rounding;
    using texts::TextId;
    const struct {
        const char* inRange;
        double value;
        TextId unit;
        Rounding rounding;
        const char* text;
    } rows[] = {
        {"69,75", 69.7461, TextId::UnitMicroHenry, Rounding::Up, "69,75 µH"},
        {"", 1583333.3283, TextId::UnitMicroHenry, Rounding::Up, "1,59 H"},
        {"", 1583333.3283, TextId::UnitMicroHenry, Rounding::Nearest, "1,58 H"},
        {"", 0.000541, TextId::UnitAmpere, Rounding::Up, "541 µA"},
        // The field keeps whole A/m, as the worksheet shows H.
        {"10834", 10834, TextId::UnitAmperePerMetre, Rounding::Nearest, "10834 A/m"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(
            texts::Amount(row.inRange, row.value, row.unit, row.rounding, texts::Language::English),
            row.text);
    }
}

// The catalogue's subscripts: "_" and the letters and digits after it.
TEST(SubscriptRunsTest, SplitsTheCataloguesSubscripts) {
    using Runs = std::vector<std::pair<std::string, bool>>;
    const auto runs = [](std::string_view text, std::vector<std::string> verbatim = {}) {
        Runs out;
        for (const texts::TextRun& run : texts::SubscriptRuns(text, verbatim))
            out.emplace_back(std::string(run.text), run.subscript);
        return out;
    };
    EXPECT_EQ(runs("Core cross-section A_e (mm²)"),
              (Runs{{"Core cross-section A", false}, {"e", true}, {" (mm²)", false}}));
    EXPECT_EQ(runs("B_sat"), (Runs{{"B", false}, {"sat", true}}));
    EXPECT_EQ(runs("R_DC · I_ef²"),
              (Runs{{"R", false}, {"DC", true}, {" · I", false}, {"ef", true}, {"²", false}}));
    // An underscore with no letter after it is no subscript.
    EXPECT_EQ(runs("a_ b_"), (Runs{{"a_ b_", false}}));
    EXPECT_EQ(runs(""), Runs{});
    // A quoted name from the user's file keeps its "_", wherever it stands; the
    // catalogue's own subscripts around it still count.
    EXPECT_EQ(runs("mix_26 on A_e, mix_26", {"mix_26"}),
              (Runs{{"mix_26 on A", false}, {"e", true}, {", mix_26", false}}));
    EXPECT_EQ(runs("B_sat", {"", "x_y"}), (Runs{{"B", false}, {"sat", true}}));
}
