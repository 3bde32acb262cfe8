#include "ui/main/main_window.h"

#include "analysis/analysis.h"
#include "platform/url_opener.h"
#include "texts/access_keys.h"
#include "texts/catalogue.h"
#include "texts/check_texts.h"
#include "texts/results_table.h"
#include "texts/rows.h"
#include "ui/common/artwork.h"
#include "ui/common/centre_window.h"
#include "ui/common/clickable_label.h"
#include "ui/common/enter_button.h"
#include "ui/common/fonts.h"
#include "ui/common/language_state.h"
#include "ui/common/maker.h"
#include "ui/common/severity.h"
#include "ui/common/twips.h"
#include "ui/common/utf8.h"
#include "ui/main/caption_frame.h"
#include "ui/main/input_cell.h"
#include "ui/main/static_text.h"

#include <algorithm>

#include <QAccessible>
#include <QAction>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QToolButton>

namespace ui {
namespace {

using texts::TextId;
using worksheet::Tab;

// Client area of Form1 and the header and tab control inside it, in twips.
constexpr int kClientWidth = 10005;
constexpr int kClientHeight = 6495;
constexpr int kTabControlTop = 960;
constexpr int kTabControlHeight = 5535;
constexpr int kPhotoWidth = 1605;
// The photograph's right edge stays this far inside the window's outer width.
constexpr int kPhotoRightMargin = 110;

// The window is created with its Czech start-up texts; the language texts
// replace them before it is first shown.
QString StartupCaption(TextId id) { return FromUtf8(texts::Text(id, texts::kStartupLanguage)); }

// A text split after its first letter (ΔB, µH): both parts as UTF-8.
std::pair<std::string_view, std::string_view> SplitAfterFirstLetter(std::string_view text) {
    std::size_t first = 1;
    while (first < text.size() && (static_cast<unsigned char>(text[first]) & 0xC0) == 0x80) {
        ++first;
    }
    return {text.substr(0, first), text.substr(first)};
}

void SetTextColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    // One palette per colour and role, shared by every control that uses it.
    static QHash<QPair<int, QRgb>, QPalette> palettes;
    const auto key = qMakePair(static_cast<int>(role), colour.rgb());
    auto it = palettes.find(key);
    if (it == palettes.end()) {
        QPalette palette = widget->palette();
        palette.setColor(role, colour);
        palette.setColor(QPalette::Disabled, role, colour);
        it = palettes.insert(key, palette);
    }
    widget->setPalette(*it);
}

// A picture at its natural size inside a border of the given style.
ClickableLabel* NewPicture(QWidget* parent, const QString& designName, const char* artwork,
                           QRect geometry, int frameStyle, int lineWidth) {
    auto* picture = new ClickableLabel(parent);
    picture->setObjectName(designName);
    picture->setFrameStyle(frameStyle);
    picture->setLineWidth(lineWidth);
    if (artwork) picture->setPixmap(Artwork(artwork));
    picture->setAlignment(Qt::AlignCenter);
    picture->setGeometry(geometry);
    return picture;
}

// The object name of a member of a control array: "C3_0", "Label3_31".
QString MemberName(std::string_view name, std::size_t index) {
    return FromUtf8(name) + u'_' + QString::number(index);
}

}  // namespace

MainWindow::MainWindow(const LanguageState& language, const magnetics::MaterialSource& materials,
                       QWidget* parent)
    : QMainWindow(parent), language_(language), materials_(materials) {
    setObjectName(QStringLiteral("Form1"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    SetCaption(StartupCaption(TextId::Title));
    setFont(WindowFont());
    BuildMenu();

    auto* client = new QWidget(this);
    client->setFixedSize(Px(kClientWidth), Px(kClientHeight));
    setCentralWidget(client);
    BuildHeader(client);

    tabControl_ = new QWidget(client);
    tabControl_->setGeometry(TwipRect(0, kTabControlTop, kClientWidth, kTabControlHeight));
    tabRow_ = new QTabBar(tabControl_);
    tabRow_->setObjectName(QStringLiteral("lista"));
    tabRow_->setExpanding(true);
    tabRow_->setDrawBase(false);
    tabRow_->addTab(StartupCaption(TextId::TabUp));
    tabRow_->addTab(StartupCaption(TextId::TabDown));
    tabRow_->setGeometry(0, 0, tabControl_->width(), tabRow_->sizeHint().height());
    for (Tab tab : worksheet::kTabs) BuildPage(tab);
    tabRow_->raise();
    pages_[1]->hide();
    connect(tabRow_, &QTabBar::currentChanged, this, &MainWindow::OnTabSwitch);

    SetFocusOrder();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
}

MainWindow::~MainWindow() = default;

void MainWindow::BuildMenu() {
    // Every menu and item has an access key (texts::MenuText), so that Alt,
    // F10 and the letters reach everything from the keyboard.
    const auto menuText = [](TextId id) {
        return FromUtf8(texts::MenuText(id, texts::kStartupLanguage));
    };
    languageMenu_ = menuBar()->addMenu(menuText(TextId::LanguageMenu));
    languageMenu_->setObjectName(QStringLiteral("mnuJazyk"));
    // One item per language, in its own words; the items keep their captions.
    for (const texts::LanguageInfo& info : texts::kLanguageTable) {
        const texts::Language language = info.language;
        QAction* item = languageMenu_->addAction(FromUtf8(texts::LanguageMenuText(language)));
        item->setObjectName(FromUtf8(info.menuItemName));
        item->setCheckable(true);
        languageItems_[texts::Index(language)] = item;
    }
    aboutItem_ = menuBar()->addAction(menuText(TextId::AboutMenu));
    aboutItem_->setObjectName(QStringLiteral("mnuAbout"));
    // The analysis window: a command on the bar after the designed ones.
    analysisItem_ = menuBar()->addAction(menuText(TextId::AnalysisMenu));
    analysisItem_->setObjectName(QStringLiteral("mnuAnalysis"));
    analysisItem_->setShortcut(QKeySequence(QStringLiteral("Ctrl+R")));
    analysisItem_->setShortcutContext(Qt::WindowShortcut);
    // Design files and the results to the clipboard; the usual shortcuts work
    // anywhere in the window (the cells keep discarding control characters).
    designMenu_ = menuBar()->addMenu(menuText(TextId::DesignMenu));
    designMenu_->setObjectName(QStringLiteral("mnuDesign"));
    const auto item = [this, menuText](TextId text, const char* name, QKeySequence shortcut) {
        QAction* action = designMenu_->addAction(menuText(text));
        action->setObjectName(QLatin1String(name));
        action->setShortcut(shortcut);
        action->setShortcutContext(Qt::WindowShortcut);
        return action;
    };
    openItem_ = item(TextId::DesignOpen, "mnuOpen", QKeySequence::Open);
    saveItem_ = item(TextId::DesignSave, "mnuSave", QKeySequence::Save);
    saveAsItem_ =
        item(TextId::DesignSaveAs, "mnuSaveAs", QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    designMenu_->addSeparator();
    exportItem_ =
        item(TextId::ExportReport, "mnuExportReport", QKeySequence(QStringLiteral("Ctrl+E")));
    printItem_ = item(TextId::PrintReport, "mnuPrint", QKeySequence::Print);
    designMenu_->addSeparator();
    // Ctrl+C stays with the cells' own text.
    copyItem_ =
        item(TextId::CopyResults, "mnuCopyResults", QKeySequence(QStringLiteral("Ctrl+Shift+C")));
    setAcceptDrops(true);
}

void MainWindow::BuildHeader(QWidget* client) {
    banner_ = NewPicture(client, QStringLiteral("Image2"), "banner.png", TwipRect(0, 0, 6210, 930),
                         QFrame::Box | QFrame::Plain, 1);
    photo_ = NewPicture(client, QStringLiteral("Image4"), "photo.png",
                        TwipRect(8120, 0, kPhotoWidth, 900), QFrame::Box | QFrame::Plain, 1);
    QFont linkFont = ArialPx(kWindowFontPx);  // a copy: underlined
    linkFont.setUnderline(true);
    mailLink_ = new ClickableLabel(kMakerMail, client);
    mailLink_->setObjectName(QStringLiteral("lblMail"));
    webLink_ = new ClickableLabel(kMakerHost, client);
    webLink_->setObjectName(QStringLiteral("lblWWW"));
    int top = 120;
    for (ClickableLabel* link : {mailLink_, webLink_}) {
        link->setFont(linkFont);
        SetTextColour(link, QPalette::WindowText, QColor(0, 0, 255));
        link->setCursor(Qt::PointingHandCursor);
        link->move(TwipPoint(6360, top));
        link->adjustSize();
        top += 360;
    }
    connect(banner_, &ClickableLabel::clicked, this, [] { platform::OpenUrl(kHomePageUrl); });
    connect(photo_, &ClickableLabel::clicked, this, [] { platform::OpenUrl(kHomePageUrl); });
    connect(webLink_, &ClickableLabel::clicked, this,
            [this] { platform::OpenUrl(QStringLiteral("http://") + webLink_->text()); });
    connect(mailLink_, &ClickableLabel::clicked, this,
            [this] { platform::OpenUrl(QStringLiteral("mailto:") + mailLink_->text()); });
}

void MainWindow::BuildPage(Tab tab) {
    const std::size_t t = worksheet::Index(tab);
    auto* page = new QWidget(tabControl_);
    page->setObjectName(MemberName("page", t));
    pages_[t] = page;
    page->setGeometry(0, 0, tabControl_->width(), tabControl_->height());
    // The page frame starts under the tab row.
    auto* panel = new QFrame(page);
    panel->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    panel->setGeometry(0, tabRow_->height() - 1, page->width(),
                       page->height() - tabRow_->height() + 1);

    for (const FramePlace& place : FramePlaces()) BuildFrame(tab, place, page);

    // The schematic, the size line and the checks' indicator stand below the
    // copper-loss, results and input frames, and move with their heights.
    const auto below = [tab](FrameId frame) { return FrameBox(frame, tab).Bottom() + kFrameGap; };
    // The Down tab's schematic is decoded when its page is first shown.
    schematics_[t] = NewPicture(
        page, MemberName("Image1", t), tab == Tab::Up ? "boost.png" : nullptr,
        TwipRect(7920, below(FrameId::Copper), 1980, 2235), QFrame::Panel | QFrame::Sunken, 2);

    sizeLines_[t] = new QLabel(FromUtf8(texts::StartupText(texts::StartupTextId::SizeLine)), page);
    sizeLines_[t]->setObjectName(MemberName("velikost", t));
    sizeLines_[t]->setFont(ArialPx(kWindowFontPx, true));
    SetTextColour(sizeLines_[t], QPalette::WindowText, Qt::black);
    sizeLines_[t]->move(TwipPoint(FrameBox(FrameId::Results, tab).left, below(FrameId::Results)));
    sizeLines_[t]->adjustSize();
    sizeLineText_[t] = sizeLines_[t]->text().toStdString();
    shownSizeLine_[t] = sizeLineText_[t];

    // The warnings of the tab's checks, in the free space below its input
    // frame: shown only when a warning or an error fires. It takes no focus,
    // so the focus order of the cells and buttons (C3 to H17, then the
    // buttons) stays as it was.
    auto* indicator = new QToolButton(page);
    indicator->setObjectName(MemberName("checks", t));
    indicator->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    indicator->setAutoRaise(true);
    indicator->setFocusPolicy(Qt::NoFocus);
    indicator->setCursor(Qt::PointingHandCursor);
    const TwipBox inputs = FrameBox(FrameId::Inputs, tab);
    // Two lines: the first check's name, then how many of each kind.
    indicator->setGeometry(TwipRect(inputs.left, below(FrameId::Inputs), inputs.width, 540));
    indicator->hide();
    connect(indicator, &QToolButton::clicked, this, &MainWindow::analysisRequested);
    checkIndicators_[t] = indicator;

    // Below the indicator, down to the page's foot: which figures are greyed
    // and why, shown only while some are.
    auto* banner = new QLabel(page);
    banner->setObjectName(MemberName("invalidFigures", t));
    banner->setWordWrap(true);
    banner->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    banner->setFrameStyle(QFrame::Box | QFrame::Plain);
    banner->setMargin(Px(30));
    banner->setAutoFillBackground(true);
    QPalette bannerColours = banner->palette();
    bannerColours.setColor(QPalette::Window, QColor(255, 244, 206));
    bannerColours.setColor(QPalette::WindowText, Qt::black);
    banner->setPalette(bannerColours);
    const int bannerTop = below(FrameId::Inputs) + 570;
    banner->setGeometry(
        TwipRect(inputs.left, bannerTop, inputs.width, kTabControlHeight - bannerTop - 90));
    banner->hide();
    invalidBanners_[t] = banner;

    // Not the default button: Enter clicks it only while it has the focus.
    exitButtons_[t] = new EnterButton(StartupCaption(TextId::Exit), page);
    exitButtons_[t]->setObjectName(tab == Tab::Up ? QStringLiteral("Command1")
                                                  : QStringLiteral("Command2"));
    exitButtons_[t]->setGeometry(TwipRect(8760, 4800, 975, 375));
    connect(exitButtons_[t], &QPushButton::clicked, this, &QWidget::close);
}

void MainWindow::BuildRowTexts(Tab tab, const FramePlace& place, worksheet::Cell cell, int top,
                               CaptionFrame* frame) {
    const RowStyle style = StyleOf(cell);
    const QColor colour = ColourOf(style.colour);
    const texts::Row& row = texts::RowFor(cell);
    const auto startup = [](TextId id) { return texts::Text(id, texts::kStartupLanguage); };
    RowTexts& parts = rowTexts_[worksheet::Index(tab)][worksheet::Index(cell)];
    const auto add = [&](std::string_view text, const QFont& font, int left, int textTop) {
        return frame->AddText(FromUtf8(text), font, colour, TwipPoint(left, textTop));
    };

    // Symbol, then its subscript directly to the right and a little lower. A
    // split symbol (ΔB) is two labels, the first in the Greek face.
    const auto [symbolText, symbolRest] = style.splitSymbol
                                              ? SplitAfterFirstLetter(startup(row.symbol))
                                              : std::pair{startup(row.symbol), std::string_view()};
    const int symbolTop = top + (style.splitSymbol ? kSplitSymbolDrop : kSymbolDrop);
    const QFont& symbolFont = ArialPx(kSymbolFontPx, style.boldSymbol);
    parts.symbol = add(symbolText, symbolFont, kSymbolLeft, symbolTop);
    if (style.splitSymbol)
        parts.symbolSecond = add(symbolRest, symbolFont, kSecondSymbolLeft, symbolTop);
    if (row.subscript != TextId::None) {
        parts.subscript = add(startup(row.subscript), SubscriptFont(), 0, top + kSubscriptDrop);
        parts.subscript->move(
            QPoint(parts.symbol->x() + parts.symbol->width(), parts.subscript->y()));
    }
    if (row.unit != TextId::None) {
        // "mm" uses the window font; the other units the 9.75 pt font. A unit
        // of micro (µH, µJ) is two labels, the µ and the rest.
        const QFont& unitFont = row.unit == TextId::UnitMillimetre
                                    ? ArialPx(kWindowFontPx)
                                    : ArialPx(kSymbolFontPx, style.boldUnit);
        const std::string_view unit = startup(row.unit);
        const bool splitUnit = unit.starts_with("µ") && unit.size() > std::string_view("µ").size();
        const auto [unitText, unitRest] =
            splitUnit ? SplitAfterFirstLetter(unit) : std::pair{unit, std::string_view()};
        const int unitTop = top + kUnitDrop;
        parts.unit = add(unitText, unitFont, place.unitLeft, unitTop);
        if (splitUnit) {
            parts.unitSecond = add(unitRest, unitFont, place.unitLeft + kSecondUnitOffset, unitTop);
        }
    }
}

void MainWindow::BuildFrame(Tab tab, const FramePlace& place, QWidget* page) {
    const std::size_t t = worksheet::Index(tab);
    const texts::FrameTexts& frameTexts = texts::FrameOf(place.id);
    auto* frame = new CaptionFrame(StartupCaption(frameTexts.caption), page);
    const TwipBox box = FrameBox(place.id, tab);
    frame->setGeometry(TwipRect(box.left, box.top, box.width, box.height));
    frames_[t][static_cast<std::size_t>(place.id)] = frame;
    frame->setObjectName(MemberName(place.designName, t));
    // A frame without a row on this tab is not shown there.
    frame->setVisible(texts::FrameShownOn(place.id, tab));

    for (const texts::Row& row : texts::kRows) {
        if (row.frame != place.id || !texts::ShownOn(row.cell, tab)) continue;
        const int top = RowTop(row.cell, tab);
        BuildRowTexts(tab, place, row.cell, top, frame);
        const RowStyle style = StyleOf(row.cell);
        const QRect rowBox = TwipRect(place.boxLeft, top, kBoxWidth, kBoxHeight);
        if (worksheet::IsInput(row.cell)) {
            auto* cell = new InputCell(frame);
            cell->setObjectName(MemberName(worksheet::CellName(row.cell), t));
            cell->setGeometry(rowBox);
            // The window font is inherited; only a bold box needs a font of its own.
            if (style.boldBox) cell->setFont(ArialPx(kWindowFontPx, true));
            SetTextColour(cell, QPalette::Text, ColourOf(style.colour));
            cell->setText(FromUtf8(worksheet::DefaultText(tab, row.cell)));
            cell->setToolTip(FromUtf8(StartupToolTip(row.cell)));
            cells_[t][worksheet::Index(row.cell)] = cell;
            const worksheet::Cell input = row.cell;
            connect(cell, &QLineEdit::textChanged, this, [this, tab, input](const QString& text) {
                const worksheet::Sheet before = book_[tab];
                book_[tab][input] = text.toStdString();
                if (analysis::FollowChoices(before, book_[tab], materials_)) ShowOwnedCells(tab);
                Recalculate();
            });
            connect(cell, &InputCell::gotFocus, this, [this, input] { SelectBoth(input); });
        } else {
            const int index = ResultLabelIndex(tab, row.cell);
            auto* result = new QLabel(frame);
            result->setObjectName(MemberName("Label3", static_cast<std::size_t>(index)));
            result->setGeometry(rowBox);
            result->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            result->setLineWidth(1);
            result->setAlignment(Qt::AlignCenter);
            if (style.boldBox) result->setFont(ArialPx(kWindowFontPx, true));
            result->setAutoFillBackground(true);
            resultLabels_[static_cast<std::size_t>(index)] = result;
        }
    }

    // The small subscripts laid over the caption line, just after its "P".
    const texts::LanguageInfo& startup = texts::InfoOf(texts::kStartupLanguage);
    if (place.id == FrameId::Copper) {
        auto* label = new QLabel(StartupCaption(frameTexts.captionSubscript), frame);
        label->setObjectName(MemberName("Label1", t));
        label->move(TwipPoint(startup.copperSubscriptLeft, kCopperSubscriptTop));
        label->adjustSize();
        copperSubscripts_[t] = label;
    } else if (place.id == FrameId::Field) {
        auto* label = new QLabel(StartupCaption(frameTexts.captionSubscript), frame);
        label->setObjectName(MemberName("Label2", t));
        label->move(TwipPoint(startup.fieldSubscriptLeft, kFieldSubscriptTop));
        label->adjustSize();
        fieldSubscripts_[t] = label;
    }
}

void MainWindow::SetFocusOrder() {
    QWidget* previous = nullptr;
    for (Tab tab : worksheet::kTabs) {
        const std::size_t t = worksheet::Index(tab);
        for (worksheet::Cell input : worksheet::kInputCells) {
            QWidget* cell = cells_[t][worksheet::Index(input)];
            if (!cell) continue;
            if (previous) setTabOrder(previous, cell);
            previous = cell;
        }
        if (previous) setTabOrder(previous, exitButtons_[t]);
        previous = exitButtons_[t];
    }
}

QLineEdit* MainWindow::Cell(Tab tab, worksheet::Cell input) const {
    return cells_[worksheet::Index(tab)][worksheet::Index(input)];
}

QLabel* MainWindow::ResultLabel(Tab tab, worksheet::Cell computed) const {
    const int index = ResultLabelIndex(tab, computed);
    return index < 0 ? nullptr : resultLabels_[static_cast<std::size_t>(index)];
}

QString MainWindow::RowText(Tab tab, worksheet::Cell cell, RowPart part) const {
    const RowTexts& texts = rowTexts_[worksheet::Index(tab)][worksheet::Index(cell)];
    // The two labels of ΔB, µH and µJ spell one word.
    const auto joined = [](const StaticText* first, const StaticText* second) {
        QString text = first ? first->text() : QString();
        if (second) text += second->text();
        return text;
    };
    switch (part) {
        case RowPart::Symbol:
            return joined(texts.symbol, texts.symbolSecond);
        case RowPart::Subscript:
            return joined(texts.subscript, nullptr);
        case RowPart::Unit:
            return joined(texts.unit, texts.unitSecond);
    }
    return QString();
}

void MainWindow::SetSubscript(worksheet::Cell cell, const QString& text) {
    for (Tab tab : worksheet::kTabs) {
        StaticText* subscript = rowTexts_[worksheet::Index(tab)][worksheet::Index(cell)].subscript;
        if (subscript) subscript->setText(text);
    }
}

QGroupBox* MainWindow::Frame(FrameId frame, Tab tab) const {
    return frames_[worksheet::Index(tab)][static_cast<std::size_t>(frame)];
}

void MainWindow::PlaceCopperSubscript(texts::Language language) {
    // Its Left follows the length of the caption in the language.
    for (QLabel* label : copperSubscripts_) {
        if (label) label->move(Px(texts::InfoOf(language).copperSubscriptLeft), label->y());
    }
}

void MainWindow::PlaceFieldSubscript(texts::Language language) {
    for (QLabel* label : fieldSubscripts_) {
        if (label) label->move(Px(texts::InfoOf(language).fieldSubscriptLeft), label->y());
    }
}

QPushButton* MainWindow::ExitButton(Tab tab) const { return exitButtons_[worksheet::Index(tab)]; }

void MainWindow::Load() {
    // Only a code that names a language exactly gets a check mark; none is cleared.
    if (const auto language = language_.NamedLanguage()) {
        LanguageItem(*language)->setChecked(true);
    }

    // The photograph's Left: the outer width of the window, frame included,
    // minus the picture and its margin.
    photo_->move(Px(Twips(frameGeometry().width()) - kPhotoWidth - kPhotoRightMargin), photo_->y());

    emit applyLanguageRequested();
    OnTabSwitch();
    Recalculate();

    // The first control of the focus order, selected as the focus arriving there
    // selects it, so that the first digit typed after the start goes into it.
    for (worksheet::Cell input : worksheet::kInputCells) {
        if (QLineEdit* first = Cell(Tab::Up, input)) {
            first->setFocus(Qt::OtherFocusReason);
            SelectBoth(input);
            break;
        }
    }

    CentreOnScreen(this);
}

void MainWindow::Recalculate() {
    worksheet::Recalculate(book_);
    ShowBook();
}

void MainWindow::ShowBook() {
    // The size lines follow only a code that names a language exactly.
    if (const auto language = language_.NamedLanguage()) {
        const std::string_view prefix = texts::Text(texts::TextId::SizeLinePrefix, *language);
        for (Tab tab : worksheet::kTabs) {
            sizeLineText_[worksheet::Index(tab)].assign(prefix).append(book_[tab].sizeClass);
        }
    }
    AnalyseTabs();
    ShowResults();
    ShowChecks();
    emit recalculated();
}

void MainWindow::SetCaption(const QString& caption) {
    caption_ = caption;
    ShowTitle();
}

void MainWindow::SetDocument(const QString& fileName, bool unsaved) {
    const bool renamed = fileName != documentName_;
    documentName_ = fileName;
    documentUnsaved_ = unsaved;
    ShowTitle();
    if (renamed) emit documentChanged();
}

void MainWindow::ShowTitle() {
    QString title = caption_;
    if (!documentName_.isEmpty()) {
        title = documentName_ + (documentUnsaved_ ? QStringLiteral("*") : QString()) +
                QStringLiteral(" — ") + caption_;
    }
    if (windowTitle() != title) setWindowTitle(title);
}

void MainWindow::AnalyseTabs() {
    for (Tab tab : worksheet::kTabs) {
        analysed_[worksheet::Index(tab)] = analysis::Analyse(book_[tab], tab, materials_);
    }
}

void MainWindow::ShowChecks() {
    const texts::Language language = language_.TextLanguage();
    for (Tab tab : worksheet::kTabs) {
        const std::size_t t = worksheet::Index(tab);
        const analysis::Result& result = analysed_[t];
        const QString text = FromUtf8(texts::IndicatorText(result, language));
        // The tool tip holds every warning and error, each after its severity
        // in words; notes stay in the window.
        QStringList lines;
        analysis::Severity worst = analysis::Severity::Info;
        const auto add = [&](const analysis::Check& check) {
            lines << FromUtf8(texts::SeverityWord(check.severity, language)) +
                         QStringLiteral(": ") + FromUtf8(texts::CheckText(result, check, language));
        };
        if (!text.isEmpty()) {
            for (const analysis::Check& check : result.checks) {
                if (check.severity == analysis::Severity::Info) continue;
                worst = std::max(worst, check.severity);
                add(check);
            }
            // Only information: what the core checks could not judge.
            if (lines.isEmpty()) {
                for (const analysis::Check& check : result.checks) {
                    if (check.id == analysis::CheckId::NotChecked) add(check);
                }
            }
        }
        const QString toolTip = lines.join(u'\n');
        if (text == shownIndicator_[t] && toolTip == shownIndicatorTip_[t]) continue;
        shownIndicator_[t] = text;
        shownIndicatorTip_[t] = toolTip;
        QToolButton* indicator = checkIndicators_[t];
        if (text.isEmpty()) {
            indicator->hide();
            continue;
        }
        indicator->setIcon(SeverityIcon(worst, style()));
        SetTextColour(indicator, QPalette::ButtonText, SeverityInk(worst));
        indicator->setText(text);
        indicator->setToolTip(toolTip);
        indicator->setAccessibleName(FromUtf8(texts::SeverityWord(worst, language)) +
                                     QStringLiteral(": ") + text);
        indicator->setAccessibleDescription(lines.join(u' '));
        indicator->show();
        // A screen reader hears it appear, not only when it is reached.
        QAccessibleEvent alert(indicator, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }
}

void MainWindow::ApplyAddedTexts(texts::Language language) {
    const auto text = [language](TextId id) { return FromUtf8(texts::MenuText(id, language)); };
    analysisItem_->setText(text(TextId::AnalysisMenu));
    designMenu_->setTitle(text(TextId::DesignMenu));
    openItem_->setText(text(TextId::DesignOpen));
    saveItem_->setText(text(TextId::DesignSave));
    saveAsItem_->setText(text(TextId::DesignSaveAs));
    exportItem_->setText(text(TextId::ExportReport));
    printItem_->setText(text(TextId::PrintReport));
    copyItem_->setText(text(TextId::CopyResults));
    shownIndicator_ = {};  // the indicators are written anew in the language
    shownIndicatorTip_ = {};
    ShowChecks();
    for (Tab tab : worksheet::kTabs) ShowInvalidBanner(tab);
    emit languageApplied();
}

QString MainWindow::ResultToolTip(Tab tab, worksheet::Cell cell) const {
    const texts::Language language = language_.TextLanguage();
    QString tip = FromUtf8(texts::RowToolTip(cell, language));
    // A kept figure's mark is explained where the figure is, and so is why a
    // figure is not valid.
    if (book_[tab].Kept(cell)) {
        if (!tip.isEmpty()) tip += u'\n';
        tip += FromUtf8(texts::Text(TextId::ReportKeptNote, language));
    }
    const std::string invalid =
        texts::InvalidReasonText(analysed_[worksheet::Index(tab)].invalid, cell, language);
    if (!invalid.empty()) {
        if (!tip.isEmpty()) tip += u'\n';
        tip += FromUtf8(invalid);
    }
    return tip;
}

namespace {

// Figures without a physical meaning are shown greyed: kept, but not to be read.
const QColor kInvalidInk(140, 140, 140);

}  // namespace

void MainWindow::ShowInvalidBanner(Tab tab) {
    const std::size_t t = worksheet::Index(tab);
    const QString text =
        FromUtf8(texts::InvalidBannerText(analysed_[t].invalid, language_.TextLanguage()));
    QLabel* banner = invalidBanners_[t];
    if (banner->text() != text) banner->setText(text);
    banner->setVisible(!text.isEmpty());
}

void MainWindow::ShowResults() {
    for (Tab tab : worksheet::kTabs) {
        const worksheet::Sheet& sheet = book_[tab];
        const auto& invalidFigures = analysed_[worksheet::Index(tab)].invalid;
        for (worksheet::Cell cell : worksheet::kComputedCells) {
            if (!texts::ShownOn(cell, tab)) continue;
            const auto index = static_cast<std::size_t>(ResultLabelIndex(tab, cell));
            const std::string text = texts::ShownResult(sheet, cell);
            const bool invalid = std::any_of(
                invalidFigures.begin(), invalidFigures.end(),
                [cell](const analysis::InvalidFigure& figure) { return figure.cell == cell; });
            if (shown_[index] != text || shownInvalid_[index] != invalid) {
                shown_[index] = text;
                shownInvalid_[index] = invalid;
                QLabel* label = resultLabels_[index];
                label->setText(QString::fromStdString(text));
                SetTextColour(label, QPalette::WindowText, invalid ? kInvalidInk : Qt::black);
                label->setToolTip(ResultToolTip(tab, cell));
                label->setAccessibleDescription(label->toolTip());
                ShowAccessibleResult(index);
            }
        }
        ShowSizeLine(tab);
        ShowInvalidBanner(tab);
    }
}

void MainWindow::SetSizeLine(Tab tab, const QString& text) {
    sizeLineText_[worksheet::Index(tab)] = text.toStdString();
    ShowSizeLine(tab);
}

void MainWindow::ShowSizeLine(Tab tab) {
    const std::size_t t = worksheet::Index(tab);
    const std::string& text = sizeLineText_[t];
    const bool invalid = texts::SizeLineInvalid(analysed_[t].invalid);
    if (shownSizeLine_[t] == text && shownSizeLineInvalid_[t] == invalid) return;
    shownSizeLine_[t] = text;
    shownSizeLineInvalid_[t] = invalid;
    SetTextColour(sizeLines_[t], QPalette::WindowText, invalid ? kInvalidInk : Qt::black);
    sizeLines_[t]->setToolTip(
        invalid ? FromUtf8(texts::InvalidReasonText(analysed_[t].invalid, worksheet::Cell::C23,
                                                    language_.TextLanguage()))
                : QString());
    sizeLines_[t]->setText(QString::fromStdString(text));
    sizeLines_[t]->adjustSize();
}

void MainWindow::OnTabSwitch() {
    const int t = tabRow_->currentIndex();
    if (t != 0 && t != 1) return;
    if (t == 1 && schematics_[1]->pixmap().isNull()) {
        schematics_[1]->setPixmap(Artwork("buck.png"));
    }
    pages_[static_cast<std::size_t>(t)]->show();
    pages_[static_cast<std::size_t>(1 - t)]->hide();
    const Tab shown = t == 0 ? Tab::Up : Tab::Down;
    const Tab other = t == 0 ? Tab::Down : Tab::Up;
    Frame(FrameId::Inputs, other)->setEnabled(false);
    Frame(FrameId::Choke, other)->setEnabled(false);
    ExitButton(other)->setEnabled(false);
    Frame(FrameId::Inputs, shown)->setEnabled(true);
    Frame(FrameId::Choke, shown)->setEnabled(true);
    ExitButton(shown)->setEnabled(true);
}

void MainWindow::SelectBoth(worksheet::Cell input) {
    for (Tab tab : worksheet::kTabs) {
        if (QLineEdit* cell = Cell(tab, input)) {
            cell->setSelection(0, static_cast<int>(cell->text().size()));
        }
    }
}

void MainWindow::RefreshAccessibility() {
    for (Tab tab : worksheet::kTabs) {
        for (const texts::Row& row : texts::kRows) {
            if (!texts::ShownOn(row.cell, tab)) continue;
            QStringList symbol{RowText(tab, row.cell, RowPart::Symbol),
                               RowText(tab, row.cell, RowPart::Subscript)};
            symbol.removeAll(QString());
            const QString unit = RowText(tab, row.cell, RowPart::Unit);
            if (worksheet::IsInput(row.cell)) {
                // A text field's figure is its text, which screen readers read.
                QLineEdit* cell = Cell(tab, row.cell);
                QStringList parts = symbol;
                parts << unit;
                parts.removeAll(QString());
                cell->setAccessibleName(parts.join(u' '));
                cell->setAccessibleDescription(cell->toolTip());
            } else {
                const auto index = static_cast<std::size_t>(ResultLabelIndex(tab, row.cell));
                resultSymbol_[index] = symbol.join(u' ');
                resultUnit_[index] = unit;
                ShowAccessibleResult(index);
                resultLabels_[index]->setAccessibleDescription(resultLabels_[index]->toolTip());
            }
        }
    }
}

void MainWindow::ShowAccessibleResult(std::size_t index) {
    // A label's accessible name replaces its text for screen readers, so the
    // name carries the figure between symbol and unit, and changes with it.
    QStringList parts{resultSymbol_[index], resultLabels_[index]->text(), resultUnit_[index]};
    parts.removeAll(QString());
    resultLabels_[index]->setAccessibleName(parts.join(u' '));
}

void MainWindow::SetBook(const worksheet::Workbook& book) {
    book_ = book;
    for (Tab tab : worksheet::kTabs) {
        for (worksheet::Cell input : worksheet::kInputCells) {
            // The book is already computed: the cells' own edits would
            // recalculate it again from the window's earlier figures.
            QLineEdit* cell = Cell(tab, input);
            if (!cell) continue;
            const QSignalBlocker quiet(cell);
            cell->setText(FromUtf8(book_[tab][input]));
        }
    }
    ShowBook();
}

void MainWindow::SetCoreText(Tab tab, worksheet::CoreField field, const std::string& text) {
    if (book_[tab].Core(field) == text) return;
    const worksheet::Sheet before = book_[tab];
    book_[tab].Core(field) = text;
    // A ring or a wire chosen writes the figures it owns into the cells.
    if (analysis::FollowChoices(before, book_[tab], materials_)) {
        ShowOwnedCells(tab);
        Recalculate();
        return;
    }
    AnalyseTabs();
    ShowChecks();
    emit recalculated();
}

void MainWindow::ShowOwnedCells(Tab tab) {
    // Set without their edits: the book already holds them.
    for (worksheet::Cell input : worksheet::kInputCells) {
        QLineEdit* cell = Cell(tab, input);
        const QString text = FromUtf8(book_[tab][input]);
        if (!cell || cell->text() == text) continue;
        const QSignalBlocker quiet(cell);
        cell->setText(text);
    }
}

QString MainWindow::SizeLineText(Tab tab) const {
    return QString::fromStdString(sizeLineText_[worksheet::Index(tab)]);
}

Tab MainWindow::ShownTab() const { return tabRow_->currentIndex() == 1 ? Tab::Down : Tab::Up; }

namespace {

// The system's name of the one local .choke file a drag carries, or nothing.
// The name is taken from the address's bytes: a name that is not valid UTF-8
// would not survive a trip through text.
QByteArray DroppedDesign(const QMimeData* mime) {
    if (!mime || !mime->hasUrls() || mime->urls().size() != 1) return {};
    const QUrl url = mime->urls().front();
    if (!url.isLocalFile() || !url.toLocalFile().endsWith(QLatin1String(".choke"))) return {};
    return QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
}

}  // namespace

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (!DroppedDesign(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    const QByteArray path = DroppedDesign(event->mimeData());
    if (path.isEmpty()) return;
    event->acceptProposedAction();
    emit designDropped(path);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    emit aboutToUnload();
    emit unloaded();
    event->accept();
}

}  // namespace ui
