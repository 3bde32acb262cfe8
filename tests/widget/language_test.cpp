/*
 * Exercises how the program picks, switches and stores its interface language in lang.ini in the
 * working folder. Each test first prepares lang.ini through the fixture, because starting a fresh
 * app::Session reads it at once. It then drives either the language dialog, which appears when the
 * first line is missing, empty or unreadable, or the main window's language items, and checks
 * texts, checked items and the file's bytes. AllTexts takes a snapshot of every language-dependent
 * text in a fixed order, so that whole languages can be compared. Modal messages are answered by
 * ExpectModal callbacks registered before the action that raises them, and ModalsHandled counts
 * them cumulatively.
 */
#include "language_test.h"

#include "app/session.h"
#include "texts/rows.h"
#include "ui/about/about_controller.h"
#include "ui/about/about_dialog.h"
#include "ui/language/language_dialog.h"
#include "ui/main/main_window.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>

#include <sys/stat.h>

using worksheet::Cell;
using worksheet::Tab;

namespace {

// Every text the language can change, in a fixed order.
QStringList AllTexts(ui::MainWindow& w, ui::AboutController& about) {
    // Builds the snapshot from the window title, menu and tab texts first, then the About dialog's
    // labels, then for each tab the five frame titles, the positions of Label1 and Label2, the
    // exit button, the size line and every input cell's tool tip.
    QStringList texts{w.windowTitle(), w.AboutItem()->text(), w.LanguageMenu()->title(),
                      w.TabRow()->tabText(0), w.TabRow()->tabText(1)};
    const ui::AboutDialog& dialog = about.Dialog();
    texts << dialog.windowTitle() << dialog.TitleLabel()->text() << dialog.VersionLabel()->text()
          << dialog.DescriptionLabel()->text() << dialog.DisclaimerLabel()->text();
    for (Tab tab : worksheet::kTabs) {
        for (ui::FrameId frame : {ui::FrameId::Inputs, ui::FrameId::Results, ui::FrameId::Choke,
                                  ui::FrameId::Field, ui::FrameId::Copper}) {
            texts << w.Frame(frame, tab)->title();
        }
        // The label positions go in as text, so a layout that moves with the language also shows
        // up when two snapshots are compared.
        texts << QString::number(Member<QLabel>(w, "Label1", int(worksheet::Index(tab)))->x())
              << QString::number(Member<QLabel>(w, "Label2", int(worksheet::Index(tab)))->x())
              << w.ExitButton(tab)->text()
              << Named<QLabel>(w, QStringLiteral("velikost_%1").arg(worksheet::Index(tab)))->text();
        for (Cell input : worksheet::kInputCells) texts << w.Cell(tab, input)->toolTip();
    }
    using Part = ui::MainWindow::RowPart;
    // Symbol, subscript and unit for every row of the row table on every tab, hidden rows
    // included; hidden rows contribute whatever RowText returns for them.
    for (Tab tab : worksheet::kTabs) {
        for (const texts::Row& row : texts::kRows) {
            for (Part part : {Part::Symbol, Part::Subscript, Part::Unit})
                texts << w.RowText(tab, row.cell, part);
        }
    }
    for (Tab tab : worksheet::kTabs) {
        for (Cell computed : worksheet::kComputedCells) {
            // Computed cells that the tab does not show are skipped; a shown cell without a label
            // adds a fixed marker instead of dereferencing null, so the list keeps its length and
            // order.
            if (!texts::ShownOn(computed, tab)) continue;
            const QLabel* label = w.ResultLabel(tab, computed);
            texts << (label ? label->toolTip() : QStringLiteral("(no label)"));
        }
    }
    return texts;
}

// The language dialog's controls, by their object names.
QRadioButton* Option(ui::LanguageDialog* dialog, int index) {
    // Index 0 is the option checked when the dialog opens; index 1 is the one these tests pick to
    // get English.
    return dialog->findChild<QRadioButton*>(QStringLiteral("Option1_%1").arg(index));
}
// Looks up the button named koneclangu, which the tests click to confirm the checked option.
QPushButton* Koneclangu(ui::LanguageDialog* dialog) {
    return dialog->findChild<QPushButton*>(QStringLiteral("koneclangu"));
}

// Returns the session on the heap, so each test owns it until the end of its scope; the session
// reads lang.ini during Start.
std::unique_ptr<app::Session> Start() {
    auto session = std::make_unique<app::Session>();
    session->Start();
    return session;
}

}  // namespace

void LanguageTest::startReadsTheFirstLine_data() {
    QTest::addColumn<QByteArray>("file");  // null: no file
    QTest::addColumn<QString>("special");  // lang.ini is a "directory", "fifo" or "zero" link
    QTest::addColumn<bool>("dialogShown");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("ceskyChecked");
    QTest::addColumn<bool>("anglickyChecked");

    // Expected window titles: only cz and en check a menu item, while any other code read gives
    // the English title with neither item checked.
    const QString cz = QStringLiteral("Návrh tlumivky Up / Down akumulačního měniče");
    const QString en = QStringLiteral("Up / Down converter choke design");
    QTest::newRow("no file") << QByteArray() << QString() << true << ""
                             << "" << false << false;
    QTest::newRow("cz CR LF") << QByteArray("cz\r\n") << QString() << false << "cz" << cz << true
                              << false;
    QTest::newRow("en CR LF") << QByteArray("en\r\n") << QString() << false << "en" << en << false
                              << true;
    QTest::newRow("cz without line end")
        << QByteArray("cz") << QString() << false << "cz" << cz << true << false;
    // Only CR LF ends the line: with a bare LF the code read is three characters long and unknown,
    // so the English title shows and neither item is checked.
    QTest::newRow("cz LF is three characters") << QByteArray("cz\n") << QString() << false << "cz\n"
                                               << en << false << false;
    QTest::newRow("second line ignored")
        << QByteArray("en\r\ncz\r\n") << QString() << false << "en" << en << false << true;
    // An empty first line counts as no code, so the dialog appears even though cz follows on the
    // second line.
    QTest::newRow("starts with CR LF") << QByteArray("\r\ncz\r\n") << QString() << true << ""
                                       << "" << false << false;
    QTest::newRow("empty file") << QByteArray("") << QString() << true << ""
                                << "" << false << false;
    QTest::newRow("directory") << QByteArray() << "directory" << true << ""
                               << "" << false << false;
    // Neither may block the start or read without end.
    QTest::newRow("FIFO") << QByteArray() << "fifo" << true << ""
                          << "" << false << false;
    QTest::newRow("link to /dev/zero") << QByteArray() << "zero" << true << ""
                                       << "" << false << false;
    // "xx" is no language's code anywhere, so adding a language cannot make it known.
    QTest::newRow("unknown code xx")
        << QByteArray("xx\r\n") << QString() << false << "xx" << en << false << false;
    QTest::newRow("upper-case CZ is another code")
        << QByteArray("CZ\r\n") << QString() << false << "CZ" << en << false << false;
    QTest::newRow("cz with a blank is another code")
        << QByteArray("cz \r\n") << QString() << false << "cz " << en << false << false;
}

void LanguageTest::startReadsTheFirstLine() {
    QFETCH(QByteArray, file);
    QFETCH(QString, special);
    QFETCH(bool, dialogShown);
    QFETCH(QString, code);
    QFETCH(QString, title);
    QFETCH(bool, ceskyChecked);
    QFETCH(bool, anglickyChecked);
    // A null array makes no file at all, while an empty array makes an empty file; both rows
    // expect the dialog.
    if (!file.isNull()) WriteLangFile(file);
    if (special == QLatin1String("directory")) QVERIFY(QDir().mkdir(QStringLiteral("lang.ini")));
    // mkfifo makes a named pipe with no writer, so a plain blocking open or read of lang.ini would
    // hang the start.
    if (special == QLatin1String("fifo")) QCOMPARE(mkfifo("lang.ini", 0600), 0);
    if (special == QLatin1String("zero")) {
        // A link to /dev/zero gives an endless stream of zero bytes with no line end.
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), QStringLiteral("lang.ini")));
    }

    auto session = Start();
    QCOMPARE(session->Language().langCode(), code);
    // While the dialog is up, the main window must not exist yet and the first option must be
    // preselected.
    if (dialogShown) {
        QVERIFY(session->LanguageDialog() && session->LanguageDialog()->isVisible());
        QVERIFY(Option(session->LanguageDialog(), 0)->isChecked());
        QVERIFY(!session->MainWindow());
        return;
    }
    QVERIFY(!session->LanguageDialog());
    ui::MainWindow& w = *session->MainWindow();
    QVERIFY(w.isVisible());
    QCOMPARE(w.windowTitle(), title);
    QCOMPARE(w.LanguageItem(texts::Language::Czech)->isChecked(), ceskyChecked);
    QCOMPARE(w.LanguageItem(texts::Language::English)->isChecked(), anglickyChecked);
    if (code != QLatin1String("cz") && code != QLatin1String("en")) {
        // The recalculation never writes the size lines for other codes: they keep
        // the English prefix alone, even after an edit that changes the class.
        w.Cell(Tab::Up, Cell::C11)->setText(QStringLiteral("7"));
        // Both tabs are checked, although the edit was made on the Up tab only.
        QCOMPARE(Named<QLabel>(w, QStringLiteral("velikost_0"))->text(),
                 QStringLiteral("Recommended RILMO choke series size : "));
        QCOMPARE(Named<QLabel>(w, QStringLiteral("velikost_1"))->text(),
                 QStringLiteral("Recommended RILMO choke series size : "));
    }
}

// With no lang.ini, Return on the preselected first option confirms Czech: the bytes below are
// written, the Czech window opens with its size line filled in, and langChanged stays false after
// a choice made in the dialog.
void LanguageTest::firstStartEnterWritesCzech() {
    auto session = Start();
    ui::LanguageDialog* dialog = session->LanguageDialog();
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->windowTitle(), QString());
    QVERIFY(Option(dialog, 0)->isChecked());
    QTest::keyClick(Option(dialog, 0), Qt::Key_Return);
    QCOMPARE(LangFile(), QByteArray::fromHex("637a0d0a"));
    QVERIFY(session->MainWindow() && session->MainWindow()->isVisible());
    QCOMPARE(session->MainWindow()->windowTitle(),
             QStringLiteral("Návrh tlumivky Up / Down akumulačního měniče"));
    QVERIFY(session->MainWindow()->LanguageItem(texts::Language::Czech)->isChecked());
    QCOMPARE(Named<QLabel>(*session->MainWindow(), QStringLiteral("velikost_0"))->text(),
             QStringLiteral("Doporučená velikost tlumivky řady RILMO : 3-4"));
    QVERIFY(!session->Language().langChanged);
}

// Clicking the second option and then the confirm button writes English and opens the window with
// only the English item checked.
void LanguageTest::englishChosenWithOk() {
    auto session = Start();
    ui::LanguageDialog* dialog = session->LanguageDialog();
    QTest::mouseClick(Option(dialog, 1), Qt::LeftButton);
    QTest::mouseClick(Koneclangu(dialog), Qt::LeftButton);
    QCOMPARE(LangFile(), QByteArray::fromHex("656e0d0a"));
    QCOMPARE(session->MainWindow()->windowTitle(),
             QStringLiteral("Up / Down converter choke design"));
    QVERIFY(session->MainWindow()->LanguageItem(texts::Language::English)->isChecked());
    QVERIFY(!session->MainWindow()->LanguageItem(texts::Language::Czech)->isChecked());
}

void LanguageTest::closingTheDialogWritesNothing() {
    auto session = Start();
    QTest::keyClick(session->LanguageDialog(), Qt::Key_Escape);  // Esc does nothing
    QVERIFY(session->LanguageDialog()->isVisible());
    // Closing the dialog without confirming starts nothing: no main window appears, and LangFile
    // gives a null array because no file was created.
    session->LanguageDialog()->close();
    QVERIFY(!session->LanguageDialog()->isVisible());
    QVERIFY(!session->MainWindow());
    QVERIFY(LangFile().isNull());
}

// Each menu choice relabels the window at once and keeps the two items exclusive, but the file
// keeps the starting cz until closing writes the last code chosen.
void LanguageTest::menuSwitchesAtOnceAndSavesTheLastCodeAtClosing() {
    WriteLangFile("cz\r\n");
    auto session = Start();
    ui::MainWindow& w = *session->MainWindow();
    w.LanguageItem(texts::Language::English)->trigger();
    QCOMPARE(w.windowTitle(), QStringLiteral("Up / Down converter choke design"));
    QVERIFY(w.LanguageItem(texts::Language::English)->isChecked() &&
            !w.LanguageItem(texts::Language::Czech)->isChecked());
    w.LanguageItem(texts::Language::Czech)->trigger();
    QVERIFY(w.LanguageItem(texts::Language::Czech)->isChecked() &&
            !w.LanguageItem(texts::Language::English)->isChecked());
    w.LanguageItem(texts::Language::English)->trigger();
    // After three switches ending on English, langChanged is set, which the write at closing
    // depends on.
    QVERIFY(session->Language().langChanged);
    QCOMPARE(LangFile(), QByteArray("cz\r\n"));  // nothing written before closing
    w.close();
    QCOMPARE(LangFile(), QByteArray::fromHex("656e0d0a"));
}

// Snapshots must round-trip: Czech, then English, then Czech again gives the start-up list; a
// repeated Czech choice changes nothing; English again matches the first English list.
void LanguageTest::czechAfterEnglishGivesTheCzechTexts() {
    WriteLangFile("cz\r\n");
    auto session = Start();
    ui::MainWindow& w = *session->MainWindow();
    const QStringList czech = AllTexts(w, *session->About());
    w.LanguageItem(texts::Language::English)->trigger();
    const QStringList english = AllTexts(w, *session->About());
    w.LanguageItem(texts::Language::Czech)->trigger();
    QCOMPARE(AllTexts(w, *session->About()), czech);
    w.LanguageItem(texts::Language::Czech)->trigger();  // twice: the same texts
    QCOMPARE(AllTexts(w, *session->About()), czech);
    w.LanguageItem(texts::Language::English)->trigger();
    QCOMPARE(AllTexts(w, *session->About()), english);

    // The Czech column differs from the window's start-up texts in three places.
    const auto name = [](const QWidget* box) { return box->toolTip().section(u'\n', 0, 0); };
    QCOMPARE(name(w.Cell(Tab::Up, Cell::C11)), QStringLiteral("Working frequency"));
    w.LanguageItem(texts::Language::Czech)->trigger();
    // After switching back, the Down tab shows the Czech cell names and the filled-in Czech size
    // line.
    QCOMPARE(name(w.Cell(Tab::Down, Cell::C11)), QStringLiteral("Pracovní frekvence"));
    QCOMPARE(name(w.Cell(Tab::Down, Cell::H14)), QStringLiteral("Počáteční permeabilita jádra"));
    QCOMPARE(Named<QLabel>(w, QStringLiteral("velikost_1"))->text(),
             QStringLiteral("Doporučená velikost tlumivky řady RILMO : >=4"));
    QCOMPARE(w.Frame(ui::FrameId::Field, Tab::Up)->title(),
             QStringLiteral("Podklady pro výpočet P   "));
    QCOMPARE(Member<QLabel>(w, "Label1", int(worksheet::Index(Tab::Down)))->x(), 58);  // 870 twips
}

// Spot checks of the English texts: the ampersands that mark access keys, frame titles whose
// trailing blanks must match exactly, label positions and the first line of the tool tips.
void LanguageTest::englishTexts() {
    WriteLangFile("en\r\n");
    auto session = Start();
    ui::MainWindow& w = *session->MainWindow();
    // The language texts set no application display name: Qt would append it to
    // the About dialog's and the messages' title bars.
    QCOMPARE(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
    // The texts with their access keys marked.
    QCOMPARE(w.LanguageMenu()->title(), QStringLiteral("&Language"));
    QCOMPARE(w.AboutItem()->text(), QStringLiteral("&About..."));
    QCOMPARE(w.TabRow()->tabText(0), QStringLiteral("Up"));
    QCOMPARE(w.TabRow()->tabText(1), QStringLiteral("Down"));
    QCOMPARE(w.Frame(ui::FrameId::Copper, Tab::Down)->title(), QStringLiteral("Calculated P    "));
    QCOMPARE(w.Frame(ui::FrameId::Field, Tab::Down)->title(),
             QStringLiteral("Data for calculation of P   "));
    QCOMPARE(Member<QLabel>(w, "Label1", int(worksheet::Index(Tab::Up)))->x(), 68);   // 1013 twips
    QCOMPARE(Member<QLabel>(w, "Label2", int(worksheet::Index(Tab::Up)))->x(), 123);  // 1840 twips
    QCOMPARE(w.ExitButton(Tab::Down)->text(), QStringLiteral("Exit"));
    const auto name = [](const QWidget* box) { return box->toolTip().section(u'\n', 0, 0); };
    QCOMPARE(name(w.Cell(Tab::Down, Cell::C5)), QStringLiteral("- its high limit"));
    // The subscripts are compared whole, including parenthesised parts such as the one on C19.
    QCOMPARE(w.RowText(Tab::Down, Cell::C6, ui::MainWindow::RowPart::Subscript),
             QStringLiteral("out"));
    QCOMPARE(w.RowText(Tab::Down, Cell::C19, ui::MainWindow::RowPart::Subscript),
             QStringLiteral("Lmax(Uinmin)"));
    QCOMPARE(name(w.ResultLabel(Tab::Down, Cell::C16)), QStringLiteral("Recommended inductance"));
    QCOMPARE(name(w.ResultLabel(Tab::Down, Cell::H26)), QStringLiteral("Induction change"));
    QCOMPARE(Named<QLabel>(w, QStringLiteral("velikost_0"))->text(),
             QStringLiteral("Recommended RILMO choke series size : 3-4"));
}

// A lang.ini that cannot be replaced (here a directory of that name, which
// stops even root): a clear message, and the program carries on.
void LanguageTest::unwritableFileGetsAMessageAndNothingIsLost() {
    // The directory is created before the start, so the dialog appears, and every later attempt to
    // write lang.ini hits it.
    QVERIFY(QDir().mkdir(QStringLiteral("lang.ini")));
    auto session = Start();
    QString message;
    // The callback is registered before the click that raises the box; it checks that the modal is
    // a QMessageBox, records its text and accepts it.
    ExpectModal([&message](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        message = box->text();
        box->accept();
    });
    QTest::mouseClick(Option(session->LanguageDialog(), 1), Qt::LeftButton);
    QTest::mouseClick(Koneclangu(session->LanguageDialog()), Qt::LeftButton);
    QCOMPARE(ModalsHandled(), 1);
    // The message must carry the absolute path of lang.ini in the working folder.
    QVERIFY2(message.contains(QDir::current().absoluteFilePath(QStringLiteral("lang.ini"))),
             qPrintable(message));
    // The main window still opens, in the chosen language.
    QVERIFY(session->MainWindow() && session->MainWindow()->isVisible());
    QCOMPARE(session->MainWindow()->windowTitle(),
             QStringLiteral("Up / Down converter choke design"));

    // At closing after a menu choice: the message again, and the window closes.
    session->MainWindow()->LanguageItem(texts::Language::Czech)->trigger();
    // Closing the second message must still let the window close, and the directory is left in
    // place.
    ExpectModal([](QWidget* modal) { modal->close(); });
    session->MainWindow()->close();
    // The count is cumulative, so 2 means exactly one new message at closing.
    QCOMPARE(ModalsHandled(), 2);
    QVERIFY(!session->MainWindow()->isVisible());
    QVERIFY(QFileInfo(QStringLiteral("lang.ini")).isDir());
}

// An accessibility client (a screen reader, voice control) can press OK while
// the message about the file is up: the press is ignored, the dialog is
// confirmed once, and nothing is freed twice.
void LanguageTest::okPressedAgainWhileItsMessageIsUpIsIgnored() {
    // A FIFO named lang.ini makes saving raise a message, which keeps the dialog up so that a
    // second press can arrive.
    QVERIFY(mkfifo("lang.ini", 0644) == 0);
    auto session = Start();
    QPointer<ui::LanguageDialog> dialog = session->LanguageDialog();
    QVERIFY(dialog);
    QSignalSpy confirmed(dialog.data(), &ui::LanguageDialog::confirmed);
    QPushButton* ok = Koneclangu(dialog);
    // Inside the message's loop the callback presses OK through its accessible interface, waits
    // for the delayed click, then closes the box.
    ExpectModal([ok](QWidget* modal) {
        QAccessibleInterface* button = QAccessible::queryAccessibleInterface(ok);
        QVERIFY(button && button->actionInterface());
        button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // The press arrives as an animated click, a moment later.
        QTest::qWait(300);
        modal->close();
    });
    // The real click starts the save, and the callback runs while the message is up.
    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(ModalsHandled(), 1);
    QCOMPARE(confirmed.count(), 1);
    // A second wait and a flush of deferred deletions would reveal a late second confirmation or a
    // second deletion of the dialog.
    QTest::qWait(300);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(confirmed.count(), 1);
    QVERIFY(session->MainWindow() && session->MainWindow()->isVisible());
}

// The working folder removed while the program runs: the message names where
// lang.ini was, not "/lang.ini".
void LanguageTest::deletedWorkingFolderMessageNamesTheStartPath() {
    WriteLangFile("cz\r\n");
    // The absolute path is taken before the start, while the folder still exists.
    const QString path = QDir::current().absoluteFilePath(QStringLiteral("lang.ini"));
    auto session = Start();
    QVERIFY(QFile::remove(path));
    // rmdir removes the now empty working folder itself while the process keeps running inside it.
    QVERIFY(QDir().rmdir(QFileInfo(path).path()));
    session->MainWindow()->LanguageItem(texts::Language::English)->trigger();
    QString message;
    ExpectModal([&message](QWidget* modal) {
        message = qobject_cast<QMessageBox*>(modal)->text();
        modal->close();
    });
    session->MainWindow()->close();
    QCOMPARE(ModalsHandled(), 1);
    // The quoted path must appear whole in the message.
    QVERIFY2(message.contains(QLatin1Char('"') + path + QLatin1Char('"')), qPrintable(message));
}

// Each language, each row of each tab: the window shows exactly the row
// table's symbol, subscript, unit and tool tip, and nothing for a row the tab
// does not show.
void LanguageTest::everyRowShowsTheCatalogueTexts_data() {
    QTest::addColumn<int>("language");
    // Adds one row per entry of the language table, named by its code and carrying the language as
    // an int.
    for (const texts::LanguageInfo& info : texts::kLanguageTable) {
        QTest::newRow(info.code.data()) << int(info.language);
    }
}

void LanguageTest::everyRowShowsTheCatalogueTexts() {
    QFETCH(int, language);
    const auto lang = static_cast<texts::Language>(language);
    // lang.ini gets the language's code followed by CR LF, the only line end the start accepts.
    WriteLangFile(QByteArray(texts::InfoOf(lang).code.data()) + "\r\n");
    auto session = Start();
    ui::MainWindow& w = *session->MainWindow();
    const auto text = [lang](texts::TextId id) { return QString::fromUtf8(texts::Text(id, lang)); };
    using Part = ui::MainWindow::RowPart;
    for (Tab tab : worksheet::kTabs) {
        for (const texts::Row& row : texts::kRows) {
            const QString where = QStringLiteral("%1.%2")
                                      .arg(QLatin1String(worksheet::TabName(tab)))
                                      .arg(QLatin1String(worksheet::CellName(row.cell)));
            const bool shown = texts::ShownOn(row.cell, tab);
            // Inputs are looked up as edit cells and computed values as result labels; either
            // lookup must give null for a row the tab hides.
            QWidget* box = worksheet::IsInput(row.cell)
                               ? static_cast<QWidget*>(w.Cell(tab, row.cell))
                               : static_cast<QWidget*>(w.ResultLabel(tab, row.cell));
            // A hidden row must have no widget, and a shown row must have one.
            QVERIFY2((box != nullptr) == shown, qPrintable(where));
            // A hidden row must give empty strings for symbol, subscript and unit.
            QCOMPARE(w.RowText(tab, row.cell, Part::Symbol), shown ? text(row.symbol) : QString());
            QCOMPARE(w.RowText(tab, row.cell, Part::Subscript),
                     shown ? text(row.subscript) : QString());
            QCOMPARE(w.RowText(tab, row.cell, Part::Unit), shown ? text(row.unit) : QString());
            if (!shown) continue;
            // The name first, as the language table gives it; then, where the
            // name stands alone, the unit and use.
            const QStringList tip = box->toolTip().split(u'\n');
            QCOMPARE(tip.first(), text(row.toolTip));
            QCOMPARE(tip.size(), row.toolTipMore == texts::TextId::None ? 1 : 2);
            if (row.toolTipMore != texts::TextId::None) QCOMPARE(tip.last(), text(row.toolTipMore));
            // Where the row has a unit, the unit's text must also appear somewhere in the tip.
            if (row.unit != texts::TextId::None) {
                QVERIFY2(box->toolTip().contains(text(row.unit)), qPrintable(where));
            }
        }
    }
}

// lang.ini is saved as design files are: its permissions stay, a link stays a
// link and its target gets the code, and a read-only file is refused with a
// message naming the reason.
void LanguageTest::savedFileKeepsItsModeAndLink_data() {
    QTest::addColumn<bool>("link");  // lang.ini links to real.ini
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("message");  // empty: saved
    QTest::newRow("private file") << false << 0600 << QString();
    QTest::newRow("shared file") << false << 0666 << QString();
    QTest::newRow("link") << true << 0640 << QString();
    QTest::newRow("read-only") << false << 0444 << QStringLiteral(": it is read-only");
}

void LanguageTest::savedFileKeepsItsModeAndLink() {
    QFETCH(bool, link);
    QFETCH(int, mode);
    QFETCH(QString, message);
    // With a link, real.ini is written and given its mode first, and lang.ini is then made a
    // symlink to it, so the reads and the stat below look at the target.
    const QString file = link ? QStringLiteral("real.ini") : QStringLiteral("lang.ini");
    {
        QFile real(file);
        QVERIFY(real.open(QIODevice::WriteOnly));
        real.write("cz\r\n");
    }
    // chmod sets the exact mode, whatever umask applied when the file was created.
    QVERIFY(::chmod(QFile::encodeName(file).constData(), mode_t(mode)) == 0);
    if (link) QVERIFY(QFile::link(QStringLiteral("real.ini"), QStringLiteral("lang.ini")));
    auto session = Start();
    ui::MainWindow& w = *session->MainWindow();
    w.LanguageItem(texts::Language::English)->trigger();
    QString shown;
    // Only the read-only row expects a message; no callback is set for the others, so the count
    // must stay 0.
    if (!message.isEmpty()) {
        ExpectModal([&shown](QWidget* modal) {
            shown = qobject_cast<QMessageBox*>(modal)->text();
            modal->close();
        });
    }
    w.close();
    QCOMPARE(ModalsHandled(), message.isEmpty() ? 0 : 1);
    // For saved rows the expected message is empty and endsWith always passes; the read-only row
    // requires the reason at the very end.
    QVERIFY2(shown.endsWith(message), qPrintable(shown));
    QCOMPARE(QFileInfo(QStringLiteral("lang.ini")).isSymLink(), link);
    QFile real(file);
    QVERIFY(real.open(QIODevice::ReadOnly));
    // The content is en after a save and still cz after a refusal.
    QCOMPARE(real.readAll(), message.isEmpty() ? QByteArray("en\r\n") : QByteArray("cz\r\n"));
    struct stat status {};
    QVERIFY(::stat(QFile::encodeName(file).constData(), &status) == 0);
    // Masking with 07777 keeps the permission, setuid, setgid and sticky bits and drops the file
    // type, so a row with 0640 passes only if the save kept exactly that mode.
    QCOMPARE(int(status.st_mode & 07777), mode);
}
