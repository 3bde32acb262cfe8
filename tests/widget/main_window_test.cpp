/*
 * Widget tests of the main window, each driving a real app::Session that StartCzech starts from a
 * language file holding "cz", so the window opens at once with Czech texts. Expected figures come
 * from Replay, which feeds the same texts through the worksheet core, so the labels are checked
 * against the core's own output rather than against copies of its formulas. Type turns a small key
 * language into key clicks and input-method commits. The cases cover result labels, greying of
 * figures without meaning, recalculation, the input filter on every path text can take, focus and
 * selection, which tab is enabled, Exit, accessible names, painting, icons, menu access keys and
 * shortcuts.
 */
#include "main_window_test.h"

#include "app/session.h"
#include "texts/rows.h"
#include "ui/main/input_cell.h"
#include "ui/main/main_window.h"
#include "worksheet/workbook.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QProxyStyle>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include <memory>

using worksheet::Cell;
using worksheet::Tab;

namespace {

// Starts the program with lang.ini holding "cz": the main window opens directly.
std::unique_ptr<app::Session> StartCzech() {
    // The bytes include CRLF; exitClosesTheWindowWithoutWriting later compares the file with
    // exactly these bytes to prove nothing was rewritten.
    UiTestFixture::WriteLangFile("cz\r\n");
    auto session = std::make_unique<app::Session>();
    // Every caller reads MainWindow() only after this Start.
    session->Start();
    return session;
}

void ShowTab(ui::MainWindow& w, Tab tab) {
    // Switches the shown tab by its index in the tab row rather than by a click on it.
    w.TabRow()->setCurrentIndex(static_cast<int>(worksheet::Index(tab)));
}

// Types a mini-language of keys: plain characters, {Name} for special keys, or
// {IM:text} for text an input method commits (a dead key or compose sequence).
void Type(QWidget* widget, const QString& keys) {
    // Maps a name written in braces to the key and the modifiers that are clicked for it.
    struct Special {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    // Names are compared exactly, so "{del}" is not "{Del}" and fails as an unknown key.
    static const Special kSpecials[] = {
        {"Del", Qt::Key_Delete, Qt::NoModifier},    {"Bksp", Qt::Key_Backspace, Qt::NoModifier},
        {"Left", Qt::Key_Left, Qt::NoModifier},     {"Right", Qt::Key_Right, Qt::NoModifier},
        {"Home", Qt::Key_Home, Qt::NoModifier},     {"End", Qt::Key_End, Qt::NoModifier},
        {"Enter", Qt::Key_Return, Qt::NoModifier},  {"KpDot", Qt::Key_Period, Qt::KeypadModifier},
        {"Ctrl+C", Qt::Key_C, Qt::ControlModifier}, {"Ctrl+V", Qt::Key_V, Qt::ControlModifier},
        {"Ctrl+X", Qt::Key_X, Qt::ControlModifier}, {"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier},
        {"Ctrl+A", Qt::Key_A, Qt::ControlModifier}, {"Shift+Left", Qt::Key_Left, Qt::ShiftModifier},
    };
    for (qsizetype i = 0; i < keys.size(); ++i) {
        if (keys[i] == u'{') {
            // The name lies between the braces: for "{Del}" at i = 0, end is 4 and mid(1, 3) gives
            // "Del".
            const qsizetype end = keys.indexOf(u'}', i);
            const QString name = keys.mid(i + 1, end - i - 1);
            bool found = false;
            // After the three characters "IM:" the rest is committed in one input-method event, so
            // "{IM:1.5}" hands the cell "1.5" as composed text, not as three key presses.
            if (name.startsWith(QLatin1String("IM:"))) {
                QInputMethodEvent event;
                event.setCommitString(name.mid(3));
                QApplication::sendEvent(widget, &event);
                found = true;
            }
            for (const Special& s : kSpecials) {
                if (name == QLatin1String(s.name)) {
                    QTest::keyClick(widget, s.key, s.modifiers);
                    found = true;
                }
            }
            // A failing check inside this helper records the failure and leaves Type, but the
            // calling test goes on running.
            QVERIFY2(found, qPrintable("unknown key " + name));
            // The loop's ++i then steps past the closing brace.
            i = end;
        } else {
            // One click per character, so a cell's textChanged fires once for each character;
            // typingRecalculatesBothTabs counts on that.
            QTest::keyClicks(widget, QString(keys[i]));
        }
    }
}

// What the core gives after the same sequence of cell texts, one change each.
worksheet::Workbook Replay(Tab tab, Cell cell, const QStringList& texts) {
    // The core recalculates once for the fresh workbook and once after each text, matching one
    // recalculation per change in the window, so values kept from an earlier step carry the same
    // marks; "150" gives texts "1", "15" and "150", so three recalculations follow the first.
    worksheet::Workbook book = worksheet::NewWorkbook();
    worksheet::Recalculate(book);
    for (const QString& text : texts) {
        book[tab][cell] = text.toStdString();
        worksheet::Recalculate(book);
    }
    return book;
}

}  // namespace

// Every result label by its object name: tab 0 counts up with the rows; tab 1
// counts down from 33, but for its field frame (21..17) and its copper-loss
// frame (22). The figures are those of the default inputs.
void MainWindowTest::everyResultLabelShowsItsCell() {
    // Each row pairs a cell with the index of its Label3 member and the text expected at the
    // default inputs; the figures use a comma as the decimal separator.
    const struct {
        Tab tab;
        Cell cell;
        int label3;
        const char* shown;
    } rows[] = {
        {Tab::Up, Cell::C14, 0, "0,64"},     {Tab::Up, Cell::C15, 1, "0,64"},
        {Tab::Up, Cell::C16, 2, "334,89"},   {Tab::Up, Cell::C17, 3, "334,89"},
        {Tab::Up, Cell::C18, 4, "0,300"},    {Tab::Up, Cell::C19, 5, "1,814"},
        {Tab::Up, Cell::C20, 6, "1,514"},    {Tab::Up, Cell::C21, 7, "1,814"},
        {Tab::Up, Cell::C22, 8, "1,514"},    {Tab::Up, Cell::C23, 9, "551"},
        {Tab::Up, Cell::C24, 10, "1,666"},   {Tab::Up, Cell::H22, 11, "2591"},
        {Tab::Up, Cell::H23, 12, "3105"},    {Tab::Up, Cell::H24, 13, "244"},
        {Tab::Up, Cell::H25, 14, "293"},     {Tab::Up, Cell::H26, 15, "48"},
        {Tab::Up, Cell::L22, 16, "0,80"},    {Tab::Down, Cell::C14, 33, "0,24"},
        {Tab::Down, Cell::C15, 32, "0,24"},  {Tab::Down, Cell::C16, 31, "69,75"},
        {Tab::Down, Cell::C17, 30, "69,75"}, {Tab::Down, Cell::C18, 29, "0,600"},
        {Tab::Down, Cell::C19, 28, "6,300"}, {Tab::Down, Cell::C20, 27, "5,700"},
        {Tab::Down, Cell::C21, 26, "6,300"}, {Tab::Down, Cell::C22, 25, "5,700"},
        {Tab::Down, Cell::C23, 24, "1384"},  {Tab::Down, Cell::C24, 23, "6,002"},
        {Tab::Down, Cell::H22, 21, "9759"},  {Tab::Down, Cell::H23, 20, "10786"},
        {Tab::Down, Cell::H24, 19, "920"},   {Tab::Down, Cell::H25, 18, "1017"},
        {Tab::Down, Cell::H26, 17, "97"},    {Tab::Down, Cell::L22, 22, "10,45"},
    };
    auto session = StartCzech();
    for (const auto& row : rows) {
        // Looks up the label by the name Label3 and the table's index, independently of
        // ResultLabel.
        const auto* label = Member<QLabel>(*session->MainWindow(), "Label3", row.label3);
        QVERIFY(label);
        QCOMPARE(label->text(), QString::fromUtf8(row.shown));
        // ResultLabel must return that very object, so the accessor and the object names agree.
        QCOMPARE(session->MainWindow()->ResultLabel(row.tab, row.cell), label);
    }
}

// A figure without a physical meaning keeps its value but is greyed, its tool
// tip says why, the banner below the indicator names the condition and the
// size line greys with the energy; typing back a regulating range restores all.
void MainWindowTest::invalidFiguresAreGreyedWithWhy_data() {
    // Tab 0 is Up and tab 1 is Down, the order the test casts back into Tab.
    QTest::addColumn<int>("tabIndex");
    QTest::addColumn<QStringList>("edits");  // CELL=TEXT
    QTest::addColumn<QStringList>("greyed");
    QTest::addColumn<QString>("why");     // in the tool tip of each greyed figure
    QTest::addColumn<QString>("banner");  // empty: none shown
    QTest::addColumn<bool>("sizeLineGreyed");
    // Names of all computed cells, so the first row expects every figure greyed.
    QStringList every;
    for (Cell cell : worksheet::kComputedCells)
        every << QString::fromUtf8(worksheet::CellName(cell).data());
    // Edits are applied in the order listed; the quoted texts are the window's Czech tool tip and
    // banner.
    QTest::newRow("boost through its output")
        << 0 << QStringList{"C4=10", "C5=30", "C6=24"} << every
        << "měnič nereguluje v celém rozsahu vstupního napětí"
        << "Šedé hodnoty nejsou platné: měnič nereguluje v celém rozsahu." << true;
    QTest::newRow("buck at light load")
        << 1 << QStringList{"C4=10", "C5=40", "C7=0,2"} << QStringList{"C22", "H22", "H24"}
        << "proud tlumivkou klesá v každé periodě na 0 A"
        << "Šedé hodnoty nejsou platné: proud klesá na nulu." << false;
    // With no edits, nothing is greyed and why is empty, so the tool-tip check passes through its
    // why.isEmpty() branch.
    QTest::newRow("default boost")
        << 0 << QStringList{} << QStringList{} << QString() << QString() << false;
}

void MainWindowTest::invalidFiguresAreGreyedWithWhy() {
    QFETCH(int, tabIndex);
    QFETCH(QStringList, edits);
    QFETCH(QStringList, greyed);
    QFETCH(QString, why);
    QFETCH(QString, banner);
    QFETCH(bool, sizeLineGreyed);
    const auto tab = static_cast<Tab>(tabIndex);
    auto session = StartCzech();
    ui::MainWindow& w = *session->MainWindow();
    ShowTab(w, tab);
    // The reference colour is read at the defaults, where the last row shows C14 is not greyed;
    // greyed then means any other colour.
    const QColor black = w.ResultLabel(tab, Cell::C14)->palette().color(QPalette::WindowText);
    for (const QString& edit : edits) {
        const QStringList parts = edit.split(u'=');
        // setText without keystrokes still recalculates, as textSetByTheProgramRecalculates shows.
        w.Cell(tab, *worksheet::CellByName(parts[0].toStdString()))->setText(parts[1]);
    }
    for (Cell cell : worksheet::kComputedCells) {
        const QLabel* label = w.ResultLabel(tab, cell);
        QVERIFY2(label, worksheet::CellName(cell).data());
        const bool grey = greyed.contains(QString::fromUtf8(worksheet::CellName(cell).data()));
        const QString name = QString::fromUtf8(worksheet::CellName(cell).data());
        QVERIFY2((label->palette().color(QPalette::WindowText) != black) == grey, qPrintable(name));
        // A greyed figure's tool tip must contain why and an ungreyed one must not; an empty why
        // skips the check.
        QVERIFY2(label->toolTip().contains(why) == grey || why.isEmpty(), qPrintable(name));
        // The worksheet's value stays as it computes it.
        QCOMPARE(label->text(), QString::fromStdString(w.Book()[tab].Label(cell)));
    }
    const auto* bannerLabel =
        Member<QLabel>(w, "invalidFigures", static_cast<int>(worksheet::Index(tab)));
    QVERIFY(bannerLabel);
    // isVisibleTo asks whether the banner would show once the window is shown, so the check works
    // on a window never put on screen.
    QCOMPARE(bannerLabel->isVisibleTo(&w), !banner.isEmpty());
    if (!banner.isEmpty()) QCOMPARE(bannerLabel->text(), banner);
    const auto* sizeLine = Member<QLabel>(w, "velikost", static_cast<int>(worksheet::Index(tab)));
    // The size line of the same tab greys together with the energy figure, as sizeLineGreyed says
    // per row.
    QCOMPARE(sizeLine->palette().color(QPalette::WindowText) != black, sizeLineGreyed);

    // Back to the defaults: nothing greyed, no banner.
    for (const QString& edit : edits) {
        const QStringList parts = edit.split(u'=');
        const Cell cell = *worksheet::CellByName(parts[0].toStdString());
        w.Cell(tab, cell)->setText(QString::fromUtf8(worksheet::DefaultText(tab, cell).data()));
    }
    for (Cell cell : worksheet::kComputedCells) {
        QCOMPARE(w.ResultLabel(tab, cell)->palette().color(QPalette::WindowText), black);
    }
    QVERIFY(!bannerLabel->isVisibleTo(&w));
}

// texts lists the cell's text after each keystroke; the initial text is selected, so the first key
// replaces it.
void MainWindowTest::typingRecalculatesBothTabs_data() {
    QTest::addColumn<int>("tabIndex");
    QTest::addColumn<int>("cellIndex");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("texts");  // the cell's text after each keystroke

    QTest::newRow("up frequency") << int(Tab::Up) << int(Cell::C11) << "150"
                                  << QStringList{"1", "15", "150"};
    QTest::newRow("up low limit emptied")
        << int(Tab::Up) << int(Cell::C4) << "{Bksp}" << QStringList{""};
    // A typed point enters a comma, so "0." becomes "0," and the core is fed comma texts.
    QTest::newRow("up ripple with point")
        << int(Tab::Up) << int(Cell::C8) << "0.15" << QStringList{"0", "0,", "0,1", "0,15"};
    QTest::newRow("down output current")
        << int(Tab::Down) << int(Cell::C7) << "3,5" << QStringList{"3", "3,", "3,5"};
    // Two commas are let through; the core decides what "1,2,3" means.
    QTest::newRow("down turns, two commas") << int(Tab::Down) << int(Cell::H15) << "1,2,3"
                                            << QStringList{"1", "1,", "1,2", "1,2,", "1,2,3"};
    QTest::newRow("down ripple zero") << int(Tab::Down) << int(Cell::C8) << "0" << QStringList{"0"};
}

void MainWindowTest::typingRecalculatesBothTabs() {
    QFETCH(int, tabIndex);
    QFETCH(int, cellIndex);
    const auto tab = static_cast<Tab>(tabIndex);
    const auto cell = static_cast<Cell>(cellIndex);
    QFETCH(QString, keys);
    QFETCH(QStringList, texts);
    auto session = StartCzech();
    ui::MainWindow& w = *session->MainWindow();
    ShowTab(w, tab);
    QLineEdit* input = w.Cell(tab, cell);
    // selectAll makes the selection certain whatever the focus reason would select.
    input->setFocus();  // selects the whole text, so typing replaces it
    input->selectAll();

    QStringList seen;
    // Connected before typing, so every change is recorded in order.
    connect(input, &QLineEdit::textChanged, this, [&seen](const QString& text) { seen << text; });
    Type(input, keys);
    // Exactly one change per keystroke, each with the listed text.
    QCOMPARE(seen, texts);

    const worksheet::Workbook expected = Replay(tab, cell, texts);
    for (Tab t : worksheet::kTabs) {
        for (Cell computed : worksheet::kComputedCells) {
            // Only figures shown on that tab are checked, but both tabs are, although just one
            // cell on one tab was typed into.
            if (!texts::ShownOn(computed, t)) continue;
            const QLabel* label = w.ResultLabel(t, computed);
            QVERIFY2(label, worksheet::CellName(computed).data());
            // A figure kept from an earlier value carries the mark.
            QCOMPARE(label->text(),
                     QString::fromStdString(expected[t].Label(computed) +
                                            (expected[t].Kept(computed) ? "*" : "")));
        }
        // The size line is a fixed Czech prefix followed by the core's size class for that tab.
        QCOMPARE(Named<QLabel>(w, QStringLiteral("velikost_%1").arg(worksheet::Index(t)))->text(),
                 QStringLiteral("Doporučená velikost tlumivky řady RILMO : ") +
                     QString::fromStdString(expected[t].sizeClass));
    }
}

void MainWindowTest::textSetByTheProgramRecalculates() {
    auto session = StartCzech();
    ui::MainWindow& w = *session->MainWindow();
    w.Cell(Tab::Down, Cell::C7)->setText(QStringLiteral("3"));  // no keystroke: a paste, say
    const worksheet::Workbook expected = Replay(Tab::Down, Cell::C7, {QStringLiteral("3")});
    QCOMPARE(w.ResultLabel(Tab::Down, Cell::C20)->text(),
             QString::fromStdString(expected[Tab::Down].Label(Cell::C20)));
    // The literal pins the figure too, so a change in the core that moved both sides alike still
    // fails here.
    QCOMPARE(w.ResultLabel(Tab::Down, Cell::C20)->text(), QStringLiteral("2,700"));
}

void MainWindowTest::inputFilter_data() {
    QTest::addColumn<QString>("initial");
    // The cursor is placed after the initial text, so keys append unless they move it.
    QTest::addColumn<QString>("keys");  // typed after placing the cursor at the end
    QTest::addColumn<QString>("result");

    QTest::newRow("digits and comma pass") << ""
                                           << "12,50"
                                           << "12,50";
    QTest::newRow("point enters the comma") << ""
                                            << "0.5"
                                            << "0,5";
    QTest::newRow("keypad point enters the comma") << ""
                                                   << "0{KpDot}5"
                                                   << "0,5";
    // Letters, signs and the blank are all dropped, leaving the initial "1".
    QTest::newRow("letters, signs, blank dropped") << "1"
                                                   << "a-+ E/"
                                                   << "1";
    QTest::newRow("enter dropped") << "7"
                                   << "{Enter}"
                                   << "7";
    QTest::newRow("backspace") << "123"
                               << "{Bksp}"
                               << "12";
    // "123": Home, Del gives "23"; End, Left puts the cursor between 2 and 3; Bksp removes the 2,
    // leaving "3".
    QTest::newRow("delete, arrows, home") << "123"
                                          << "{Home}{Del}{End}{Left}{Bksp}"
                                          << "3";
    // "3" is appended to give "123" and Ctrl+Z leaves it in place.
    QTest::newRow("no undo by key") << "12"
                                    << "3{Ctrl+Z}"
                                    << "123";
    QTest::newRow("no cut by key") << "12"
                                   << "{Shift+Left}{Ctrl+X}"
                                   << "12";
    QTest::newRow("no paste by key") << "12"
                                     << "{Ctrl+V}"
                                     << "12";
    // Ctrl+A selects "12" and the typed 5 replaces it.
    QTest::newRow("select-all by key, then replaced") << "12"
                                                      << "{Ctrl+A}5"
                                                      << "5";
    // A Czech layout's dead keys: ´ then e commits é, ˇ then s commits š.
    QTest::newRow("input method: accented letters dropped") << "1"
                                                            << "{IM:é}{IM:š}2"
                                                            << "12";
    // The point becomes a comma and the x is dropped: "1,5" then ",2" gives "1,5,2".
    QTest::newRow("input method: digits, comma and point as typed") << ""
                                                                    << "{IM:1.5}{IM:,2x}"
                                                                    << "1,5,2";
}

void MainWindowTest::inputFilter() {
    QFETCH(QString, initial);
    QFETCH(QString, keys);
    QFETCH(QString, result);
    auto session = StartCzech();
    // With "99" on the clipboard, a paste by key that got through would show in the result.
    QGuiApplication::clipboard()->setText(QStringLiteral("99"));
    QLineEdit* input = session->MainWindow()->Cell(Tab::Up, Cell::C10);
    input->setFocus();
    input->setText(initial);
    // Moves the cursor to the end without selecting, so typed keys append to the initial text.
    input->end(false);
    Type(input, keys);
    QCOMPARE(input->text(), result);
}

// However text reaches a cell, it enters what typing it would enter.
void MainWindowTest::everyWayTextEntersIsFiltered_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("result");
    QTest::newRow("context menu Paste") << "menu"
                                        << "11,5";
    QTest::newRow("middle button") << "middle"
                                   << "11,5";
    QTest::newRow("drop") << "drop"
                          << "11,5";
    QTest::newRow("Shift+Insert pastes nothing") << "key"
                                                 << "";
}

// The text "=1+1 abc.5" filtered as typing would filter it keeps 1, 1, the point as a comma and 5:
// "11,5".
void MainWindowTest::everyWayTextEntersIsFiltered() {
    QFETCH(QString, way);
    QFETCH(QString, result);
    auto session = StartCzech();
    ui::MainWindow& w = *session->MainWindow();
    w.show();
    auto* cell = qobject_cast<ui::InputCell*>(w.Cell(Tab::Up, Cell::C10));
    cell->setFocus();
    cell->setText(QString());
    const QString text = QStringLiteral("=1+1 abc.5");
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(text);
    if (way == QLatin1String("menu")) {
        // The caller owns the returned menu, which unique_ptr deletes at the end of the block.
        std::unique_ptr<QMenu> menu(cell->NewContextMenu());
        QAction* paste = nullptr;
        for (QAction* action : menu->actions()) {
            // The paste entry is found by its object name, not by its text, which changes with the
            // language.
            if (action->objectName() == QLatin1String("edit-paste")) paste = action;
        }
        QVERIFY(paste);
        paste->trigger();
    } else if (way == QLatin1String("middle")) {
        // The selection clipboard, pasted by the middle button, exists only on some platforms.
        if (!clipboard->supportsSelection()) QSKIP("no selection clipboard on this platform");
        clipboard->setText(text, QClipboard::Selection);
        QTest::mouseClick(cell, Qt::MiddleButton);
    } else if (way == QLatin1String("drop")) {
        QMimeData mime;
        mime.setText(text);
        // A drop goes where the drag entered.
        QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(cell, &enter);
        QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(cell, &drop);
    } else {
        // Shift+Insert must not paste at all, so the emptied cell stays empty.
        QTest::keyClick(cell, Qt::Key_Insert, Qt::ShiftModifier);
    }
    QCOMPARE(cell->text(), result);
}

void MainWindowTest::focusSelectsBothMembers() {
    auto session = StartCzech();
    ui::MainWindow& w = *session->MainWindow();
    w.show();
    // Keyboard focus moves only in the active window.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.Cell(Tab::Up, Cell::C3)->setFocus();
    // A Tab key gives TabFocusReason, which focusFromAMenuOrTheWindowKeepsTheCaret shows selects
    // the whole text.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // into C4(0) by the keyboard
    QCOMPARE(QApplication::focusWidget(), w.Cell(Tab::Up, Cell::C4));
    for (Tab tab : worksheet::kTabs) {
        // C4 is selected on both tabs, while C5 next to it on either tab is not.
        QCOMPARE(w.Cell(tab, Cell::C4)->selectedText(), w.Cell(tab, Cell::C4)->text());
        QVERIFY(!w.Cell(tab, Cell::C5)->hasSelectedText());
    }
    // The next digit replaces the whole text.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_9);
    QCOMPARE(w.Cell(Tab::Up, Cell::C4)->text(), QStringLiteral("9"));
}

void MainWindowTest::focusFromAMenuOrTheWindowKeepsTheCaret_data() {
    QTest::addColumn<Qt::FocusReason>("reason");
    QTest::addColumn<bool>("selectsAll");
    QTest::newRow("Tab") << Qt::TabFocusReason << true;
    QTest::newRow("Shift+Tab") << Qt::BacktabFocusReason << true;
    QTest::newRow("click") << Qt::MouseFocusReason << true;
    QTest::newRow("menu or context menu closed") << Qt::PopupFocusReason << false;
    QTest::newRow("menu bar left by the keyboard") << Qt::MenuBarFocusReason << false;
    QTest::newRow("window active again") << Qt::ActiveWindowFocusReason << false;
}

void MainWindowTest::focusFromAMenuOrTheWindowKeepsTheCaret() {
    QFETCH(Qt::FocusReason, reason);
    QFETCH(bool, selectsAll);
    auto session = StartCzech();
    QLineEdit* cell = session->MainWindow()->Cell(Tab::Up, Cell::C7);
    // After the comma of the default "0,600".
    cell->setCursorPosition(2);  // "0,|600"
    // The focus events are sent directly with the row's reason, with no real window or focus
    // change.
    QFocusEvent out(QEvent::FocusOut, reason);
    QApplication::sendEvent(cell, &out);
    QFocusEvent in(QEvent::FocusIn, reason);
    QApplication::sendEvent(cell, &in);
    QCOMPARE(cell->hasSelectedText(), selectsAll);
    // Where nothing is selected, the caret must stay where it was before the focus left.
    if (!selectsAll) QCOMPARE(cell->cursorPosition(), 2);
}

void MainWindowTest::startsWithTheFocusInC3() {
    auto session = StartCzech();
    ui::MainWindow& w = *session->MainWindow();
    // The focus widget is only settled once the window is active.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCOMPARE(QApplication::focusWidget(), w.Cell(Tab::Up, Cell::C3));
    // The first digit typed replaces the selected text.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_5);
    QCOMPARE(w.Cell(Tab::Up, Cell::C3)->text(), QStringLiteral("5"));
}

void MainWindowTest::enterClicksTheFocusedButton() {
    // A fresh session for each key, since the first Exit hides the window.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto session = StartCzech();
        ui::MainWindow& w = *session->MainWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // Enter in a cell is no click of Exit: neither button is the default.
        QTest::keyClick(w.Cell(Tab::Up, Cell::C4), key);
        QVERIFY(w.isVisible());
        w.ExitButton(Tab::Up)->setFocus();
        // A keypad Enter arrives with KeypadModifier, as it does from a real keypad.
        QTest::keyClick(w.ExitButton(Tab::Up), key,
                        key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        // A hidden window shows the Exit button was clicked by the key.
        QVERIFY(!w.isVisible());
    }
}

void MainWindowTest::contextMenuInTheWindowLanguageWithoutShortcuts() {
    auto session = StartCzech();
    ui::MainWindow& w = *session->MainWindow();
    // The texts of the context menu's items; those with a shortcut get a mark.
    auto texts = [&w] {
        auto* cell = qobject_cast<ui::InputCell*>(w.Cell(Tab::Up, Cell::C5));
        std::unique_ptr<QMenu> menu(cell->NewContextMenu());
        QStringList all;
        for (QAction* action : menu->actions()) {
            if (action->isSeparator()) continue;
            // An item with a shortcut gets " [shortcut]", so the last loop can catch it.
            all << action->text() + (action->shortcut().isEmpty() ? "" : " [shortcut]");
        }
        return all;
    };
    const QStringList czech = texts();
    QVERIFY2(czech.contains(QStringLiteral("&Kopírovat")), qPrintable(czech.join(u'|')));
    // The English item switches the texts in place; the next call builds a new menu in English.
    w.LanguageItem(texts::Language::English)->trigger();
    const QStringList english = texts();
    QVERIFY2(english.contains(QStringLiteral("&Copy")), qPrintable(english.join(u'|')));
    // Neither language may show a tab character, which would carry the shortcut's text, or a
    // shortcut of its own.
    for (const QString& text : czech + english) {
        QVERIFY2(!text.contains(u'\t') && !text.contains(QLatin1String("[shortcut]")),
                 qPrintable(text));
    }
}

void MainWindowTest::tabKeyNeverReachesTheHiddenTab() {
    auto session = StartCzech();
    ui::MainWindow& w = *session->MainWindow();
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    for (Tab shown : worksheet::kTabs) {
        ShowTab(w, shown);
        w.Cell(shown, Cell::C3)->setFocus();
        QSet<QWidget*> reached;
        // Forty presses, two Tab for each Shift+Tab (i = 0, 3, 6 ... go back), so focus walks both
        // ways.
        for (int i = 0; i < 40; ++i) {
            QWidget* focus = QApplication::focusWidget();
            QVERIFY(focus);
            reached.insert(focus);
            const Tab hidden = shown == Tab::Up ? Tab::Down : Tab::Up;
            const auto* hiddenPage =
                w.findChild<QWidget*>(QStringLiteral("page_%1").arg(worksheet::Index(hidden)));
            QVERIFY(hiddenPage);
            // Focus must never land inside the hidden tab's page.
            QVERIFY2(!hiddenPage->isAncestorOf(focus), qPrintable(focus->objectName()));
            QTest::keyClick(focus, i % 3 ? Qt::Key_Tab : Qt::Key_Backtab);
        }
        // Reaching C4 proves the walk really moves through the shown page.
        QVERIFY(reached.contains(w.Cell(shown, Cell::C4)));
    }
}

void MainWindowTest::tabSwitchEnablesOnlyTheShownTab() {
    auto session = StartCzech();
    ui::MainWindow& w = *session->MainWindow();
    // Only the shown tab's inputs, choke frame, Exit button and H15 cell are enabled.
    auto check = [&w](Tab enabledTab) {
        for (Tab tab : worksheet::kTabs) {
            const bool enabled = tab == enabledTab;
            QCOMPARE(w.Frame(ui::FrameId::Inputs, tab)->isEnabled(), enabled);
            QCOMPARE(w.Frame(ui::FrameId::Choke, tab)->isEnabled(), enabled);
            QCOMPARE(w.ExitButton(tab)->isEnabled(), enabled);
            QCOMPARE(w.Cell(tab, Cell::H15)->isEnabled(), enabled);
            // The result frames are never disabled.
            QVERIFY(w.Frame(ui::FrameId::Results, tab)->isEnabled());
            QVERIFY(w.Frame(ui::FrameId::Field, tab)->isEnabled());
        }
    };
    // The Up tab is shown after the window loads.
    check(Tab::Up);  // after load
    ShowTab(w, Tab::Down);
    check(Tab::Down);
    ShowTab(w, Tab::Up);
    check(Tab::Up);
}

void MainWindowTest::exitClosesTheWindowWithoutWriting() {
    for (Tab tab : worksheet::kTabs) {
        auto session = StartCzech();
        ui::MainWindow& w = *session->MainWindow();
        ShowTab(w, tab);
        QSignalSpy unloaded(&w, &ui::MainWindow::unloaded);
        // The time is taken before the click; unchanged bytes and an unchanged time together show
        // the file was not rewritten.
        const QFileInfo before(QStringLiteral("lang.ini"));
        const QDateTime written = before.lastModified();
        QTest::mouseClick(w.ExitButton(tab), Qt::LeftButton);
        QVERIFY(!w.isVisible());
        // The window announces its unload exactly once.
        QCOMPARE(unloaded.count(), 1);
        QCOMPARE(LangFile(), QByteArray("cz\r\n"));
        QCOMPARE(QFileInfo(QStringLiteral("lang.ini")).lastModified(), written);
    }
}

void MainWindowTest::everyBoxHasAnAccessibleName() {
    // Starts in English, not by StartCzech, to check the English names first.
    WriteLangFile("en\r\n");
    app::Session session;
    session.Start();
    ui::MainWindow& w = *session.MainWindow();
    QCOMPARE(w.Cell(Tab::Up, Cell::C4)->accessibleName(), QStringLiteral("U inmin V"));
    QCOMPARE(w.Cell(Tab::Down, Cell::C8)->accessibleName(), QStringLiteral("ΔI outmax A"));
    QCOMPARE(
        w.Cell(Tab::Up, Cell::C4)->accessibleDescription(),
        QStringLiteral("- its low limit\nV. The lowest input voltage: it sets δ max, L min and "
                       "the currents at the low limit."));
    // A result's name holds its figure, which the name replaces for a screen
    // reader, and follows it.
    QCOMPARE(w.ResultLabel(Tab::Up, Cell::C16)->accessibleName(),
             QStringLiteral("L max 334,89 µH"));
    // The description opens with the label's meaning and its unit.
    QVERIFY(w.ResultLabel(Tab::Up, Cell::C16)
                ->accessibleDescription()
                .startsWith(QStringLiteral("Recommended inductance\nµH. ")));
    QCOMPARE(w.ResultLabel(Tab::Down, Cell::H26)->accessibleName(), QStringLiteral("ΔB 97 mT"));
    QCOMPARE(w.ResultLabel(Tab::Up, Cell::C14)->accessibleName(), QStringLiteral("δ max 0,64"));
    // With 140 in C11, L max falls from 334,89 to 167,45, and the name follows the figure at once.
    w.Cell(Tab::Up, Cell::C11)->setText(QStringLiteral("140"));
    QCOMPARE(w.ResultLabel(Tab::Up, Cell::C16)->accessibleName(),
             QStringLiteral("L max 167,45 µH"));
    // After a switch to Czech the figure in the name stays and the rest is rebuilt, as the Czech
    // subscript of C18 shows.
    w.LanguageItem(texts::Language::Czech)->trigger();
    QCOMPARE(w.ResultLabel(Tab::Up, Cell::C16)->accessibleName(),
             QStringLiteral("L max 167,45 µH"));
    QCOMPARE(w.ResultLabel(Tab::Up, Cell::C18)->accessibleName(),
             QStringLiteral("ΔI výstmin 0,300 A"));
    // Every input and every figure shown on a tab must have some name.
    for (Tab tab : worksheet::kTabs) {
        for (Cell input : worksheet::kInputCells)
            QVERIFY(!w.Cell(tab, input)->accessibleName().isEmpty());
    }
    for (Tab tab : worksheet::kTabs) {
        for (Cell computed : worksheet::kComputedCells) {
            if (!texts::ShownOn(computed, tab)) continue;
            const QLabel* label = w.ResultLabel(tab, computed);
            QVERIFY2(label && !label->accessibleName().isEmpty(),
                     worksheet::CellName(computed).data());
        }
    }
}

void MainWindowTest::frameOutlinesLieOnTheirEdges() {
    auto session = StartCzech();
    ui::MainWindow& w = *session->MainWindow();
    for (ui::FrameId id : {ui::FrameId::Inputs, ui::FrameId::Results, ui::FrameId::Choke,
                           ui::FrameId::Field, ui::FrameId::Copper}) {
        QGroupBox* frame = w.Frame(id, Tab::Up);
        // The frame is rendered off screen; its outline colour is the palette's Mid.
        const QImage image = frame->grab().toImage();
        const QRgb line = frame->palette().color(QPalette::Mid).rgb();
        const int right = image.width() - 1, bottom = image.height() - 1;
        const int midY = image.height() / 2, midX = image.width() / 2;
        // The right, bottom and left edges carry the line, and the pixel inside the right and
        // bottom edges does not, so the line lies on the outermost pixel.
        QCOMPARE(image.pixel(right, midY), line);
        QCOMPARE(image.pixel(midX, bottom), line);
        QCOMPARE(image.pixel(0, midY), line);
        QVERIFY(image.pixel(right - 1, midY) != line);
        QVERIFY(image.pixel(midX, bottom - 1) != line);
    }
}

void MainWindowTest::windowIconHasTheLargerSizes() {
    // availableSizes lists the pixmap sizes the application icon holds; each of 16, 32 and 48 must
    // be among them.
    const QList<QSize> sizes = QApplication::windowIcon().availableSizes();
    for (int size : {16, 32, 48}) {
        QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(QString::number(size)));
    }
}

void MainWindowTest::menuBarExtensionShowsTheStyleIcon() {
    // The extension button's icon is fetched only when painted; it must still
    // be the desktop style's own, at every size.
    auto session = StartCzech();
    QMenuBar* bar = session->MainWindow()->menuBar();
    // The menu bar's overflow button, found by the object name the menu bar gives it.
    const auto* extension = bar->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
    QVERIFY(extension);
    // The bar's style must be a proxy, whose base style supplies the icon expected.
    const auto* proxy = qobject_cast<const QProxyStyle*>(bar->style());
    QVERIFY(proxy);
    const QIcon expected =
        proxy->baseStyle()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    // Without this, two null pixmaps would compare equal and the loop would pass with no icon at
    // all.
    QVERIFY(!expected.pixmap(16, 16).isNull());
    for (int size : {12, 16, 32}) {
        QCOMPARE(extension->icon().pixmap(size, size).toImage(),
                 expected.pixmap(size, size).toImage());
        // The size the icon reports must match the base style's too, not only the pixels.
        QCOMPARE(extension->icon().actualSize(QSize(size, size)),
                 expected.actualSize(QSize(size, size)));
    }
}

namespace {

// The access key of a menu text ("A&nalysis..." → "n"), lower case.
QString AccessKey(const QString& text) {
    // A '&' in the last place has no key after it, so the loop stops one short.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&') continue;
        // "&&" stands for a literal ampersand and is skipped: "R&&D" has no access key and gives
        // an empty string.
        if (text[i + 1] == u'&') {
            ++i;
            continue;
        }
        return text.mid(i + 1, 1).toLower();
    }
    return {};
}

}  // namespace

// In every language each entry of the menu bar and of each menu has an access
// key, and no two entries of one menu share one.
void MainWindowTest::everyMenuEntryHasItsOwnAccessKey() {
    auto session = StartCzech();
    ui::MainWindow& w = *session->MainWindow();
    for (texts::Language language : texts::kLanguages) {
        w.LanguageItem(language)->trigger();
        // The menu bar's own entries form the first list, each submenu's entries a further one.
        std::vector<QList<QAction*>> menus{w.menuBar()->actions()};
        for (QAction* entry : w.menuBar()->actions()) {
            if (entry->menu()) menus.push_back(entry->menu()->actions());
        }
        for (const QList<QAction*>& menu : menus) {
            QStringList keys;
            for (QAction* entry : menu) {
                if (entry->isSeparator()) continue;
                const QString key = AccessKey(entry->text());
                // Every entry but a separator needs a key, and none may repeat within its own
                // list.
                QVERIFY2(!key.isEmpty(), qPrintable(entry->text()));
                QVERIFY2(!keys.contains(key), qPrintable(entry->text() + u' ' + keys.join(u',')));
                keys << key;
            }
        }
    }
}

// The window's shortcuts reach their commands with the focus in a cell, which
// keeps none of them for itself.
void MainWindowTest::shortcutsWorkFromACell() {
    auto session = StartCzech();
    ui::MainWindow& w = *session->MainWindow();
    // Shortcuts reach the window only while it is active.
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QLineEdit* cell = w.Cell(Tab::Up, Cell::C4);
    cell->setFocus();
    const struct {
        QAction* action;
        const char* keys;
        bool dialog;  // a modal file dialog opens: closed
    } rows[] = {
        {w.AnalysisItem(), "Ctrl+R", false},
        {w.CopyItem(), "Ctrl+Shift+C", false},
        {w.ExportItem(), "Ctrl+E", true},
    };
    for (const auto& row : rows) {
        // Each action must carry exactly the listed key sequence.
        QCOMPARE(row.action->shortcut(), QKeySequence(QString::fromLatin1(row.keys)));
        QSignalSpy triggered(row.action, &QAction::triggered);
        // The export dialog is modal; the handler closes it so the key sequence returns.
        if (row.dialog) ExpectModal([](QWidget* modal) { modal->close(); });
        // Activated and focused again each time, since the row before may have moved focus away
        // from the cell.
        w.activateWindow();
        cell->setFocus();
        QTest::keySequence(cell, QKeySequence(QString::fromLatin1(row.keys)));
        // One trigger shows the cell let the sequence through and the action fired once.
        QVERIFY2(triggered.count() == 1, row.keys);
    }
}
