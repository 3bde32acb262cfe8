#include "texts/catalogue.h"

#include <algorithm>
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
    // The acknowledgement sentence is the one the data's licence (BSD 4-Clause,
    // third clause) asks for, word for word, in either language.
    {AboutMaterialData, {"Data materiálů: OpenMagnetics MAS, licence BSD 4-Clause. This product includes software developed by OpenMagnetics.",
                         "Material data: OpenMagnetics MAS, BSD 4-Clause licence. This product includes software developed by OpenMagnetics."}},
    {LanguageMenu, {"Jazyk", "Language"}},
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
    {UnitHenry, {"H", "H"}},
    {UnitTesla, {"T", "T"}},
    {PrefixPico, {"p", "p"}},
    {PrefixNano, {"n", "n"}},
    {PrefixMicro, {"µ", "µ"}},
    {PrefixMilli, {"m", "m"}},
    {PrefixKilo, {"k", "k"}},
    {PrefixMega, {"M", "M"}},
    {PrefixGiga, {"G", "G"}},
    {UnitSquareMillimetre, {"mm²", "mm²"}},
    {UnitPercent, {"%", "%"}},
    {UnitOersted, {"Oe", "Oe"}},
    {UnitMilliWattPerCubicCentimetre, {"mW/cm³", "mW/cm³"}},
    {UnitKelvin, {"K", "K"}},
    {ToolTipRatedInput, {"Jmenovité vstupní napětí", "Rated input voltage"}},
    {ToolTipLowLimit, {"- jeho dolní mez", "- its low limit"}},
    {ToolTipHighLimit, {"- jeho horní mez", "- its high limit"}},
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
    {ToolTipDutyMax, {
        "Největší střída (doba sepnutí / perioda) při dolní mezi vstupního napětí",
        "Largest duty cycle (on-time / period), at the input's low limit"}},
    {ToolTipDutyMin, {
        "Nejmenší střída (doba sepnutí / perioda) při horní mezi vstupního napětí",
        "Smallest duty cycle (on-time / period), at the input's high limit"}},
    {ToolTipInductanceMin, {
        "Indukčnost (µH), se kterou je zvlnění při dolní mezi vstupního napětí právě ΔI výstmax",
        "Inductance (µH) that gives the ripple ΔI outmax at the input's low limit"}},
    {ToolTipRippleMin, {
        "Zvlnění proudu (A) s L max při dolní mezi vstupního napětí",
        "Current ripple (A) with L max at the input's low limit"}},
    {ToolTipPeakAtLow, {
        "Vrcholový proud tlumivkou (A) při dolní mezi vstupního napětí",
        "Peak choke current (A) at the input's low limit"}},
    {ToolTipValleyAtLow, {
        "Nejmenší proud tlumivkou v periodě (A) při dolní mezi vstupního napětí; pod nulou "
        "proud ve skutečnosti klesne na 0 A a zůstane tam",
        "Lowest choke current in the period (A) at the input's low limit; below zero the "
        "current in fact falls to 0 A and stays there"}},
    {ToolTipPeakAtHigh, {
        "Vrcholový proud tlumivkou (A) při horní mezi vstupního napětí",
        "Peak choke current (A) at the input's high limit"}},
    {ToolTipValleyAtHigh, {
        "Nejmenší proud tlumivkou v periodě (A) při horní mezi vstupního napětí; pod nulou "
        "proud ve skutečnosti klesne na 0 A a zůstane tam",
        "Lowest choke current in the period (A) at the input's high limit; below zero the "
        "current in fact falls to 0 A and stays there"}},
    {ToolTipFieldMin, {
        "Intenzita magnetického pole (A/m) při nejmenším proudu: N · I / l_e",
        "Magnetic field (A/m) at the smallest current: N · I / l_e"}},
    {ToolTipFieldMax, {
        "Intenzita magnetického pole (A/m) při největším proudu: N · I / l_e",
        "Magnetic field (A/m) at the largest current: N · I / l_e"}},
    {ToolTipFluxMin, {
        "Indukce v jádře (mT) při nejmenším proudu: µ0 · µ · H min",
        "Flux density in the core (mT) at the smallest current: µ0 · µ · H min"}},
    {ToolTipCopperLoss, {
        "Ztráty ve vinutí (W): R_DC · I_ef² při pokojové teplotě",
        "Copper loss in the winding (W): R_DC · I_ef² at room temperature"}},
    {ToolTipCoreMaterial, {
        "Materiál jádra: jeho pokles permeability, nasycení a ztrátová křivka pro kontroly jádra",
        "The core material: its roll-off, saturation and loss fit, for the core checks"}},
    {ToolTipCoreArea, {
        "Průřez jádra A_e (mm²): s µ, N a l_e dává indukčnost bez zátěže, indukci a ztráty v jádře",
        "Core cross-section A_e (mm²): with µ, N and l_e it gives the inductance at no load, the "
        "flux density and the core loss"}},
    {ToolTipCoreSurface, {
        "Povrch vinutí A_s (cm²): oteplení podle pravidla výrobců ΔT = (P[mW] / A_s[cm²])^0,833",
        "Wound surface A_s (cm²): the temperature rise by the makers' rule ΔT = (P[mW] / "
        "A_s[cm²])^0.833"}},
    {ToolTipCoreRiseLimit, {
        "Povolené oteplení (K) nad okolí; prázdné: 40 K",
        "The temperature rise allowed (K) above the surroundings; empty: 40 K"}},
    {CoreShape, {"Tvar jádra", "Core shape"}},
    {ToolTipCoreShape, {
        "Tvar toroidu z katalogu (např. T 25/15/10): dává l_e, A_e a okno pro vinutí",
        "A ring shape from the catalogue (e.g. T 25/15/10): it gives l_e, A_e and the window for the winding"}},
    {CorePart, {"Katalogový díl", "Catalogue part"}},
    {ToolTipCorePart, {
        "Číslo dílu výrobce: jeho tvar a, je-li v tabulce, i materiál",
        "The maker's part number: its shape and, where the table has it, its material"}},
    {CoreOuterDiameter, {"Vnější průměr OD (mm)", "Outer diameter OD (mm)"}},
    {ToolTipCoreOuterDiameter, {
        "Vnější průměr toroidu, není-li zvolen tvar ani díl",
        "The ring's outer diameter, where no shape or part is chosen"}},
    {CoreInnerDiameter, {"Vnitřní průměr ID (mm)", "Inner diameter ID (mm)"}},
    {ToolTipCoreInnerDiameter, {
        "Vnitřní průměr toroidu: otvor, kterým vede vinutí",
        "The ring's inner diameter: the bore the winding passes through"}},
    {CoreHeight, {"Výška h (mm)", "Height h (mm)"}},
    {ToolTipCoreHeight, {
        "Výška toroidu",
        "The ring's height"}},
    {CoreInductanceFactor, {"A_L (nH/N²)", "A_L (nH/N²)"}},
    {ToolTipCoreInductanceFactor, {
        "Indukčnost na závit² z katalogového listu; prázdné: z geometrie µ0 · µ · A_e / l_e",
        "Inductance per turn² from the datasheet; empty: from the geometry, µ0 · µ · A_e / l_e"}},
    {CoreInductanceTolerance, {"Tolerance A_L (%)", "A_L tolerance (%)"}},
    {ToolTipCoreInductanceTolerance, {
        "Tolerance A_L; prázdné: 8 % slitinové prášky, 10 % železný prášek, 25 % feritový toroid bez mezery, jinak 5 %",
        "The tolerance of A_L; empty: 8 % alloy powders, 10 % iron powder, 25 % an ungapped ferrite ring, else 5 %"}},
    {CoreWire, {"Vodič", "Wire"}},
    {ToolTipCoreWire, {
        "Lakovaný nebo vf lanko z katalogu (např. Round 0.5 - Grade 1): dává R_DC podle počtu závitů",
        "An enamelled or litz wire from the catalogue (e.g. Round 0.5 - Grade 1): it gives R_DC from the turns"}},
    {CoreConductor, {"Průměr mědi d_c (mm)", "Copper diameter d_c (mm)"}},
    {ToolTipCoreConductor, {
        "Průměr měděného vodiče, není-li zvolen vodič z katalogu",
        "The copper diameter, where no catalogue wire is chosen"}},
    {CoreWireOuter, {"Průměr s izolací d_o (mm)", "Diameter over enamel d_o (mm)"}},
    {ToolTipCoreWireOuter, {
        "Průměr vodiče včetně laku: určuje, kolik závitů se vejde do vrstvy",
        "The wire's diameter over the enamel: it sets how many turns a layer holds"}},
    {CoreStrands, {"Paralelní vodiče", "Parallel wires"}},
    {ToolTipCoreStrands, {
        "Počet vodičů vinutých vedle sebe v jednom závitu; prázdné: 1",
        "Wires wound side by side in each turn; empty: 1"}},
    {CoreAmbient, {"Okolní teplota (°C)", "Ambient (°C)"}},
    {ToolTipCoreAmbient, {
        "Teplota okolí tlumivky, −60 až 180 °C; prázdné: 40 °C (uvnitř přístroje)",
        "The temperature around the choke, −60 to 180 °C; empty: 40 °C (inside equipment)"}},
    {CoreFillLimit, {"Mez plnění okna (%)", "Fill limit (%)"}},
    {ToolTipCoreFillLimit, {
        "Povolený podíl mědi v ploše okna; prázdné: 40 % (činitel plnění výrobců)",
        "The copper allowed as a share of the window area; empty: 40 % (the makers' winding factor)"}},
    {CoreInductanceFactorSource, {"Původ A_L", "A_L from"}},
    {ToolTipCoreInductanceFactorSource, {
        "Kdo zadal A_L: prázdné – člověk (z katalogového listu); coated-estimate – návrh (odhad z geometrie toroidu s povlakem)",
        "Who typed A_L: empty, a person (from the datasheet); coated-estimate, a suggestion (an estimate from the coated ring's geometry)"}},
    {CoreInductanceFactorEstimate, {"A_L (nH/N²), odhad", "A_L (nH/N²), estimate"}},
    {ToolTipMoreRatedInput, {
        "V. Napětí, pro které je měnič navržen: rozbor na něm vyznačí pracovní bod; výpočet tabulky ho nepoužívá.",
        "V. The input the converter is designed for: the analysis marks its operating point; the sheet's figures do not use it."}},
    {ToolTipMoreLowLimit, {
        "V. Nejnižší vstupní napětí: určuje δ max, L min a proudy při dolní mezi.",
        "V. The lowest input voltage: it sets δ max, L min and the currents at the low limit."}},
    {ToolTipMoreHighLimit, {
        "V. Nejvyšší vstupní napětí: určuje δ min a doporučenou indukčnost L max.",
        "V. The highest input voltage: it sets δ min and the recommended inductance L max."}},
    {ToolTipMoreOutputVoltage, {
        "V. Regulované výstupní napětí; s úbytky na tranzistoru a diodě určuje střídy.",
        "V. The regulated output; with the transistor and diode drops it sets the duty cycles."}},
    {ToolTipMoreOutputCurrent, {
        "A. Střední výstupní proud; určuje střední proud tlumivkou (u zvyšujícího měniče dělený 1 − δ).",
        "A. The mean output current; it sets the choke's mean current (in a boost divided by 1 − δ)."}},
    {ToolTipMoreRipple, {
        "A, špička–špička. Povolené zvlnění proudu tlumivkou; L max je nejmenší indukčnost, která ho dodrží.",
        "A, peak to peak. The ripple allowed in the choke current; L max is the least inductance that keeps it."}},
    {ToolTipMoreTransistorDrop, {
        "V. Úbytek na sepnutém tranzistoru, odečtený od vstupního napětí.",
        "V. The drop across the closed switch, taken off the input voltage."}},
    {ToolTipMoreDiodeDrop, {
        "V. Úbytek na diodě v propustném směru, přičtený k výstupnímu napětí.",
        "V. The diode's forward drop, added to the output voltage."}},
    {ToolTipMoreFrequency, {
        "kHz. Spínací kmitočet; potřebná indukčnost je mu nepřímo úměrná.",
        "kHz. The switching frequency; the inductance needed is inversely proportional to it."}},
    {ToolTipMorePermeability, {
        "Relativní permeabilita µ materiálu (bez jednotky); s N a l_e dává indukci B = µ0 · µ · H.",
        "The material's relative permeability µ (no unit); with N and l_e it gives the flux density B = µ0 · µ · H."}},
    {ToolTipMoreTurns, {
        "Počet závitů N vinutí; dává intenzitu pole H = N · I / l_e.",
        "The winding's number of turns N; it gives the field H = N · I / l_e."}},
    {ToolTipMoreMagneticLength, {
        "mm. Střední délka siločáry jádra l_e (z katalogu jádra); dělí N · I na intenzitu pole H.",
        "mm. The core's mean magnetic path l_e (from the core's datasheet); N · I over it gives the field H."}},
    {ToolTipMoreResistance, {
        "Ω. Odpor vinutí při pokojové teplotě; s I_ef dává ztráty ve vinutí P_cu = R_DC · I_ef².",
        "Ω. The winding's resistance at room temperature; with I_ef it gives the copper loss P_cu = R_DC · I_ef²."}},
    {ToolTipMoreRecommendedInductance, {
        "µH. Nejmenší indukčnost, se kterou zvlnění při horní mezi vstupního napětí nepřekročí ΔI výstmax.",
        "µH. The least inductance that keeps the ripple within ΔI outmax at the input's high limit."}},
    {ToolTipMoreEnergy, {
        "µJ. Energie L max · I² / 2 s proudem I Lmax(Uvstmax); podle ní je určena velikost tlumivky.",
        "µJ. The energy L max · I² / 2 with the current I Lmax(Uinmax); the choke's size follows from it."}},
    {ToolTipMoreRmsCurrent, {
        "A. Efektivní hodnota trojúhelníkového proudu mezi I Lmin(Uvstmax) a I Lmax(Uvstmax); s R_DC dává ztráty ve vinutí.",
        "A. The RMS value of the triangular current between I Lmin(Uinmax) and I Lmax(Uinmax); with R_DC it gives the copper loss."}},
    {ToolTipMorePeakInduction, {
        "mT. Indukce při největším proudu: µ0 · µ · H max; musí zůstat pod nasycením materiálu.",
        "mT. The flux density at the largest current: µ0 · µ · H max; it must stay below the material's saturation."}},
    {ToolTipMoreInductionChange, {
        "mT. Rozkmit indukce za periodu: B max − B min; určuje ztráty v jádře.",
        "mT. The flux density's swing in a period: B max − B min; it sets the core loss."}},
    {CheckRippleAboveEntered, {
        "Při %1 V dosáhne zvlnění %2, %3krát více než zadaných %4. Zvlnění v celém rozsahu "
        "vstupního napětí udrží %5.",
        "At %1 V the ripple reaches %2, %3 times the %4 entered. %5 keeps the ripple "
        "within %4 over the whole input range."}},
    {CheckDiscontinuous, {
        "Při %2 (méně než %1) klesá proud tlumivkou v každé periodě na nulu od %3 do %4 V; "
        "hodnoty rozboru tam počítají s přerušovaným proudem.",
        "At %2 (below %1) the choke current falls to zero each period from %3 to %4 V; the "
        "analysis figures there follow the discontinuous current."}},
    {CheckNoRegulation, {
        "Měnič nemůže v celém rozsahu vstupního napětí dosáhnout výstupního napětí: střída by "
        "vyšla mimo 0 až 1.",
        "The converter cannot reach the output voltage over the whole input range: the duty "
        "cycle would lie outside 0 to 1."}},
    {CheckFluxSwingTwoPoints, {
        "ΔB porovnává dva pracovní body (dolní a horní mez vstupního napětí); zdvih indukce "
        "během jedné periody je nejvýše %1 mT.",
        "ΔB compares two operating points (the low and the high input limit); the flux swing "
        "within one period is at most %1 mT."}},
    {CheckDiscontinuousAt, {
        "Při %2 (méně než %1) klesá proud tlumivkou v každé periodě na nulu při %3 V; "
        "hodnoty rozboru tam počítají s přerušovaným proudem.",
        "At %2 (below %1) the choke current falls to zero each period at %3 V; the "
        "analysis figures there follow the discontinuous current."}},
    {CheckNoRegulationUp, {
        "Od %1 V výše dosahuje vstupní napětí výstupního: zvyšující měnič nemůže napětí snižovat.",
        "From %1 V on the input reaches the output: a boost cannot step down."}},
    {CheckNoRegulationDown, {
        "Pod %1 V klesá vstupní napětí pod výstupní: snižující měnič pak nemůže regulovat.",
        "Below %1 V the input falls below the output: the buck cannot regulate there."}},
    {CheckRegulatingSpan, {
        "Rozbor platí pro %1 až %2 V, kde měnič reguluje, s indukčností %3, kterou tento "
        "úsek potřebuje (L max z celého rozsahu neplatí).",
        "The analysis covers %1 to %2 V, where the converter regulates, with the %3 that "
        "span needs (L max, from the whole range, does not hold)."}},
    {ShortRippleAboveEntered, {"Zvlnění nad zadané", "Ripple above the entered"}},
    {ShortDiscontinuous, {"Přerušovaný proud", "Discontinuous current"}},
    {ShortNoRegulation, {"Bez regulace", "No regulation"}},
    {ShortFluxSwingTwoPoints, {"Zdvih indukce", "Flux swing"}},
    {IndicatorCounts, {"%1\n%2", "%1\n%2"}},
    {SeverityError, {"Chyba", "Error"}},
    {SeverityWarning, {"Varování", "Warning"}},
    {SeverityInfo, {"Poznámka", "Note"}},
    {CountErrorOne, {"%1 chyba", "%1 error"}},
    {CountErrorFew, {"%1 chyby", "%1 errors"}},
    {CountErrorMany, {"%1 chyb", "%1 errors"}},
    {CountWarningOne, {"%1 varování", "%1 warning"}},
    {CountWarningFew, {"%1 varování", "%1 warnings"}},
    {CountWarningMany, {"%1 varování", "%1 warnings"}},
    {CountInfoOne, {"%1 poznámka", "%1 note"}},
    {CountInfoFew, {"%1 poznámky", "%1 notes"}},
    {CountInfoMany, {"%1 poznámek", "%1 notes"}},
    {SeverityLegend, {"%1 chyba   %2 varování   %3 poznámka", "%1 error   %2 warning   %3 note"}},
    {AnalysisNotes, {
        "Předpoklady: diodový usměrňovač (synchronní měnič s vynucenou PWM zůstává "
        "v nepřerušovaném režimu a platí pro něj nepřerušované hodnoty); úbytky jako v tabulce: "
        "U ztrátaT se odečítá od vstupu, U ztrátaD přičítá k výstupu v obou částech periody.",
        "Assumed: a diode rectifier (a synchronous converter in forced PWM stays continuous, and "
        "the continuous figures apply to it); the worksheet's drops: U dropT taken from the "
        "input, U dropD added to the output in both parts of the period."}},
    {OperatingPoints, {"Pracovní body", "Operating points"}},
    {ColumnPoint, {"bod", "point"}},
    {ColumnInput, {"U vst (V)", "U in (V)"}},
    {ColumnDuty, {"δ", "δ"}},
    {ColumnMode, {"režim", "mode"}},
    {ColumnCurrent, {"I L (A)", "I L (A)"}},
    {ColumnRipple, {"ΔI (A)", "ΔI (A)"}},
    {ColumnPeak, {"I vrchol (A)", "I peak (A)"}},
    {ColumnValley, {"I min (A)", "I valley (A)"}},
    {ColumnFluxPeak, {"B vrchol (mT)", "B peak (mT)"}},
    {ColumnFluxSwing, {"ΔB (mT)", "ΔB (mT)"}},
    {PointLow, {"dolní mez", "low limit"}},
    {PointWorst, {"nejhorší bod", "worst point"}},
    {PointPeak, {"největší vrchol", "largest peak"}},
    {PointHigh, {"horní mez", "high limit"}},
    {ModeContinuous, {"nepřerušovaný", "continuous"}},
    {ModeDiscontinuous, {"přerušovaný", "discontinuous"}},
    {CriticalCurrentLine, {"Kritický proud (pod ním proud tlumivkou v každé periodě klesne na "
                           "nulu): %1",
                           "Critical current (below it the choke current stops each period): "
                           "%1"}},
    {PointsUnderLoadLine, {
        "Pracovní body platí pro tlumivku pod zátěží na jádře %1: proudy, B a ΔB sledují "
        "indukčnost pod zátěží (sníženou stejnosměrným polem, kde materiál permeabilitu ztrácí). Hodnoty listu (ΔI, proudy tlumivky, W, "
        "efektivní proud, H, B a ΔB) počítají s doporučenou L bez tohoto poklesu.",
        "The operating points are those of the choke under load on %1: the currents, B and ΔB "
        "follow the inductance under load (lowered by the DC field where the material rolls "
        "off). The worksheet's figures (ΔI, the choke "
        "currents, W, the RMS current, H, B and ΔB) assume the recommended L without that "
        "roll-off."}},
    {NeededLine, {"Pro ΔI = %1 je třeba nejméně %2 (při %3 V).",
                  "ΔI = %1 needs at least %2 (at %3 V)."}},
    {AnalysisUnavailable, {"Rozbor není k dispozici: %1 nemá použitelnou hodnotu.",
                           "No analysis: %1 holds no usable value."}},
    {AnalysisMenu, {"Rozbor...", "Analysis..."}},
    {AnalysisTitle, {"Rozbor návrhu", "Design analysis"}},
    {WaveformPlot, {"Proud tlumivkou během dvou period", "Choke current over two periods"}},
    {RangePlot, {"V rozsahu vstupního napětí", "Over the input voltage"}},
    {ChecksHeading, {"Kontroly", "Checks"}},
    {NoChecks, {"Žádné upozornění.", "No warnings."}},
    {AxisTime, {"t (µs)", "t (µs)"}},
    {AxisCurrent, {"I (A)", "I (A)"}},
    {AxisFlux, {"B (mT)", "B (mT)"}},
    {AxisFluxUnderLoad, {"B pod zátěží (mT)", "B under load (mT)"}},
    {AxisInput, {"Uvst (V)", "Uin (V)"}},
    {AxisInductance, {"L (µH)", "L (µH)"}},
    {AtLowLimit, {"dolní mez %1 V", "low limit %1 V"}},
    {AtHighLimit, {"horní mez %1 V", "high limit %1 V"}},
    {AtWorstInput, {"nejhorší bod %1 V", "worst point %1 V"}},
    {AtPeakInput, {"největší vrchol %1 V", "largest peak %1 V"}},
    {PeakMark, {"vrchol %1 A", "peak %1 A"}},
    {ValleyMark, {"minimum %1 A", "valley %1 A"}},
    {EnteredRange, {"zadaný rozsah", "entered range"}},
    {NeededInductance, {"L potřebná pro ΔI", "L needed for ΔI"}},
    {PeakWithRecommended, {"I vrchol s doporučenou L", "I peak with the recommended L"}},
    {ValleyWithRecommended, {"I min s doporučenou L", "I valley with the recommended L"}},
    {RecommendedInductance, {"doporučená L (Lmax)", "recommended L (Lmax)"}},
    {SpanInductance, {"L potřebná v úseku s regulací", "L the regulating span needs"}},
    {WorstPoint, {"nejhorší bod %1 µH", "worst point %1 µH"}},
    {LargestPeakPoint, {"největší vrchol %1 A", "largest peak %1 A"}},
    {CannotConvert, {"měnič zde nereguluje", "cannot convert here"}},
    {PlotNoFigures, {"Bez použitelných vstupů a doporučené L není co kreslit.",
                     "Nothing to draw without usable inputs and a recommended L."}},
    {PlotNoRegulation, {"Měnič v zadaném rozsahu nereguluje: není co kreslit.",
                        "The converter does not regulate over the entered range: nothing to draw."}},
    {DesignFileProblem, {"Soubor \"%1\" %2", "The file \"%1\" %2"}},
    {DesignNotJson, {"není soubor návrhu.", "is not a design file."}},
    {DesignNewerFormat, {"zapsala novější verze programu (formát %1 je novější než %2).", "was written by a newer version of the program (format %1 is newer than %2)."}},
    {DesignMissingKey, {"postrádá %1.", "lacks %1."}},
    {DesignExtraKey, {"obsahuje %1, což soubor návrhu neobsahuje.", "holds %1, which a design file does not."}},
    {DesignNotText, {"má u %1 jinou hodnotu než text.", "holds something other than text at %1."}},
    {DesignTooLarge, {"je větší než 1 MiB.", "is larger than 1 MiB."}},
    {DesignUnreadable, {"nelze přečíst: %1", "cannot be read: %1"}},
    {DesignNotAFile, {"není obyčejný soubor.", "is not a regular file."}},
    {DesignFormatNotWhole, {"není soubor návrhu: formát musí být celé číslo.", "is not a design file: the format must be a whole number."}},
    {DesignFormatTooSmall, {"není soubor návrhu: formát %1 neexistuje (první je 1).", "is not a design file: there is no format %1 (the first is 1)."}},
    {DesignDuplicateKey, {"obsahuje %1 dvakrát.", "holds %1 twice."}},
    {DesignTextTooLong, {"má u %1 text delší než %3 znaků, který okno nepojme.", "holds a text longer than %3 characters at %1, more than the window holds."}},
    {DesignNulCharacter, {"má u %1 text se znakem NUL.", "holds a text with a NUL character at %1."}},
    {DesignNotSaved, {"nelze uložit: %1", "cannot be saved: %1"}},
    {WriteFolder, {"je to složka", "it is a folder"}},
    {WriteNotAFile, {"není to obyčejný soubor", "it is not a regular file"}},
    {WriteReadOnly, {"je jen pro čtení", "it is read-only"}},
    {ReasonNoSpace, {"na disku není místo", "no space left on the disk"}},
    {ReasonQuota, {"je vyčerpána kvóta disku", "the disk quota is used up"}},
    {ReasonFileTooLarge, {"soubor by byl větší, než systém dovolí (limit velikosti souborů)", "the file would be larger than the system allows (a file size limit)"}},
    {ReasonPermission, {"chybí oprávnění", "permission denied"}},
    {ReasonReadOnlyDisk, {"disk je jen pro čtení", "the disk is read-only"}},
    {ReasonNoSuchFile, {"soubor nebo složka neexistuje", "no such file or folder"}},
    {ReasonLinkLoop, {"symbolické odkazy tvoří smyčku", "the symbolic links form a loop"}},
    {ReasonNotAFolder, {"část cesty není složka", "a part of the path is not a folder"}},
    {ReasonNameTooLong, {"název je příliš dlouhý", "the name is too long"}},
    {ReasonInputOutput, {"chyba čtení nebo zápisu na zařízení", "the device failed to read or write"}},
    {DesignSavedWithKept, {"Návrh je uložen, ale %1 nelze z jeho zadání spočítat; okno ukazuje dřívější hodnoty.", "The design is saved, but %1 cannot be computed from its inputs; the window shows earlier values."}},
    {ReportKeptNote, {"* nelze spočítat ze zadání; dřívější hodnota", "* cannot be computed from the inputs; an earlier value"}},
    {InvalidNoRegulation, {
        "Neplatná hodnota: měnič nereguluje v celém rozsahu vstupního napětí, vzorce tabulky "
        "předpokládají opak. Hodnota je ponechána, jak ji tabulka spočítala.",
        "Not a valid figure: the converter does not regulate over the whole input range, "
        "which the worksheet's formulas assume. The value is kept as the worksheet computes it."}},
    {InvalidImpossible, {
        "Neplatná hodnota: tato veličina nemůže být záporná (střída jen 0 až 1); zadání leží "
        "mimo předpoklady tabulky. Hodnota je ponechána, jak ji tabulka spočítala.",
        "Not a valid figure: this quantity cannot be negative (a duty cycle lies within 0 to 1); "
        "the inputs lie outside the worksheet's assumptions. The value is kept as the worksheet "
        "computes it."}},
    {InvalidCurrentStops, {
        "Neplatná hodnota: proud tlumivkou klesá v každé periodě na 0 A a dál neklesá "
        "(přerušovaný proud); tabulka prodlužuje jeho pokles pod nulu. Hodnota je ponechána, "
        "jak ji tabulka spočítala.",
        "Not a valid figure: the choke current falls to 0 A each period and stops there "
        "(discontinuous current); the worksheet extends its fall below zero. The value is kept "
        "as the worksheet computes it."}},
    {InvalidShortNoRegulation, {"měnič nereguluje v celém rozsahu", "no regulation over the whole range"}},
    {InvalidShortImpossible, {"záporné hodnoty, které nemohou nastat", "negative values that cannot occur"}},
    {InvalidShortCurrentStops, {"proud klesá na nulu", "the current stops at zero"}},
    {InvalidBanner, {"Šedé hodnoty nejsou platné: %1.", "Grey figures are not valid: %1."}},
    {ReportInvalidNote, {"— neplatná hodnota: %1", "— not a valid figure: %1"}},
    {UnsavedChanges, {"Změny návrhu \"%1\" nejsou uloženy.", "The changes to the design \"%1\" are not saved."}},
    {ChangedOnDisk, {"Soubor \"%1\" se od otevření nebo uložení změnil. Přepsat jej?", "The file \"%1\" has changed since it was opened or saved. Overwrite it?"}},
    {DesignMenu, {"Návrh", "Design"}},
    {DesignOpen, {"Otevřít...", "Open..."}},
    {DesignSave, {"Uložit", "Save"}},
    {DesignSaveAs, {"Uložit jako...", "Save as..."}},
    {CopyResults, {"Kopírovat výsledky", "Copy results"}},
    {ExportReport, {"Exportovat zprávu (PDF)...", "Export report (PDF)..."}},
    {PrintReport, {"Tisk...", "Print..."}},
    {ReportNotPrinted, {"Zprávu nelze vytisknout na tiskárně \"%1\".", "The report could not be printed on the printer \"%1\"."}},
    {ReportFileFilter, {"Dokumenty PDF (*.pdf)", "PDF documents (*.pdf)"}},
    {DesignFileFilter, {"Návrhy tlumivky (*.choke)", "Choke designs (*.choke)"}},
    {RemedyRollOffTurns, {
        "Pod zátěží udrží %2 %1 závitů, i s A_L o %3 % nižší.",
        "%1 turns keep %2 under load, also with A_L %3 % low."}},
    {RemedyRollOffNone, {
        "Žádný počet závitů na tomto jádře neudrží pod zátěží %1: zvolte větší jádro nebo "
        "materiál s menším poklesem.",
        "No turn count on this core keeps %1 under load: choose a larger core or a material "
        "that rolls off less."}},
    {RemedyGappedNone, {
        "Žádný počet závitů na tomto jádře nedá %1 s indukcí pod %2 % nasycení: zvolte jádro "
        "s větším průřezem.",
        "No turn count on this core gives %1 with the flux density below %2 % of saturation: "
        "choose a core of larger cross-section."}},
    {RemedyFloorBest, {
        "V mezi %3 % dá toto jádro pod zátěží nejvýše %1 s A_L na dolní mezi tolerance (N = %2): zvolte větší jádro nebo "
        "materiál s nižší permeabilitou.",
        "Within the %3 % floor this core gives at most %1 at load with A_L at its low end (N = %2): choose a larger "
        "core or a material of lower permeability."}},
    {RemedyFloorNone, {
        "Zvolte větší jádro nebo materiál s nižší permeabilitou.",
        "Choose a larger core or a material of lower permeability."}},
    {RemedyLevel, {
        "Při stejné indukčnosti sníží indukci B jádro s větším průřezem A_e.",
        "A core of larger cross-section A_e lowers B at the same inductance."}},
    {RemedyFluxTurns, {
        "Indukčnost, kterou rozsah potřebuje, i s A_L o %4 % nižší a indukci pod %3 mT i s A_L "
        "o %4 % vyšší dá %1 závitů s permeabilitou %2 (větší vzduchová mezera).",
        "%1 turns with the permeability at %2 (a larger gap) give the inductance the range needs "
        "also with A_L %4 % low, and stay below %3 mT also with A_L %4 % high."}},
    {RemedyRiseCopper, {
        "Převažují ztráty ve vinutí: oteplení sníží silnější vodič (menší R_DC) nebo větší povrch.",
        "The copper loss dominates: a thicker wire (a lower R_DC) or a larger surface lowers the "
        "rise."}},
    {RemedyRiseCore, {
        "Převažují ztráty v jádře: oteplení sníží menší zdvih indukce (větší jádro) nebo "
        "materiál s menšími ztrátami.",
        "The core loss dominates: a smaller flux swing (a larger core) or a material of lower "
        "loss lowers the rise."}},
    {CheckRollOff, {
        "Pod zátěží zůstává jádru při %1 V jen %2 % permeability: %3 a zvlnění %4 místo "
        "zadaných %5.",
        "Under load the core keeps only %2 % of its permeability at %1 V: %3, and the ripple "
        "reaches %4 instead of the %5 entered."}},
    {CheckSaturation, {
        "Při největším vrcholu proudu %1 (%2) zůstává jádru jen %3 % permeability, méně "
        "než %4 %: jádro se sytí a hodnoty při zátěži tam jen sledují publikovanou křivku.",
        "At the largest peak current, %1 (%2), the core keeps only %3 % of its "
        "permeability, below %4 %: the core saturates, and the figures at load there only follow "
        "the published fit."}},
    {CheckSaturationGapped, {
        "Vrcholová indukce %1 mT dosahuje nasycení materiálu %2 mT (při 100 °C): indukčnost se "
        "tam zhroutí a hodnoty při zátěži, které počítají s µ, už neplatí.",
        "The peak flux density of %1 mT reaches the material's saturation, %2 mT (at 100 °C): "
        "the inductance collapses there, and the figures at load, which keep µ, no longer "
        "hold."}},
    {CheckTemperatureRise, {
        "Ztráty %3 ve vinutí a %4 v jádře na %5 cm² dávají oteplení asi %1 K, víc než "
        "povolených %2 K.",
        "%3 of copper loss and %4 of core loss on %5 cm² mean about %1 K of temperature rise, "
        "above the %2 K allowed."}},
    {CheckTemperatureRiseOver, {
        "Ztráty %3 ve vinutí a %4 v jádře na %5 cm² dávají oteplení nad povolených %2 K i "
        "nad %1 K, kde už pravidlo neplatí.",
        "%3 of copper loss and %4 of core loss on %5 cm² mean a temperature rise above the "
        "%2 K allowed, and above %1 K, where the rule no longer holds."}},
    {CheckTurns, {
        "Pod zátěží má tlumivka %1 místo %2; %4, které rozsah potřebuje, dá i při největším "
        "proudu a s A_L o %5 % nižší N = %3.",
        "Under load the choke has %1 instead of %2; N = %3 keeps %4, what the range needs, at "
        "the largest load current, also with A_L %5 % low."}},
    {CheckTurnsBeyondFloor, {
        "Pod zátěží má tlumivka %1 místo %2 a žádný počet závitů nedá na tomto jádře "
        "%2 tak, aby permeabilita při vrcholu proudu neklesla pod %3 % a indukce zůstala "
        "pod úrovní nasycení: nejvýš %4 s A_L na dolní mezi tolerance při N = %5. Méně závitů %2 nedá; pomůže větší "
        "jádro, materiál s nižší permeabilitou nebo nižší doporučená L.",
        "Under load the choke has %1 instead of %2, and no turn count reaches %2 on "
        "this core with the permeability at the peak current at or above %3 % and the flux "
        "density below the saturation level: at most %4 with A_L at its low end, with N = %5. Fewer turns cannot "
        "reach %2 on this core: choose a larger core, a lower-permeability material or a "
        "lower recommended L."}},
    {CheckTurnsBeyondFluxLimit, {
        "Tlumivka má %1 místo %2 a žádný počet závitů nedá na tomto jádře %2 "
        "s vrcholovou indukcí pod %3 % nasycení: nejvýš %4 s A_L na dolní mezi tolerance při N = %5. Méně závitů %2 "
        "nedá; pomůže větší jádro nebo větší vzduchová mezera (nižší µ).",
        "The choke has %1 instead of %2, and no turn count reaches %2 on this core "
        "with the peak flux density below %3 % of saturation: at most %4 with A_L at its low end, "
        "with N = %5. "
        "Fewer turns cannot reach %2 on this core: choose a larger core or a larger gap (a "
        "lower µ)."}},
    {CheckTurnsNoFloorCount, {
        "Pod zátěží má tlumivka %1 místo %2 a na tomto jádře žádný počet závitů "
        "neudrží jádro při vrcholu proudu v jeho mezích (u prášku permeabilita nejméně %3 % "
        "a indukce pod úrovní nasycení, u feritu rezerva indukce): pomůže větší jádro nebo "
        "materiál s nižší permeabilitou.",
        "Under load the choke has %1 instead of %2, and no turn count keeps this core "
        "within its limits at the peak current (a powder's %3 % floor and saturation level, a "
        "gapped ferrite's flux margin): choose a larger core or a lower-permeability "
        "material."}},
    {CheckTurnsNoArea, {
        "Pod zátěží má tlumivka %1 místo %2; se zadaným průřezem A_e program navrhne "
        "závity, které %2 udrží.",
        "Under load the choke has %1 instead of %2; with the core cross-section A_e "
        "given, the turns that keep %2 are advised."}},
    {CheckSaturationLevel, {
        "Vrcholová indukce %1 mT při největším vrcholu proudu dosahuje úrovně nasycení "
        "materiálu %2 mT: jádro se sytí. Indukce z přírůstkové permeability leží pod běžnou "
        "křivkou B-H, takže tato kontrola není na straně bezpečnosti.",
        "The peak flux density of %1 mT at the largest peak current reaches the material's "
        "saturation level of %2 mT: the core saturates. B from the incremental permeability "
        "runs below the normal B-H curve, so this check is not conservative."}},
    {CheckFluxMargin, {
        "Vrcholová indukce %1 mT je %2 % nasycení %3 mT (při 100 °C); nasycení s teplotou "
        "klesá, rezerva je malá: méně závitů nebo větší vzduchová mezera.",
        "The peak flux density of %1 mT is %2 % of the saturation flux density, %3 mT (at "
        "100 °C); saturation falls as the core gets hotter, so the margin is small: fewer turns "
        "or a larger gap."}},
    {CheckMaterialNearest, {
        "µ = %1, ale materiál %3 má počáteční permeabilitu %2; výpočet používá µ. "
        "Nejbližší dodaný materiál téhož druhu: %4 (µi %5).",
        "µ = %1, but %3 starts at an initial permeability of %2; the figures use µ. The "
        "shipped material of its kind nearest to µ: %4 (µi %5)."}},
    {CheckNotChecked, {"Nekontrolováno: %1.", "Not checked: %1."}},
    {NotJudgedEverything, {"sycení a ztráty (hodnoty jádra nejsou úplné)",
                           "saturation and losses (the core figures are incomplete)"}},
    {NotJudgedLossNoArea, {"ztráty v jádře (není zadán průřez A_e)",
                           "core loss (no core cross-section A_e given)"}},
    {NotJudgedLossNoRange, {"ztráty v jádře (ztrátová křivka nemá rozsah pro %1 kHz)",
                            "core loss (the loss fit has no range for %1 kHz)"}},
    {NotJudgedRiseNoLoss, {"oteplení (bez ztrát v jádře)", "temperature rise (no core loss)"}},
    {NotJudgedRiseNoSurface, {"oteplení (není zadán povrch A_s)",
                              "temperature rise (no wound surface A_s given)"}},
    {NotJudgedRiseNoCopperLoss, {"oteplení (bez ztrát ve vinutí)",
                                 "temperature rise (no copper loss)"}},
    {NoMaterialNotChecked, {"Sycení a ztráty nekontrolovány: není zvolen materiál jádra.",
                            "Saturation and losses not checked: no core material chosen."}},
    {CheckMaterialPermeability, {
        "µ = %1, ale materiál %3 má počáteční permeabilitu %2; výpočet používá µ.",
        "µ = %1, but %3 starts at an initial permeability of %2; the figures use µ."}},
    {CheckRollOffAsWound, {
        "S tlumivkou, jak je navinuta (%3), dosáhne zvlnění při %1 V %4 místo zadaných %5.",
        "With the choke as wound (%3) the ripple reaches %4 at %1 V instead of the %5 "
        "entered."}},
    {CoreLossNoRange, {
        "Ztrátová křivka materiálu nemá rozsah pro f = %1 kHz: ztráty v jádře ani oteplení "
        "nelze určit.",
        "The material's loss fit has no range for f = %1 kHz: no core loss and no temperature "
        "rise."}},
    {CoreLossNoRangeBuilt, {
        "Ztrátová křivka materiálu nemá rozsah pro f = %1 kHz: ztráty v jádře nelze určit; "
        "tlumivka, jak bude navinuta, uvádí ztráty ve vinutí a teplotu jen z nich (nejméně "
        "tolik).",
        "The material's loss fit has no range for f = %1 kHz: no core loss; the choke as built "
        "gives the copper loss and the temperature from it alone (at least that)."}},
    {ShortRollOff, {"Pokles permeability", "Roll-off"}},
    {ShortSaturation, {"Sycení jádra", "Saturation"}},
    {ShortTemperatureRise, {"Oteplení", "Temperature rise"}},
    {ShortTurns, {"Počet závitů", "Turns"}},
    {ShortMaterialPermeability, {"Permeabilita materiálu", "Material permeability"}},
    {ShortFluxMargin, {"Rezerva indukce", "Flux margin"}},
    {ShortNotChecked, {"Nekontrolováno", "Not checked"}},
    {CoreHeading, {"Jádro a ztráty", "Core and losses"}},
    {CoreMaterial, {"Materiál", "Material"}},
    {CoreNoMaterial, {"žádný", "none"}},
    {CoreUnknownMaterial, {"%1 (neznámý)", "%1 (unknown)"}},
    {CoreUserMaterial, {" (uživatelský)", " (user's)"}},
    {CoreArea, {"Průřez jádra A_e (mm²)", "Core cross-section A_e (mm²)"}},
    {CoreSurface, {"Povrch vinutí A_s (cm²)", "Wound surface A_s (cm²)"}},
    {CoreRiseLimit, {"Povolené oteplení (K)", "Temperature rise allowed (K)"}},
    {CoreMaterialLine, {"%1 (%2): µi %3, nasycení %4 mT", "%1 (%2): µi %3, saturation %4 mT"}},
    {CoreSource, {"Zdroj: %1", "Source: %1"}},
    {CoreNote, {"Poznámka: %1", "Note: %1"}},
    {CoreInductanceNoLoad, {"L bez zátěže", "L at no load"}},
    {CoreAreaImplied, {"A_e tlumivky navinuté na doporučenou L", "A_e of a choke wound for the recommended L"}},
    {CoreTurnsNoLoad, {"Závity pro doporučenou L bez zátěže", "Turns for the recommended L at no load"}},
    {CoreTurnsAtLoad, {"Závity pro potřebnou L při zátěži (A_L − tolerance)",
                       "Turns for the needed L at load (A_L − tolerance)"}},
    {CoreTurnsNone, {"žádný v mezích jádra", "none within the core's limits"}},
    {CoreTurnsChoice, {"  N = %1", "  N = %1"}},
    {CoreTurnsChoiceValue, {"%1 při zátěži (jmenovité A_L), zvlnění %2 s A_L o %3 % nižší",
                            "%1 at load (nominal A_L), ripple %2 with A_L %3 % low"}},
    {CoreChoiceChosen, {" — splní ΔI s nejmenšími ztrátami", " — meets ΔI with the least loss"}},
    {CoreChoiceMisses, {" — nesplní ΔI nebo meze jádra", " — misses ΔI or the core's limits"}},
    {CoreBestAtLoad, {"Největší L při zátěži v mezích jádra (A_L − tolerance)",
                      "Largest L at load within the core's limits (A_L − tolerance)"}},
    {CoreShareWithFloor, {"%1 % (mez %2 %)", "%1 % (floor %2 %)"}},
    {CoreSaturationLevel, {"Úroveň nasycení B_sat", "Saturation level B_sat"}},
    {CoreSaturationFlux, {"Nasycení B_sat (100 °C)", "Saturation B_sat (100 °C)"}},
    {CoreFieldPeak, {"Pole při vrcholu proudu", "Field at the peak current"}},
    {CoreLossDensity, {"Hustota ztrát v jádře", "Core loss density"}},
    {CorePermeabilityAtLoad, {"Permeabilita při zátěži (nejnižší)", "Permeability at load (lowest)"}},
    {CoreInductanceAtLoad, {"L při zátěži (nejnižší)", "L at load (lowest)"}},
    {CoreRippleAtLoad, {"Největší zvlnění při zátěži", "Largest ripple at load"}},
    {CorePeakAtLoad, {"Největší vrchol proudu při zátěži", "Largest peak current at load"}},
    {CorePermeabilityAtPeak, {"Permeabilita při vrcholu proudu", "Permeability at the peak current"}},
    {CoreFluxPeak, {"Vrcholová indukce", "Peak flux density"}},
    {CoreFluxSwing, {"Zdvih indukce při zátěži", "Flux swing at load"}},
    {CoreLoss, {"Ztráty v jádře", "Core loss"}},
    {CoreCopperLoss, {"Ztráty ve vinutí (stejnosměrný odpor)", "Copper loss (DC resistance)"}},
    {CoreTemperatureRise, {"Oteplení", "Temperature rise"}},
    {CoreOverRule, {"> %1 K", "> %1 K"}},
    {CoreUnavailable, {"Hodnoty jádra nejsou úplné: %1 nemá použitelnou hodnotu.",
                       "Core figures incomplete: %1 holds no usable value."}},
    {CoreOutOfRange, {"Hodnoty jádra nejsou úplné: %1 je mimo rozsah, ve kterém lze hodnoty spočítat.",
                      "Core figures incomplete: %1 is out of the range in which the figures can be computed."}},
    {CoreNotes, {
        "Předpoklady: diodový usměrňovač a úbytky jako v rozboru; µ0·µ·N²·A_e/l_e, pokles "
        "permeability podle stejnosměrného pole N·I/l_e; ztráty v jádře podle první aproximace "
        "výrobců (hustota ztrát při polovině zdvihu indukce a frekvenci f, ferity při 100 °C); "
        "ztráty ve vinutí ze stejnosměrného odporu za pokojové teploty, střídavý odpor není "
        "započten; oteplení podle pravidla výrobců práškových jader pro toroidy, "
        "ΔT = (P[mW] / A_s[cm²])^0,833, nad 100 K jen \"> 100 K\". Práškové jádro se sytí, "
        "zůstane-li mu při vrcholu proudu méně než 30 % permeability nebo dosáhne-li indukce "
        "úrovně nasycení materiálu; feritové jádro se vzduchovou mezerou, dosáhne-li indukce "
        "nasycení (od 80 % upozornění). Závity při zátěži jen v mezi 30 %; u celých počtů "
        "závitů rostou ztráty ve vinutí úměrně počtu závitů (týž vodič na témže jádře).",
        "Assumed: a diode rectifier and the analysis's drops; µ0·µ·N²·A_e/l_e, the "
        "permeability rolling off with the DC field N·I/l_e; core loss by the makers' "
        "first-order method (the loss density at half the flux swing and f; ferrites at "
        "100 °C); copper loss from the DC resistance at room temperature, AC resistance not "
        "modelled; temperature rise by the powder-core makers' rule for toroids, "
        "ΔT = (P[mW] / A_s[cm²])^0.833, above 100 K only \"> 100 K\". A powder core saturates "
        "when it keeps less than 30 % of its permeability at the peak current or its flux "
        "density reaches the material's saturation level, a gapped ferrite when the flux "
        "density reaches saturation (a warning from 80 %). Turns at load only within the 30 % "
        "floor; for whole turn counts the copper loss grows with the turns (the same wire on "
        "the same core)."}},
    {CoreNotesBuilt, {
        "Předpoklady: diodový usměrňovač a úbytky jako v rozboru; µ0·µ·N²·A_e/l_e, pokles "
        "permeability podle stejnosměrného pole N·I/l_e; ztráty a teplota jsou ztráty a teplota "
        "tlumivky, jak bude navinuta (níže: střídavý odpor, iGSE, teplá měď). Práškové jádro se "
        "sytí, zůstane-li mu při vrcholu proudu méně než 30 % permeability nebo dosáhne-li "
        "indukce úrovně nasycení materiálu; feritové jádro se vzduchovou mezerou, dosáhne-li "
        "indukce nasycení (od 80 % upozornění). Závity při zátěži jen v mezi 30 %.",
        "Assumed: a diode rectifier and the analysis's drops; µ0·µ·N²·A_e/l_e, the "
        "permeability rolling off with the DC field N·I/l_e; the losses and the temperature are "
        "those of the choke as built (below: AC resistance, iGSE, hot copper). A powder core "
        "saturates when it keeps less than 30 % of its permeability at the peak current or its "
        "flux density reaches the material's saturation level, a gapped ferrite when the flux "
        "density reaches saturation (a warning from 80 %). Turns at load only within the 30 % "
        "floor."}},
    {CoreFitsNote, {"Křivky proložené publikovanými daty; ověřte je v katalogovém listu svého "
                    "jádra. Data materiálů: OpenMagnetics MAS (BSD 4-Clause).",
                    "Fits from published data; check against your core's datasheet. Material "
                    "data: OpenMagnetics MAS (BSD 4-Clause)."}},
    {RollOffPlot, {"Pokles permeability se stejnosměrným polem", "Permeability against the DC field"}},
    {AxisField, {"H (A/m)", "H (A/m)"}},
    {AxisShare, {"µ / µi (%)", "µ / µi (%)"}},
    {RollOffCurve, {"podíl počáteční permeability", "share of the initial permeability"}},
    {DcFieldSpan, {"stejnosměrné pole v rozsahu vstupu", "DC field over the input range"}},
    {PeakFieldMark, {"vrchol %1 %", "peak %1 %"}},
    {DcFieldMark, {"zátěž %1 %", "load %1 %"}},
    {FluxPlot, {"Indukce v závislosti na proudu tlumivkou", "Flux density against the choke current"}},
    {PlotLabelsLeftOut, {"některé popisky se nevešly; hodnoty uvádí tabulka",
                          "some labels left out for room; the table gives the values"}},
    {FluxCurve, {"B navinuté tlumivky", "B of the wound choke"}},
    {FluxBeyondSaturation, {"za nasycením neplatí (jádro se sytí)", "beyond saturation: not valid (the core saturates)"}},
    {GappedInductance, {"L do nasycení", "L up to saturation"}},
    {SaturationLine, {"nasycení B_sat %1 mT", "saturation B_sat %1 mT"}},
    {MarginLine, {"%1 % B_sat: %2 mT", "%1 % of B_sat: %2 mT"}},
    {PeakFluxMark, {"vrchol %1 A: %2 mT", "peak %1 A: %2 mT"}},
    {MaterialsFileProblem, {
        "Soubor materiálů \"%1\" nelze použít: %2. Dodané materiály zůstávají k dispozici.",
        "The materials file \"%1\" cannot be used: %2. The shipped materials stay available."}},
    {MaterialsNotJson, {"není to JSON se seznamem \"materials\"",
                        "it is not JSON with a \"materials\" list"}},
    {MaterialsMissingKey, {"chybí %1", "%1 is missing"}},
    {MaterialsWrongType, {"%1 nemá správný typ", "%1 has the wrong type"}},
    {MaterialsOutOfRange, {"%1 je mimo povolený rozsah", "%1 is out of range"}},
    {MaterialsUnknownForm, {"%1 je neznámý tvar ztrát", "%1 is not a known loss form"}},
    {MaterialsDuplicateId, {"materiál %1 je uveden dvakrát", "material %1 is given twice"}},
    {MaterialsTooLarge, {"je větší než 1 MiB", "it is larger than 1 MiB"}},
    {MaterialsUnreadable, {"nelze jej přečíst (%1)", "it cannot be read (%1)"}},
    {MaterialsNotAFile, {"není to obyčejný soubor", "it is not a regular file"}},
    {MaterialsTooLong, {"%1 je delší než %2 znaků", "%1 is longer than %2 characters"}},
    {MaterialsNumberTooLarge, {"číslo %1 je příliš velké", "the number %1 is too large"}},
    {MaterialsDuplicateKey, {"obsahuje %1 dvakrát", "it holds %1 twice"}},
    {BuildHeading, {"Tlumivka, jak bude navinuta",
        "The choke as built"}},
    {BuildRing, {"Toroid",
        "Ring"}},
    {BuildPartOn, {"%1 na %2",
        "%1 on %2"}},
    {BuildPartMaterialNotInTable, {"%1 (materiál %2 není v tabulce materiálů: zvolte materiál)",
        "%1 (its material %2 is not in the material table: choose one)"}},
    {BuildRingTyped, {"OD %1 / ID %2 / h %3 mm",
        "OD %1 / ID %2 / h %3 mm"}},
    {BuildEffective, {"Efektivní rozměry",
        "Effective parameters"}},
    {BuildEffectiveValue, {"l_e %1 mm, A_e %2 mm², V_e %3 mm³ (IEC 60205)",
        "l_e %1 mm, A_e %2 mm², V_e %3 mm³ (IEC 60205)"}},
    {BuildEffectiveTyped, {"l_e %1 mm, A_e %2 mm², V_e %3 mm³ (zadané; z rozměrů toroidu podle IEC 60205 l_e %4 mm, A_e %5 mm²)",
        "l_e %1 mm, A_e %2 mm², V_e %3 mm³ (as typed; the ring's dimensions give l_e %4 mm, A_e %5 mm² by IEC 60205)"}},
    {BuildInductanceFactor, {"A_L",
        "A_L"}},
    {BuildFactorTyped, {"%1 nH/N² (z katalogového listu; odpovídá µ %2, se kterým počítá jádro)",
        "%1 nH/N² (from the datasheet; it implies µ %2, which the core figures take)"}},
    {BuildFactorEstimated, {"%1 nH/N² (odhad zadaný návrhem: A_L z rozměrů povlakovaného toroidu, snížené; odpovídá µ %2; zadejte A_L z katalogu)",
        "%1 nH/N² (an estimate a suggestion typed: the coated ring's geometric A_L, reduced; it implies µ %2; type the datasheet A_L)"}},
    {BuildFactorGeometry, {"%1 nH/N² (z rozměrů: µ0 · µ · A_e / l_e)",
        "%1 nH/N² (from the dimensions: µ0 · µ · A_e / l_e)"}},
    {BuildFactorCoated, {"%1 nH/N² (odhad: povlakovaný toroid; zadejte A_L z katalogu)",
        "%1 nH/N² (an estimate: a coated ring; type the datasheet A_L)"}},
    {BuildWire, {"Vodič",
        "Wire"}},
    {BuildWireTyped, {"d_c %1 mm, d_o %2 mm",
        "d_c %1 mm, d_o %2 mm"}},
    {BuildParallel, {"%1, %2 vodiče vedle sebe",
        "%1, %2 wires side by side"}},
    {BuildWinding, {"Vinutí",
        "Winding"}},
    {BuildLayers, {"vrstvy: %1; závity ve vrstvách: %2",
        "layers: %1; turns per layer: %2"}},
    {BuildNoFit, {"nevejde se do otvoru jádra (%1 závitů ve vrstvách: %2)",
        "does not fit in the bore (%1 turns in layers: %2)"}},
    {BuildFill, {"Plnění okna",
        "Window fill"}},
    {BuildFillValue, {"%1 % (mez %2 %)",
        "%1 % (limit %2 %)"}},
    {BuildWireLength, {"Délka vodiče",
        "Wire length"}},
    {BuildWireLengthValue, {"%1 m (průměrný závit %2 mm, bez vývodů)",
        "%1 m (mean turn %2 mm, leads not counted)"}},
    {BuildResistance, {"Odpor vinutí R_DC",
        "Winding resistance R_DC"}},
    {BuildResistanceValue, {"%1 při 20 °C",
        "%1 at 20 °C"}},
    {BuildResistanceHot, {"%1 při 20 °C, %2 při %3 °C",
        "%1 at 20 °C, %2 at %3 °C"}},
    {BuildWound, {"Navinutý toroid",
        "Wound ring"}},
    {BuildWoundValue, {"OD %1 mm, h %2 mm; povrch %3 cm² (odhad), objem %4 cm³",
        "OD %1 mm, h %2 mm; surface %3 cm² (estimate), volume %4 cm³"}},
    {BuildCopper, {"Ztráty ve vinutí: DC, zvlnění, víření",
        "Copper loss: DC, ripple, eddy"}},
    {BuildCore, {"Ztráty v jádře: iGSE, první aproximace",
        "Core loss: iGSE, first order"}},
    {BuildCoreFitsDisagree, {"%1 (nejisté: dvě ztrátové křivky materiálu se u %2 kHz prolínají a při této indukci se liší %3krát)",
        "%1 (uncertain: two of the material's loss fits meet near %2 kHz and differ %3-fold at this flux density)"}},
    {BuildTotalAtLeast, {"nejméně %1 (jen měď: ztráty v jádře neurčeny)",
        "at least %1 (the copper alone: the core loss not figured)"}},
    {BuildCoreNotChecked, {"neurčeny: ztrátová křivka materiálu nemá rozsah pro %1 kHz",
        "not figured: the material's loss fit has no range for %1 kHz"}},
    {BuildTemperatureCopperAlone, {"%1 (jen z mědi: ztráty v jádře neurčeny, nejméně tolik)",
        "%1 (from the copper alone: the core loss not figured, at least this)"}},
    {BuildTotal, {"Celkové ztráty při %1 V (největší v rozsahu)",
        "Total loss at %1 V (the largest over the range)"}},
    {BuildTemperature, {"Teplota tlumivky",
        "Choke temperature"}},
    {BuildTemperatureValue, {"%1 °C, o %2 K nad okolními %3 °C (povrch %4 cm²)",
        "%1 °C, %2 K above the %3 °C around it (surface %4 cm²)"}},
    {BuildRunaway, {"bez ustáleného stavu do 400 °C: tepelný únik",
        "no steady state up to 400 °C: runs away"}},
    {BuildSteadyAbove, {"ustálí se při %1 °C, nad mezí 200 °C",
        "steady at %1 °C, above the 200 °C limit"}},
    {BuildNotes, {"Předpoklady: toroid obdélníkového průřezu s ostrými hranami (IEC 60205); vrstvy od jádra ven, závit vrstvy k běží (k − ½)·d_o od jádra, vývody se nepočítají; odpor mědi podle IEC 60028 (0,017241 Ω·mm²/m při 20 °C, 0,393 %/K) při teplotě tlumivky; ztráty ve vinutí z harmonických proudu s Dowellovým činitelem, s pórovitostí a počtem vrstev v otvoru jádra pro celý závit (konzervativní vně otvoru; oprava pórovitosti je u řídkého vinutí přibližná), lanko jako vrstvy pramenů (ideální zkrut); ztráty v jádře iGSE pro po částech lineární indukci (železný prášek: hystereze a vířivé proudy zvlášť), bez vlivu stejnosměrného předmagnetování a bez relaxace po klidovém intervalu, v rozsahu změřených křivek; teplota podle pravidla pro toroidy na odhadnutém povrchu vinutí (zadaný A_s má přednost).",
        "Assumed: a ring of rectangular section with sharp edges (IEC 60205); layers from the core outward, a turn of layer k running (k − ½)·d_o off the core, leads not counted; copper by IEC 60028 (0.017241 Ω·mm²/m at 20 °C, 0.393 %/K) at the choke's temperature; copper loss from the current's harmonics with Dowell's factor, the bore's porosity and layers applied to the whole turn (conservative outside the bore; the porosity correction is approximate for sparse windings), litz as layers of strands (ideal twisting); core loss by iGSE for the piecewise-linear flux (iron powder: hysteresis and eddy apart), without the rise of loss under DC bias or relaxation after the idle interval, within the fits' measured range; the temperature by the toroid rule on the estimated wound surface (a typed A_s wins)."}},
    {CheckWindingFit, {"Vinutí se nevejde do otvoru jádra: z %1 závitů (%2 vodičů v závitu) se vejde %3 ve %4 vrstvách. Pomůže větší toroid, tenčí vodič nebo méně paralelních vodičů.",
        "The winding does not fit in the bore: of %1 turns (%2 wires each) %3 find room in %4 layers. A larger ring, a thinner wire or fewer parallel wires would fit."}},
    {CheckWindingFill, {"Měď zaplňuje %1 % okna, víc než povolených %2 %: navinout to bude obtížné; pomůže větší toroid nebo tenčí vodič.",
        "The copper fills %1 % of the window, more than the %2 % allowed: it will be hard to wind; a larger ring or a thinner wire would ease it."}},
    {CheckThermalRunaway, {"Ztráty %1 při %2 V na povrchu %3 cm² nemají ustálený stav do 400 °C: tepelný únik. Ztráty sníží větší toroid, silnější vodič nebo jiný počet závitů.",
        "The loss of %1 at %2 V on %3 cm² has no steady state up to 400 °C: the choke runs away. A larger ring, a thicker wire or another number of turns lowers the loss."}},
    {CheckThermalSteadyAbove, {"Ztráty %1 při %2 V na povrchu %3 cm² se ustálí až při %4 °C, nad mezí 200 °C, do níž výpočet platí: tlumivka je příliš horká. Ztráty sníží větší toroid, silnější vodič nebo jiný počet závitů.",
        "The loss of %1 at %2 V on %3 cm² settles only at %4 °C, above the 200 °C limit the figures hold to: the choke runs too hot. A larger ring, a thicker wire or another number of turns lowers the loss."}},
    {CheckAcLoss, {"Ztráty vířivými proudy ve vinutí, %1, jsou %2 % ztrát ve vinutí: sníží je méně vrstev, tenčí vodič nebo lanko; nad asi 1,5 hloubky vniku může být lepší jediná vrstva silného vodiče.",
        "The eddy excess in the winding, %1, is %2 % of the copper loss: fewer layers, a thinner wire or litz lower it; above about 1.5 skin depths a single thick layer can be better."}},
    {CheckCoatedEstimate, {"Toroid %1 má rozměry po nanesení povlaku: A_e a A_L z nich vycházejí o 13–28 % výš než v katalogu výrobce, takže L, B, ΔB a ztráty v jádře jsou odhady. Zadejte A_L a A_e (a l_e) z katalogového listu.",
        "The ring of %1 carries after-coating dimensions: A_e and A_L from them run 13–28 % above the maker's, so L, B, ΔB and the core loss are estimates. Type the datasheet A_L and A_e (and l_e)."}},
    {CheckCoatedEstimateFactorTyped, {"Toroid %1 má rozměry po nanesení povlaku: zadané A_L určuje L, ale ΔB a ztráty v jádře stále počítají s A_e z rozměrů, %2 mm², o 13–28 % víc než v katalogu výrobce, takže jsou odhady (ΔB spíš vyšší). Zadejte A_e a l_e z katalogového listu.",
        "The ring of %1 carries after-coating dimensions: the typed A_L fixes L, but ΔB and the core loss still take the geometry's A_e, %2 mm², 13–28 % above the maker's, so they are estimates (ΔB likely higher). Type the datasheet A_e and l_e."}},
    {CheckCoatedEstimateFactorEstimated, {"Toroid %1 má rozměry po nanesení povlaku: A_L %2 nH/N² je odhad zadaný návrhem (A_L z rozměrů, snížené) a ΔB a ztráty v jádře počítají s A_e z rozměrů, takže L, B, ΔB a ztráty v jádře jsou odhady. Zadejte A_L, A_e a l_e z katalogového listu.",
        "The ring of %1 carries after-coating dimensions: A_L %2 nH/N² is an estimate a suggestion typed (the geometry's, reduced), and ΔB and the core loss take the geometry's A_e, so L, B, ΔB and the core loss are estimates. Type the datasheet A_L, A_e and l_e."}},
    {CheckAgeing, {"Jádro ze železného prášku pracuje při %1 °C, nad 100 °C: jeho organické pojivo stárne a ztráty v jádře časem rostou.",
        "The iron-powder core runs at %1 °C, above 100 °C: its organic binder ages and its core loss rises over time."}},
    {CheckResistanceMismatch, {"Zadaný odpor vinutí R_DC %1 se liší od %2 zvoleného vodiče na tomto toroidu (při 20 °C) o více než 5 %: výsledky tabulky počítají se zadaným, tlumivka jak bude navinuta s vodičem. Zadejte odpor znovu nebo zvolte vodič, který mu odpovídá.",
        "The typed R_DC of %1 differs from the chosen wire's %2 on this ring (at 20 °C) by more than 5 %: the sheet's figures take the typed one, the choke as built the wire. Type the resistance again or choose the wire it belongs to."}},
    {CheckTemperatureRiseBuilt, {"Ztráty %1 ve vinutí (teplá měď, se střídavou složkou) a %2 v jádře (iGSE) na povrchu %3 cm² zahřejí tlumivku na %4 °C, o %5 K nad okolních %6 °C, víc než povolených %7 K.",
        "%1 of copper loss (hot copper, with its AC part) and %2 of core loss (iGSE) on %3 cm² heat the choke to %4 °C, %5 K above the %6 °C around it, more than the %7 K allowed."}},
    {CheckTemperatureRiseCopperAlone, {"Už samotné ztráty %1 ve vinutí (teplá měď, se střídavou složkou) na povrchu %3 cm² zahřejí tlumivku na %4 °C, o %5 K nad okolních %6 °C, víc než povolených %7 K; ztráty v jádře nejsou pro tuto frekvenci určeny a teplotu ještě zvýší.",
        "%1 of copper loss alone (hot copper, with its AC part) on %3 cm² heats the choke to %4 °C, %5 K above the %6 °C around it, more than the %7 K allowed; the core loss, not figured at this frequency, adds to it."}},
    {CheckRollOffTolerance, {"Na dolní mezi tolerance A_L (A_L − %1 %) dosáhne zvlnění při %3 V %2 místo zadaných %4: víc závitů ho udrží i tam.",
        "At the low end of A_L's tolerance (A_L − %1 %) the ripple reaches %2 at %3 V instead of the %4 entered: more turns keep it within there too."}},
    {CheckSaturationTolerance, {"Na horní mezi tolerance A_L (A_L + %1 %) dosáhne vrcholová indukce při %3 V %2 mT, úrovně nasycení materiálu %4 mT: jádro se sytí. Pomůže méně závitů nebo materiál s nižší permeabilitou.",
        "At the high end of A_L's tolerance (A_L + %1 %) the peak flux density reaches %2 mT at %3 V, the material's saturation level of %4 mT: the core saturates. Fewer turns or a lower-permeability material help."}},
    {CheckFluxMarginTolerance, {"Na horní mezi tolerance A_L (A_L + %1 %) dosáhne vrcholová indukce při %3 V %2 mT, %5 % nasycení %4 mT (při 100 °C); nasycení s teplotou klesá, rezerva je malá: méně závitů nebo větší vzduchová mezera.",
        "At the high end of A_L's tolerance (A_L + %1 %) the peak flux density reaches %2 mT at %3 V, %5 % of the saturation flux density, %4 mT (at 100 °C); saturation falls as the core gets hotter, so the margin is small: fewer turns or a larger gap."}},
    {CheckMaterialFactor, {"Zadané A_L = %1 nH/N², ale A_e a l_e toroidu s počáteční permeabilitou %3 (%2) dávají %4 nH/N²; výpočet používá zadané A_L (µ = %5).",
        "The A_L typed, %1 nH/N², differs from the %4 nH/N² that the ring's A_e and l_e give with %3's initial permeability of %2; the figures use the A_L typed (µ = %5)."}},
    {ShortWindingFit, {"Vinutí",
        "Winding"}},
    {ShortThermalRunaway, {"Tepelný únik",
        "Thermal runaway"}},
    {ShortAcLoss, {"Střídavé ztráty",
        "AC copper loss"}},
    {ShortCoatedEstimate, {"Povlakovaný toroid",
        "Coated ring"}},
    {ShortAgeing, {"Stárnutí jádra",
        "Core ageing"}},
    {ShortResistanceMismatch, {"Odpor vinutí nesouhlasí",
        "Winding resistance disagrees"}},
    {BuildTolerance, {"Tolerance A_L",
        "A_L tolerance"}},
    {BuildToleranceValue, {"±%1 %: zvlnění až %2 (A_L − %1 %), B vrchol až %3 mT (A_L + %1 %)",
        "±%1 %: ripple up to %2 (A_L − %1 %), B peak up to %3 mT (A_L + %1 %)"}},
    {SuggestTitle, {"Návrh tlumivky", "Suggest a choke"}},
    {SuggestOpen, {"&Navrhnout…", "&Suggest…"}},
    {SuggestFamilies, {"Rodiny materiálů:", "Material families:"}},
    {SuggestFamilyIronPowder, {"železný prášek", "iron powder"}},
    {SuggestFamilyMpp, {"MPP", "MPP"}},
    {SuggestFamilyHighFlux, {"High Flux", "High Flux"}},
    {SuggestFamilySendust, {"Sendust", "Sendust"}},
    {SuggestFamilyFerrite, {"ferit (toroidy bez mezery)", "ferrite (ungapped rings)"}},
    {SuggestAllShapes, {"Každý tvar s každým materiálem (nejen katalogové díly)",
        "Every shape with every material (not the catalogue's parts only)"}},
    {SuggestWires, {"Vodiče:", "Wires:"}},
    {SuggestWireGrade1, {"IEC stupeň 1", "IEC grade 1"}},
    {SuggestWireGrade2, {"IEC stupeň 2", "IEC grade 2"}},
    {SuggestWireHeavy, {"NEMA heavy", "NEMA heavy"}},
    {SuggestWireLitz, {"lanko", "litz"}},
    {SuggestMaxStrands, {"Paralelních vodičů nejvýš:", "Parallel wires at most:"}},
    {SuggestMaxOuter, {"Vnější průměr vinutí nejvýš (mm):", "Wound outer diameter at most (mm):"}},
    {SuggestMaxHeight, {"Výška vinutí nejvýš (mm):", "Wound height at most (mm):"}},
    {SuggestSortBy, {"Řadit podle:", "Rank by:"}},
    {SuggestSortLoss, {"celkových ztrát", "total loss"}},
    {SuggestSortVolume, {"objemu vinutí", "wound volume"}},
    {SuggestSortDiameter, {"vnějšího průměru vinutí", "wound outer diameter"}},
    {SuggestTop, {"Návrhů nejvýš:", "Suggestions at most:"}},
    {SuggestStart, {"&Hledat", "&Search"}},
    {SuggestStop, {"&Zrušit", "&Cancel"}},
    {SuggestUse, {"&Použít", "&Use"}},
    {SuggestClose, {"Zavřít", "Close"}},
    {SuggestExport, {"&Exportovat zprávu s návrhy…", "&Export the report with these…"}},
    {SuggestPlotTitle, {"Celkové ztráty a objem vinutí", "Total loss against wound volume"}},
    {SuggestPlotVolume, {"objem vinutí (cm³)", "wound volume (cm³)"}},
    {SuggestPlotLoss, {"celkové ztráty (W)", "total loss (W)"}},
    {SuggestPlotFront, {"Paretova hranice", "Pareto front"}},
    {SuggestPlotCurrent, {"tlumivka listu", "this tab's choke"}},
    {SuggestPlotEmpty, {"Žádný návrh", "No suggestion"}},
    {SuggestMaker, {"Výrobce", "Maker"}},
    {SuggestPart, {"Díl", "Part"}},
    {SuggestShape, {"Tvar", "Shape"}},
    {SuggestMaterial, {"Materiál", "Material"}},
    {SuggestTurns, {"N", "N"}},
    {SuggestWire, {"Vodič", "Wire"}},
    {SuggestStrands, {"Paralelně", "Parallel"}},
    {SuggestLayers, {"Vrstvy", "Layers"}},
    {SuggestFill, {"Plnění (%)", "Fill (%)"}},
    {SuggestInductanceNoLoad, {"L bez zátěže (µH)", "L no load (µH)"}},
    {SuggestInductanceAtLoad, {"L při zátěži (µH)", "L at load (µH)"}},
    {SuggestRipple, {"ΔI (A)", "ΔI (A)"}},
    {SuggestFluxPeak, {"B vrchol (mT)", "B peak (mT)"}},
    {SuggestShare, {"µ/µi při vrcholu (%)", "µ/µi at peak (%)"}},
    {SuggestCoreLoss, {"P jádro (W)", "P core (W)"}},
    {SuggestCopperDc, {"P Cu DC (W)", "P Cu DC (W)"}},
    {SuggestCopperRipple, {"P Cu zvlnění (W)", "P Cu ripple (W)"}},
    {SuggestCopperEddy, {"P Cu víření (W)", "P Cu eddy (W)"}},
    {SuggestTotalLoss, {"P celkem (W)", "P total (W)"}},
    {SuggestRise, {"ΔT (K)", "ΔT (K)"}},
    {SuggestVolume, {"Objem (mm³)", "Volume (mm³)"}},
    {SuggestPareto, {"Pareto", "Pareto"}},
    {SuggestParetoMark, {"●", "●"}},
    {SuggestRank, {"#", "#"}},
    {SuggestSummary, {"Vyzkoušeno jader: %1; vyřazeno pro sycení nebo zvlnění %2, pro okno %3, pro oteplení %4.",
        "Cores tried: %1; rejected for saturation or ripple %2, for the window %3, for the temperature %4."}},
    {SuggestCancelled, {"Hledání bylo zrušeno: výsledky jsou neúplné.",
        "The search was cancelled: the results are incomplete."}},
    {SuggestUnjudged, {"Neposouzeno jader: %1 (vstupy listu nedávají měnič nebo hodnoty jádra nelze spočítat).",
        "Cores not judged: %1 (the tab's inputs give no converter, or the core's figures cannot be computed)."}},
    {SuggestReducedFactor, {"U toroidů s rozměry po nanesení povlaku je A_L z geometrie snížena o %1 % (katalogy výrobců uvádějí o 13–28 % méně); návrh ji zadává jako A_L (označené jako odhad) a L, B, ΔB i ztráty v jádře jsou odhady, dokud nezadáte A_L a A_e z katalogového listu.",
        "On rings with after-coating dimensions the geometry's A_L is reduced by %1 % (the makers' tables run 13–28 % below it); the suggestion types it as A_L (marked as an estimate), and L, B, ΔB and the core loss are estimates until the datasheet A_L and A_e are typed."}},
    {SuggestNone, {"Žádné jádro nevyhovuje.", "No core passes."}},
    {CatalogueFileProblem, {"Soubor katalogu \"%1\" nelze použít: %2. Dodané tvary, díly a vodiče zůstávají k dispozici.",
        "The catalogue file \"%1\" cannot be used: %2. The shipped shapes, parts and wires stay available."}},
    {CatalogueListOpen, {"Zobrazit katalog (Alt+šipka dolů)",
        "Show the catalogue (Alt+Down)"}},
    {CatalogueNotJson, {"není to JSON se seznamy katalogu",
        "it is not JSON with the catalogue's lists"}},
    {CatalogueDuplicateId, {"%1 je uveden dvakrát",
        "%1 is given twice"}},
    {CatalogueUnknownShape, {"díl %1 stojí na neznámém tvaru",
        "part %1 stands on no known shape"}},
    {WindingViewTitle, {"Průřez vinutím (v měřítku)", "The wound ring (to scale)"}},
    {LossChartTitle, {"Ztráty", "Losses"}},
    {LossPartCore, {"jádro", "core"}},
    {LossPartCopperDc, {"vinutí DC", "copper DC"}},
    {LossPartRipple, {"zvlnění", "ripple"}},
    {LossPartEddy, {"víření", "eddy excess"}},
    {NotJudgedRiseNoBuild, {"oteplení (zadanou tlumivku nelze spočítat, viz níže)",
        "temperature rise (the choke as built cannot be figured, see below)"}},
    {MaterialsBadCharacter, {"%1 obsahuje řídicí znak nebo znak směru textu, nebo není v UTF-8",
        "%1 holds a control or text-direction character, or is not UTF-8"}},
    {BuildNotFigured, {"Tlumivku, jak bude navinuta, nelze spočítat: %1.",
        "The choke as built cannot be figured: %1."}},
    {BuildLossesNotFigured, {"Ztráty a teplotu tlumivky nelze spočítat: %1.",
        "The losses and temperature of the choke as built cannot be figured: %1."}},
    {BuildDefaultUsed, {"%1; platí výchozí hodnota.",
        "%1; the default holds."}},
    {BuildFaultNotInCatalogue, {"%1 \"%2\": v katalogu není",
        "%1 \"%2\" is not in the catalogue"}},
    {BuildFaultMissing, {"%1: není zadáno",
        "%1 is not given"}},
    {BuildFaultNotANumber, {"%1: není číslo",
        "%1 is not a number"}},
    {BuildFaultOutOfRange, {"%1: hodnota je mimo rozsah, v němž lze hodnoty spočítat (%2 až %3)",
        "%1 is out of the range in which the figures can be computed (%2 to %3)"}},
    {BuildFaultNotWhole, {"%1: musí být celé číslo",
        "%1 must be a whole number"}},
    {BuildFaultNotBelow, {"%1: musí být menší než %2",
        "%1 must be smaller than %2"}},
    {BuildFaultAbove, {"%1: nesmí být větší než %2",
        "%1 must not be larger than %2"}},
    {SuggestSearchedFor, {"Návrhy pro list %1 (%2).",
        "Suggestions for the %1 tab of %2."}},
    {SuggestUnsavedDesign, {"neuložený návrh", "the unsaved design"}},
    {SuggestStale, {"Zadání se od hledání změnilo: chcete-li návrh použít, hledejte znovu.",
        "The design has changed since this search: search again to use a suggestion."}},
    {SuggestProgress, {"Hledání: %1 z %2 jader", "Searching: %1 of %2 cores"}},
    {NotJudgedRiseNoBuildLosses, {"oteplení (ztráty zadané tlumivky nelze spočítat, viz níže)",
        "temperature rise (the losses of the choke as built cannot be figured, see below)"}},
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

struct StartupTextRow {
    StartupTextId id;
    std::string_view text;
};

// clang-format off
constexpr auto kStartupTexts = std::to_array<StartupTextRow>({
    // The About dialog's own Load: its description reads "impulsů budících"
    // where the Czech language text reads "impulsů pro budící".
    {StartupTextId::AboutCaption, "O aplikaci"},
    {StartupTextId::AboutDescription,
     "Program po zadání požadovaných vstupních a výstupních parametrů měniče vypočítá potřebnou "
     "střídu impulsů budících spínací tranzistor a parametry nutné pro základní návrh tlumivky "
     "- tedy její indukčnost, proud a rovněž magnetickou energii, kterou musí být schopna "
     "akumulovat."},
    // The size line before the first recalculation: no class, no blank.
    {StartupTextId::SizeLine, "Doporučená velikost tlumivky řady RILMO :"},
    // Two tool tips the window is created with, which the language texts replace.
    {StartupTextId::ToolTipFrequency, "Pracovní kmitočet"},
    {StartupTextId::ToolTipPermeability, "Permeabilita jádra"},
});
// clang-format on

static_assert(kStartupTexts.size() == static_cast<std::size_t>(StartupTextId::Count));
constexpr bool StartupTextsInOrder() {
    for (std::size_t i = 0; i < kStartupTexts.size(); ++i) {
        if (static_cast<std::size_t>(kStartupTexts[i].id) != i) return false;
    }
    return true;
}
static_assert(StartupTextsInOrder(), "row i holds start-up text i");

}  // namespace

std::string_view Text(TextId id, Language language) {
    return kTexts[static_cast<std::size_t>(id)].text[Index(language)];
}

std::vector<TextRun> SubscriptRuns(std::string_view text, std::span<const std::string> verbatim) {
    const auto symbolChar = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    };
    // Where the quoted texts stand, nothing is read as a subscript.
    std::vector<bool> quoted(text.size(), false);
    for (const std::string& literal : verbatim) {
        if (literal.empty()) continue;
        for (std::size_t at = text.find(literal); at != std::string_view::npos;
             at = text.find(literal, at + 1)) {
            std::fill_n(quoted.begin() + static_cast<std::ptrdiff_t>(at), literal.size(), true);
        }
    }
    std::vector<TextRun> runs;
    std::size_t plainFrom = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '_' || quoted[i] || i + 1 >= text.size() || !symbolChar(text[i + 1])) {
            continue;
        }
        std::size_t end = i + 1;
        while (end < text.size() && symbolChar(text[end])) ++end;
        if (i > plainFrom) runs.push_back({text.substr(plainFrom, i - plainFrom), false});
        runs.push_back({text.substr(i + 1, end - i - 1), true});
        plainFrom = end;
        i = end - 1;
    }
    if (plainFrom < text.size()) runs.push_back({text.substr(plainFrom), false});
    return runs;
}

std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> args) {
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
            pattern[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (n < args.size()) out += *(args.begin() + n);
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

std::string_view StartupText(StartupTextId id) {
    return kStartupTexts[static_cast<std::size_t>(id)].text;
}

}  // namespace texts
