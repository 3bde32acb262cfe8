#include "ui/main/main_window.h"

#include "platform/url_opener.h"
#include "ui/common/centre_window.h"
#include "ui/common/enter_button.h"
#include "ui/language/language_state.h"
#include "ui/main/artwork.h"
#include "ui/main/caption_frame.h"
#include "ui/main/clickable_label.h"
#include "ui/main/fonts.h"
#include "ui/main/input_cell.h"
#include "ui/main/maker.h"
#include "ui/main/static_text.h"
#include "ui/main/twips.h"
#include "ui/main/utf8.h"
#include "worksheet/rows.h"

#include <QAction>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>

namespace ui {
namespace {

using worksheet::Tab;

// Client area of Form1 and the header and tab control inside it, in twips.
constexpr int kClientWidth = 10005;
constexpr int kClientHeight = 6495;
constexpr int kListaTop = 960;
constexpr int kListaHeight = 5535;
constexpr int kImage4Width = 1605;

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

}  // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Návrh tlumivky Up / Down akumulačního měniče"));
    setFont(WindowFont());
    BuildMenu();

    auto* client = new QWidget(this);
    client->setFixedSize(Px(kClientWidth), Px(kClientHeight));
    setCentralWidget(client);
    BuildHeader(client);

    lista_ = new QWidget(client);
    lista_->setGeometry(TwipRect(0, kListaTop, kClientWidth, kListaHeight));
    listaBar_ = new QTabBar(lista_);
    listaBar_->setExpanding(true);
    listaBar_->setDrawBase(false);
    listaBar_->addTab(QStringLiteral("Vzestupný"));
    listaBar_->addTab(QStringLiteral("Sestupný"));
    listaBar_->setGeometry(0, 0, lista_->width(), listaBar_->sizeHint().height());
    for (Tab tab : worksheet::kTabs) BuildPage(tab);
    listaBar_->raise();
    pages_[1]->hide();
    connect(listaBar_, &QTabBar::currentChanged, this, &MainWindow::OnTabSwitch);

    SetFocusOrder();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
}

MainWindow::~MainWindow() = default;

void MainWindow::BuildMenu() {
    // No access keys and no shortcuts.
    mnuJazyk_ = menuBar()->addMenu(QStringLiteral("Jazyk"));
    optCesky_ = mnuJazyk_->addAction(QStringLiteral("Česky"));
    optAnglicky_ = mnuJazyk_->addAction(QStringLiteral("English"));
    optCesky_->setCheckable(true);
    optAnglicky_->setCheckable(true);
    mnuAbout_ = menuBar()->addAction(QStringLiteral("O programu..."));
}

void MainWindow::BuildHeader(QWidget* client) {
    image2_ = NewPicture(client, QStringLiteral("Image2"), "banner.png", TwipRect(0, 0, 6210, 930),
                         QFrame::Box | QFrame::Plain, 1);
    image4_ = NewPicture(client, QStringLiteral("Image4"), "photo.png",
                         TwipRect(8120, 0, kImage4Width, 900), QFrame::Box | QFrame::Plain, 1);
    QFont linkFont = ArialPx(kWindowFontPx);  // a copy: underlined
    linkFont.setUnderline(true);
    lblMail_ = new ClickableLabel(kMakerMail, client);
    lblWWW_ = new ClickableLabel(kMakerHost, client);
    int top = 120;
    for (ClickableLabel* link : {lblMail_, lblWWW_}) {
        link->setFont(linkFont);
        SetTextColour(link, QPalette::WindowText, QColor(0, 0, 255));
        link->setCursor(Qt::PointingHandCursor);
        link->move(TwipPoint(6360, top));
        link->adjustSize();
        top += 360;
    }
    connect(image2_, &ClickableLabel::clicked, this, [] { platform::OpenUrl(kHomePageUrl); });
    connect(image4_, &ClickableLabel::clicked, this, [] { platform::OpenUrl(kHomePageUrl); });
    connect(lblWWW_, &ClickableLabel::clicked, this,
            [this] { platform::OpenUrl(QStringLiteral("http://") + lblWWW_->text()); });
    connect(lblMail_, &ClickableLabel::clicked, this,
            [this] { platform::OpenUrl(QStringLiteral("mailto:") + lblMail_->text()); });
}

void MainWindow::BuildPage(Tab tab) {
    const std::size_t t = worksheet::Index(tab);
    auto* page = new QWidget(lista_);
    pages_[t] = page;
    page->setGeometry(0, 0, lista_->width(), lista_->height());
    // The page frame starts under the tab row.
    auto* panel = new QFrame(page);
    panel->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    panel->setGeometry(0, listaBar_->height() - 1, page->width(),
                       page->height() - listaBar_->height() + 1);

    for (const FrameLayout& frameLayout : Frames()) BuildFrame(tab, frameLayout, page);

    // The Down tab's schematic is decoded when its page is first shown.
    image1_[t] =
        NewPicture(page, QStringLiteral("Image1_%1").arg(t), tab == Tab::Up ? "boost.png" : nullptr,
                   TwipRect(7920, 1320, 1980, 2235), QFrame::Panel | QFrame::Sunken, 2);

    velikost_[t] = new QLabel(FromUtf8(worksheet::kDesignSizeLine), page);
    velikost_[t]->setFont(ArialPx(kWindowFontPx, true));
    SetTextColour(velikost_[t], QPalette::WindowText, Qt::black);
    velikost_[t]->move(TwipPoint(2640, 4920));
    velikost_[t]->adjustSize();

    // Not the default button: Enter clicks it only while it has the focus.
    exit_[t] = new EnterButton(QStringLiteral("Konec"), page);
    exit_[t]->setGeometry(TwipRect(8760, 4800, 975, 375));
    connect(exit_[t], &QPushButton::clicked, this, &QWidget::close);
}

StaticText* MainWindow::NewLabel4(int index, CaptionFrame* frame, std::string_view text,
                                  const QFont& font, const QColor& colour, int left, int top) {
    StaticText* label = frame->AddText(FromUtf8(text), font, colour, TwipPoint(left, top));
    label4_[static_cast<std::size_t>(index)] = label;
    return label;
}

void MainWindow::BuildFrame(Tab tab, const FrameLayout& frameLayout, QWidget* page) {
    const std::size_t t = worksheet::Index(tab);
    auto* frame = new CaptionFrame(FromUtf8(frameLayout.caption), page);
    frame->setGeometry(
        TwipRect(frameLayout.left, frameLayout.top, frameLayout.width, frameLayout.height));
    frames_[t][static_cast<std::size_t>(frameLayout.id)] = frame;

    for (const RowLayout& row : frameLayout.rows) {
        const QColor colour = ColourOf(row.colour);
        const RowLabels& ids = row.labels[t];
        // Symbol, then its subscript directly to the right and a little lower.
        const int symbolTop = row.top + (row.symbolSecond.empty() ? 30 : 105);
        StaticText* symbol =
            NewLabel4(ids.symbol, frame, row.symbol, ArialPx(kSymbolFontPx, row.boldSymbol), colour,
                      kSymbolLeft, symbolTop);
        if (ids.symbolSecond >= 0) {
            NewLabel4(ids.symbolSecond, frame, row.symbolSecond,
                      ArialPx(kSymbolFontPx, row.boldSymbol), colour, 240, symbolTop);
        }
        if (ids.subscript >= 0) {
            StaticText* subscript = NewLabel4(ids.subscript, frame, row.subscript, SubscriptFont(),
                                              colour, 0, row.top + 120);
            subscript->move(QPoint(symbol->x() + symbol->width(), subscript->y()));
        }
        if (ids.unit >= 0) {
            // "mm" uses the window font; the other units the 9.75 pt font.
            const QFont& unitFont =
                row.unit == "mm" ? ArialPx(kWindowFontPx) : ArialPx(kSymbolFontPx, row.boldUnit);
            NewLabel4(ids.unit, frame, row.unit, unitFont, colour, frameLayout.unitLeft,
                      row.top + 80);
            if (ids.unitSecond >= 0) {
                NewLabel4(ids.unitSecond, frame, row.unitSecond,
                          ArialPx(kSymbolFontPx, row.boldUnit), colour, frameLayout.unitLeft + 120,
                          row.top + 80);
            }
        }

        const QRect box = TwipRect(frameLayout.boxLeft, row.top, kBoxWidth, kBoxHeight);
        if (worksheet::IsInput(row.cell)) {
            auto* cell = new InputCell(frame);
            cell->setGeometry(box);
            // The window font is inherited; only a bold box needs a font of its own.
            if (row.boldBox) cell->setFont(ArialPx(kWindowFontPx, true));
            SetTextColour(cell, QPalette::Text, colour);
            cell->setText(FromUtf8(worksheet::DefaultText(tab, row.cell)));
            cell->setToolTip(FromUtf8(DesignToolTip(row.cell)));
            cells_[t][worksheet::Index(row.cell)] = cell;
            const worksheet::Cell input = row.cell;
            connect(cell, &QLineEdit::textChanged, this, [this, tab, input](const QString& text) {
                book_[tab][input] = text.toStdString();
                Recalculate();
            });
            connect(cell, &InputCell::gotFocus, this, [this, input] { SelectBoth(input); });
        } else {
            auto* result = new QLabel(frame);
            result->setGeometry(box);
            result->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            result->setLineWidth(1);
            result->setAlignment(Qt::AlignCenter);
            if (row.boldBox) result->setFont(ArialPx(kWindowFontPx, true));
            result->setAutoFillBackground(true);
            label3_[static_cast<std::size_t>(worksheet::Label3Index(tab, row.cell))] = result;
        }
    }

    // The small subscripts laid over the caption line, just after its "P".
    if (frameLayout.id == FrameId::Frame1 || frameLayout.id == FrameId::Frame2) {
        const bool copper = frameLayout.id == FrameId::Frame1;
        auto* label = new QLabel(copper ? QStringLiteral("cu") : QStringLiteral("w"), frame);
        label->move(copper ? TwipPoint(870, 50) : TwipPoint(1800, 80));
        label->adjustSize();
        (copper ? label1_ : label2_)[t] = label;
    }
}

void MainWindow::SetFocusOrder() {
    QWidget* previous = nullptr;
    for (Tab tab : worksheet::kTabs) {
        const std::size_t t = worksheet::Index(tab);
        for (worksheet::Cell input : worksheet::kInputCells) {
            QWidget* cell = cells_[t][worksheet::Index(input)];
            if (previous) setTabOrder(previous, cell);
            previous = cell;
        }
        setTabOrder(previous, exit_[t]);
        previous = exit_[t];
    }
}

InputCell* MainWindow::Cell(Tab tab, worksheet::Cell input) const {
    return cells_[worksheet::Index(tab)][worksheet::Index(input)];
}

QGroupBox* MainWindow::Frame(FrameId frame, Tab tab) const {
    return frames_[worksheet::Index(tab)][static_cast<std::size_t>(frame)];
}

void MainWindow::Load() {
    if (langCode == QLatin1String("cz")) optCesky_->setChecked(true);
    if (langCode == QLatin1String("en")) optAnglicky_->setChecked(true);

    // The photograph's Left: the outer width of the window, frame included,
    // minus the picture and 110 twips.
    image4_->move(Px(Twips(frameGeometry().width()) - kImage4Width - 110), image4_->y());

    emit applyLanguageRequested();
    OnTabSwitch();
    Recalculate();

    // The first control of the focus order, selected as the focus arriving there
    // selects it, so that the first digit typed after the start goes into it.
    Cell(Tab::Up, worksheet::Cell::C3)->setFocus(Qt::OtherFocusReason);
    SelectBoth(worksheet::Cell::C3);

    CentreOnScreen(this);
}

void MainWindow::Recalculate() {
    // The recalculation reacts only to exactly "cz" and "en"; the code itself
    // is not converted at every keystroke.
    const std::string_view code = langCode == QLatin1String("cz")   ? "cz"
                                  : langCode == QLatin1String("en") ? "en"
                                                                    : "";
    worksheet::Recalculate(book_, code);
    ShowResults();
}

void MainWindow::ShowResults() {
    for (Tab tab : worksheet::kTabs) {
        const worksheet::Sheet& sheet = book_[tab];
        for (worksheet::Cell cell : worksheet::kComputedCells) {
            const auto index = static_cast<std::size_t>(worksheet::Label3Index(tab, cell));
            const std::string& text = sheet.Label(cell);
            if (shown_[index] != text) {
                shown_[index] = text;
                label3_[index]->setText(QString::fromStdString(text));
                ShowAccessibleResult(index);
            }
        }
        ShowSizeLine(tab);
    }
}

void MainWindow::SetSizeLine(Tab tab, const QString& text) {
    book_[tab].sizeLine = text.toStdString();
    ShowSizeLine(tab);
}

void MainWindow::ShowSizeLine(Tab tab) {
    const std::size_t t = worksheet::Index(tab);
    const std::string& text = book_[tab].sizeLine;
    if (shownSizeLine_[t] == text) return;
    shownSizeLine_[t] = text;
    velikost_[t]->setText(QString::fromStdString(text));
    velikost_[t]->adjustSize();
}

void MainWindow::OnTabSwitch() {
    const int t = listaBar_->currentIndex();
    if (t != 0 && t != 1) return;
    if (t == 1 && image1_[1]->pixmap().isNull()) {
        image1_[1]->setPixmap(Artwork("buck.png"));
    }
    pages_[static_cast<std::size_t>(t)]->show();
    pages_[static_cast<std::size_t>(1 - t)]->hide();
    const Tab shown = t == 0 ? Tab::Up : Tab::Down;
    const Tab other = t == 0 ? Tab::Down : Tab::Up;
    Frame(FrameId::Zadani, other)->setEnabled(false);
    Frame(FrameId::Tlumivka, other)->setEnabled(false);
    ExitButton(other)->setEnabled(false);
    Frame(FrameId::Zadani, shown)->setEnabled(true);
    Frame(FrameId::Tlumivka, shown)->setEnabled(true);
    ExitButton(shown)->setEnabled(true);
}

void MainWindow::SelectBoth(worksheet::Cell input) {
    for (Tab tab : worksheet::kTabs) {
        InputCell* cell = Cell(tab, input);
        cell->setSelection(0, static_cast<int>(cell->text().size()));
    }
}

void MainWindow::RefreshAccessibility() {
    for (const FrameLayout& frameLayout : Frames()) {
        for (const RowLayout& row : frameLayout.rows) {
            for (Tab tab : worksheet::kTabs) {
                const RowLabels& ids = row.labels[worksheet::Index(tab)];
                // The two labels of ΔB, µH and µJ spell one word.
                auto text = [this](int first, int second = -1) {
                    QString joined = first >= 0 ? Label4(first)->text() : QString();
                    if (second >= 0) joined += Label4(second)->text();
                    return joined;
                };
                QStringList symbol{text(ids.symbol, ids.symbolSecond), text(ids.subscript)};
                symbol.removeAll(QString());
                const QString unit = text(ids.unit, ids.unitSecond);
                if (worksheet::IsInput(row.cell)) {
                    // A text field's figure is its text, which screen readers read.
                    InputCell* cell = Cell(tab, row.cell);
                    QStringList parts = symbol;
                    parts << unit;
                    parts.removeAll(QString());
                    cell->setAccessibleName(parts.join(u' '));
                    cell->setAccessibleDescription(cell->toolTip());
                } else {
                    const auto index =
                        static_cast<std::size_t>(worksheet::Label3Index(tab, row.cell));
                    resultSymbol_[index] = symbol.join(u' ');
                    resultUnit_[index] = unit;
                    ShowAccessibleResult(index);
                    label3_[index]->setAccessibleDescription(label3_[index]->toolTip());
                }
            }
        }
    }
}

void MainWindow::ShowAccessibleResult(std::size_t index) {
    // A label's accessible name replaces its text for screen readers, so the
    // name carries the figure between symbol and unit, and changes with it.
    QStringList parts{resultSymbol_[index], label3_[index]->text(), resultUnit_[index]};
    parts.removeAll(QString());
    label3_[index]->setAccessibleName(parts.join(u' '));
}

void MainWindow::closeEvent(QCloseEvent* event) {
    emit aboutToUnload();
    emit unloaded();
    event->accept();
}

}  // namespace ui
