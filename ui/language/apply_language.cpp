#include "ui/language/apply_language.h"

#include "texts/access_keys.h"
#include "texts/catalogue.h"
#include "texts/rows.h"
#include "ui/about/about_controller.h"
#include "ui/about/about_dialog.h"
#include "ui/common/utf8.h"
#include "ui/main/layout.h"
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
#include <vector>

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
    AboutMaterialData,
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
constexpr LanguageStep ForTab(Target target, int tab, TextId text) {
    return {target, text, FrameId::Inputs, {Cell::Count, Cell::Count}, tab};
}

// Whether a text differs between the languages.
bool DiffersByLanguage(TextId id) {
    for (Language language : texts::kLanguages) {
        if (texts::Text(id, language) != texts::Text(id, texts::kStartupLanguage)) return true;
    }
    return false;
}

// The routine's steps, in order; every language performs the same steps. The
// steps of the rows follow from the row table: each input's tool tip, each
// subscript that differs by language (neighbouring rows with one subscript
// share a step), each result's tool tip.
std::vector<LanguageStep> BuildSteps() {
    std::vector<LanguageStep> steps{
        Step(Target::AppTitle, TextId::Title),
        Step(Target::Form1Caption, TextId::Title),
        Step(Target::AboutTitle, TextId::Title),
        Step(Target::MenuAbout, TextId::AboutMenu),
        Step(Target::AboutCaption, TextId::AboutMenu),
        Step(Target::AboutVersion, TextId::VersionPrefix),
        Step(Target::AboutDescription, TextId::AboutDescription),
        Step(Target::AboutDisclaimer, TextId::AboutDisclaimer),
        Step(Target::AboutMaterialData, TextId::AboutMaterialData),
        Step(Target::LanguageMenu, TextId::LanguageMenu),
    };
    // The frames' captions in the window's order, each caption's small text
    // placed after it.
    for (const FramePlace& place : FramePlaces()) {
        const texts::FrameTexts& frame = texts::FrameOf(place.id);
        steps.push_back({Target::FrameCaption, frame.caption, place.id});
        if (place.id == FrameId::Field) steps.push_back(Step(Target::FieldSubscriptLeft));
        if (place.id == FrameId::Copper) steps.push_back(Step(Target::CopperSubscriptLeft));
    }
    steps.push_back(Step(Target::ExitButtons, TextId::Exit));
    for (const texts::Row& row : texts::kRows) {
        if (worksheet::IsInput(row.cell) && row.toolTip != TextId::None) {
            steps.push_back(
                {Target::CellToolTip, TextId::None, FrameId::Inputs, {row.cell, Cell::Count}});
        }
    }
    for (const texts::Row& row : texts::kRows) {
        if (row.subscript == TextId::None || !DiffersByLanguage(row.subscript)) continue;
        LanguageStep& last = steps.back();
        if (last.target == Target::Subscripts && last.cells[1] == Cell::Count &&
            texts::RowFor(last.cells[0]).subscript == row.subscript &&
            worksheet::Index(last.cells[0]) + 1 == worksheet::Index(row.cell)) {
            last.cells[1] = row.cell;
        } else {
            steps.push_back(
                {Target::Subscripts, TextId::None, FrameId::Inputs, {row.cell, Cell::Count}});
        }
    }
    steps.push_back(ForTab(Target::TabCaption, 0, TextId::TabUp));
    steps.push_back(ForTab(Target::TabCaption, 1, TextId::TabDown));
    for (const texts::Row& row : texts::kRows) {
        if (!worksheet::IsInput(row.cell) && row.toolTip != TextId::None) {
            steps.push_back(
                {Target::ResultToolTip, TextId::None, FrameId::Inputs, {row.cell, Cell::Count}});
        }
    }
    steps.push_back(ForTab(Target::SizeLine, 0, TextId::SizeLinePrefix));
    steps.push_back(ForTab(Target::SizeLine, 1, TextId::SizeLinePrefix));
    return steps;
}

const std::vector<LanguageStep>& Steps() {
    static const std::vector<LanguageStep> steps = BuildSteps();
    return steps;
}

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
            w.SetCaption(text(step.text));
            break;
        case Target::AboutTitle:
            about.Dialog().TitleLabel()->setText(text(step.text));
            break;
        case Target::MenuAbout:
            w.AboutItem()->setText(FromUtf8(texts::MenuText(step.text, language)));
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
        case Target::AboutMaterialData:
            about.Dialog().MaterialDataLabel()->setText(text(step.text));
            break;
        case Target::LanguageMenu:
            w.LanguageMenu()->setTitle(FromUtf8(texts::MenuText(step.text, language)));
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
                    if (QLineEdit* input = w.Cell(tab, cell)) {
                        input->setToolTip(FromUtf8(texts::RowToolTip(cell, language)));
                    }
                }
            }
            break;
        case Target::Subscripts:
            for (Cell cell : Used(step.cells)) {
                w.SetSubscript(cell, text(texts::RowFor(cell).subscript));
            }
            break;
        case Target::TabCaption:
            w.TabRow()->setTabText(step.tab, text(step.text));
            break;
        case Target::ResultToolTip:
            for (Cell cell : Used(step.cells)) {
                for (Tab tab : worksheet::kTabs) {
                    if (QLabel* result = w.ResultLabel(tab, cell)) {
                        result->setToolTip(w.ResultToolTip(tab, cell));
                    }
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
    for (const LanguageStep& step : Steps()) Perform(step, language, mainWindow, about);
    mainWindow.RefreshAccessibility();
    mainWindow.ApplyAddedTexts(language);
}

}  // namespace ui
