#include "worksheet/rows.h"

#include <array>

namespace worksheet {
namespace {

// In the order of the Cell enumeration.
// clang-format off
constexpr std::array<RowCaption, kCellCount> kCaptions{{
    {"U", "vst", "in", "V"},                         // C3
    {"U", "vstmin", "inmin", "V"},                   // C4
    {"U", "vstmax", "inmax", "V"},                   // C5
    {"U", "výst", "out", "V"},                       // C6
    {"I", "výst", "out", "A"},                       // C7
    {"ΔI", "výstmax", "outmax", "A"},                // C8
    {"U", "ztrátaT", "dropT", "V"},                  // C9
    {"U", "ztrátaD", "dropD", "V"},                  // C10
    {"f", "", "", "kHz"},                            // C11
    {"µ", "", "", ""},                               // H14
    {"N", "", "", ""},                               // H15
    {"l", "e", "e", "mm"},                           // H16
    {"R", "DC", "DC", "Ω"},                          // H17
    {"δ", "max", "max", ""},                         // C14
    {"δ", "min", "min", ""},                         // C15
    {"L", "max", "max", "µH"},                       // C16
    {"L", "min", "min", "µH"},                       // C17
    {"ΔI", "výstmin", "outmin", "A"},                // C18
    {"I", "Lmax(Uvstmin)", "Lmax(Uinmin)", "A"},     // C19
    {"I", "Lmin(Uvstmin)", "Lmin(Uinmin)", "A"},     // C20
    {"I", "Lmax(Uvstmax)", "Lmax(Uinmax)", "A"},     // C21
    {"I", "Lmin(Uvstmax)", "Lmin(Uinmax)", "A"},     // C22
    {"W", "L", "L", "µJ"},                           // C23
    {"I", "Lefmax", "Lefmax", "A"},                  // C24
    {"H", "min", "min", "A/m"},                      // H22
    {"H", "max", "max", "A/m"},                      // H23
    {"B", "min", "min", "mT"},                       // H24
    {"B", "max", "max", "mT"},                       // H25
    {"ΔB", "", "", "mT"},                            // H26
    {"P", "cu", "cu", "W"},                          // L22
}};
// clang-format on

}  // namespace

const RowCaption& Caption(Cell cell) { return kCaptions[Index(cell)]; }

}  // namespace worksheet
