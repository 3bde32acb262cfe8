#pragma once

#include "texts/language.h"
#include "worksheet/cells.h"

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace texts {

// Every text the program shows, in every language. The windows and chokecalc
// take their words from here, never from literals of their own.
enum class TextId : std::size_t {
    None,  // the empty text: a row without subscript or unit
    // The program and its windows.
    Title,
    AboutMenu,  // the menu command and the About dialog's caption
    VersionPrefix,
    AboutDescription,
    AboutDisclaimer,
    AboutMaterialData,  // the material data's licence and its acknowledgement
    LanguageMenu,
    TabUp,
    TabDown,
    Exit,
    Ok,
    ErrorCaption,
    LanguageFileNotSaved,  // %1 the file, %2 the system's reason
    // Frames, and the small text set after the P of two of them.
    FrameInput,
    FrameResults,
    FrameChoke,
    FrameField,
    FrameCopper,
    CaptionSubscriptField,
    CaptionSubscriptCopper,
    // The size line's prefix of the class.
    SizeLinePrefix,
    // Symbols.
    SymbolU,
    SymbolI,
    SymbolDeltaI,
    SymbolF,
    SymbolMu,
    SymbolN,
    SymbolLength,
    SymbolR,
    SymbolDuty,
    SymbolInductance,
    SymbolW,
    SymbolH,
    SymbolB,
    SymbolDeltaB,
    SymbolP,
    // Subscripts.
    SubscriptIn,
    SubscriptInMin,
    SubscriptInMax,
    SubscriptOut,
    SubscriptOutMax,
    SubscriptDropT,
    SubscriptDropD,
    SubscriptE,
    SubscriptDc,
    SubscriptMax,
    SubscriptMin,
    SubscriptOutMin,
    SubscriptLMaxInMin,
    SubscriptLMinInMin,
    SubscriptLMaxInMax,
    SubscriptLMinInMax,
    SubscriptL,
    SubscriptLEfMax,
    SubscriptCu,
    // Units.
    UnitVolt,
    UnitAmpere,
    UnitKiloHertz,
    UnitMillimetre,
    UnitOhm,
    UnitMicroHenry,
    UnitMicroJoule,
    UnitAmperePerMetre,
    UnitMilliTesla,
    UnitWatt,
    // Base units and SI prefixes, for a figure far from its usual unit.
    UnitHenry,
    UnitTesla,
    PrefixPico,
    PrefixNano,
    PrefixMicro,
    PrefixMilli,
    PrefixKilo,
    PrefixMega,
    PrefixGiga,
    UnitSquareMillimetre,
    UnitPercent,
    UnitOersted,
    UnitMilliWattPerCubicCentimetre,
    UnitKelvin,
    // Tool tips of the input cells and of five results.
    ToolTipRatedInput,
    ToolTipLowLimit,
    ToolTipHighLimit,
    ToolTipOutputVoltage,
    ToolTipOutputCurrent,
    ToolTipRipple,
    ToolTipTransistorDrop,
    ToolTipDiodeDrop,
    ToolTipFrequency,
    ToolTipPermeability,
    ToolTipTurns,
    ToolTipMagneticLength,
    ToolTipResistance,
    ToolTipRecommendedInductance,
    ToolTipEnergy,
    ToolTipRmsCurrent,
    ToolTipPeakInduction,
    ToolTipInductionChange,
    // The results the window's design left without a tool tip, and the core
    // section's fields.
    ToolTipDutyMax,
    ToolTipDutyMin,
    ToolTipInductanceMin,
    ToolTipRippleMin,
    ToolTipPeakAtLow,
    ToolTipValleyAtLow,
    ToolTipPeakAtHigh,
    ToolTipValleyAtHigh,
    ToolTipFieldMin,
    ToolTipFieldMax,
    ToolTipFluxMin,
    ToolTipCopperLoss,
    ToolTipCoreMaterial,
    ToolTipCoreArea,
    ToolTipCoreSurface,
    ToolTipCoreRiseLimit,
    CoreShape,
    ToolTipCoreShape,
    CorePart,
    ToolTipCorePart,
    CoreOuterDiameter,
    ToolTipCoreOuterDiameter,
    CoreInnerDiameter,
    ToolTipCoreInnerDiameter,
    CoreHeight,
    ToolTipCoreHeight,
    CoreInductanceFactor,
    ToolTipCoreInductanceFactor,
    CoreInductanceTolerance,
    ToolTipCoreInductanceTolerance,
    CoreWire,
    ToolTipCoreWire,
    CoreConductor,
    ToolTipCoreConductor,
    CoreWireOuter,
    ToolTipCoreWireOuter,
    CoreStrands,
    ToolTipCoreStrands,
    CoreAmbient,
    ToolTipCoreAmbient,
    CoreFillLimit,
    ToolTipCoreFillLimit,
    CoreInductanceFactorSource,
    ToolTipCoreInductanceFactorSource,
    CoreInductanceFactorEstimate,  // the A_L field's label when a suggestion typed it
    ToolTipMoreRatedInput,
    ToolTipMoreLowLimit,
    ToolTipMoreHighLimit,
    ToolTipMoreOutputVoltage,
    ToolTipMoreOutputCurrent,
    ToolTipMoreRipple,
    ToolTipMoreTransistorDrop,
    ToolTipMoreDiodeDrop,
    ToolTipMoreFrequency,
    ToolTipMorePermeability,
    ToolTipMoreTurns,
    ToolTipMoreMagneticLength,
    ToolTipMoreResistance,
    ToolTipMoreRecommendedInductance,
    ToolTipMoreEnergy,
    ToolTipMoreRmsCurrent,
    ToolTipMorePeakInduction,
    ToolTipMoreInductionChange,
    // The range checks over the input range (%1, %2...: their figures).
    CheckRippleAboveEntered,
    CheckDiscontinuous,
    CheckNoRegulation,
    CheckFluxSwingTwoPoints,
    CheckDiscontinuousAt,   // as CheckDiscontinuous, for one input voltage %3
    CheckNoRegulationUp,    // %1 the input voltage where regulation stops
    CheckNoRegulationDown,  // %1 likewise
    CheckRegulatingSpan,    // %1 V to %2 V, %3 µH
    // The indicator's short names of the checks, and its "more".
    ShortRippleAboveEntered,
    ShortDiscontinuous,
    ShortNoRegulation,
    ShortFluxSwingTwoPoints,
    IndicatorCounts,  // %1 the first, %2 the counts ("1 error, 2 warnings"), a line each
    // The severities: a word each, and a count of each in its three forms
    // (one, few, many; a language with two forms repeats one), %1 the number.
    SeverityError,
    SeverityWarning,
    SeverityInfo,
    CountErrorOne,
    CountErrorFew,
    CountErrorMany,
    CountWarningOne,
    CountWarningFew,
    CountWarningMany,
    CountInfoOne,
    CountInfoFew,
    CountInfoMany,
    SeverityLegend,  // the PDF's key to its glyphs: %1 error, %2 warning, %3 note
    // The assumptions of the analysis.
    AnalysisNotes,
    // The operating-point table.
    OperatingPoints,
    ColumnPoint,
    ColumnInput,
    ColumnDuty,
    ColumnMode,
    ColumnCurrent,
    ColumnRipple,
    ColumnPeak,
    ColumnValley,
    ColumnFluxPeak,
    ColumnFluxSwing,
    PointLow,
    PointWorst,
    PointPeak,
    PointHigh,
    ModeContinuous,
    ModeDiscontinuous,
    CriticalCurrentLine,  // %1 A
    PointsUnderLoadLine,  // %1 the material
    NeededLine,           // %1 the entered ripple, %2 µH, %3 V
    AnalysisUnavailable,
    // The analysis window.
    AnalysisMenu,
    AnalysisTitle,
    WaveformPlot,
    RangePlot,
    ChecksHeading,
    NoChecks,
    AxisTime,
    AxisCurrent,
    AxisFlux,
    AxisFluxUnderLoad,
    AxisInput,
    AxisInductance,
    AtLowLimit,
    AtHighLimit,
    AtWorstInput,
    AtPeakInput,
    PeakMark,    // %1 the current
    ValleyMark,  // %1 the current
    EnteredRange,
    NeededInductance,
    PeakWithRecommended,
    ValleyWithRecommended,
    RecommendedInductance,
    SpanInductance,
    WorstPoint,        // %1 the inductance
    LargestPeakPoint,  // %1 the current
    CannotConvert,
    PlotNoFigures,  // instead of empty axes
    PlotNoRegulation,
    // Design files: "%1" the file; the problems follow it.
    DesignFileProblem,
    DesignNotJson,
    DesignNewerFormat,
    DesignMissingKey,
    DesignExtraKey,
    DesignNotText,
    DesignTooLarge,
    DesignUnreadable,
    DesignNotAFile,
    DesignFormatNotWhole,
    DesignFormatTooSmall,
    DesignDuplicateKey,
    DesignTextTooLong,
    DesignNulCharacter,  // %1 the key
    DesignNotSaved,
    // Why a file cannot be written, after DesignNotSaved or LanguageFileNotSaved.
    WriteFolder,
    WriteNotAFile,
    WriteReadOnly,
    // The system's reasons, in words the user can act on (else the system's own).
    ReasonNoSpace,
    ReasonQuota,
    ReasonFileTooLarge,
    ReasonPermission,
    ReasonReadOnlyDisk,
    ReasonNoSuchFile,
    ReasonLinkLoop,
    ReasonNotAFolder,
    ReasonNameTooLong,
    ReasonInputOutput,
    // Saving a design whose figures are partly kept from earlier values.
    DesignSavedWithKept,  // %1 the cells
    ReportKeptNote,
    // Worksheet figures outside their physical meaning: why, in a tool tip;
    // the same reasons short, in the banner and the PDF's note.
    InvalidNoRegulation,
    InvalidImpossible,
    InvalidCurrentStops,
    InvalidShortNoRegulation,
    InvalidShortImpossible,
    InvalidShortCurrentStops,
    InvalidBanner,      // %1 the reasons
    ReportInvalidNote,  // %1 the reasons
    // Closing or saving with a design file in play.
    UnsavedChanges,  // %1 the file
    ChangedOnDisk,   // %1 the file
    // The design menu.
    DesignMenu,
    DesignOpen,
    DesignSave,
    DesignSaveAs,
    CopyResults,
    ExportReport,
    PrintReport,
    ReportNotPrinted,  // %1 the printer
    ReportFileFilter,
    DesignFileFilter,
    // What would mend a core check, after its text (%1, %2...: figures).
    RemedyRollOffTurns,  // %1 turns, %2 µH, %3 % tolerance
    RemedyRollOffNone,   // %1 µH
    RemedyGappedNone,    // %1 µH, %2 the share of B_sat
    RemedyFloorBest,     // %1 µH, %2 turns, %3 the floor %
    RemedyFloorNone,
    RemedyLevel,
    RemedyFluxTurns,  // %1 turns, %2 H14, %3 mT, %4 % tolerance
    RemedyRiseCopper,
    RemedyRiseCore,
    // The core checks (%1, %2...: their figures).
    CheckRollOff,               // %1 V, %2 %, %3 µH, %4 A, %5 A entered
    CheckSaturation,            // powder: %1 A, %2 A/m, %3 %, %4 the floor %
    CheckSaturationGapped,      // %1 mT, %2 mT
    CheckTemperatureRise,       // %1 K, %2 K limit, %3 copper, %4 core (with W), %5 cm²
    CheckTemperatureRiseOver,   // as CheckTemperatureRise, beyond the rule: %1 the rule's limit
    CheckTurns,                 // %1 µH at load, %2 µH C16, %3 turns, %4 µH aimed, %5 %
    CheckTurnsBeyondFloor,      // %1 µH at load, %2 µH C16, %3 % floor, %4 µH best, %5 turns
    CheckTurnsBeyondFluxLimit,  // ferrite: %1 µH, %2 µH C16, %3 % of B_sat, %4 µH best, %5 turns
    CheckTurnsNoFloorCount,     // %1 µH at load, %2 µH C16, %3 % floor
    CheckTurnsNoArea,           // %1 µH at load, %2 µH C16
    CheckSaturationLevel,       // powder: %1 mT, %2 mT the saturation level
    CheckFluxMargin,            // %1 mT, %2 % of %3 mT
    CheckMaterialNearest,       // as CheckMaterialPermeability, %4 the nearest, %5 its µi
    CheckNotChecked,            // %1 what, and why
    NotJudgedEverything,
    NotJudgedLossNoArea,
    NotJudgedLossNoRange,  // %1 kHz
    NotJudgedRiseNoLoss,
    NotJudgedRiseNoSurface,
    NotJudgedRiseNoCopperLoss,
    NoMaterialNotChecked,
    CheckMaterialPermeability,  // %1 H14, %2 the material's, %3 the material
    CheckRollOffAsWound,        // as CheckRollOff, without roll-off: the choke as wound is short
    CoreLossNoRange,            // %1 kHz: the loss fit has no range for it
    CoreLossNoRangeBuilt,       // %1 kHz, where the choke as built gives the copper loss
    ShortRollOff,
    ShortSaturation,
    ShortTemperatureRise,
    ShortTurns,
    ShortMaterialPermeability,
    ShortFluxMargin,
    ShortNotChecked,
    // The core section: inputs, figures, notes.
    CoreHeading,
    CoreMaterial,
    CoreNoMaterial,
    CoreUnknownMaterial,  // %1 the id
    CoreUserMaterial,     // after a material of the user's file
    CoreArea,
    CoreSurface,
    CoreRiseLimit,
    CoreMaterialLine,  // %1 name, %2 maker, %3 µi, %4 saturation mT
    CoreSource,        // %1
    CoreNote,          // %1
    CoreInductanceNoLoad,
    CoreAreaImplied,
    CoreTurnsNoLoad,
    CoreTurnsAtLoad,
    CoreTurnsNone,
    CoreTurnsChoice,       // %1 turns
    CoreTurnsChoiceValue,  // %1 µH at load, %2 A ripple
    CoreChoiceChosen,
    CoreChoiceMisses,
    CoreBestAtLoad,      // %1 µH, %2 turns
    CoreShareWithFloor,  // %1 %, %2 % floor
    CoreSaturationLevel,
    CoreSaturationFlux,
    CoreFieldPeak,  // %1 A/m, %2 Oe
    CoreLossDensity,
    CorePermeabilityAtLoad,
    CoreInductanceAtLoad,
    CoreRippleAtLoad,  // value: %1 A at %2 V
    CorePeakAtLoad,
    CorePermeabilityAtPeak,
    CoreFluxPeak,  // value: %1 mT, saturation %2 mT
    CoreFluxSwing,
    CoreLoss,
    CoreCopperLoss,
    CoreTemperatureRise,  // value: %1 K, limit %2 K
    CoreOverRule,         // "> 100 K": %1 the rule's limit
    CoreUnavailable,      // %1 what
    CoreOutOfRange,       // %1 what: a typed figure so large or small that the figures overflow
    CoreNotes,
    CoreNotesBuilt,  // the same, where the choke as built gives the losses
    CoreFitsNote,
    // The roll-off plot.
    RollOffPlot,
    AxisField,
    AxisShare,
    RollOffCurve,
    DcFieldSpan,
    PeakFieldMark,  // %1 the share
    DcFieldMark,    // %1 the share
    // In its place for a gapped core: the flux density against the current.
    FluxPlot,
    PlotLabelsLeftOut,
    FluxCurve,
    FluxBeyondSaturation,
    GappedInductance,
    SaturationLine,  // %1 mT
    MarginLine,      // %1 the share of B_sat, %2 mT
    PeakFluxMark,    // %1 A, %2 mT
    // A user's materials file that cannot be used: %1 the file, %2 the problem.
    MaterialsFileProblem,
    MaterialsNotJson,
    MaterialsMissingKey,
    MaterialsWrongType,
    MaterialsOutOfRange,
    MaterialsUnknownForm,
    MaterialsDuplicateId,
    MaterialsTooLarge,
    MaterialsUnreadable,
    MaterialsNotAFile,
    MaterialsTooLong,         // %1 where, %2 the most characters
    MaterialsNumberTooLarge,  // %1 the number as written
    MaterialsDuplicateKey,    // %1 the key path
    BuildHeading,
    BuildRing,
    BuildPartOn,
    BuildPartMaterialNotInTable,  // %1 the ring, %2 the maker's material
    BuildRingTyped,
    BuildEffective,
    BuildEffectiveValue,
    BuildEffectiveTyped,  // %1–%3 the figures' l_e, A_e, V_e; %4, %5 the ring's l_e, A_e
    BuildInductanceFactor,
    BuildFactorTyped,
    BuildFactorEstimated,  // %1 A_L, %2 µ
    BuildFactorGeometry,
    BuildFactorCoated,
    BuildWire,
    BuildWireTyped,
    BuildParallel,
    BuildWinding,
    BuildLayers,
    BuildNoFit,
    BuildFill,
    BuildFillValue,
    BuildWireLength,
    BuildWireLengthValue,
    BuildResistance,
    BuildResistanceValue,
    BuildResistanceHot,
    BuildWound,
    BuildWoundValue,
    BuildCopper,
    BuildCore,
    BuildCoreFitsDisagree,        // %1 the losses, %2 kHz, %3 the ratio
    BuildTotalAtLeast,            // %1 the copper loss
    BuildCoreNotChecked,          // %1 kHz
    BuildTemperatureCopperAlone,  // %1 the temperature line
    BuildTotal,
    BuildTemperature,
    BuildTemperatureValue,
    BuildRunaway,
    BuildSteadyAbove,  // %1 °C
    BuildNotes,
    CheckWindingFit,
    CheckWindingFill,
    CheckThermalRunaway,
    CheckThermalSteadyAbove,  // %1 loss, %2 V, %3 cm², %4 °C
    CheckAcLoss,
    CheckCoatedEstimate,
    CheckCoatedEstimateFactorTyped,      // %1 part, %2 A_e
    CheckCoatedEstimateFactorEstimated,  // %1 part, %2 A_L
    CheckAgeing,
    CheckResistanceMismatch,  // %1 typed R_DC, %2 the winding's
    CheckTemperatureRiseBuilt,
    CheckTemperatureRiseCopperAlone,  // as CheckTemperatureRiseBuilt, without %2
    CheckRollOffTolerance,
    CheckSaturationTolerance,
    CheckFluxMarginTolerance,
    CheckMaterialFactor,
    ShortWindingFit,
    ShortThermalRunaway,
    ShortAcLoss,
    ShortCoatedEstimate,
    ShortAgeing,
    ShortResistanceMismatch,
    BuildTolerance,
    BuildToleranceValue,
    SuggestTitle,
    SuggestOpen,
    SuggestFamilies,
    SuggestFamilyIronPowder,
    SuggestFamilyMpp,
    SuggestFamilyHighFlux,
    SuggestFamilySendust,
    SuggestFamilyFerrite,
    SuggestAllShapes,
    SuggestWires,
    SuggestWireGrade1,
    SuggestWireGrade2,
    SuggestWireHeavy,
    SuggestWireLitz,
    SuggestMaxStrands,
    SuggestMaxOuter,
    SuggestMaxHeight,
    SuggestSortBy,
    SuggestSortLoss,
    SuggestSortVolume,
    SuggestSortDiameter,
    SuggestTop,
    SuggestStart,
    SuggestStop,
    SuggestUse,
    SuggestClose,
    SuggestExport,
    SuggestPlotTitle,
    SuggestPlotVolume,
    SuggestPlotLoss,
    SuggestPlotFront,
    SuggestPlotCurrent,
    SuggestPlotEmpty,
    SuggestMaker,
    SuggestPart,
    SuggestShape,
    SuggestMaterial,
    SuggestTurns,
    SuggestWire,
    SuggestStrands,
    SuggestLayers,
    SuggestFill,
    SuggestInductanceNoLoad,
    SuggestInductanceAtLoad,
    SuggestRipple,
    SuggestFluxPeak,
    SuggestShare,
    SuggestCoreLoss,
    SuggestCopperDc,
    SuggestCopperRipple,
    SuggestCopperEddy,
    SuggestTotalLoss,
    SuggestRise,
    SuggestVolume,
    SuggestPareto,
    SuggestParetoMark,
    SuggestRank,
    SuggestSummary,
    SuggestCancelled,
    SuggestUnjudged,
    SuggestReducedFactor,
    SuggestNone,
    CatalogueFileProblem,
    CatalogueListOpen,
    CatalogueNotJson,
    CatalogueDuplicateId,
    CatalogueUnknownShape,
    WindingViewTitle,
    LossChartTitle,
    LossPartCore,
    LossPartCopperDc,
    LossPartRipple,
    LossPartEddy,
    NotJudgedRiseNoBuild,
    MaterialsBadCharacter,     // %1 where
    BuildNotFigured,           // %1 why
    BuildLossesNotFigured,     // %1 why
    BuildDefaultUsed,          // %1 why
    BuildFaultNotInCatalogue,  // %1 the input, %2 its text
    BuildFaultMissing,         // %1 the input
    BuildFaultNotANumber,      // %1 the input
    BuildFaultOutOfRange,      // %1 the input, %2 to %3 the range
    BuildFaultNotWhole,        // %1 the input
    BuildFaultNotBelow,        // %1 the input, %2 the other
    BuildFaultAbove,           // %1 the input, %2 the other
    SuggestSearchedFor,        // %1 the tab, %2 the design
    SuggestUnsavedDesign,
    SuggestStale,
    SuggestProgress,  // %1 cores done, %2 of all
    NotJudgedRiseNoBuildLosses,
    Count
};

inline constexpr std::size_t kTextCount = static_cast<std::size_t>(TextId::Count);

std::string_view Text(TextId id, Language language);

// A text with %1, %2... replaced by the arguments (a missing one by nothing).
// A catalogue text in runs of plain text and subscripts: the catalogue writes
// a subscript after "_" ("A_e", "B_sat": the letters and digits that follow),
// which the window and the PDF set lower and smaller. Only catalogue texts are
// read this way; where such a text quotes what a user typed or a file brought
// (a material's name), those quoted texts are given as `verbatim`, and a "_"
// within any of them stays as written.
struct TextRun {
    std::string_view text;
    bool subscript;
};
std::vector<TextRun> SubscriptRuns(std::string_view text,
                                   std::span<const std::string> verbatim = {});

std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> args);

// Texts the windows are created with and that no language column replaces at
// once: the About dialog's own texts (before, or without, the language texts)
// and the start-up wordings that differ from the Czech column.
enum class StartupTextId : std::size_t {
    AboutCaption,
    AboutDescription,
    SizeLine,
    ToolTipFrequency,
    ToolTipPermeability,
    Count
};

std::string_view StartupText(StartupTextId id);

}  // namespace texts
