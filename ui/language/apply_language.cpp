#include "ui/language/apply_language.h"

#include "texts/catalogue.h"
#include "ui/about/about_controller.h"
#include "ui/about/about_dialog.h"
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
    LanguageMenu,
    FrameCaption,         // frame: both tabs
    FieldSubscriptLeft,   // Label2: placed after the caption in the language
    CopperSubscriptLeft,  // Label1
    ExitButtons,
    CellToolTip,    // cell: both tabs, the cell's own tool tip
    Subscripts,     // cells: the subscript beside each, on both tabs (Label4)
    TabCaption,     // index: the tab
    ResultToolTip,  // cell: its result label on both tabs (Label3), its own tool tip
    SizeLine,       // index: the tab; the text is the prefix of the size class
};

struct LanguageStep {
    Target target;
    TextId text = TextId::None;
    FrameId frame = FrameId::Inputs;
    std::array<Cell, 2> cells = {Cell::Count, Cell::Count};  // Cell::Count: none
    int tab = 0;
};

constexpr LanguageStep Step(Target target, TextId text = TextId::None) { return {target, text}; }
constexpr LanguageStep FrameText(FrameId frame, TextId text) {
    return {Target::FrameCaption, text, frame};
}
constexpr LanguageStep Tip(Cell cell) {
    return {Target::CellToolTip, TextId::None, FrameId::Inputs, {cell, Cell::Count}};
}
constexpr LanguageStep Subscripts(Cell first, Cell second = Cell::Count) {
    return {Target::Subscripts, TextId::None, FrameId::Inputs, {first, second}};
}
constexpr LanguageStep ResultTip(Cell cell) {
    return {Target::ResultToolTip, TextId::None, FrameId::Inputs, {cell, Cell::Count}};
}
constexpr LanguageStep ForTab(Target target, int tab, TextId text) {
    return {target, text, FrameId::Inputs, {Cell::Count, Cell::Count}, tab};
}

// The routine's steps, in order; every language performs the same steps. The
// texts of a cell's row (tool tip, subscript) are the cell's own in the catalogue.
constexpr auto kSteps = std::to_array<LanguageStep>({
    Step(Target::AppTitle, TextId::Title),
    Step(Target::Form1Caption, TextId::Title),
    Step(Target::AboutTitle, TextId::Title),
    Step(Target::MenuAbout, TextId::AboutMenu),
    Step(Target::AboutCaption, TextId::AboutMenu),
    Step(Target::AboutVersion, TextId::VersionPrefix),
    Step(Target::AboutDescription, TextId::AboutDescription),
    Step(Target::AboutDisclaimer, TextId::AboutDisclaimer),
    Step(Target::LanguageMenu, TextId::LanguageMenu),
    FrameText(FrameId::Inputs, TextId::FrameInput),
    FrameText(FrameId::Results, TextId::FrameResults),
    FrameText(FrameId::Choke, TextId::FrameChoke),
    FrameText(FrameId::Field, TextId::FrameField),
    Step(Target::FieldSubscriptLeft),
    FrameText(FrameId::Copper, TextId::FrameCopper),
    Step(Target::CopperSubscriptLeft),
    Step(Target::ExitButtons, TextId::Exit),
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
    Subscripts(Cell::C3),
    Subscripts(Cell::C4),
    Subscripts(Cell::C5),
    Subscripts(Cell::C6, Cell::C7),
    Subscripts(Cell::C8),
    Subscripts(Cell::C9),
    Subscripts(Cell::C10),
    Subscripts(Cell::C18),
    Subscripts(Cell::C19),
    Subscripts(Cell::C20),
    Subscripts(Cell::C21),
    Subscripts(Cell::C22),
    ForTab(Target::TabCaption, 0, TextId::TabUp),
    ForTab(Target::TabCaption, 1, TextId::TabDown),
    ResultTip(Cell::C16),
    ResultTip(Cell::C23),
    ResultTip(Cell::C24),
    ResultTip(Cell::H25),
    ResultTip(Cell::H26),
    ForTab(Target::SizeLine, 0, TextId::SizeLinePrefix),
    ForTab(Target::SizeLine, 1, TextId::SizeLinePrefix),
});
static_assert(kSteps.size() == 51, "the routine has 51 steps");

std::span<const Cell> Used(const std::array<Cell, 2>& cells) {
    std::size_t n = 0;
    while (n < cells.size() && cells[n] != Cell::Count) ++n;
    return std::span<const Cell>(cells.data(), n);
}

void Perform(const LanguageStep& step, Language language, MainWindow& w, AboutController& about) {
    const auto text = [language](TextId id) { return FromUtf8(texts::Text(id, language)); };
    switch (step.target) {
        case Target::AppTitle:
            // The desktop shows no application title of its own here: Qt's
            // display name, the nearest thing, would only be appended to every
            // window title ("About... — Up / Down converter choke design"), so
            // the step sets nothing. The window titles carry the text.
            break;
        case Target::Form1Caption:
            w.setWindowTitle(text(step.text));
            break;
        case Target::AboutTitle:
            about.Dialog().TitleLabel()->setText(text(step.text));
            break;
        case Target::MenuAbout:
            w.AboutItem()->setText(text(step.text));
            break;
        case Target::AboutCaption:
            about.Dialog().setWindowTitle(text(step.text));
            break;
        case Target::AboutVersion:
            about.Dialog().VersionLabel()->setText(text(step.text) + VersionText());
            about.Dialog().VersionLabel()->adjustSize();
            break;
        case Target::AboutDescription:
            about.Dialog().DescriptionLabel()->setText(text(step.text));
            break;
        case Target::AboutDisclaimer:
            about.Dialog().DisclaimerLabel()->setText(text(step.text));
            about.Dialog().DisclaimerLabel()->adjustSize();
            break;
        case Target::LanguageMenu:
            w.LanguageMenu()->setTitle(text(step.text));
            break;
        case Target::FrameCaption:
            for (Tab tab : worksheet::kTabs) w.Frame(step.frame, tab)->setTitle(text(step.text));
            break;
        case Target::FieldSubscriptLeft:
            w.PlaceFieldSubscript(language);
            break;
        case Target::CopperSubscriptLeft:
            w.PlaceCopperSubscript(language);
            break;
        case Target::ExitButtons:
            for (Tab tab : worksheet::kTabs) w.ExitButton(tab)->setText(text(step.text));
            break;
        case Target::CellToolTip:
            for (Cell cell : Used(step.cells)) {
                for (Tab tab : worksheet::kTabs) {
                    w.Cell(tab, cell)->setToolTip(text(texts::TextsOf(cell).toolTip));
                }
            }
            break;
        case Target::Subscripts:
            for (Cell cell : Used(step.cells)) {
                w.SetSubscript(cell, text(texts::TextsOf(cell).subscript));
            }
            break;
        case Target::TabCaption:
            w.TabRow()->setTabText(step.tab, text(step.text));
            break;
        case Target::ResultToolTip:
            for (Cell cell : Used(step.cells)) {
                for (Tab tab : worksheet::kTabs) {
                    w.ResultLabel(tab, cell)->setToolTip(text(texts::TextsOf(cell).toolTip));
                }
            }
            break;
        case Target::SizeLine: {
            const Tab tab = step.tab == 0 ? Tab::Up : Tab::Down;
            w.SetSizeLine(tab, text(step.text) + QString::fromStdString(w.SizeClass(tab)));
            break;
        }
    }
}

}  // namespace

void ApplyLanguage(MainWindow& mainWindow, AboutController& about, Language language) {
    for (const LanguageStep& step : kSteps) Perform(step, language, mainWindow, about);
    mainWindow.RefreshAccessibility();
    mainWindow.ApplyAddedTexts(language);
}

}  // namespace ui
