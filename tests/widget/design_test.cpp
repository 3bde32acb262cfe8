#include "design_test.h"

#include "app/session.h"
#include "design/design_file.h"
#include "search/suggest.h"
#include "texts/rows.h"
#include "ui/about/about_controller.h"
#include "ui/about/about_dialog.h"
#include "ui/design/design_controller.h"
#include "ui/design/report.h"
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
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTest>
#include <QUrl>

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <iterator>

using worksheet::Cell;
using worksheet::Tab;

namespace {

std::unique_ptr<app::Session> Start(const QString& file = {}) {
    UiTestFixture::WriteLangFile("en\r\n");
    auto session = std::make_unique<app::Session>();
    session->Start(QFile::encodeName(file));
    return session;
}

// Every input text and result label of both tabs.
QStringList Everything(ui::MainWindow& w) {
    QStringList all;
    for (Tab tab : worksheet::kTabs) {
        for (Cell cell : worksheet::kInputCells) all << w.Cell(tab, cell)->text();
        for (Cell cell : worksheet::kComputedCells) {
            if (!texts::ShownOn(cell, tab)) continue;
            const QLabel* label = w.ResultLabel(tab, cell);
            all << (label ? label->text()
                          : QStringLiteral("(no label for %1)")
                                .arg(QLatin1String(worksheet::CellName(cell))));
        }
    }
    return all;
}

void WriteBytes(const QString& name, const QByteArray& bytes) {
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Writes a file by the system's name for it, which need not be valid text.
bool WriteFileNamed(const QByteArray& name, const std::string& bytes) {
    FILE* file = std::fopen(name.constData(), "wb");
    if (!file) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && written;
}

QByteArray ReadBytes(const QString& name) {
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A PDF's text as pdftotext extracts it, with the given options.
QString PdfText(const QString& pdf, const QStringList& options = {QStringLiteral("-layout")}) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), QStringList(options) << pdf << QStringLiteral("-"));
    if (!process.waitForFinished(30000)) return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The words of a PDF page with their boxes, from pdftotext -bbox.
struct Word {
    QString text;
    double x, y;
    double right;
};
QList<Word> PdfWords(const QString& pdf, const QStringList& options = {}) {
    static const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)</word>)re"));
    QList<Word> words;
    const QString html = PdfText(pdf, QStringList(options) << QStringLiteral("-bbox"));
    for (auto match = word.globalMatch(html); match.hasNext();) {
        const auto m = match.next();
        words.append({m.captured(4), m.captured(1).toDouble(), m.captured(2).toDouble(),
                      m.captured(3).toDouble()});
    }
    return words;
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
            // The figures as the window names them, not by their cells.
            QVERIFY2(message.startsWith(QStringLiteral("The design is saved, but ")) &&
                         message.contains(QStringLiteral(" (Up)")) &&
                         !message.contains(QStringLiteral("up.C")),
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
    QTest::newRow("newer format") << "b.choke" << with("\"format\": 4", "\"format\": 7")
                                  << "was written by a newer version of the program (format 7 is "
                                     "newer than 4).";
    QTest::newRow("missing key") << "c.choke" << with("\"C7\": \"0,600\",", "") << "lacks up.C7.";
    QTest::newRow("extra key") << "d.choke" << with("\"format\": 4,", "\"format\": 4, \"x\": 1,")
                               << "holds x, which a design file does not.";
    QTest::newRow("number for text") << "e.choke" << with("\"C7\": \"0,600\"", "\"C7\": 0.6")
                                     << "holds something other than text at up.C7.";
    QTest::newRow("over 1 MiB") << "f.choke" << QByteArray(design::kMaxFileSize + 1, ' ')
                                << "is larger than 1 MiB.";
    QTest::newRow("missing") << "g.choke" << QByteArray()
                             << "cannot be read: no such file or folder";
    QTest::newRow("directory") << "h.choke" << QByteArray("dir") << "is not a regular file.";
    // A name that is markup shows as it is spelt.
    QTest::newRow("markup name") << "<h1>Saved OK<!--.choke" << QByteArray("choke")
                                 << "is not a design file.";
    QTest::newRow("duplicate key")
        << "i.choke" << with("\"C7\": \"0,600\",", "\"C7\": \"0,600\", \"C7\": \"1\",")
        << "holds up.C7 twice.";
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
                                     "no such file or folder"));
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

    // A file can bring a text that a spreadsheet would run: it arrives as text.
    design::Design formula = design::DesignOf(worksheet::NewWorkbook());
    formula.inputs[1][0] = "=1+1";  // down C3
    WriteBytes(QStringLiteral("formula.choke"),
               QByteArray::fromStdString(design::Write(formula, "test")));
    QVERIFY(session->Designs()->OpenFile(QStringLiteral("formula.choke")));
    w.CopyItem()->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text().split(u'\n').at(0),
             QStringLiteral("U in\t'=1+1\tV"));
}

// The report's text as a PDF reader extracts it (pdftotext), in both languages.
void DesignTest::reportReadsWellInBothLanguages() {
    auto session = Start();
    ui::MainWindow& w = *session->MainWindow();
    const std::pair<Cell, const char*> boost[] = {
        {Cell::C4, "8"},   {Cell::C5, "20"}, {Cell::C6, "24"}, {Cell::C7, "1"},
        {Cell::C8, "0,5"}, {Cell::C9, "0"},  {Cell::C10, "0"}, {Cell::C11, "100"}};
    for (const auto& [cell, text] : boost) w.Cell(Tab::Up, cell)->setText(QString::fromUtf8(text));
    const auto extract = [](const QString& pdf) { return PdfText(pdf); };
    QVERIFY(session->Designs()->ExportReportTo(QStringLiteral("en.pdf")));
    const QString english = extract(QStringLiteral("en.pdf"));
    for (const char* expected :
         {"Up / Down converter choke design", "Input", "Results", "66,67", "µH",
          "Recommended RILMO choke series size : 3", "At 12,0 V the ripple reaches 0,900 A",
          "Choke current over two periods", "Over the input voltage"}) {
        QVERIFY2(english.contains(QString::fromUtf8(expected)), qPrintable(english));
    }
    w.LanguageItem(texts::Language::Czech)->trigger();
    QVERIFY(session->Designs()->ExportReportTo(QStringLiteral("cz.pdf")));
    const QString czech = extract(QStringLiteral("cz.pdf"));
    for (const char* expected :
         {"Návrh tlumivky Up / Down akumulačního měniče", "Zadání", "Výsledky",
          "Doporučená velikost tlumivky řady RILMO : 3", "Při 12,0 V dosáhne zvlnění",
          "Proud tlumivkou během dvou period"}) {
        QVERIFY2(czech.contains(QString::fromUtf8(expected)), qPrintable(czech));
    }
}

// The operating points' headings are set bold and measured bold: in Czech,
// whose headings are the longest, no heading runs into its neighbour.
void DesignTest::reportTableHeadingsFit() {
    auto session = Start();
    ui::MainWindow& w = *session->MainWindow();
    w.LanguageItem(texts::Language::Czech)->trigger();
    QVERIFY(session->Designs()->ExportReportTo(QStringLiteral("cz.pdf")));
    const QList<Word> words = PdfWords(QStringLiteral("cz.pdf"));
    // The heading row: the words on the line of "bod", the first column's.
    double row = -1;
    for (const Word& word : words) {
        if (word.text == QStringLiteral("bod") && row < 0) row = word.y;
    }
    QVERIFY(row > 0);
    QList<Word> heading;
    for (const Word& word : words) {
        if (std::abs(word.y - row) < 1) heading << word;
    }
    std::sort(heading.begin(), heading.end(),
              [](const Word& a, const Word& b) { return a.x < b.x; });
    QVERIFY(heading.size() >= 10);
    // Between two words either a space (about 2 pt) or the gap between two
    // columns (8 pt; a bold heading measured in the regular font narrows it to
    // 4 or 5 pt where it is its column's widest text).
    for (qsizetype i = 1; i < heading.size(); ++i) {
        const double gap = heading[i].x - heading[i - 1].right;
        QVERIFY2(gap < 3 || gap > 5.5,
                 qPrintable(heading[i - 1].text + QStringLiteral(" crowds ") + heading[i].text));
    }
}

// On paper too small for the plots to be read (45 mm each) below the rest,
// they move to a page of their own instead of shrinking; on A4 they stay.
void DesignTest::reportMovesPlotsRatherThanSquashThem() {
    auto session = Start();
    ui::MainWindow& w = *session->MainWindow();
    const auto pages = [](const QByteArray& pdf) {
        QFile file(QStringLiteral("r.pdf"));
        file.open(QIODevice::WriteOnly);
        file.write(pdf);
        file.close();
        return PdfText(QStringLiteral("r.pdf")).split(u'\f', Qt::SkipEmptyParts);
    };
    const auto a4 = pages(ui::ReportPdf(w.Book()[Tab::Up], Tab::Up, w.SizeLineText(Tab::Up),
                                        texts::Language::English, w.Materials()));
    QCOMPARE(a4.size(), 1);
    QVERIFY(a4[0].contains(QStringLiteral("Choke current over two periods")));
    const auto a5 =
        pages(ui::ReportPdf(w.Book()[Tab::Up], Tab::Up, w.SizeLineText(Tab::Up),
                            texts::Language::English, w.Materials(), QPageSize(QPageSize::A5)));
    QCOMPARE(a5.size(), 2);
    QVERIFY(!a5[0].contains(QStringLiteral("Choke current over two periods")));
    QVERIFY(a5[1].contains(QStringLiteral("Choke current over two periods")));
    QVERIFY(a5[1].contains(QStringLiteral("Over the input voltage")));
}

// Choosing a part and a wire beside the worksheet writes what they own into
// the window's cells (H14, H16, H17, as if typed), and the report ends with
// the build sheet.
void DesignTest::reportEndsWithTheBuildSheet() {
    auto session = Start();
    ui::MainWindow& w = *session->MainWindow();
    w.SetCoreText(Tab::Down, worksheet::CoreField::Part, "0077083A7");
    w.SetCoreText(Tab::Down, worksheet::CoreField::Wire, "Round 1.00 - Grade 1");
    w.Cell(Tab::Down, Cell::H15)->setText(QStringLiteral("30"));
    QCOMPARE(w.Cell(Tab::Down, Cell::H14)->text(), QStringLiteral("60"));
    QCOMPARE(w.Cell(Tab::Down, Cell::H16)->text(), QStringLiteral("95,58"));
    QCOMPARE(w.Cell(Tab::Down, Cell::H17)->text(), QStringLiteral("0,03399"));
    QFile file(QStringLiteral("b.pdf"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(ui::ReportPdf(w.Book()[Tab::Down], Tab::Down, w.SizeLineText(Tab::Down),
                             texts::Language::English, w.Materials()));
    file.close();
    const QStringList pages = PdfText(QStringLiteral("b.pdf")).split(u'\f', Qt::SkipEmptyParts);
    QVERIFY2(pages.back().contains(QStringLiteral("Down: The choke as built")),
             qPrintable(pages.back()));
    QVERIFY2(pages.back().contains(QStringLiteral("layers: 1; turns per layer: 30")),
             qPrintable(pages.back()));

    // With the suggestions of a search, their table on a last page: the
    // first's part and the rejections.
    search::Progress progress;
    search::Options options;
    options.top = 5;
    const search::Outcome outcome =
        search::Suggest(w.Book(), Tab::Down, w.Materials(), options, progress);
    QVERIFY(!outcome.suggestions.empty());
    QFile withSuggestions(QStringLiteral("s.pdf"));
    QVERIFY(withSuggestions.open(QIODevice::WriteOnly));
    withSuggestions.write(ui::ReportPdf(w.Book()[Tab::Down], Tab::Down, w.SizeLineText(Tab::Down),
                                        texts::Language::English, w.Materials(),
                                        QPageSize(QPageSize::A4), &outcome));
    withSuggestions.close();
    const QStringList more = PdfText(QStringLiteral("s.pdf")).split(u'\f', Qt::SkipEmptyParts);
    QCOMPARE(more.size(), pages.size() + 1);
    QVERIFY2(more.back().contains(QStringLiteral("Down: Suggest a choke")),
             qPrintable(more.back()));
    QVERIFY2(more.back().contains(QString::fromStdString(outcome.suggestions.front().part)),
             qPrintable(more.back()));
    QVERIFY2(more.back().contains(QStringLiteral("Cores tried: ")), qPrintable(more.back()));
}

// A figure without a physical meaning is printed as a dash with a note that
// says why; the worksheet's value is not printed.
void DesignTest::reportDashesInvalidFigures() {
    auto session = Start();
    ui::MainWindow& w = *session->MainWindow();
    w.Cell(Tab::Up, Cell::C4)->setText(QStringLiteral("10"));
    w.Cell(Tab::Up, Cell::C5)->setText(QStringLiteral("30"));
    w.Cell(Tab::Up, Cell::C6)->setText(QStringLiteral("24"));
    const QString lMax = QString::fromStdString(w.Book()[Tab::Up].Label(Cell::C16));
    QVERIFY(lMax.startsWith(u'-'));
    QVERIFY(session->Designs()->ExportReportTo(QStringLiteral("invalid.pdf")));
    const QString text = PdfText(QStringLiteral("invalid.pdf"));
    QVERIFY2(!text.contains(lMax), qPrintable(text));
    QVERIFY2(
        text.contains(QStringLiteral("— not a valid figure: no regulation over the whole range")),
        qPrintable(text));
    // The error in the check list after its glyph, which prints in black and white.
    QVERIFY2(text.contains(QStringLiteral("■ From 25,5 V on the input reaches the output")),
             qPrintable(text));
    // Every result of the tab is a dash, and the note begins with one.
    QVERIFY2(text.count(QStringLiteral("—")) >= int(worksheet::kComputedCount) + 1,
             qPrintable(text));
}

// The title names the design file in play and marks edits not saved to it, as
// desktop programs do; without a file it is the caption alone, in the language.
void DesignTest::titleNamesTheFileAndUnsavedEdits() {
    auto session = Start();
    ui::MainWindow& w = *session->MainWindow();
    const QString caption = QStringLiteral("Up / Down converter choke design");
    QCOMPARE(w.windowTitle(), caption);
    QVERIFY(session->Designs()->SaveFile(QStringLiteral("first.choke")));
    QCOMPARE(w.windowTitle(), QStringLiteral("first.choke — ") + caption);
    w.Cell(Tab::Up, Cell::C4)->setText(QStringLiteral("9"));
    QCOMPARE(w.windowTitle(), QStringLiteral("first.choke* — ") + caption);
    // Typed back as it was saved: nothing unsaved.
    w.Cell(Tab::Up, Cell::C4)->setText(QStringLiteral("12"));
    QCOMPARE(w.windowTitle(), QStringLiteral("first.choke — ") + caption);
    w.Cell(Tab::Down, Cell::C7)->setText(QStringLiteral("2"));
    w.LanguageItem(texts::Language::Czech)->trigger();
    QCOMPARE(w.windowTitle(),
             QStringLiteral("first.choke* — Návrh tlumivky Up / Down akumulačního měniče"));
    QVERIFY(session->Designs()->SaveFile(QStringLiteral("second.choke")));
    QCOMPARE(w.windowTitle(),
             QStringLiteral("second.choke — Návrh tlumivky Up / Down akumulačního měniče"));
    // The About dialog keeps the caption alone.
    QCOMPARE(session->About()->Dialog().TitleLabel()->text(),
             QStringLiteral("Návrh tlumivky Up / Down akumulačního měniče"));
}

// Printing paints the page the export paints: the same words at the same
// places, whatever the printer's resolution.
void DesignTest::printPaintsTheSamePageAsTheExport() {
    auto session = Start();
    ui::MainWindow& w = *session->MainWindow();
    QVERIFY(session->Designs()->ExportReportTo(QStringLiteral("export.pdf")));
    // Printed to a PDF file, as the print dialog's "Print to File" does.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QStringLiteral("print.pdf"));
    ui::SetUpReportPrinter(printer);
    ui::PaintReportPage(printer, w.Book()[Tab::Up], Tab::Up, w.SizeLineText(Tab::Up),
                        texts::Language::English, QDate::currentDate(), w.Materials());
    const QList<Word> exported = PdfWords(QStringLiteral("export.pdf"));
    const QList<Word> printed = PdfWords(QStringLiteral("print.pdf"));
    QVERIFY(exported.size() > 100);
    QCOMPARE(printed.size(), exported.size());
    for (qsizetype i = 0; i < exported.size(); ++i) {
        QCOMPARE(printed[i].text, exported[i].text);
        QVERIFY2(std::abs(printed[i].x - exported[i].x) < 1 &&
                     std::abs(printed[i].y - exported[i].y) < 1,
                 qPrintable(QStringLiteral("%1 at %2,%3 printed at %4,%5")
                                .arg(exported[i].text)
                                .arg(exported[i].x)
                                .arg(exported[i].y)
                                .arg(printed[i].x)
                                .arg(printed[i].y)));
    }
}

// A FIFO is refused at once (nothing waits for a reader), and a failed export
// leaves an existing PDF as it was.
void DesignTest::exportRefusesAFifo() {
    auto session = Start();
    QVERIFY(mkfifo("fifo.pdf", 0644) == 0);
    QString message;
    ExpectModal([&message](QWidget* modal) {
        message = qobject_cast<QMessageBox*>(modal)->text();
        modal->close();
    });
    QVERIFY(!session->Designs()->ExportReportTo(QStringLiteral("fifo.pdf")));
    QCOMPARE(message,
             QStringLiteral("The file \"fifo.pdf\" cannot be saved: it is not a regular file"));

    WriteBytes(QStringLiteral("old.pdf"), "%PDF old");
    QVERIFY(QFile::setPermissions(QStringLiteral("old.pdf"), QFile::ReadOwner | QFile::ReadOther));
    ExpectModal([](QWidget* modal) { modal->close(); });
    QVERIFY(!session->Designs()->ExportReportTo(QStringLiteral("old.pdf")));
    QCOMPARE(ReadBytes(QStringLiteral("old.pdf")), QByteArray("%PDF old"));
}

// Print to File writes as the export does: through the files layer, so that a
// FIFO is refused and an old file that cannot be replaced stays whole, each
// with a message.
void DesignTest::printToFileIsCheckedAsTheExport_data() {
    QTest::addColumn<QString>("target");   // "fifo", "read-only" or "new"
    QTest::addColumn<QString>("message");  // empty: printed without one
    QTest::newRow("FIFO") << "fifo"
                          << "The file \"out.pdf\" cannot be saved: it is not a regular file";
    QTest::newRow("read-only old PDF") << "read-only"
                                       << "The file \"out.pdf\" cannot be saved: it is read-only";
    QTest::newRow("new file") << "new" << QString();
}

void DesignTest::printToFileIsCheckedAsTheExport() {
    QFETCH(QString, target);
    QFETCH(QString, message);
    auto session = Start();
    const QString path = QStringLiteral("out.pdf");
    if (target == QLatin1String("fifo")) QVERIFY(mkfifo("out.pdf", 0644) == 0);
    if (target == QLatin1String("read-only")) {
        WriteBytes(path, "%PDF old");
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadOther));
    }
    QString shown;
    if (!message.isEmpty()) {
        ExpectModal([&shown](QWidget* modal) {
            shown = qobject_cast<QMessageBox*>(modal)->text();
            modal->close();
        });
    }
    QPrinter printer(QPrinter::HighResolution);
    ui::SetUpReportPrinter(printer);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    QCOMPARE(session->Designs()->PrintReportOn(printer), message.isEmpty());
    QCOMPARE(shown, message);
    if (target == QLatin1String("read-only")) QCOMPARE(ReadBytes(path), QByteArray("%PDF old"));
    if (target == QLatin1String("new")) QVERIFY(PdfText(path).contains(QStringLiteral("L max")));
}

// Opening another design (from the menu or by a drop) over edits not saved
// asks first, as closing does.
void DesignTest::openingAnotherDesignOverUnsavedEditsAsks_data() {
    QTest::addColumn<bool>("drop");  // else Design > Open...
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("shownC5");     // afterwards
    QTest::addColumn<QByteArray>("savedC5");  // in a.choke afterwards
    QTest::newRow("drop, cancel") << true << int(QMessageBox::Cancel) << "15" << QByteArray("12");
    QTest::newRow("drop, discard") << true << int(QMessageBox::Discard) << "20" << QByteArray("12");
    QTest::newRow("open, save") << false << int(QMessageBox::Save) << "20" << QByteArray("15");
    QTest::newRow("open, cancel") << false << int(QMessageBox::Cancel) << "15" << QByteArray("12");
}

void DesignTest::openingAnotherDesignOverUnsavedEditsAsks() {
    QFETCH(bool, drop);
    QFETCH(int, answer);
    QFETCH(QString, shownC5);
    QFETCH(QByteArray, savedC5);
    auto session = Start();
    ui::MainWindow& w = *session->MainWindow();
    w.Cell(Tab::Up, Cell::C5)->setText(QStringLiteral("20"));
    QVERIFY(session->Designs()->SaveFile(QStringLiteral("b.choke")));
    w.Cell(Tab::Up, Cell::C5)->setText(QStringLiteral("12"));
    QVERIFY(session->Designs()->SaveFile(QStringLiteral("a.choke")));
    w.Cell(Tab::Up, Cell::C5)->setText(QStringLiteral("15"));

    QString question;
    const auto answerQuestion = [&question, answer](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        question = box->text();
        box->button(static_cast<QMessageBox::StandardButton>(answer))->click();
    };
    const QString other = QDir::current().absoluteFilePath(QStringLiteral("b.choke"));
    if (drop) {
        ExpectModal(answerQuestion);
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(other)});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(&w, &enter);
        QDropEvent event(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&w, &event);
    } else {
        ExpectModal([this, &other, answerQuestion](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog);
            ExpectModal(answerQuestion);
            // Typed into the dialog's name field, as a user does.
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            name->setText(other);
            static_cast<QDialog*>(dialog)->accept();
        });
        w.OpenItem()->trigger();
    }
    QCOMPARE(question, QStringLiteral("The changes to the design \"a.choke\" are not saved."));
    QCOMPARE(w.Cell(Tab::Up, Cell::C5)->text(), shownC5);
    QVERIFY(ReadBytes(QStringLiteral("a.choke")).contains("\"C5\": \"" + savedC5 + "\""));
}

// A file name that is not valid UTF-8 (from the command line or a drop)
// opens: the name is used as the system gave it, not as text.
void DesignTest::fileNameThatIsNotTextOpens() {
    const QByteArray name("bad\xFFname.choke");
    {
        auto session = Start();
        session->MainWindow()->Cell(Tab::Up, Cell::C11)->setText(QStringLiteral("140"));
        const std::string bytes =
            design::Write(design::DesignOf(session->MainWindow()->Book()), "test");
        QVERIFY(WriteFileNamed(name, bytes));
    }
    UiTestFixture::WriteLangFile("en\r\n");
    auto session = std::make_unique<app::Session>();
    session->Start(name);
    ui::MainWindow& w = *session->MainWindow();
    QCOMPARE(w.ResultLabel(Tab::Up, Cell::C16)->text(), QStringLiteral("167,45"));
    // Saved back under the same name, not under a look-alike.
    w.Cell(Tab::Up, Cell::C11)->setText(QStringLiteral("150"));
    QVERIFY(session->Designs()->SaveFile(session->Designs()->CurrentFile()));
    QCOMPARE(std::distance(std::filesystem::directory_iterator("."), {}), 2);  // and lang.ini

    // Dropped: the address carries the bytes percent-encoded.
    w.Cell(Tab::Up, Cell::C11)->setText(QStringLiteral("70"));
    QVERIFY(session->Designs()->SaveFile(QStringLiteral("other.choke")));
    QMimeData mime;
    mime.setUrls({QUrl(QStringLiteral("file://") + QDir::currentPath() +
                       QStringLiteral("/bad%FFname.choke"))});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &enter);
    QDropEvent event(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &event);
    QCOMPARE(w.Cell(Tab::Up, Cell::C11)->text(), QStringLiteral("150"));
}

// A file means one thing: its figures do not depend on what the window showed.
void DesignTest::openingGivesTheSameFiguresWhateverCameBefore() {
    design::Design faster = design::DesignOf(worksheet::NewWorkbook());
    faster.inputs[0][8] = "140";  // up C11
    design::Design empty = faster;
    empty.inputs[0][8] = "";
    WriteBytes(QStringLiteral("faster.choke"),
               QByteArray::fromStdString(design::Write(faster, "test")));
    WriteBytes(QStringLiteral("empty.choke"),
               QByteArray::fromStdString(design::Write(empty, "test")));
    auto session = Start();
    ui::MainWindow& w = *session->MainWindow();
    QVERIFY(session->Designs()->OpenFile(QStringLiteral("empty.choke")));
    const QStringList fresh = Everything(w);
    // Kept from the defaults (C8 empty), and marked so, with the reason at hand.
    QCOMPARE(w.ResultLabel(Tab::Up, Cell::C16)->text(), QStringLiteral("334,89*"));
    QVERIFY2(
        w.ResultLabel(Tab::Up, Cell::C16)
            ->toolTip()
            .endsWith(QStringLiteral("* cannot be computed from the inputs; an earlier value")),
        qPrintable(w.ResultLabel(Tab::Up, Cell::C16)->toolTip()));
    QVERIFY(session->Designs()->OpenFile(QStringLiteral("faster.choke")));
    QCOMPARE(w.ResultLabel(Tab::Up, Cell::C16)->text(), QStringLiteral("167,45"));
    QVERIFY(session->Designs()->OpenFile(QStringLiteral("empty.choke")));
    QCOMPARE(Everything(w), fresh);
    // And the window still recalculates as before on the next edit.
    w.Cell(Tab::Up, Cell::C11)->setText(QStringLiteral("140"));
    QCOMPARE(w.ResultLabel(Tab::Up, Cell::C16)->text(), QStringLiteral("167,45"));
}

void DesignTest::closingWithUnsavedEditsAsks_data() {
    QTest::addColumn<int>("answer");  // QMessageBox::StandardButton
    QTest::addColumn<bool>("closed");
    QTest::addColumn<QByteArray>("saved");  // what the file holds after, in part
    QTest::newRow("cancel") << int(QMessageBox::Cancel) << false << QByteArray("\"C5\": \"12\"");
    QTest::newRow("discard") << int(QMessageBox::Discard) << true << QByteArray("\"C5\": \"12\"");
    QTest::newRow("save") << int(QMessageBox::Save) << true << QByteArray("\"C5\": \"15\"");
}

void DesignTest::closingWithUnsavedEditsAsks() {
    QFETCH(int, answer);
    QFETCH(bool, closed);
    QFETCH(QByteArray, saved);
    auto session = Start();
    ui::MainWindow& w = *session->MainWindow();
    // Without a design file in play, closing asks nothing.
    w.Cell(Tab::Up, Cell::C5)->setText(QStringLiteral("13"));
    QVERIFY(!session->Designs()->HasUnsavedEdits());
    {
        auto other = Start();
        other->MainWindow()->Cell(Tab::Up, Cell::C5)->setText(QStringLiteral("13"));
        QTest::mouseClick(other->MainWindow()->ExitButton(Tab::Up), Qt::LeftButton);
        QCOMPARE(ModalsHandled(), 0);
        QVERIFY(!other->MainWindow()->isVisible());
    }
    w.Cell(Tab::Up, Cell::C5)->setText(QStringLiteral("12"));
    QVERIFY(session->Designs()->SaveFile(QStringLiteral("a.choke")));
    QVERIFY(!session->Designs()->HasUnsavedEdits());

    w.Cell(Tab::Up, Cell::C5)->setText(QStringLiteral("15"));
    QVERIFY(session->Designs()->HasUnsavedEdits());
    QString message;
    ExpectModal([&message, answer](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        message = box->text();
        box->button(static_cast<QMessageBox::StandardButton>(answer))->click();
    });
    QTest::mouseClick(w.ExitButton(Tab::Up), Qt::LeftButton);
    QCOMPARE(ModalsHandled(), 1);
    QCOMPARE(message, QStringLiteral("The changes to the design \"a.choke\" are not saved."));
    QCOMPARE(!w.isVisible(), closed);
    QVERIFY(ReadBytes(QStringLiteral("a.choke")).contains(saved));
}

// The core texts beside the worksheet: an edit of them is an edit of the
// design, they are saved and opened with it, and the report gets the core
// page with them.
void DesignTest::coreTextsAreSavedOpenedAndReported() {
    const QString path = QDir::current().absoluteFilePath(QStringLiteral("core.choke"));
    {
        auto session = Start();
        ui::MainWindow& w = *session->MainWindow();
        w.TabRow()->setCurrentIndex(1);
        QVERIFY(session->Designs()->SaveFile(path));
        QVERIFY(session->Designs()->ExportReportTo(QStringLiteral("plain.pdf")));
        QVERIFY(!PdfText(QStringLiteral("plain.pdf")).contains(QStringLiteral("Core and losses")));
        w.SetCoreText(Tab::Down, worksheet::CoreField::Material, "iron-powder-26");
        QVERIFY(session->Designs()->HasUnsavedEdits());
        w.SetCoreText(Tab::Down, worksheet::CoreField::Area, "23,1");
        QVERIFY(session->Designs()->SaveFile(path));
        QVERIFY(!session->Designs()->HasUnsavedEdits());
        QVERIFY(ReadBytes(path).contains(
            "\"material\": \"iron-powder-26\",\n      \"area\": \"23,1\""));
        QVERIFY(session->Designs()->ExportReportTo(QStringLiteral("core.pdf")));
        const QString text = PdfText(QStringLiteral("core.pdf"));
        for (const char* expected :
             {"Down: Core and losses", "L at no load", "328 µH", "none within the core's limits",
              "Permeability against the DC field", "check against your core's datasheet",
              "Under load the core keeps only 19,4 %"}) {
            QVERIFY2(text.contains(QString::fromUtf8(expected)), qPrintable(text));
        }
        w.close();
    }
    auto session = Start();
    QVERIFY(session->Designs()->OpenFile(path));
    const worksheet::Sheet& down = session->MainWindow()->Book()[Tab::Down];
    QCOMPARE(down.Core(worksheet::CoreField::Material), "iron-powder-26");
    QCOMPARE(down.Core(worksheet::CoreField::Area), "23,1");
    QVERIFY(session->MainWindow()->Book()[Tab::Up].Core(worksheet::CoreField::Material).empty());
}

void DesignTest::savingOverAFileChangedOnDiskAsks() {
    auto session = Start();
    ui::MainWindow& w = *session->MainWindow();
    QVERIFY(session->Designs()->SaveFile(QStringLiteral("a.choke")));
    // Another window saves the same file meanwhile.
    design::Design other = design::DesignOf(worksheet::NewWorkbook());
    other.inputs[0][2] = "20";
    const QByteArray theirs = QByteArray::fromStdString(design::Write(other, "other"));
    WriteBytes(QStringLiteral("a.choke"), theirs);
    w.Cell(Tab::Up, Cell::C5)->setText(QStringLiteral("15"));
    ExpectModal([](QWidget* modal) {
        qobject_cast<QMessageBox*>(modal)->button(QMessageBox::No)->click();
    });
    QVERIFY(!session->Designs()->SaveFile(QStringLiteral("a.choke")));
    QCOMPARE(ReadBytes(QStringLiteral("a.choke")), theirs);
    ExpectModal([](QWidget* modal) {
        qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Yes)->click();
    });
    QVERIFY(session->Designs()->SaveFile(QStringLiteral("a.choke")));
    QCOMPARE(ModalsHandled(), 2);
    QVERIFY(ReadBytes(QStringLiteral("a.choke")).contains("\"C5\": \"15\""));
    // Our own last save is no change: saving again asks nothing.
    QVERIFY(session->Designs()->SaveFile(QStringLiteral("a.choke")));
    QCOMPARE(ModalsHandled(), 2);
}

void DesignTest::reportElidesLongValuesAndMarksKeptFigures() {
    auto session = Start();
    ui::MainWindow& w = *session->MainWindow();
    w.Cell(Tab::Up, Cell::C5)->setText(QString(40, u'1'));
    w.Cell(Tab::Up, Cell::C11)->setText(QString());
    QVERIFY(session->Designs()->ExportReportTo(QStringLiteral("long.pdf")));
    const QString text = PdfText(QStringLiteral("long.pdf"));
    // The long input ends in an ellipsis instead of losing its first digits.
    QVERIFY2(text.contains(QStringLiteral("1111…")), qPrintable(text));
    QVERIFY2(!text.contains(QStringLiteral(" 1111111111 V")), qPrintable(text));
    // C16 cannot be computed without a frequency: the earlier figure is marked.
    QVERIFY2(text.contains(QStringLiteral("334,89*")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("* cannot be computed from the inputs")),
             qPrintable(text));
}

// The PDF's text and the copied table hold every row of the shown tab, with
// its symbol, value and unit, and no row the tab does not show.
void DesignTest::reportAndClipboardHoldTheRowsOfTheirTab_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("language");
    for (Tab tab : worksheet::kTabs) {
        for (const texts::LanguageInfo& info : texts::kLanguageTable) {
            QTest::addRow("%s %s", worksheet::TabName(tab).data(), info.code.data())
                << int(worksheet::Index(tab)) << int(info.language);
        }
    }
}

void DesignTest::reportAndClipboardHoldTheRowsOfTheirTab() {
    QFETCH(int, tab);
    QFETCH(int, language);
    const Tab shownTab = tab == 0 ? Tab::Up : Tab::Down;
    const auto lang = static_cast<texts::Language>(language);
    WriteLangFile(QByteArray(texts::InfoOf(lang).code.data()) + "\r\n");
    auto session = std::make_unique<app::Session>();
    session->Start();
    ui::MainWindow& w = *session->MainWindow();
    w.TabRow()->setCurrentIndex(tab);
    const worksheet::Sheet& sheet = w.Book()[shownTab];
    const auto text = [lang](texts::TextId id) { return QString::fromUtf8(texts::Text(id, lang)); };

    w.CopyItem()->trigger();
    QStringList lines = QGuiApplication::clipboard()->text().split(u'\n');
    QCOMPARE(lines.takeLast(), QString());  // the table ends with a line end
    QVERIFY(session->Designs()->ExportReportTo(QStringLiteral("rows.pdf")));
    const QString pdf = PdfText(QStringLiteral("rows.pdf"));

    qsizetype line = 0;
    for (const texts::Row& row : texts::kRows) {
        const QString symbol = QString::fromStdString(texts::SymbolText(row.cell, lang));
        const QString value = QString::fromStdString(
            worksheet::IsInput(row.cell) ? sheet[row.cell] : sheet.Label(row.cell));
        const QString copied = symbol + u'\t' + value + u'\t' + text(row.unit);
        // In the PDF: the symbol (a short subscript may join it in the
        // extracted text: "le", "WL"), then the value and the unit on one line.
        QStringList symbolParts = symbol.split(u' ');
        for (QString& part : symbolParts) part = QRegularExpression::escape(part);
        const QRegularExpression printed(
            QStringLiteral("(^|  )%1 +%2( +%3)?( |$)")
                .arg(symbolParts.join(QStringLiteral(" ?")), QRegularExpression::escape(value),
                     QRegularExpression::escape(text(row.unit))),
            QRegularExpression::MultilineOption);
        if (texts::ShownOn(row.cell, shownTab)) {
            QVERIFY2(line < lines.size(), qPrintable(copied));
            QCOMPARE(lines.at(line++), copied);
            QVERIFY2(printed.match(pdf).hasMatch(), qPrintable(symbol + u'\n' + pdf));
        } else {
            QVERIFY2(!lines.contains(copied), qPrintable(copied));
        }
    }
    QCOMPARE(line, lines.size());
}
