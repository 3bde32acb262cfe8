#include "ui/language/apply_language.h"

#include "texts/catalogue.h"
#include "ui/about/about_controller.h"
#include "ui/about/about_dialog.h"
#include "ui/common/twips.h"
#include "ui/common/utf8.h"
#include "ui/main/main_window.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>

#include <array>
#include <span>

namespace ui {
namespace {

using texts::Language;
using texts::TextId;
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
    Label2Left,    // the Left of each language comes from the layout
    Label1Left,
    ExitCaptions,
    CellToolTip,  // cell: both tabs, the cell's own tool tip
    Label4Caption,
    TabCaption,  // index: the tab
    Label3ToolTip,
    SizeLine,  // index: the tab; the text is the prefix of the size class
};

struct LanguageStep {
    Target target;
    TextId text = TextId::None;
    FrameId frame = FrameId::Zadani;
    Cell cell = Cell::C3;
    std::array<int, 4> indices = {-1, -1, -1, -1};  // Label4, Label3 or the tab
};

constexpr LanguageStep Step(Target target, TextId text = TextId::None) { return {target, text}; }
constexpr LanguageStep FrameText(FrameId frame, TextId text) {
    return {Target::FrameCaption, text, frame};
}
constexpr LanguageStep Tip(Cell cell) {
    return {Target::CellToolTip, TextId::None, FrameId::Zadani, cell};
}
constexpr LanguageStep Indexed(Target target, std::array<int, 4> indices, TextId text) {
    return {target, text, FrameId::Zadani, Cell::C3, indices};
}

// The routine's steps, in order; every language performs the same steps.
// Label4 and Label3 members are named by their index in the window design.
constexpr auto kSteps = std::to_array<LanguageStep>({
    Step(Target::AppTitle, TextId::Title),
    Step(Target::Form1Caption, TextId::Title),
    Step(Target::AboutTitle, TextId::Title),
    Step(Target::MenuAbout, TextId::AboutMenu),
    Step(Target::AboutCaption, TextId::AboutMenu),
    Step(Target::AboutVersion, TextId::VersionPrefix),
    Step(Target::AboutDescription, TextId::AboutDescription),
    Step(Target::AboutDisclaimer, TextId::AboutDisclaimer),
    Step(Target::MenuJazyk, TextId::LanguageMenu),
    FrameText(FrameId::Zadani, TextId::FrameInput),
    FrameText(FrameId::Vysledky, TextId::FrameResults),
    FrameText(FrameId::Tlumivka, TextId::FrameChoke),
    FrameText(FrameId::Frame2, TextId::FrameField),
    Step(Target::Label2Left),
    FrameText(FrameId::Frame1, TextId::FrameCopper),
    Step(Target::Label1Left),
    Step(Target::ExitCaptions, TextId::Exit),
    Tip(Cell::C3),
    Tip(Cell::C4),
    Tip(Cell::C5),
    Tip(Cell::C6),
    Tip(Cell::C7),
    Tip(Cell::C8),
    Tip(Cell::C9),
    Tip(Cell::C10),
    Tip(Cell::C11),
    Tip(Cell::H14),
    Tip(Cell::H15),
    Tip(Cell::H16),
    Tip(Cell::H17),
    Indexed(Target::Label4Caption, {3, 141, -1, -1}, TextId::SubscriptIn),
    Indexed(Target::Label4Caption, {5, 143, -1, -1}, TextId::SubscriptInMin),
    Indexed(Target::Label4Caption, {7, 145, -1, -1}, TextId::SubscriptInMax),
    Indexed(Target::Label4Caption, {9, 11, 147, 149}, TextId::SubscriptOut),
    Indexed(Target::Label4Caption, {1, 139, -1, -1}, TextId::SubscriptOutMax),
    Indexed(Target::Label4Caption, {13, 151, -1, -1}, TextId::SubscriptDropT),
    Indexed(Target::Label4Caption, {15, 153, -1, -1}, TextId::SubscriptDropD),
    Indexed(Target::Label4Caption, {34, 112, -1, -1}, TextId::SubscriptOutMin),
    Indexed(Target::Label4Caption, {36, 114, -1, -1}, TextId::SubscriptLMaxInMin),
    Indexed(Target::Label4Caption, {38, 116, -1, -1}, TextId::SubscriptLMinInMin),
    Indexed(Target::Label4Caption, {40, 118, -1, -1}, TextId::SubscriptLMaxInMax),
    Indexed(Target::Label4Caption, {42, 120, -1, -1}, TextId::SubscriptLMinInMax),
    Indexed(Target::TabCaption, {0, -1, -1, -1}, TextId::TabUp),
    Indexed(Target::TabCaption, {1, -1, -1, -1}, TextId::TabDown),
    Indexed(Target::Label3ToolTip, {31, 2, -1, -1}, TextId::ToolTipRecommendedInductance),
    Indexed(Target::Label3ToolTip, {9, 24, -1, -1}, TextId::ToolTipEnergy),
    Indexed(Target::Label3ToolTip, {10, 23, -1, -1}, TextId::ToolTipRmsCurrent),
    Indexed(Target::Label3ToolTip, {14, 18, -1, -1}, TextId::ToolTipPeakInduction),
    Indexed(Target::Label3ToolTip, {15, 17, -1, -1}, TextId::ToolTipInductionChange),
    Indexed(Target::SizeLine, {0, -1, -1, -1}, TextId::SizeLinePrefix),
    Indexed(Target::SizeLine, {1, -1, -1, -1}, TextId::SizeLinePrefix),
});
static_assert(kSteps.size() == 51, "the routine has 51 steps");

std::span<const int> Used(const std::array<int, 4>& indices) {
    std::size_t n = 0;
    while (n < indices.size() && indices[n] >= 0) ++n;
    return std::span<const int>(indices.data(), n);
}

void MoveLeft(QLabel* label, int twips) { label->move(Px(twips), label->y()); }

void Perform(const LanguageStep& step, Language language, MainWindow& w, AboutController& about) {
    // A cell's tool tip is the cell's own text in the catalogue.
    const TextId id =
        step.target == Target::CellToolTip ? texts::TextsOf(step.cell).toolTip : step.text;
    const QString text = FromUtf8(texts::Text(id, language));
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
            w.AboutItem()->setText(text);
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
            w.LanguageMenu()->setTitle(text);
            break;
        case Target::FrameCaption:
            for (Tab tab : worksheet::kTabs) w.Frame(step.frame, tab)->setTitle(text);
            break;
        case Target::Label2Left:
            for (Tab tab : worksheet::kTabs) {
                MoveLeft(w.FieldSubscript(tab), kLabel2Left[texts::Index(language)]);
            }
            break;
        case Target::Label1Left:
            for (Tab tab : worksheet::kTabs) {
                MoveLeft(w.CopperSubscript(tab), kLabel1Left[texts::Index(language)]);
            }
            break;
        case Target::ExitCaptions:
            for (Tab tab : worksheet::kTabs) w.ExitButton(tab)->setText(text);
            break;
        case Target::CellToolTip:
            for (Tab tab : worksheet::kTabs) w.Cell(tab, step.cell)->setToolTip(text);
            break;
        case Target::Label4Caption:
            for (int index : Used(step.indices)) w.SetRowText(index, text);
            break;
        case Target::TabCaption:
            w.TabRow()->setTabText(step.indices[0], text);
            break;
        case Target::Label3ToolTip:
            for (int index : Used(step.indices)) w.ResultLabel(index)->setToolTip(text);
            break;
        case Target::SizeLine: {
            const Tab tab = step.indices[0] == 0 ? Tab::Up : Tab::Down;
            w.SetSizeLine(tab, text + QString::fromStdString(w.SizeClass(tab)));
            break;
        }
    }
}

}  // namespace

void ApplyLanguage(MainWindow& mainWindow, AboutController& about, Language language) {
    for (const LanguageStep& step : kSteps) Perform(step, language, mainWindow, about);
    mainWindow.RefreshAccessibility();
}

}  // namespace ui
