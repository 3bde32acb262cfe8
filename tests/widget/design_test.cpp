#include "design_test.h"

#include "app/session.h"
#include "design/design_file.h"
#include "ui/design/design_controller.h"
#include "ui/main/main_window.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QTabBar>
#include <QTest>
#include <QUrl>

using worksheet::Cell;
using worksheet::Tab;

namespace {

std::unique_ptr<app::Session> Start(const QString& file = {}) {
    UiTestFixture::WriteLangFile("en\r\n");
    auto session = std::make_unique<app::Session>();
    session->Start(file);
    return session;
}

// Every input text and result label of both tabs.
QStringList Everything(ui::MainWindow& w) {
    QStringList all;
    for (Tab tab : worksheet::kTabs) {
        for (Cell cell : worksheet::kInputCells) all << w.Cell(tab, cell)->text();
        for (Cell cell : worksheet::kComputedCells) all << w.ResultLabel(tab, cell)->text();
    }
    return all;
}

void WriteBytes(const QString& name, const QByteArray& bytes) {
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

}  // namespace

void DesignTest::savedAndOpenedGivesTheSameFigures_data() {
    QTest::addColumn<QString>("text");  // typed into C4 of the Up tab and H15 of the Down tab
    QTest::addColumn<bool>("kept");     // figures stay from earlier values: the save says so
    QTest::newRow("empty") << "" << true;
    QTest::newRow("two commas") << "1,2,3" << true;
    QTest::newRow("forty digits") << QString(40, u'7') << true;
    QTest::newRow("ordinary") << "9,5" << false;
}

void DesignTest::savedAndOpenedGivesTheSameFigures() {
    QFETCH(QString, text);
    QFETCH(bool, kept);
    QStringList before;
    const QString path = QDir::current().absoluteFilePath(QStringLiteral("a.choke"));
    {
        auto session = Start();
        ui::MainWindow& w = *session->MainWindow();
        w.Cell(Tab::Up, Cell::C4)->setText(text);
        w.Cell(Tab::Down, Cell::H15)->setText(text);
        before = Everything(w);
        QString message;
        if (kept) {
            ExpectModal([&message](QWidget* modal) {
                message = qobject_cast<QMessageBox*>(modal)->text();
                modal->close();
            });
        }
        QVERIFY(session->Designs()->SaveFile(path));
        QCOMPARE(ModalsHandled(), kept ? 1 : 0);
        if (kept) {
            QVERIFY2(message.startsWith(QStringLiteral("The design is saved, but up.C")),
                     qPrintable(message));
        }
        w.close();
    }
    auto session = Start();
    QVERIFY(session->Designs()->OpenFile(path));
    QCOMPARE(Everything(*session->MainWindow()), before);
    QCOMPARE(session->Designs()->CurrentFile(), path);
}

void DesignTest::badFileLeavesTheWindowAsItWas_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");  // null: not written; "dir": a folder
    QTest::addColumn<QString>("problem");
    const std::string good = design::Write(design::DesignOf(worksheet::NewWorkbook()), "x");
    auto with = [&good](const std::string& from, const std::string& to) {
        std::string bytes = good;
        bytes.replace(bytes.find(from), from.size(), to);
        return QByteArray::fromStdString(bytes);
    };
    QTest::newRow("not JSON") << "a.choke" << QByteArray("choke") << "is not a design file.";
    QTest::newRow("newer format") << "b.choke" << with("\"format\": 1", "\"format\": 7")
                                  << "was written by a newer version of the program (format 7 is "
                                     "newer than 1).";
    QTest::newRow("missing key") << "c.choke" << with("\"C7\": \"0,600\",", "") << "lacks up.C7.";
    QTest::newRow("extra key") << "d.choke" << with("\"format\": 1,", "\"format\": 1, \"x\": 1,")
                               << "holds x, which a design file does not.";
    QTest::newRow("number for text") << "e.choke" << with("\"C7\": \"0,600\"", "\"C7\": 0.6")
                                     << "holds something other than text at up.C7.";
    QTest::newRow("over 1 MiB") << "f.choke" << QByteArray(design::kMaxFileSize + 1, ' ')
                                << "is larger than 1 MiB.";
    QTest::newRow("missing") << "g.choke" << QByteArray()
                             << "cannot be read: No such file or directory";
    QTest::newRow("directory") << "h.choke" << QByteArray("dir") << "is not a regular file.";
    // A name that is markup shows as it is spelt.
    QTest::newRow("markup name") << "<h1>Saved OK<!--.choke" << QByteArray("choke")
                                 << "is not a design file.";
    QTest::newRow("duplicate key")
        << "i.choke" << with("\"C7\": \"0,600\",", "\"C7\": \"0,600\", \"C7\": \"1\",")
        << "holds C7 twice.";
}

void DesignTest::badFileLeavesTheWindowAsItWas() {
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, problem);
    if (bytes == "dir") {
        QVERIFY(QDir().mkdir(file));
    } else if (!bytes.isNull()) {
        WriteBytes(file, bytes);
    }
    auto session = Start();
    ui::MainWindow& w = *session->MainWindow();
    w.Cell(Tab::Up, Cell::C5)->setText(QStringLiteral("15"));
    const QStringList before = Everything(w);
    QString message;
    bool plain = false;
    ExpectModal([&message, &plain](QWidget* modal) {
        message = qobject_cast<QMessageBox*>(modal)->text();
        plain = qobject_cast<QMessageBox*>(modal)->textFormat() == Qt::PlainText;
        modal->close();
    });
    QVERIFY(!session->Designs()->OpenFile(file));
    QVERIFY(plain);
    QCOMPARE(ModalsHandled(), 1);
    QCOMPARE(message, QStringLiteral("The file \"%1\" %2").arg(file, problem));
    QCOMPARE(Everything(w), before);
}

void DesignTest::shortcutsWorkFromTheCells() {
    auto session = Start();
    ui::MainWindow& w = *session->MainWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QWidget* cell = w.Cell(Tab::Up, Cell::C4);
    cell->setFocus();
    // Ctrl+S without a file asks for one, as Ctrl+Shift+S always does; Ctrl+O
    // asks which to open.
    int asked = 0;
    for (const QKeySequence& keys :
         {QKeySequence(QStringLiteral("Ctrl+S")), QKeySequence(QStringLiteral("Ctrl+Shift+S")),
          QKeySequence(QStringLiteral("Ctrl+O"))}) {
        w.activateWindow();  // the closed dialog took the activation with it
        QVERIFY(QTest::qWaitForWindowActive(&w));
        cell->setFocus();
        // A file dialog, or for Ctrl+P the print dialog.
        ExpectModal([](QWidget* modal) {
            QVERIFY(qobject_cast<QFileDialog*>(modal) || modal->inherits("QPrintDialog"));
            modal->close();
        });
        QTest::keySequence(cell, keys);
        QCOMPARE(ModalsHandled(), ++asked);
        QCOMPARE(qobject_cast<QLineEdit*>(cell)->text(), QStringLiteral("12"));  // no text typed
    }
}

void DesignTest::failedSaveKeepsTheWindowAndTheOldFile() {
    WriteBytes(QStringLiteral("old.choke"), "old");
    auto session = Start();
    ui::MainWindow& w = *session->MainWindow();
    w.Cell(Tab::Up, Cell::C5)->setText(QStringLiteral("15"));
    const QStringList before = Everything(w);
    QString message;
    ExpectModal([&message](QWidget* modal) {
        message = qobject_cast<QMessageBox*>(modal)->text();
        modal->close();
    });
    QVERIFY(!session->Designs()->SaveFile(QStringLiteral("no-such-folder/x.choke")));
    QCOMPARE(message, QStringLiteral("The file \"no-such-folder/x.choke\" cannot be saved: "
                                     "No such file or directory"));
    QCOMPARE(Everything(w), before);
    // A folder of that name cannot be replaced by a file: the old one stays.
    QVERIFY(QDir().mkdir(QStringLiteral("folder.choke")));
    ExpectModal([](QWidget* modal) { modal->close(); });
    QVERIFY(!session->Designs()->SaveFile(QStringLiteral("folder.choke")));
    QVERIFY(QFileInfo(QStringLiteral("folder.choke")).isDir());
    QFile old(QStringLiteral("old.choke"));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("old"));
}

void DesignTest::droppedFileOpens() {
    {
        auto session = Start();
        session->MainWindow()->Cell(Tab::Down, Cell::C7)->setText(QStringLiteral("2"));
        QVERIFY(session->Designs()->SaveFile(QStringLiteral("drop.choke")));
    }
    auto session = Start();
    ui::MainWindow& w = *session->MainWindow();
    QMimeData mime;
    mime.setUrls(
        {QUrl::fromLocalFile(QDir::current().absoluteFilePath(QStringLiteral("drop.choke")))});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &drop);
    QCOMPARE(w.Cell(Tab::Down, Cell::C7)->text(), QStringLiteral("2"));

    // Anything but one .choke file is not taken.
    QMimeData text;
    text.setText(QStringLiteral("2"));
    QDragEnterEvent other(QPoint(10, 10), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    other.setAccepted(false);
    QApplication::sendEvent(&w, &other);
    QVERIFY(!other.isAccepted());
}

void DesignTest::commandLineFileOpens() {
    {
        auto session = Start();
        session->MainWindow()->Cell(Tab::Up, Cell::C11)->setText(QStringLiteral("140"));
        QVERIFY(session->Designs()->SaveFile(QStringLiteral("start.choke")));
    }
    auto session = Start(QStringLiteral("start.choke"));
    QCOMPARE(session->MainWindow()->ResultLabel(Tab::Up, Cell::C16)->text(),
             QStringLiteral("167,45"));
}

void DesignTest::copyResultsGivesATable() {
    auto session = Start();
    ui::MainWindow& w = *session->MainWindow();
    w.CopyItem()->trigger();
    const QStringList rows = QGuiApplication::clipboard()->text().split(u'\n');
    QCOMPARE(rows.at(0), QStringLiteral("U in\t12\tV"));
    QVERIFY(rows.contains(QStringLiteral("L max\t334,89\tµH")));
    w.TabRow()->setCurrentIndex(1);
    w.CopyItem()->trigger();
    QVERIFY(QGuiApplication::clipboard()->text().split(u'\n').contains(
        QStringLiteral("L max\t69,75\tµH")));
}

// The report's text as a PDF reader extracts it (pdftotext), in both languages.
void DesignTest::reportReadsWellInBothLanguages() {
    auto session = Start();
    ui::MainWindow& w = *session->MainWindow();
    const std::pair<Cell, const char*> boost[] = {
        {Cell::C4, "8"},   {Cell::C5, "20"}, {Cell::C6, "24"}, {Cell::C7, "1"},
        {Cell::C8, "0,5"}, {Cell::C9, "0"},  {Cell::C10, "0"}, {Cell::C11, "100"}};
    for (const auto& [cell, text] : boost) w.Cell(Tab::Up, cell)->setText(QString::fromUtf8(text));
    const auto extract = [](const QString& pdf) {
        QProcess process;
        process.start(QStringLiteral("pdftotext"),
                      {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        if (!process.waitForFinished(30000)) return QString();
        return QString::fromUtf8(process.readAllStandardOutput());
    };
    QVERIFY(session->Designs()->ExportReportTo(QStringLiteral("en.pdf")));
    const QString english = extract(QStringLiteral("en.pdf"));
    for (const char* expected :
         {"Up / Down converter choke design", "Input", "Results", "66,67", "µH",
          "Recommended RILMO choke series size : 3", "At 12,00 V the ripple reaches 0,900 A",
          "Choke current over two periods", "Over the input voltage"}) {
        QVERIFY2(english.contains(QString::fromUtf8(expected)), qPrintable(english));
    }
    w.LanguageItem(texts::Language::Czech)->trigger();
    QVERIFY(session->Designs()->ExportReportTo(QStringLiteral("cz.pdf")));
    const QString czech = extract(QStringLiteral("cz.pdf"));
    for (const char* expected :
         {"Návrh tlumivky Up / Down akumulačního měniče", "Zadání", "Výsledky",
          "Doporučená velikost tlumivky řady RILMO : 3", "Při 12,00 V dosáhne zvlnění",
          "Proud tlumivkou během dvou period"}) {
        QVERIFY2(czech.contains(QString::fromUtf8(expected)), qPrintable(czech));
    }
}
