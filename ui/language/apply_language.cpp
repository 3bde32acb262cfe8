#include "ui/language/apply_language.h"

#include "ui/about/about_controller.h"
#include "ui/about/about_dialog.h"
#include "ui/language/language_state.h"
#include "ui/main/input_cell.h"
#include "ui/main/main_window.h"
#include "ui/main/static_text.h"
#include "ui/main/twips.h"
#include "ui/main/utf8.h"
#include "worksheet/workbook.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>

#include <array>
#include <span>
#include <string_view>

namespace ui {
namespace {

using worksheet::Cell;
using worksheet::Tab;

// What one step of the language routine sets.
enum class Target {
    AppTitle,
    Form1Caption,
    AboutTitle,
    MenuAbout,
    AboutCaption,
    AboutVersion,  // the text is the prefix of the version
    AboutDescription,
    AboutDisclaimer,
    MenuJazyk,
    FrameCaption,  // frame: both tabs
    Label2Left,    // number: Left in twips
    Label1Left,
    ExitCaptions,
    CellToolTip,  // cell: both tabs
    Label4Caption,
    TabCaption,  // index: the tab
    Label3ToolTip,
    SizeLine,  // index: the tab; the text is the prefix of the size class
};

struct LanguageStep {
    Target target;
    std::string_view cz;
    std::string_view en;
    int czNumber = 0;  // Label1Left, Label2Left
    int enNumber = 0;
    FrameId frame = FrameId::Zadani;
    Cell cell = Cell::C3;
    std::array<int, 4> indices = {-1, -1, -1, -1};  // Label4, Label3 or the tab
};

constexpr std::string_view kTitleCz = "Návrh tlumivky Up / Down akumulačního měniče";
constexpr std::string_view kTitleEn = "Up / Down converter choke design";

constexpr LanguageStep Text(Target target, std::string_view cz, std::string_view en) {
    return {target, cz, en};
}
constexpr LanguageStep FrameText(FrameId frame, std::string_view cz, std::string_view en) {
    LanguageStep step{Target::FrameCaption, cz, en};
    step.frame = frame;
    return step;
}
constexpr LanguageStep Left(Target target, int cz, int en) {
    LanguageStep step{target, {}, {}};
    step.czNumber = cz;
    step.enNumber = en;
    return step;
}
constexpr LanguageStep Tip(Cell cell, std::string_view cz, std::string_view en) {
    LanguageStep step{Target::CellToolTip, cz, en};
    step.cell = cell;
    return step;
}
constexpr LanguageStep Indexed(Target target, std::array<int, 4> indices, std::string_view cz,
                               std::string_view en) {
    LanguageStep step{target, cz, en};
    step.indices = indices;
    return step;
}

// The 51 steps, in order; both languages perform the same steps.
constexpr std::array<LanguageStep, 51> kSteps{{
    Text(Target::AppTitle, kTitleCz, kTitleEn),
    Text(Target::Form1Caption, kTitleCz, kTitleEn),
    Text(Target::AboutTitle, kTitleCz, kTitleEn),
    Text(Target::MenuAbout, "O programu...", "About..."),
    Text(Target::AboutCaption, "O programu...", "About..."),
    Text(Target::AboutVersion, "Verze ", "Version "),
    Text(
        Target::AboutDescription,
        "Program po zadání požadovaných vstupních a výstupních parametrů měniče vypočítá potřebnou "
        "střídu impulsů pro budící spínací tranzistor a parametry nutné pro základní návrh "
        "tlumivky - tedy její indukčnost, proud a rovněž magnetickou energii, kterou musí být "
        "schopna akumulovat.",
        "By entering the required input and output parameters the program calculates the "
        "converter's required duty cycle pulse excitation and switching transistor parameters "
        "necessary for the basic choke design- thus it's inductance, current, and also the "
        "magnetic energy, which must be able to accumulate."),
    Text(Target::AboutDisclaimer, "", ""),
    Text(Target::MenuJazyk, "Jazyk", "Language"),
    FrameText(FrameId::Zadani, "Zadání", "Input"),
    FrameText(FrameId::Vysledky, "Výsledky", "Results"),
    FrameText(FrameId::Tlumivka, "Parametry tlumivky", "Choke parameters"),
    FrameText(FrameId::Frame2, "Podklady pro výpočet P   ", "Data for calculation of P   "),
    Left(Target::Label2Left, 1800, 1840),
    FrameText(FrameId::Frame1, "Výpočet P    ", "Calculated P    "),
    Left(Target::Label1Left, 870, 1013),
    Text(Target::ExitCaptions, "Konec", "Exit"),
    Tip(Cell::C3, "Jmenovité vstupní napětí", "Rated input voltage"),
    Tip(Cell::C4, "- jeho dolní mez", "- it's low limit"),
    Tip(Cell::C5, "- jeho horní mez", "- it's high limit"),
    Tip(Cell::C6, "Požadované výstupní napětí", "Required output voltage"),
    Tip(Cell::C7, "Požadovaný výstupní proud", "Required output current"),
    Tip(Cell::C8, "Zvlnění proudu tlumivkou", "Current ripple"),
    Tip(Cell::C9, "Odhadovaný úbytek napětí na tranzistoru", "Estimated transistor voltage drop"),
    Tip(Cell::C10, "Odhadovaný úbytek napětí na diodě", "Estimated diode voltage drop"),
    Tip(Cell::C11, "Pracovní frekvence", "Working frequency"),
    Tip(Cell::H14, "Počáteční permeabilita jádra", "Core permeability"),
    Tip(Cell::H15, "Počet závitů", "Number of turns"),
    Tip(Cell::H16, "Efektivní délka jádra", "Effective magnetic length of core"),
    Tip(Cell::H17, "Stejnosměrný odpor vinutí", "DC resistance"),
    Indexed(Target::Label4Caption, {3, 141, -1, -1}, "vst", "in"),
    Indexed(Target::Label4Caption, {5, 143, -1, -1}, "vstmin", "inmin"),
    Indexed(Target::Label4Caption, {7, 145, -1, -1}, "vstmax", "inmax"),
    Indexed(Target::Label4Caption, {9, 11, 147, 149}, "výst", "out"),
    Indexed(Target::Label4Caption, {1, 139, -1, -1}, "výstmax", "outmax"),
    Indexed(Target::Label4Caption, {13, 151, -1, -1}, "ztrátaT", "dropT"),
    Indexed(Target::Label4Caption, {15, 153, -1, -1}, "ztrátaD", "dropD"),
    Indexed(Target::Label4Caption, {34, 112, -1, -1}, "výstmin", "outmin"),
    Indexed(Target::Label4Caption, {36, 114, -1, -1}, "Lmax(Uvstmin)", "Lmax(Uinmin)"),
    Indexed(Target::Label4Caption, {38, 116, -1, -1}, "Lmin(Uvstmin)", "Lmin(Uinmin)"),
    Indexed(Target::Label4Caption, {40, 118, -1, -1}, "Lmax(Uvstmax)", "Lmax(Uinmax)"),
    Indexed(Target::Label4Caption, {42, 120, -1, -1}, "Lmin(Uvstmax)", "Lmin(Uinmax)"),
    Indexed(Target::TabCaption, {0, -1, -1, -1}, "Vzestupný", "Up"),
    Indexed(Target::TabCaption, {1, -1, -1, -1}, "Sestupný", "Down"),
    Indexed(Target::Label3ToolTip, {31, 2, -1, -1}, "Doporučená indukčnost",
            "Recommended inductance"),
    Indexed(Target::Label3ToolTip, {9, 24, -1, -1}, "Maximální magnetická energie tlumivky",
            "Maximum magnetic storage energy"),
    Indexed(Target::Label3ToolTip, {10, 23, -1, -1}, "Efektivní hodnota proudu tlumivkou",
            "Choke RMS current"),
    Indexed(Target::Label3ToolTip, {14, 18, -1, -1}, "Maximální hodnota indukce v jádře",
            "Peak value of magnetic induction"),
    Indexed(Target::Label3ToolTip, {15, 17, -1, -1}, "Zdvih indukce", "Induction change"),
    Indexed(Target::SizeLine, {0, -1, -1, -1}, worksheet::kSizeLinePrefixCz,
            worksheet::kSizeLinePrefixEn),
    Indexed(Target::SizeLine, {1, -1, -1, -1}, worksheet::kSizeLinePrefixCz,
            worksheet::kSizeLinePrefixEn),
}};

std::span<const int> Used(const std::array<int, 4>& indices) {
    std::size_t n = 0;
    while (n < indices.size() && indices[n] >= 0) ++n;
    return std::span<const int>(indices.data(), n);
}

void MoveLeft(QLabel* label, int twips) { label->move(Px(twips), label->y()); }

void Perform(const LanguageStep& step, bool czech, MainWindow& w, AboutController& about) {
    const QString text = FromUtf8(czech ? step.cz : step.en);
    const int number = czech ? step.czNumber : step.enNumber;
    switch (step.target) {
        case Target::AppTitle:
            // The desktop shows no application title of its own here: Qt's
            // display name, the nearest thing, would only be appended to every
            // window title ("About... — Up / Down converter choke design"), so
            // the step sets nothing. The window titles carry the text.
            break;
        case Target::Form1Caption:
            w.setWindowTitle(text);
            break;
        case Target::AboutTitle:
            about.Dialog().LblTitle()->setText(text);
            break;
        case Target::MenuAbout:
            w.MnuAbout()->setText(text);
            break;
        case Target::AboutCaption:
            about.Dialog().setWindowTitle(text);
            break;
        case Target::AboutVersion:
            about.Dialog().LblVersion()->setText(text + VersionText());
            about.Dialog().LblVersion()->adjustSize();
            break;
        case Target::AboutDescription:
            about.Dialog().LblDescription()->setText(text);
            break;
        case Target::AboutDisclaimer:
            about.Dialog().LblDisclaimer()->setText(text);
            about.Dialog().LblDisclaimer()->adjustSize();
            break;
        case Target::MenuJazyk:
            w.MnuJazyk()->setTitle(text);
            break;
        case Target::FrameCaption:
            for (Tab tab : worksheet::kTabs) w.Frame(step.frame, tab)->setTitle(text);
            break;
        case Target::Label2Left:
            for (Tab tab : worksheet::kTabs) MoveLeft(w.Label2(tab), number);
            break;
        case Target::Label1Left:
            for (Tab tab : worksheet::kTabs) MoveLeft(w.Label1(tab), number);
            break;
        case Target::ExitCaptions:
            for (Tab tab : worksheet::kTabs) w.ExitButton(tab)->setText(text);
            break;
        case Target::CellToolTip:
            for (Tab tab : worksheet::kTabs) w.Cell(tab, step.cell)->setToolTip(text);
            break;
        case Target::Label4Caption:
            for (int index : Used(step.indices)) w.Label4(index)->setText(text);
            break;
        case Target::TabCaption:
            w.Lista()->setTabText(step.indices[0], text);
            break;
        case Target::Label3ToolTip:
            for (int index : Used(step.indices)) w.Label3(index)->setToolTip(text);
            break;
        case Target::SizeLine: {
            const Tab tab = step.indices[0] == 0 ? Tab::Up : Tab::Down;
            w.SetSizeLine(tab, text + QString::fromStdString(w.SizeClass(tab)));
            break;
        }
    }
}

}  // namespace

void ApplyLanguage(MainWindow& mainWindow, AboutController& about) {
    const bool czech = langCode == QLatin1String("cz");
    for (const LanguageStep& step : kSteps) Perform(step, czech, mainWindow, about);
    mainWindow.RefreshAccessibility();
}

}  // namespace ui
