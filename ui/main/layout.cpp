#include "ui/main/layout.h"

namespace ui {
namespace {

using enum worksheet::Cell;
using C = RowColour;

// clang-format off
// Input frame: converter requirements.
constexpr std::array<RowLayout, 9> kZadani{{
    {C3, 240, "U", "vst", "V", "", "", C::Red, true, true, true, {{{2, 3, 25}, {140, 141, 163}}}},
    {C4, 600, "U", "vstmin", "V", "", "", C::Red, false, false, false, {{{4, 5, 24}, {142, 143, 162}}}},
    {C5, 960, "U", "vstmax", "V", "", "", C::Red, false, false, false, {{{6, 7, 23}, {144, 145, 161}}}},
    {C6, 1320, "U", "výst", "V", "", "", C::Blue, true, true, true, {{{8, 9, 22}, {146, 147, 160}}}},
    {C7, 1680, "I", "výst", "A", "", "", C::Blue, true, false, false, {{{10, 11, 21}, {148, 149, 159}}}},
    {C8, 2040, "ΔI", "výstmax", "A", "", "", C::Blue, false, false, false, {{{0, 1, 20}, {138, 139, 158}}}},
    {C9, 2400, "U", "ztrátaT", "V", "", "", C::Green, false, false, false, {{{12, 13, 19}, {150, 151, 157}}}},
    {C10, 2760, "U", "ztrátaD", "V", "", "", C::Green, false, false, false, {{{14, 15, 18}, {152, 153, 156}}}},
    {C11, 3120, "f", "", "kHz", "", "", C::Magenta, false, false, false, {{{16, -1, 17}, {154, -1, 155}}}},
}};

// Choke frame: the candidate choke.
constexpr std::array<RowLayout, 4> kTlumivka{{
    {H14, 240, "µ", "", "", "", "", C::Red, false, false, false, {{{60}, {164}}}},
    {H15, 600, "N", "", "", "", "", C::Red, false, false, false, {{{61}, {165}}}},
    {H16, 960, "l", "e", "mm", "", "", C::Red, false, false, false, {{{62, 63, 66}, {166, 167, 170}}}},
    {H17, 1320, "R", "DC", "Ω", "", "", C::Red, false, false, false, {{{64, 65, 67}, {168, 169, 171}}}},
}};

// Results frame; bold rows have a bold symbol, unit and result label.
constexpr std::array<RowLayout, 11> kVysledky{{
    {C14, 240, "δ", "max", "", "", "", C::Black, false, false, false, {{{26, 27}, {104, 105}}}},
    {C15, 600, "δ", "min", "", "", "", C::Black, false, false, false, {{{28, 29}, {106, 107}}}},
    {C16, 960, "L", "max", "µ", "H", "", C::Black, true, true, true, {{{30, 31, 48, 49}, {108, 109, 126, 127}}}},
    {C17, 1320, "L", "min", "µ", "H", "", C::Black, false, false, false, {{{32, 33, 50, 51}, {110, 111, 128, 129}}}},
    {C18, 1680, "ΔI", "výstmin", "A", "", "", C::Black, false, false, false, {{{35, 34, 53}, {113, 112, 130}}}},
    {C19, 2040, "I", "Lmax(Uvstmin)", "A", "", "", C::Black, false, false, false, {{{37, 36, 52}, {115, 114, 131}}}},
    {C20, 2400, "I", "Lmin(Uvstmin)", "A", "", "", C::Black, false, false, false, {{{39, 38, 54}, {117, 116, 132}}}},
    {C21, 2760, "I", "Lmax(Uvstmax)", "A", "", "", C::Black, false, false, false, {{{41, 40, 55}, {119, 118, 133}}}},
    {C22, 3120, "I", "Lmin(Uvstmax)", "A", "", "", C::Black, false, false, false, {{{43, 42, 56}, {121, 120, 134}}}},
    {C23, 3480, "W", "L", "µ", "J", "", C::Black, true, true, true, {{{45, 44, 58, 59}, {123, 122, 136, 137}}}},
    {C24, 3840, "I", "Lefmax", "A", "", "", C::Black, true, true, true, {{{47, 46, 57}, {125, 124, 135}}}},
}};

// Field and flux frame; ΔB is Δ and B, two labels.
constexpr std::array<RowLayout, 5> kFrame2{{
    {H22, 360, "H", "min", "A/m", "", "", C::Black, false, false, false, {{{68, 69, 76}, {86, 87, 95}}}},
    {H23, 720, "H", "max", "A/m", "", "", C::Black, false, false, false, {{{70, 71, 78}, {88, 89, 96}}}},
    {H24, 1080, "B", "min", "mT", "", "", C::Black, false, false, false, {{{72, 73, 79}, {90, 91, 97}}}},
    {H25, 1440, "B", "max", "mT", "", "", C::Black, true, true, true, {{{74, 75, 80}, {92, 93, 98}}}},
    {H26, 1800, "Δ", "", "mT", "", "B", C::Black, true, true, true, {{{77, -1, 81, -1, 85}, {94, -1, 99, -1, 100}}}},
}};

constexpr std::array<RowLayout, 1> kFrame1{{
    {L22, 240, "P", "cu", "W", "", "", C::Black, true, true, true, {{{82, 83, 84}, {101, 102, 103}}}},
}};

constexpr std::array<FrameLayout, kFrameCount> kFrames{{
    {FrameId::Zadani, "Zadání", 120, 480, 2415, 3615, 1035, 1970, kZadani},
    {FrameId::Vysledky, "Výsledky", 2640, 480, 2895, 4335, 1440, 2520, kVysledky},
    {FrameId::Tlumivka, "Parametry tlumivky", 5640, 480, 2175, 1815, 600, 1560, kTlumivka},
    {FrameId::Frame2, "Podklady pro výpočet P   ", 5640, 2400, 2175, 2415, 600, 1560, kFrame2},
    {FrameId::Frame1, "Výpočet P    ", 7920, 480, 1935, 735, 600, 1560, kFrame1},
}};

// clang-format on

constexpr std::array<std::string_view, worksheet::kInputCount> kDesignToolTips{
    "Jmenovité vstupní napětí",
    "- jeho dolní mez",
    "- jeho horní mez",
    "Požadované výstupní napětí",
    "Požadovaný výstupní proud",
    "Zvlnění proudu tlumivkou",
    "Odhadovaný úbytek napětí na tranzistoru",
    "Odhadovaný úbytek napětí na diodě",
    "Pracovní kmitočet",
    "Permeabilita jádra",
    "Počet závitů",
    "Efektivní délka jádra",
    "Stejnosměrný odpor vinutí",
};

}  // namespace

QColor ColourOf(RowColour colour) {
    switch (colour) {
        case RowColour::Red:
            return QColor(255, 0, 0);
        case RowColour::Blue:
            return QColor(0, 0, 255);
        case RowColour::Green:
            return QColor(0, 192, 0);
        case RowColour::Magenta:
            return QColor(255, 0, 255);
        case RowColour::Black:
            return QColor(0, 0, 0);
    }
    return QColor(0, 0, 0);
}

std::span<const FrameLayout> Frames() { return kFrames; }

std::string_view DesignToolTip(worksheet::Cell input) {
    return kDesignToolTips[worksheet::Index(input)];
}

}  // namespace ui
