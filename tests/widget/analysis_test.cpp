#include "analysis_test.h"

#include "analysis/analysis.h"
#include "app/session.h"
#include "texts/catalogue.h"
#include "ui/analysis/analysis_plots.h"
#include "ui/analysis/analysis_window.h"
#include "ui/analysis/check_list.h"
#include "ui/analysis/suggest_dialog.h"
#include "ui/main/main_window.h"
#include "worksheet/workbook.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFormLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEngine>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <memory>

using worksheet::Cell;
using worksheet::Tab;

namespace {

std::unique_ptr<app::Session> Start(const QByteArray& code) {
    UiTestFixture::WriteLangFile(code + "\r\n");
    auto session = std::make_unique<app::Session>();
    session->Start();
    return session;
}

// The boost whose ripple peaks inside its range: 120 µH needed at 12 V.
void TypeBoost(ui::MainWindow& w) {
    const std::pair<Cell, const char*> edits[] = {
        {Cell::C4, "8"},   {Cell::C5, "20"}, {Cell::C6, "24"}, {Cell::C7, "1"},
        {Cell::C8, "0,5"}, {Cell::C9, "0"},  {Cell::C10, "0"}, {Cell::C11, "100"}};
    for (const auto& [cell, text] : edits) w.Cell(Tab::Up, cell)->setText(QString::fromUtf8(text));
}

// A paint device that keeps the texts painted on it, in order.
class TextRecorder : public QPaintDevice {
  public:
    QStringList texts;
    QPaintEngine* paintEngine() const override { return engine_.get(); }

  protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
            case PdmWidth:
                return 800;
            case PdmHeight:
                return 600;
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY:
                return 96;
            case PdmDepth:
                return 32;
            case PdmDevicePixelRatio:
                return 1;
            case PdmDevicePixelRatioScaled:
                return static_cast<int>(devicePixelRatioFScale());
            default:
                return QPaintDevice::metric(metric);
        }
    }

  private:
    class Engine : public QPaintEngine {
      public:
        explicit Engine(QStringList& texts) : texts_(texts) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawTextItem(const QPointF&, const QTextItem& item) override { texts_ << item.text(); }
        Type type() const override { return User; }

      private:
        QStringList& texts_;
    };
    std::unique_ptr<Engine> engine_ = std::make_unique<Engine>(texts);
};

QStringList PaintedTexts(const ui::Plot& plot, const QRectF& area) {
    TextRecorder device;
    QPainter painter(&device);
    ui::PaintPlot(painter, area, plot);
    painter.end();
    return device.texts;
}

}  // namespace

// A marker is drawn on its own axis's shape, and with markers on both axes the
// legend keys the shapes to the axes; a series that draws nothing is not named;
// labels that find no room are said to be left out, once.
void AnalysisTest::plotMarksAxesAndSaysWhatIsLeftOut() {
    ui::Plot plot;
    plot.yLabel = QStringLiteral("left axis");
    plot.rightLabel = QStringLiteral("right axis");
    plot.labelsLeftOut = QStringLiteral("labels left out");
    plot.series.push_back({QStringLiteral("drawn"), Qt::blue, {{0, 0}, {10, 10}}});
    plot.series.push_back({QStringLiteral("empty"), Qt::red, {}});
    plot.series.push_back({QStringLiteral("current"), Qt::green, {{0, 1}, {10, 2}}, true});
    plot.markers.push_back({QPointF(5, 5), QStringLiteral("on the left"), Qt::blue, false});
    plot.markers.push_back({QPointF(5, 1.5), QStringLiteral("on the right"), Qt::green, true});
    const QStringList roomy = PaintedTexts(plot, QRectF(0, 0, 780, 580));
    QVERIFY2(roomy.contains(QStringLiteral("drawn")), qPrintable(roomy.join(u'|')));
    QVERIFY2(!roomy.contains(QStringLiteral("empty")), qPrintable(roomy.join(u'|')));
    // The axis labels once on their axes and once as the markers' key.
    QCOMPARE(roomy.count(QStringLiteral("left axis")), 2);
    QCOMPARE(roomy.count(QStringLiteral("right axis")), 2);
    QVERIFY(roomy.contains(QStringLiteral("on the left")));
    QVERIFY(!roomy.contains(QStringLiteral("labels left out")));
    // Many markers on one point in a small plot: most labels find no room.
    for (int i = 0; i < 12; ++i) {
        plot.markers.push_back({QPointF(5, 5), QStringLiteral("crowded %1").arg(i), Qt::blue});
    }
    const QStringList crowded = PaintedTexts(plot, QRectF(0, 0, 420, 260));
    QCOMPARE(crowded.count(QStringLiteral("labels left out")), 1);

    // A buck at light load: at 40 V the current stops at 0 A each period; that
    // valley is labelled too, below the zero line, and no label is left out.
    worksheet::Workbook book = worksheet::NewWorkbook();
    worksheet::Recalculate(book);
    for (const auto& [cell, text] :
         {std::pair{Cell::C4, "10"}, {Cell::C5, "40"}, {Cell::C7, "0,2"}}) {
        book[Tab::Down][cell] = text;
        worksheet::Recalculate(book);
    }
    const magnetics::MaterialSource shipped;
    const ui::Plot waveform = ui::WaveformPlot(
        analysis::Analyse(book[Tab::Down], Tab::Down, shipped), texts::Language::English);
    const QStringList texts = PaintedTexts(waveform, QRectF(0, 0, 780, 580));
    QVERIFY2(texts.contains(QStringLiteral("valley 0,000 A")), qPrintable(texts.join(u'|')));
    QVERIFY(!texts.contains(waveform.labelsLeftOut));
}

void AnalysisTest::indicatorShowsWarningsAndErrors_data() {
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<int>("tabIndex");
    QTest::addColumn<QString>("edits");         // cell=text;... on that tab, or "boost"
    QTest::addColumn<QString>("text");          // the indicator; empty: hidden
    QTest::addColumn<QString>("toolTipStart");  // each line after its severity in words

    QTest::newRow("default tabs: none") << QByteArray("cz") << 0 << ""
                                        << ""
                                        << "";
    QTest::newRow("boost ripple: one warning, the note left out")
        << QByteArray("cz") << 0 << "boost"
        << "Zvlnění nad zadané"
        << "Varování: Při 12,0 V dosáhne zvlnění 0,900 A";
    QTest::newRow("buck at 0,2 A: discontinuous") << QByteArray("en") << 1 << "C7=0,2"
                                                  << "Discontinuous current"
                                                  << "Warning: At 0,200 A (below 0,300 A)";
    // A light-load boost: its ripple exceeds the entered one at the mode
    // boundary, 4,43 V, and the current stops over most of the range.
    QTest::newRow("two warnings") << QByteArray("en") << 0
                                  << "C4=4;C5=20;C6=24;C7=0,05;C8=0,5;C9=0;C10=0;C11=100"
                                  << "Ripple above the entered\n2 warnings"
                                  << "Warning: At 4,43 V the ripple reaches 0,542 A";
    QTest::newRow("boost input above its output: the error")
        << QByteArray("en") << 0 << "C5=40"
        << "No regulation"
        << "Error: From 31,5 V on the input reaches the output: a boost cannot step down.";
}

void AnalysisTest::indicatorShowsWarningsAndErrors() {
    QFETCH(QByteArray, code);
    QFETCH(int, tabIndex);
    QFETCH(QString, edits);
    QFETCH(QString, text);
    QFETCH(QString, toolTipStart);
    auto session = Start(code);
    ui::MainWindow& w = *session->MainWindow();
    const auto tab = static_cast<Tab>(tabIndex);
    w.TabRow()->setCurrentIndex(tabIndex);
    if (edits == QLatin1String("boost")) {
        TypeBoost(w);
    } else if (!edits.isEmpty()) {
        for (const QString& edit : edits.split(u';')) {
            const QStringList parts = edit.split(u'=');
            const auto cell = worksheet::CellByName(parts[0].toStdString());
            QVERIFY(cell);
            w.Cell(tab, *cell)->setText(parts[1]);
        }
    }
    auto* indicator = Member<QToolButton>(w, "checks", tabIndex);
    QVERIFY(indicator);
    QCOMPARE(indicator->isVisible(), !text.isEmpty());
    // The other tab's results did not change, so its indicator stays hidden.
    QVERIFY(Member<QToolButton>(w, "checks", 1 - tabIndex)->isHidden());
    if (text.isEmpty()) return;
    QCOMPARE(indicator->text(), text);
    QVERIFY2(indicator->toolTip().startsWith(toolTipStart), qPrintable(indicator->toolTip()));
    QVERIFY(!indicator->toolTip().contains(QStringLiteral("ΔB")));  // notes stay in the window
    // A screen reader hears the severity first, as the tool tip shows it.
    QCOMPARE(indicator->accessibleName(),
             toolTipStart.section(u':', 0, 0) + QStringLiteral(": ") + text);
    QVERIFY(indicator->focusPolicy() == Qt::NoFocus);  // the designed focus order stays
}

void AnalysisTest::indicatorOpensTheAnalysisWindow() {
    auto session = Start("cz");
    ui::MainWindow& w = *session->MainWindow();
    QVERIFY(!Named(w, QStringLiteral("analysisWindow")));  // built when first asked for
    TypeBoost(w);
    auto* indicator = Member<QToolButton>(w, "checks", 0);
    QVERIFY(indicator->isVisible());
    QTest::mouseClick(indicator, Qt::LeftButton);
    QWidget* window = Named(w, QStringLiteral("analysisWindow"));
    QVERIFY(window && window->isVisible());
    QVERIFY(!window->isModal());
    QCOMPARE(window->windowTitle(), QStringLiteral("Rozbor návrhu"));
    // The indicator hides again once the ripple is within the entered one.
    w.Cell(Tab::Up, Cell::C4)->setText(QStringLiteral("20"));
    QVERIFY(!indicator->isVisible());
}

// Up or Down is chosen in either window and both follow; the main window's
// commands keep their shortcuts while the analysis window is active.
void AnalysisTest::switchesTabsAndSharesTheShortcuts() {
    auto session = Start("en");
    ui::MainWindow& w = *session->MainWindow();
    w.AnalysisItem()->trigger();
    QWidget* window = Named(w, QStringLiteral("analysisWindow"));
    QVERIFY(window);
    auto* tabs = Named<QTabBar>(*window, QStringLiteral("analysisTabs"));
    QVERIFY(tabs);
    QCOMPARE(tabs->tabText(0), QStringLiteral("Up"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Down"));
    tabs->setCurrentIndex(1);
    QCOMPARE(w.TabRow()->currentIndex(), 1);
    QCOMPARE(Named<QLabel>(*window, QStringLiteral("analysisHeading"))->text(),
             QStringLiteral("Down"));
    w.TabRow()->setCurrentIndex(0);
    QCOMPARE(tabs->currentIndex(), 0);

    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QSignalSpy copied(w.CopyItem(), &QAction::triggered);
    QTest::keySequence(window, QKeySequence(QStringLiteral("Ctrl+Shift+C")));
    QCOMPARE(copied.count(), 1);
    QSignalSpy opened(w.OpenItem(), &QAction::triggered);
    ExpectModal([](QWidget* modal) { modal->close(); });
    QTest::keySequence(window, QKeySequence::Open);
    QCOMPARE(opened.count(), 1);
}

void AnalysisTest::windowFollowsTabsEditsAndTheLanguage() {
    auto session = Start("cz");
    ui::MainWindow& w = *session->MainWindow();
    w.AnalysisItem()->trigger();
    QWidget* window = Named(w, QStringLiteral("analysisWindow"));
    QVERIFY(window && window->isVisible());
    auto heading = [window] {
        return Named<QLabel>(*window, QStringLiteral("analysisHeading"))->text();
    };
    auto checks = [window] {
        return Named<ui::CheckList>(*window, QStringLiteral("analysisChecks"))->PlainText();
    };
    QCOMPARE(heading(), QStringLiteral("Vzestupný"));
    QCOMPARE(checks(), QStringLiteral("Kontroly:\n• Žádné upozornění.\n• Sycení a ztráty "
                                      "nekontrolovány: není zvolen materiál jádra."));

    w.TabRow()->setCurrentIndex(1);
    QCOMPARE(heading(), QStringLiteral("Sestupný"));
    w.Cell(Tab::Down, Cell::C7)->setText(QStringLiteral("0,2"));
    QVERIFY2(checks().contains(QStringLiteral("Při 0,200 A (méně než 0,300 A)")),
             qPrintable(checks()));

    w.LanguageItem(texts::Language::English)->trigger();
    QCOMPARE(window->windowTitle(), QStringLiteral("Design analysis"));
    QCOMPARE(heading(), QStringLiteral("Down"));
    QVERIFY2(checks().contains(QStringLiteral("At 0,200 A (below 0,300 A) the choke current "
                                              "falls to zero each period at 24,0 V")),
             qPrintable(checks()));
    QCOMPARE(w.AnalysisItem()->text(), QStringLiteral("A&nalysis..."));

    // An unavailable analysis names the row of the cell.
    w.Cell(Tab::Down, Cell::C11)->setText(QString());
    QCOMPARE(checks(), QStringLiteral("Checks:\n• No analysis: f holds no usable value.\n• "
                                      "Saturation and losses not checked: no core material "
                                      "chosen."));

    // A converter that cannot regulate: the error, and the plots of what is left.
    w.TabRow()->setCurrentIndex(0);
    w.Cell(Tab::Up, Cell::C5)->setText(QStringLiteral("40"));
    QVERIFY2(checks().contains(QStringLiteral("From 31,5 V on the input reaches the output: a "
                                              "boost cannot step down.")),
             qPrintable(checks()));
    // Its row reads its severity first, to a screen reader as to the eye (an icon).
    bool errorRead = false;
    for (const QLabel* label :
         Named(*window, QStringLiteral("analysisChecks"))->findChildren<QLabel*>()) {
        errorRead =
            errorRead || label->accessibleName().startsWith(QStringLiteral("Error: From 31,5 V"));
    }
    QVERIFY(errorRead);
    QVERIFY(!window->grab().isNull());
    w.Cell(Tab::Up, Cell::C5)->setText(QStringLiteral("12"));
    w.TabRow()->setCurrentIndex(1);

    // Closed, it is no longer updated; opened again, it shows the present state.
    window->close();
    w.Cell(Tab::Down, Cell::C11)->setText(QStringLiteral("100"));
    w.AnalysisItem()->trigger();
    QVERIFY2(checks().contains(QStringLiteral("the choke current falls to zero each period")),
             qPrintable(checks()));
}

// The core section: a material chosen from the list and A_e, A_s typed as
// the cells are typed reach the tab's book (no cell changes), the figures,
// the plot and the indicator follow, in either language.
void AnalysisTest::coreSectionTakesTheCoreAndShowsItsFigures() {
    auto session = Start("cz");
    ui::MainWindow& w = *session->MainWindow();
    w.TabRow()->setCurrentIndex(1);
    const worksheet::Sheet before = w.Book()[Tab::Down];
    w.AnalysisItem()->trigger();
    QWidget* window = Named(w, QStringLiteral("analysisWindow"));
    QVERIFY(window && window->isVisible());
    auto* material = Named<QComboBox>(*window, QStringLiteral("coreMaterial"));
    auto* area = Named<QLineEdit>(*window, QStringLiteral("coreArea"));
    auto* surface = Named<QLineEdit>(*window, QStringLiteral("coreSurface"));
    auto* figures = Named<QTableWidget>(*window, QStringLiteral("coreFigures"));
    auto* plot = Named<ui::PlotWidget>(*window, QStringLiteral("rollOffPlot"));
    QVERIFY(material && area && surface && figures && plot);
    QCOMPARE(material->currentText(), QStringLiteral("žádný"));
    QVERIFY(figures->isHidden() && plot->isHidden());

    // Chosen from the keyboard, as a user steps through the list.
    const int mix26 = material->findData(QStringLiteral("iron-powder-26"));
    QVERIFY(mix26 > 0);
    material->setCurrentIndex(mix26 - 1);
    QTest::keyClick(material, Qt::Key_Down);
    QCOMPARE(w.Book()[Tab::Down].Core(worksheet::CoreField::Material), "iron-powder-26");
    QTest::keyClicks(area, QStringLiteral("23.1x"));  // the point is the comma, the letter refused
    QTest::keyClicks(surface, QStringLiteral("16"));
    QCOMPARE(w.Book()[Tab::Down].Core(worksheet::CoreField::Area), "23,1");
    QCOMPARE(w.Book()[Tab::Down].cells, before.cells);
    QCOMPARE(w.Book()[Tab::Down].labels, before.labels);

    // A row by its label, or by the label's start where it ends in symbols.
    const auto figure = [figures](const QString& label) {
        for (int r = 0; r < figures->rowCount(); ++r) {
            if (figures->item(r, 0)->text() == label) return figures->item(r, 1)->text();
        }
        for (int r = 0; r < figures->rowCount(); ++r) {
            if (figures->item(r, 0)->text().startsWith(label + QStringLiteral(" ("))) {
                return figures->item(r, 1)->text();
            }
        }
        return QString();
    };
    QCOMPARE(figure(QStringLiteral("L bez zátěže")), QStringLiteral("328 µH"));
    QCOMPARE(figure(QStringLiteral("L při zátěži (nejnižší)")), QStringLiteral("63,8 µH"));
    QCOMPARE(figure(QStringLiteral("Závity pro doporučenou L bez zátěže")), QStringLiteral("40,6"));
    // 102,6 turns would leave the core below its 30 % floor: none advised,
    // the most within it instead (its L with A_L 10 % low), and the whole
    // counts beside 40,6 and 58,7.
    QCOMPARE(figure(QStringLiteral("Závity pro potřebnou L při zátěži")),
             QStringLiteral("žádný v mezích jádra"));
    QCOMPARE(figure(QStringLiteral("Největší L při zátěži v mezích jádra")),
             QStringLiteral("42,9 µH, N = 58,7"));
    QVERIFY(figure(QStringLiteral("  N = 41")).startsWith(QStringLiteral("33,7 µH při zátěži")));
    QCOMPARE(figure(QStringLiteral("Oteplení")), QStringLiteral("> 100 K"));
    QVERIFY(plot->isVisible());
    QVERIFY(!plot->CurrentPlot().series.empty());
    // The waveforms follow the choke under load, B from the integral: at the
    // peak current 6,328 A the B axis reads the core's 506 mT (kept by the plot
    // after the analysis it came from is gone).
    const ui::Plot& waveform =
        Named<ui::PlotWidget>(*window, QStringLiteral("waveformPlot"))->CurrentPlot();
    QVERIFY(waveform.rightOfLeft);
    QVERIFY(!waveform.rightPerLeft);
    QCOMPARE(qRound(waveform.rightOfLeft(6.328)), 506);
    // The figures the checks judge are marked with their severity: the share
    // at the peak below its floor an error, the rise above its limit a
    // warning; a figure no check judges is not marked.
    const auto mark = [figures](const QString& label) {
        for (int r = 0; r < figures->rowCount(); ++r) {
            if (figures->item(r, 0)->text() == label) return figures->item(r, 1)->toolTip();
        }
        return QStringLiteral("(no row)");
    };
    QCOMPARE(mark(QStringLiteral("Permeabilita při vrcholu proudu")), QStringLiteral("Chyba"));
    QCOMPARE(mark(QStringLiteral("Oteplení")), QStringLiteral("Varování"));
    QCOMPARE(mark(QStringLiteral("Vrcholová indukce")), QString());
    // The error first, then how many of each kind.
    auto* indicator = Member<QToolButton>(w, "checks", 1);
    QCOMPARE(indicator->text(), QStringLiteral("Sycení jádra\n1 chyba, 2 varování"));
    const QString about = Named<QLabel>(*window, QStringLiteral("coreAbout"))->text();
    QVERIFY2(about.contains(QStringLiteral("Zdroj: OpenMagnetics MAS")), qPrintable(about));
    QVERIFY2(about.contains(QStringLiteral("ověřte je v katalogovém listu")), qPrintable(about));

    w.LanguageItem(texts::Language::English)->trigger();
    QCOMPARE(material->currentText(), QStringLiteral("Iron powder, mix 26"));
    QCOMPARE(material->itemText(0), QStringLiteral("none"));
    QCOMPARE(figure(QStringLiteral("L at no load")), QStringLiteral("328 µH"));
    QCOMPARE(indicator->text(), QStringLiteral("Saturation\n1 error, 2 warnings"));
    QCOMPARE(area->text(), QStringLiteral("23,1"));

    // The Up tab has its own core: nothing chosen there.
    w.TabRow()->setCurrentIndex(0);
    QCOMPARE(material->currentIndex(), 0);
    QCOMPARE(area->text(), QString());
    QVERIFY(figures->isHidden());
}

// Both plots of a tab paint inside the area they are given, in a bounded time:
// markers off every curve (one input voltage) widen their axes, and a span lost
// in the digits of a large voltage still gets ticks.
// A gapped ferrite has no roll-off curve: its plot is B against the current,
// proportional up to its saturation flux density (N87: 389,8 mT at 100 °C),
// grey beyond,
// with the saturation and the 80 % margin drawn and the largest peak marked.
void AnalysisTest::ferriteShowsFluxAgainstCurrent() {
    worksheet::Workbook book = worksheet::NewWorkbook();
    worksheet::Recalculate(book);
    book[Tab::Down].Core(worksheet::CoreField::Material) = "ferrite-n87";
    const magnetics::MaterialSource shipped;
    const analysis::Result result = analysis::Analyse(book[Tab::Down], Tab::Down, shipped);
    QVERIFY(result.core && result.core->fluxPeakMax && result.core->peakCurrentMaxAtLoad);
    const ui::Plot plot = ui::RollOffPlot(result, texts::Language::English);
    QCOMPARE(plot.title, QStringLiteral("Flux density against the choke current"));
    QVERIFY(plot.series.size() >= 3);
    // The material's figure (389,8 mT), shown whole.
    const double saturation = *result.core->saturation;
    QVERIFY(std::abs(saturation - 389.8) < 0.05);
    QCOMPARE(plot.series[0].points.back().y(), saturation);
    bool saturationLine = false, marginLine = false;
    for (const ui::PlotSeries& series : plot.series) {
        saturationLine =
            saturationLine || (series.name == QStringLiteral("saturation B_sat 390 mT") &&
                               series.points.front().y() == saturation);
        marginLine = marginLine || (series.name == QStringLiteral("80 % of B_sat: 312 mT") &&
                                    std::abs(series.points.front().y() - 0.8 * saturation) < 1E-9);
    }
    QVERIFY(saturationLine && marginLine);
    // Its inductance on the right axis, as at no load, up to the current that
    // saturates the core (B_sat over B per ampere), not beyond.
    const ui::PlotSeries& inductance = plot.series.back();
    QVERIFY(inductance.rightAxis);
    QCOMPARE(inductance.points.front().y(), *result.core->inductanceNoLoad);
    const double perAmpere = *result.core->fluxPeakMax / *result.core->peakCurrentMaxAtLoad;
    QVERIFY(std::abs(inductance.points.back().x() - saturation / perAmpere) < 1E-9);
    QCOMPARE(plot.markers.size(), std::size_t{1});
    QCOMPARE(plot.markers[0].at,
             QPointF(*result.core->peakCurrentMaxAtLoad, *result.core->fluxPeakMax));
}

void AnalysisTest::plotsStayInsideTheirArea_data() {
    QTest::addColumn<int>("tabIndex");
    QTest::addColumn<QString>("edits");
    QTest::newRow("default up, one input voltage") << 0 << "";
    QTest::newRow("default down, one input voltage") << 1 << "";
    QTest::newRow("buck at light load") << 1 << "C4=10;C5=40;C7=0,2";
    QTest::newRow("a span lost in a large voltage")
        << 0 << "C9=1000000000;C4=1000000000;C5=1000000000;C6=0;C10=0,0000001";
}

void AnalysisTest::plotsStayInsideTheirArea() {
    QFETCH(int, tabIndex);
    QFETCH(QString, edits);
    const auto tab = static_cast<Tab>(tabIndex);
    worksheet::Workbook book = worksheet::NewWorkbook();
    worksheet::Recalculate(book);
    for (const QString& edit : edits.split(u';', Qt::SkipEmptyParts)) {
        const QStringList parts = edit.split(u'=');
        book[tab][*worksheet::CellByName(parts[0].toStdString())] = parts[1].toStdString();
        worksheet::Recalculate(book);
    }
    const magnetics::MaterialSource shipped;
    const analysis::Result result = analysis::Analyse(book[tab], tab, shipped);
    // Painted into the middle of a larger white image: nothing outside the area.
    const QRect area(100, 100, 600, 300);
    for (const ui::Plot& plot : {ui::WaveformPlot(result, texts::Language::English),
                                 ui::RangePlot(result, texts::Language::English)}) {
        QImage image(800, 500, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.setPen(Qt::black);
            ui::PaintPlot(painter, QRectF(area), plot);
        }
        int outside = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (!area.adjusted(-1, -1, 1, 1).contains(x, y) &&
                    image.pixel(x, y) != qRgb(255, 255, 255)) {
                    ++outside;
                }
            }
        }
        QVERIFY2(outside == 0,
                 qPrintable(plot.title + QStringLiteral(": %1 pixels outside").arg(outside)));
    }
}

// A check's symbols are set as the sheet sets them (subscript, the quantity in
// an italic serif); a name from the user's file is quoted as written, never as
// markup or a subscript; copying gives the text as the analysis wrote it.
void AnalysisTest::checkTextsSetSymbolsAndQuoteNames() {
    ui::CheckList list;
    const std::string line = "Material my_mat <b>: raise A_e or l_e";
    const std::vector<std::string> quoted{"my_mat <b>"};
    list.Show(QStringLiteral("Checks"), {{analysis::Severity::Warning, line}}, quoted,
              texts::Language::English);
    const auto labels = list.findChildren<QLabel*>();
    const QString rich = labels.back()->text();
    QVERIFY2(rich.contains(QStringLiteral("my_mat &lt;b&gt;")), qPrintable(rich));
    QVERIFY2(rich.contains(QStringLiteral("<sub>e</sub>")), qPrintable(rich));
    QVERIFY2(rich.contains(QStringLiteral("font-family")), qPrintable(rich));
    QVERIFY2(!rich.contains(QStringLiteral("<sub>mat")), qPrintable(rich));
    QCOMPARE(list.PlainText(), QStringLiteral("Checks:\n• ") + QString::fromStdString(line));
}

// The choke as built from the analysis window: a part typed into its field
// writes H14 and H16 into the sheet's cells, a wire H17; the build's rows
// join the figures and the wound ring is drawn with its losses.
void AnalysisTest::choiceFieldsBuildTheChokeAndDrawIt() {
    auto session = Start("en");
    ui::MainWindow& w = *session->MainWindow();
    w.TabRow()->setCurrentIndex(1);
    w.AnalysisItem()->trigger();
    QWidget* window = Named(w, QStringLiteral("analysisWindow"));
    QVERIFY(window && window->isVisible());
    auto* part = Named<QLineEdit>(*window, QStringLiteral("corePart"));
    auto* wire = Named<QLineEdit>(*window, QStringLiteral("coreWire"));
    auto* view = Named<QWidget>(*window, QStringLiteral("windingView"));
    QVERIFY(part && wire && view);
    QVERIFY(view->isHidden());
    QTest::keyClicks(part, QStringLiteral("0077083A7"));
    QTest::keyClicks(wire, QStringLiteral("Round 1.00 - Grade 1"));
    w.Cell(Tab::Down, Cell::H15)->setText(QStringLiteral("30"));
    QCOMPARE(w.Cell(Tab::Down, Cell::H16)->text(), QStringLiteral("95,58"));
    QCOMPARE(w.Cell(Tab::Down, Cell::H17)->text(), QStringLiteral("0,03399"));
    QCOMPARE(w.Book()[Tab::Down].Core(worksheet::CoreField::Material), "sendust-60");
    QVERIFY(!view->isHidden());
    QVERIFY(view->height() >= 150);
    auto* figures = Named<QTableWidget>(*window, QStringLiteral("coreFigures"));
    bool winding = false;
    for (int r = 0; r < figures->rowCount(); ++r) {
        winding = winding ||
                  figures->item(r, 1)->text() == QStringLiteral("layers: 1; turns per layer: 30");
    }
    QVERIFY(winding);
    // Drawn: copper-coloured wires over the grey ring.
    const QImage image = view->grab().toImage();
    bool copper = false;
    for (int y = 0; y < image.height() && !copper; y += 2) {
        for (int x = 0; x < image.width() / 2 && !copper; x += 2) {
            const QColor c = image.pixelColor(x, y);
            copper = c.red() > 150 && c.green() > 80 && c.green() < 140 && c.blue() < 80;
        }
    }
    QVERIFY(copper);
    // The ambient takes a minus sign (a choke outdoors in winter); a size does not.
    auto* ambient = Named<QLineEdit>(*window, QStringLiteral("coreAmbient"));
    auto* height = Named<QLineEdit>(*window, QStringLiteral("coreHeight"));
    QVERIFY(ambient && height);
    QTest::keyClicks(ambient, QStringLiteral("-20.5"));
    QCOMPARE(ambient->text(), QStringLiteral("-20,5"));
    QCOMPARE(w.Book()[Tab::Down].Core(worksheet::CoreField::Ambient), "-20,5");
    QTest::keyClicks(height, QStringLiteral("-3"));
    QCOMPARE(height->text(), QStringLiteral("3"));
}

// The pickers: typing shows only the rows whose names hold the text (a
// decimal comma finds the catalogue's point); Alt+Down on an empty field shows
// every row; taking a row writes its id as if typed, and the choice follows.
void AnalysisTest::pickersFilterTheCataloguesAndTakeARow_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("held");  // what every shown row's id holds
    QTest::addColumn<QString>("taken");
    QTest::addColumn<QString>("h16");
    QTest::newRow("shape") << "coreShape"
                           << "T 25/15/10"
                           << "25/15/10"
                           << "T 25/15/10"
                           << "60,18";
    QTest::newRow("part") << "corePart"
                          << "0077083"
                          << "0077083"
                          << "0077083A7"
                          << "95,58";
    QTest::newRow("wire, decimal comma") << "coreWire"
                                         << "round 1,00 - grade 1"
                                         << "Round 1.00 - Grade 1"
                                         << "Round 1.00 - Grade 1"
                                         << "51,4";
}

void AnalysisTest::pickersFilterTheCataloguesAndTakeARow() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, held);
    QFETCH(QString, taken);
    QFETCH(QString, h16);
    auto session = Start("en");
    ui::MainWindow& w = *session->MainWindow();
    w.TabRow()->setCurrentIndex(1);
    w.AnalysisItem()->trigger();
    QWidget* window = Named(w, QStringLiteral("analysisWindow"));
    auto* edit = Named<QLineEdit>(*window, field);
    QVERIFY(edit);
    auto* completer = edit->findChild<QCompleter*>();
    QVERIFY(completer);

    // Every row at first, then those holding the text.
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Down, Qt::AltModifier);
    QVERIFY(completer->popup()->isVisible());
    const int all = completer->completionModel()->rowCount();
    QTest::keyClicks(edit, typed);
    QAbstractItemModel* shown = completer->completionModel();
    QVERIFY(shown->rowCount() > 0);
    QVERIFY(shown->rowCount() < all);
    int taken_row = -1;
    for (int r = 0; r < shown->rowCount(); ++r) {
        const QString id = shown->index(r, 0).data(Qt::EditRole).toString();
        const QString line = shown->index(r, 0).data(Qt::DisplayRole).toString();
        QVERIFY2(id.contains(held, Qt::CaseInsensitive) || line.contains(held), qPrintable(line));
        if (id == taken) taken_row = r;
    }
    QVERIFY(taken_row >= 0);

    // Taken with the keyboard: the id in the field and in the book, the
    // ring's l_e in H16 (a wire alone leaves it).
    QAbstractItemView* popup = completer->popup();
    popup->setCurrentIndex(shown->index(taken_row, 0));
    QTest::keyClick(popup, Qt::Key_Return);
    QCOMPARE(edit->text(), taken);
    const auto key = static_cast<worksheet::CoreField>(
        field == QLatin1String("coreShape")  ? worksheet::CoreField::Shape
        : field == QLatin1String("corePart") ? worksheet::CoreField::Part
                                             : worksheet::CoreField::Wire);
    QCOMPARE(QString::fromStdString(w.Book()[Tab::Down].Core(key)), taken);
    QCOMPARE(w.Cell(Tab::Down, Cell::H16)->text(), h16);
}

// A user's cores.json that cannot be used is named in the core section once
// the catalogue is read, and the shipped rows stay.
void AnalysisTest::unusableCatalogueFileIsNamed() {
    const QString folder = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/chokedesigner");
    QVERIFY(QDir().mkpath(folder));
    QFile file(folder + QStringLiteral("/cores.json"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("{ not json");
    file.close();
    struct Remove {
        QFile& file;
        ~Remove() { file.remove(); }
    } remove{file};

    auto session = Start("en");
    ui::MainWindow& w = *session->MainWindow();
    w.TabRow()->setCurrentIndex(1);
    w.AnalysisItem()->trigger();
    QWidget* window = Named(w, QStringLiteral("analysisWindow"));
    auto* problem = Named<QLabel>(*window, QStringLiteral("catalogueProblem"));
    auto* part = Named<QLineEdit>(*window, QStringLiteral("corePart"));
    QVERIFY(problem && part);
    // Not read yet: nothing to name.
    QVERIFY(problem->isHidden());
    QTest::keyClicks(part, QStringLiteral("0077083A7"));
    QVERIFY(!problem->isHidden());
    QVERIFY2(problem->text().contains(QStringLiteral("cores.json")), qPrintable(problem->text()));
    QCOMPARE(w.Cell(Tab::Down, Cell::H16)->text(), QStringLiteral("95,58"));
}

// Scrolling the window past the material list does not change the material;
// with the list focused, the wheel picks as Qt's lists do.
void AnalysisTest::wheelOverTheMaterialListLeavesIt() {
    auto session = Start("en");
    ui::MainWindow& w = *session->MainWindow();
    w.TabRow()->setCurrentIndex(1);
    w.AnalysisItem()->trigger();
    QWidget* window = Named(w, QStringLiteral("analysisWindow"));
    auto* material = Named<QComboBox>(*window, QStringLiteral("coreMaterial"));
    QVERIFY(material);
    const auto wheel = [&] {
        const QPointF at(material->width() / 2.0, material->height() / 2.0);
        QWheelEvent event(at, material->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(material, &event);
    };
    window->setFocus();
    wheel();
    QCOMPARE(material->currentIndex(), 0);
    QCOMPARE(w.Book()[Tab::Down].Core(worksheet::CoreField::Material), "");
    QApplication::setActiveWindow(window);
    material->setFocus();
    QVERIFY(material->hasFocus());
    wheel();
    QCOMPARE(material->currentIndex(), 1);
}

namespace {

// The suggestion dialog of the Down tab, opened from the core section.
ui::SuggestDialog* OpenSuggestions(ui::MainWindow& w) {
    w.TabRow()->setCurrentIndex(1);
    w.AnalysisItem()->trigger();
    QWidget* window = Named(w, QStringLiteral("analysisWindow"));
    auto* button = Named<QPushButton>(*window, QStringLiteral("suggestButton"));
    if (!button) return nullptr;
    button->click();
    return Named<ui::SuggestDialog>(*window, QStringLiteral("suggestDialog"));
}

}  // namespace

// Search runs off the window's thread, fills the table, and "Use" puts the
// chosen suggestion into the tab: its part, material, wire and turns.
void AnalysisTest::suggestionsSearchAndUseOne() {
    auto session = Start("en");
    ui::MainWindow& w = *session->MainWindow();
    ui::SuggestDialog* dialog = OpenSuggestions(w);
    QVERIFY(dialog && dialog->isVisible());
    Named<QPushButton>(*dialog, QStringLiteral("suggestStart"))->click();
    QVERIFY(dialog->Running());
    QTRY_VERIFY_WITH_TIMEOUT(!dialog->Running(), 20000);
    QTableWidget* table = dialog->Table();
    QVERIFY(table->rowCount() > 0);
    const auto column = [&](const QString& heading) {
        for (int c = 0; c < table->columnCount(); ++c) {
            if (table->horizontalHeaderItem(c)->text() == heading) return c;
        }
        return -1;
    };
    const int part = column(QStringLiteral("Part")), turns = column(QStringLiteral("N"));
    const int wire = column(QStringLiteral("Wire"));
    QVERIFY(part > 0 && turns > 0 && wire > 0);
    // The second suggestion, so that the rank and the row are not both 0.
    table->selectRow(1);
    auto* use = Named<QPushButton>(*dialog, QStringLiteral("suggestUse"));
    QVERIFY(use->isEnabled());
    use->click();
    const worksheet::Sheet& sheet = w.Book()[Tab::Down];
    QCOMPARE(QString::fromStdString(sheet.Core(worksheet::CoreField::Part)),
             table->item(1, part)->text());
    QCOMPARE(QString::fromStdString(sheet.Core(worksheet::CoreField::Wire)),
             table->item(1, wire)->text());
    QCOMPARE(w.Cell(Tab::Down, Cell::H15)->text(), table->item(1, turns)->text());
    QVERIFY(!sheet.Core(worksheet::CoreField::Material).empty());
    // A powder part's A_L the suggestion typed is an estimate, and says so
    // beside its field; typed over, it is the person's.
    QCOMPARE(sheet.Core(worksheet::CoreField::InductanceFactorSource), "coated-estimate");
    QWidget* window = Named(w, QStringLiteral("analysisWindow"));
    QVERIFY(window);
    auto* factor = Named<QLineEdit>(*window, QStringLiteral("coreInductanceFactor"));
    QVERIFY(factor);
    auto* label = qobject_cast<QLabel*>(window->findChild<QFormLayout*>()->labelForField(factor));
    QVERIFY(label && label->text().contains(QStringLiteral("estimate")));
    factor->selectAll();
    QTest::keyClicks(factor, QStringLiteral("75"));
    QCOMPARE(sheet.Core(worksheet::CoreField::InductanceFactorSource), "");
    QVERIFY(!label->text().contains(QStringLiteral("estimate")));
}

// Cancel stops a long search within a tenth of a second (every shape with
// every material would take seconds).
void AnalysisTest::suggestionSearchCancels() {
    auto session = Start("cz");
    ui::MainWindow& w = *session->MainWindow();
    ui::SuggestDialog* dialog = OpenSuggestions(w);
    QVERIFY(dialog);
    Named<QCheckBox>(*dialog, QStringLiteral("suggestAllShapes"))->setChecked(true);
    dialog->Start();
    QTest::qWait(200);
    QVERIFY(dialog->Running());
    QElapsedTimer clock;
    clock.start();
    Named<QPushButton>(*dialog, QStringLiteral("suggestCancel"))->click();
    // Watched in small steps, so that the watching adds little to the time.
    while (dialog->Running() && clock.elapsed() < 2000) QTest::qWait(5);
    QVERIFY(!dialog->Running());
    QVERIFY2(clock.elapsed() < 150, qPrintable(QString::number(clock.elapsed())));
    auto* summary = Named<QLabel>(*dialog, QStringLiteral("suggestSummary"));
    QVERIFY(summary->text().contains(QStringLiteral("zrušeno")));
}

// The dialog searches the tab as it is when Search is pressed; an edit, another
// design or another tab leaves the suggestions stale (named, Use disabled and
// refused), and a language switch sets its texts.
void AnalysisTest::suggestionsFollowTheDesign() {
    auto session = Start("en");
    ui::MainWindow& w = *session->MainWindow();
    ui::SuggestDialog* dialog = OpenSuggestions(w);
    QVERIFY(dialog);
    auto* summary = Named<QLabel>(*dialog, QStringLiteral("suggestSummary"));
    auto* use = Named<QPushButton>(*dialog, QStringLiteral("suggestUse"));
    const auto search = [&] {
        Named<QPushButton>(*dialog, QStringLiteral("suggestStart"))->click();
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->Running(), 20000);
    };
    search();
    QVERIFY(dialog->Fresh());
    QVERIFY(summary->text().contains(QStringLiteral("Down tab of the unsaved design")));

    // I_out edited in the main window after the search.
    w.Cell(Tab::Down, Cell::C7)->setText(QStringLiteral("9"));
    QVERIFY(!dialog->Fresh());
    dialog->Table()->selectRow(0);
    QVERIFY(!use->isEnabled());
    QVERIFY(summary->text().contains(QStringLiteral("changed since this search")));
    const worksheet::Workbook edited = w.Book();
    dialog->UseChosen();
    QCOMPARE(w.Book()[Tab::Down].core, edited[Tab::Down].core);

    // Searched again: the suggestions of the edited design, as the search
    // gives them for it.
    search();
    QVERIFY(dialog->Fresh());
    const search::Options options;  // the dialog's defaults
    search::Progress progress;
    const search::Outcome expected =
        search::Suggest(w.Book(), Tab::Down, w.Materials(), options, progress);
    QCOMPARE(dialog->Table()->rowCount(), static_cast<int>(expected.suggestions.size()));
    QVERIFY(!expected.suggestions.empty());
    int rankColumn = 0, partColumn = -1;
    for (int c = 0; c < dialog->Table()->columnCount(); ++c) {
        if (dialog->Table()->horizontalHeaderItem(c)->text() == QStringLiteral("Part")) {
            partColumn = c;
        }
    }
    QVERIFY(partColumn > 0);
    for (int r = 0; r < dialog->Table()->rowCount(); ++r) {
        const int index = dialog->Table()->item(r, rankColumn)->data(Qt::UserRole + 1).toInt();
        QCOMPARE(
            dialog->Table()->item(r, partColumn)->text(),
            QString::fromStdString(expected.suggestions[static_cast<std::size_t>(index)].part));
    }

    // The same inputs saved under another name: another design.
    w.SetDocument(QStringLiteral("other.choke"), false);
    QVERIFY(!dialog->Fresh());
    w.SetDocument(QString(), false);
    QVERIFY(dialog->Fresh());

    // Another design opened: Use refused, the design left as it was.
    worksheet::Workbook other = worksheet::NewWorkbook();
    other[Tab::Down].Core(worksheet::CoreField::Part) = "0077083A7";
    w.SetBook(other);
    w.Recalculate();
    QVERIFY(!dialog->Fresh());
    dialog->Table()->selectRow(0);
    QVERIFY(!use->isEnabled());
    const worksheet::Workbook opened = w.Book();
    dialog->UseChosen();
    QCOMPARE(w.Book()[Tab::Down].core, opened[Tab::Down].core);
    QCOMPARE(w.Book()[Tab::Down].cells, opened[Tab::Down].cells);

    // The language follows the window's.
    w.LanguageItem(texts::Language::Czech)->trigger();
    QCOMPARE(dialog->windowTitle(),
             QString::fromUtf8(texts::Text(texts::TextId::SuggestTitle, texts::Language::Czech)));
}

// A choke as built that cannot be figured is named in the core section, with
// the input and why, and the temperature rise waits for it.
void AnalysisTest::buildProblemIsNamed() {
    auto session = Start("en");
    ui::MainWindow& w = *session->MainWindow();
    w.TabRow()->setCurrentIndex(1);
    for (const auto& [field, text] :
         std::initializer_list<std::pair<worksheet::CoreField, const char*>>{
             {worksheet::CoreField::Material, "sendust-60"},
             {worksheet::CoreField::Part, "0077083A7"},
             {worksheet::CoreField::Wire, "Round 1.00 - Grade 1"},
             {worksheet::CoreField::Strands, "0"}}) {
        w.SetCoreText(Tab::Down, field, text);
    }
    w.AnalysisItem()->trigger();
    QWidget* window = Named(w, QStringLiteral("analysisWindow"));
    auto* about = Named<QLabel>(*window, QStringLiteral("coreAbout"));
    QVERIFY(about && about->isVisible());
    QVERIFY2(about->text().contains(QStringLiteral("The choke as built cannot be figured")),
             qPrintable(about->text()));
    QVERIFY(about->text().contains(QStringLiteral("Parallel wires")));
    // The material's lines stay beside it.
    QVERIFY(about->text().contains(QStringLiteral("Sendust")));
}

// A saturated core's check offers "Suggest…", which opens the search.
void AnalysisTest::saturationCheckOffersSuggestions() {
    auto session = Start("en");
    ui::MainWindow& w = *session->MainWindow();
    w.TabRow()->setCurrentIndex(1);
    w.SetCoreText(Tab::Down, worksheet::CoreField::Material, "iron-powder-26");
    w.SetCoreText(Tab::Down, worksheet::CoreField::Area, "23,1");
    w.AnalysisItem()->trigger();
    QWidget* window = Named(w, QStringLiteral("analysisWindow"));
    const auto links = window->findChildren<QLabel*>(QStringLiteral("checkSuggest"));
    QCOMPARE(links.size(), 1);
    QVERIFY(links.front()->text().contains(QStringLiteral("Suggest")));
    emit links.front()->linkActivated(QStringLiteral("suggest"));
    auto* dialog = Named<ui::SuggestDialog>(*window, QStringLiteral("suggestDialog"));
    QVERIFY(dialog && dialog->isVisible());
}
