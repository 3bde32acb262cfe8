#include "robustness_test.h"

#include "app/session.h"
#include "cli/chokecalc.h"
#include "cli/report.h"
#include "texts/rows.h"
#include "ui/main/main_window.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>

#include <nlohmann/json.hpp>

#include <random>
#include <sstream>

using worksheet::Cell;
using worksheet::Tab;

// Tens of thousands of random keys across both tabs' cells. The window never
// crashes, and at the end every label is what chokecalc gives for the same
// sequence of edits.
void RobustnessTest::randomKeysAcrossBothTabs() {
    WriteLangFile("cz\r\n");
    app::Session session;
    session.Start();
    ui::MainWindow& w = *session.MainWindow();
    QGuiApplication::clipboard()->setText(QStringLiteral("2,5"));

    std::vector<std::string> edits;
    for (Tab tab : worksheet::kTabs) {
        for (Cell cell : worksheet::kInputCells) {
            const std::string target = std::string(worksheet::TabName(tab)) + "." +
                                       std::string(worksheet::CellName(cell)) + "=";
            connect(w.Cell(tab, cell), &QLineEdit::textChanged, this,
                    [&edits, target](const QString& text) {
                        edits.push_back(target + text.toStdString());
                    });
        }
    }

    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* text;
    };
    const Key keys[] = {
        {Qt::Key_0, {}, "0"},
        {Qt::Key_1, {}, "1"},
        {Qt::Key_2, {}, "2"},
        {Qt::Key_3, {}, "3"},
        {Qt::Key_5, {}, "5"},
        {Qt::Key_7, {}, "7"},
        {Qt::Key_9, {}, "9"},
        {Qt::Key_Comma, {}, ","},
        {Qt::Key_Comma, {}, ","},
        {Qt::Key_Period, {}, "."},
        {Qt::Key_Period, Qt::KeypadModifier, "."},
        {Qt::Key_A, {}, "a"},
        {Qt::Key_E, Qt::ShiftModifier, "E"},
        {Qt::Key_Minus, {}, "-"},
        {Qt::Key_Space, {}, " "},
        {Qt::Key_Backspace, {}, "\b"},
        {Qt::Key_Backspace, {}, "\b"},
        {Qt::Key_Delete, {}, ""},
        {Qt::Key_Left, {}, ""},
        {Qt::Key_Home, {}, ""},
        {Qt::Key_End, {}, ""},
        {Qt::Key_Tab, {}, "\t"},
        {Qt::Key_Backtab, Qt::ShiftModifier, ""},
        {Qt::Key_V, Qt::ControlModifier, "\x16"},
        {Qt::Key_Z, Qt::ControlModifier, "\x1a"},
        {Qt::Key_Return, {}, "\r"},
    };
    std::mt19937 random(20261212);
    std::uniform_int_distribution<std::size_t> anyKey(0, std::size(keys) - 1);
    std::uniform_int_distribution<std::size_t> anyCell(0, worksheet::kInputCount - 1);
    std::uniform_int_distribution<int> percent(0, 99);

    constexpr int kEvents = 30000;
    for (int i = 0; i < kEvents; ++i) {
        const int roll = percent(random);
        if (roll < 2) {
            w.TabRow()->setCurrentIndex(1 - w.TabRow()->currentIndex());
        }
        if (roll < 15 || !QApplication::focusWidget()) {
            const Tab tab = w.TabRow()->currentIndex() == 0 ? Tab::Up : Tab::Down;
            w.Cell(tab, worksheet::kInputCells[anyCell(random)])->setFocus();
        }
        QWidget* target = QApplication::focusWidget();
        if (!target) target = w.Cell(Tab::Up, Cell::C3);
        const Key& key = keys[anyKey(random)];
        QKeyEvent press(QEvent::KeyPress, key.key, key.modifiers, QString::fromLatin1(key.text));
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key.key, key.modifiers,
                          QString::fromLatin1(key.text));
        QApplication::sendEvent(target, &release);
    }
    QVERIFY(edits.size() > 1000);

    std::vector<std::string_view> args{"--format", "json", "--lang", "cz"};
    args.insert(args.end(), edits.begin(), edits.end());
    std::ostringstream out, err;
    QCOMPARE(chokecalc::Run(args, out, err), 0);
    const auto json = nlohmann::json::parse(out.str());
    for (Tab tab : worksheet::kTabs) {
        const auto& sheet = json[std::string(worksheet::TabName(tab))];
        for (Cell cell : worksheet::kComputedCells) {
            if (!texts::ShownOn(cell, tab)) continue;
            const QLabel* label = w.ResultLabel(tab, cell);
            QVERIFY2(label, worksheet::CellName(cell).data());
            const QString shown = label->text();
            QCOMPARE(
                QString::fromStdString(sheet["labels"][std::string(worksheet::CellName(cell))]),
                shown);
        }
        for (Cell input : worksheet::kInputCells) {
            QCOMPARE(
                QString::fromStdString(sheet["cells"][std::string(worksheet::CellName(input))]),
                w.Cell(tab, input)->text());
        }
        const auto* sizeLine =
            Named<QLabel>(w, QStringLiteral("velikost_%1").arg(worksheet::Index(tab)));
        QCOMPARE(QString::fromStdString(sheet["sizeLine"]), sizeLine->text());
    }
}
