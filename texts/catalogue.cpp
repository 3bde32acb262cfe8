#include "texts/catalogue.h"

#include <array>

namespace texts {
namespace {

using enum TextId;

struct TextRow {
    TextId id;
    std::array<std::string_view, kLanguageCount> text;  // Czech, English
};

// clang-format off
constexpr auto kTexts = std::to_array<TextRow>({
    {None, {"", ""}},
    {Title, {"Návrh tlumivky Up / Down akumulačního měniče", "Up / Down converter choke design"}},
    {AboutMenu, {"O programu...", "About..."}},
    {VersionPrefix, {"Verze ", "Version "}},
    {AboutDescription, {
        "Program po zadání požadovaných vstupních a výstupních parametrů měniče vypočítá potřebnou "
        "střídu impulsů pro budící spínací tranzistor a parametry nutné pro základní návrh "
        "tlumivky - tedy její indukčnost, proud a rovněž magnetickou energii, kterou musí být "
        "schopna akumulovat.",
        "By entering the required input and output parameters the program calculates the "
        "converter's required duty cycle pulse excitation and switching transistor parameters "
        "necessary for the basic choke design- thus it's inductance, current, and also the "
        "magnetic energy, which must be able to accumulate."}},
    {AboutDisclaimer, {"", ""}},
    {LanguageMenu, {"Jazyk", "Language"}},
    // The menu and the language dialog name each language in its own words.
    {OwnName, {"Česky", "English"}},
    {TabUp, {"Vzestupný", "Up"}},
    {TabDown, {"Sestupný", "Down"}},
    {Exit, {"Konec", "Exit"}},
    {Ok, {"OK", "OK"}},
    {ErrorCaption, {"Chyba", "Error"}},
    {LanguageFileNotSaved, {"Volbu jazyka nelze uložit do souboru \"%1\": %2",
                            "The language choice could not be saved to \"%1\": %2"}},
    {FrameInput, {"Zadání", "Input"}},
    {FrameResults, {"Výsledky", "Results"}},
    {FrameChoke, {"Parametry tlumivky", "Choke parameters"}},
    // The blanks at the end make room for the small text after the P.
    {FrameField, {"Podklady pro výpočet P   ", "Data for calculation of P   "}},
    {FrameCopper, {"Výpočet P    ", "Calculated P    "}},
    {CaptionSubscriptField, {"w", "w"}},
    {CaptionSubscriptCopper, {"cu", "cu"}},
    {SizeLinePrefix, {"Doporučená velikost tlumivky řady RILMO : ",
                      "Recommended RILMO choke series size : "}},
    {SymbolU, {"U", "U"}},
    {SymbolI, {"I", "I"}},
    {SymbolDeltaI, {"ΔI", "ΔI"}},
    {SymbolF, {"f", "f"}},
    {SymbolMu, {"µ", "µ"}},
    {SymbolN, {"N", "N"}},
    {SymbolLength, {"l", "l"}},
    {SymbolR, {"R", "R"}},
    {SymbolDuty, {"δ", "δ"}},
    {SymbolInductance, {"L", "L"}},
    {SymbolW, {"W", "W"}},
    {SymbolH, {"H", "H"}},
    {SymbolB, {"B", "B"}},
    {SymbolDeltaB, {"ΔB", "ΔB"}},
    {SymbolP, {"P", "P"}},
    {SubscriptIn, {"vst", "in"}},
    {SubscriptInMin, {"vstmin", "inmin"}},
    {SubscriptInMax, {"vstmax", "inmax"}},
    {SubscriptOut, {"výst", "out"}},
    {SubscriptOutMax, {"výstmax", "outmax"}},
    {SubscriptDropT, {"ztrátaT", "dropT"}},
    {SubscriptDropD, {"ztrátaD", "dropD"}},
    {SubscriptE, {"e", "e"}},
    {SubscriptDc, {"DC", "DC"}},
    {SubscriptMax, {"max", "max"}},
    {SubscriptMin, {"min", "min"}},
    {SubscriptOutMin, {"výstmin", "outmin"}},
    {SubscriptLMaxInMin, {"Lmax(Uvstmin)", "Lmax(Uinmin)"}},
    {SubscriptLMinInMin, {"Lmin(Uvstmin)", "Lmin(Uinmin)"}},
    {SubscriptLMaxInMax, {"Lmax(Uvstmax)", "Lmax(Uinmax)"}},
    {SubscriptLMinInMax, {"Lmin(Uvstmax)", "Lmin(Uinmax)"}},
    {SubscriptL, {"L", "L"}},
    {SubscriptLEfMax, {"Lefmax", "Lefmax"}},
    {SubscriptCu, {"cu", "cu"}},
    {UnitVolt, {"V", "V"}},
    {UnitAmpere, {"A", "A"}},
    {UnitKiloHertz, {"kHz", "kHz"}},
    {UnitMillimetre, {"mm", "mm"}},
    {UnitOhm, {"Ω", "Ω"}},
    {UnitMicroHenry, {"µH", "µH"}},
    {UnitMicroJoule, {"µJ", "µJ"}},
    {UnitAmperePerMetre, {"A/m", "A/m"}},
    {UnitMilliTesla, {"mT", "mT"}},
    {UnitWatt, {"W", "W"}},
    {ToolTipRatedInput, {"Jmenovité vstupní napětí", "Rated input voltage"}},
    {ToolTipLowLimit, {"- jeho dolní mez", "- it's low limit"}},
    {ToolTipHighLimit, {"- jeho horní mez", "- it's high limit"}},
    {ToolTipOutputVoltage, {"Požadované výstupní napětí", "Required output voltage"}},
    {ToolTipOutputCurrent, {"Požadovaný výstupní proud", "Required output current"}},
    {ToolTipRipple, {"Zvlnění proudu tlumivkou", "Current ripple"}},
    {ToolTipTransistorDrop, {"Odhadovaný úbytek napětí na tranzistoru",
                             "Estimated transistor voltage drop"}},
    {ToolTipDiodeDrop, {"Odhadovaný úbytek napětí na diodě", "Estimated diode voltage drop"}},
    {ToolTipFrequency, {"Pracovní frekvence", "Working frequency"}},
    {ToolTipPermeability, {"Počáteční permeabilita jádra", "Core permeability"}},
    {ToolTipTurns, {"Počet závitů", "Number of turns"}},
    {ToolTipMagneticLength, {"Efektivní délka jádra", "Effective magnetic length of core"}},
    {ToolTipResistance, {"Stejnosměrný odpor vinutí", "DC resistance"}},
    {ToolTipRecommendedInductance, {"Doporučená indukčnost", "Recommended inductance"}},
    {ToolTipEnergy, {"Maximální magnetická energie tlumivky", "Maximum magnetic storage energy"}},
    {ToolTipRmsCurrent, {"Efektivní hodnota proudu tlumivkou", "Choke RMS current"}},
    {ToolTipPeakInduction, {"Maximální hodnota indukce v jádře",
                            "Peak value of magnetic induction"}},
    {ToolTipInductionChange, {"Zdvih indukce", "Induction change"}},
});
// clang-format on

static_assert(kTexts.size() == kTextCount, "one row per text");
constexpr bool TextsInOrder() {
    for (std::size_t i = 0; i < kTexts.size(); ++i) {
        if (static_cast<std::size_t>(kTexts[i].id) != i) return false;
    }
    return true;
}
static_assert(TextsInOrder(), "row i holds text i");

// A text is empty in every language or in none: a column left out shows up.
constexpr bool EveryColumnFilled() {
    for (std::size_t i = 0; i < kTexts.size(); ++i) {
        const bool empty = kTexts[i].text[0].empty();
        for (std::size_t l = 1; l < kLanguageCount; ++l) {
            if (kTexts[i].text[l].empty() != empty) return false;
        }
    }
    return true;
}
static_assert(EveryColumnFilled(), "every text has a column for every language");

struct DesignTextRow {
    DesignTextId id;
    std::string_view text;
};

// clang-format off
constexpr auto kDesignTexts = std::to_array<DesignTextRow>({
    // The About dialog's own Load: its description reads "impulsů budících"
    // where the Czech language text reads "impulsů pro budící".
    {DesignTextId::AboutCaption, "O aplikaci"},
    {DesignTextId::AboutDescription,
     "Program po zadání požadovaných vstupních a výstupních parametrů měniče vypočítá potřebnou "
     "střídu impulsů budících spínací tranzistor a parametry nutné pro základní návrh tlumivky "
     "- tedy její indukčnost, proud a rovněž magnetickou energii, kterou musí být schopna "
     "akumulovat."},
    // The size line before the first recalculation: no class, no blank.
    {DesignTextId::SizeLine, "Doporučená velikost tlumivky řady RILMO :"},
    // Two tool tips the window is created with, which the language texts replace.
    {DesignTextId::ToolTipFrequency, "Pracovní kmitočet"},
    {DesignTextId::ToolTipPermeability, "Permeabilita jádra"},
});
// clang-format on

static_assert(kDesignTexts.size() == static_cast<std::size_t>(DesignTextId::Count));
constexpr bool DesignTextsInOrder() {
    for (std::size_t i = 0; i < kDesignTexts.size(); ++i) {
        if (static_cast<std::size_t>(kDesignTexts[i].id) != i) return false;
    }
    return true;
}
static_assert(DesignTextsInOrder(), "row i holds design text i");

using worksheet::Cell;

// clang-format off
constexpr auto kCellTexts = std::to_array<CellTexts>({
    {Cell::C3, SymbolU, SubscriptIn, UnitVolt, ToolTipRatedInput},
    {Cell::C4, SymbolU, SubscriptInMin, UnitVolt, ToolTipLowLimit},
    {Cell::C5, SymbolU, SubscriptInMax, UnitVolt, ToolTipHighLimit},
    {Cell::C6, SymbolU, SubscriptOut, UnitVolt, ToolTipOutputVoltage},
    {Cell::C7, SymbolI, SubscriptOut, UnitAmpere, ToolTipOutputCurrent},
    {Cell::C8, SymbolDeltaI, SubscriptOutMax, UnitAmpere, ToolTipRipple},
    {Cell::C9, SymbolU, SubscriptDropT, UnitVolt, ToolTipTransistorDrop},
    {Cell::C10, SymbolU, SubscriptDropD, UnitVolt, ToolTipDiodeDrop},
    {Cell::C11, SymbolF, None, UnitKiloHertz, ToolTipFrequency},
    {Cell::H14, SymbolMu, None, None, ToolTipPermeability},
    {Cell::H15, SymbolN, None, None, ToolTipTurns},
    {Cell::H16, SymbolLength, SubscriptE, UnitMillimetre, ToolTipMagneticLength},
    {Cell::H17, SymbolR, SubscriptDc, UnitOhm, ToolTipResistance},
    {Cell::C14, SymbolDuty, SubscriptMax, None, None},
    {Cell::C15, SymbolDuty, SubscriptMin, None, None},
    {Cell::C16, SymbolInductance, SubscriptMax, UnitMicroHenry, ToolTipRecommendedInductance},
    {Cell::C17, SymbolInductance, SubscriptMin, UnitMicroHenry, None},
    {Cell::C18, SymbolDeltaI, SubscriptOutMin, UnitAmpere, None},
    {Cell::C19, SymbolI, SubscriptLMaxInMin, UnitAmpere, None},
    {Cell::C20, SymbolI, SubscriptLMinInMin, UnitAmpere, None},
    {Cell::C21, SymbolI, SubscriptLMaxInMax, UnitAmpere, None},
    {Cell::C22, SymbolI, SubscriptLMinInMax, UnitAmpere, None},
    {Cell::C23, SymbolW, SubscriptL, UnitMicroJoule, ToolTipEnergy},
    {Cell::C24, SymbolI, SubscriptLEfMax, UnitAmpere, ToolTipRmsCurrent},
    {Cell::H22, SymbolH, SubscriptMin, UnitAmperePerMetre, None},
    {Cell::H23, SymbolH, SubscriptMax, UnitAmperePerMetre, None},
    {Cell::H24, SymbolB, SubscriptMin, UnitMilliTesla, None},
    {Cell::H25, SymbolB, SubscriptMax, UnitMilliTesla, ToolTipPeakInduction},
    {Cell::H26, SymbolDeltaB, None, UnitMilliTesla, ToolTipInductionChange},
    {Cell::L22, SymbolP, SubscriptCu, UnitWatt, None},
});
// clang-format on

static_assert(kCellTexts.size() == worksheet::kCellCount, "one row per cell");
constexpr bool CellTextsInOrder() {
    for (std::size_t i = 0; i < kCellTexts.size(); ++i) {
        if (worksheet::Index(kCellTexts[i].cell) != i) return false;
    }
    return true;
}
static_assert(CellTextsInOrder(), "row i describes cell i");

}  // namespace

std::string_view Text(TextId id, Language language) {
    return kTexts[static_cast<std::size_t>(id)].text[Index(language)];
}

const CellTexts& TextsOf(Cell cell) { return kCellTexts[worksheet::Index(cell)]; }

std::string_view DesignText(DesignTextId id) {
    return kDesignTexts[static_cast<std::size_t>(id)].text;
}

}  // namespace texts
