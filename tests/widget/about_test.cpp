#include "about_test.h"

#include "app/session.h"
#include "project_version.h"
#include "ui/about/about_controller.h"
#include "ui/about/about_dialog.h"
#include "ui/main/main_window.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

struct Seen {
    QString caption, title, version, description, disclaimer;
    bool modal = false;
    bool ownedByMainWindow = false;
    bool okHasFocus = false;
    QPoint position;
};

Seen Look(QWidget* modal, QWidget* mainWindow) {
    auto* dialog = qobject_cast<ui::AboutDialog*>(modal);
    if (!dialog) return {};
    return {dialog->windowTitle(),
            dialog->TitleLabel()->text(),
            dialog->VersionLabel()->text(),
            dialog->DescriptionLabel()->text(),
            dialog->DisclaimerLabel()->text(),
            dialog->isModal(),
            dialog->parentWidget() == mainWindow,
            dialog->OkButton()->hasFocus() || dialog->focusWidget() == dialog->OkButton(),
            dialog->geometry().topLeft()};
}

std::unique_ptr<app::Session> Start(const QByteArray& code) {
    UiTestFixture::WriteLangFile(code + "\r\n");
    auto session = std::make_unique<app::Session>();
    session->Start();
    return session;
}

const QString kCzechOwnDescription = QStringLiteral(
    "Program po zadání požadovaných vstupních a výstupních parametrů měniče vypočítá potřebnou "
    "střídu impulsů budících spínací tranzistor a parametry nutné pro základní návrh tlumivky - "
    "tedy její indukčnost, proud a rovněž magnetickou energii, kterou musí být schopna "
    "akumulovat.");

// The version as the build gives it, from project().
const QString kVersion =
    QString::fromLatin1(kProjectVersion.data(), static_cast<qsizetype>(kProjectVersion.size()));

}  // namespace

void AboutTest::showsTheLanguageTexts_data() {
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("descriptionStart");
    QTest::newRow("cz") << QByteArray("cz") << "O programu..."
                        << "Návrh tlumivky Up / Down akumulačního měniče"
                        << QStringLiteral("Verze ") + kVersion
                        << "Program po zadání požadovaných vstupních a výstupních parametrů měniče "
                           "vypočítá potřebnou střídu impulsů pro budící spínací tranzistor";
    QTest::newRow("en")
        << QByteArray("en") << "About..."
        << "Up / Down converter choke design" << QStringLiteral("Version ") + kVersion
        << "By entering the required input and output parameters the program "
           "calculates the converter's required duty cycle pulse excitation and "
           "switching transistor parameters necessary for the basic choke design- "
           "thus it's inductance, current, and also the magnetic energy, which must "
           "be able to accumulate.";
}

void AboutTest::showsTheLanguageTexts() {
    QFETCH(QByteArray, code);
    QFETCH(QString, caption);
    QFETCH(QString, title);
    QFETCH(QString, version);
    QFETCH(QString, descriptionStart);
    auto session = Start(code);
    ui::MainWindow* w = session->MainWindow();
    // Created hidden during the main window's load.
    QVERIFY(Named<ui::AboutDialog>(*session->MainWindow(), QStringLiteral("frmAbout")));
    QVERIFY(!session->About()->Dialog().isVisible());

    Seen seen;
    ExpectModal([&seen, w](QWidget* modal) {
        seen = Look(modal, w);
        QTest::mouseClick(qobject_cast<ui::AboutDialog*>(modal)->OkButton(), Qt::LeftButton);
    });
    w->AboutItem()->trigger();
    QCOMPARE(ModalsHandled(), 1);
    QCOMPARE(seen.caption, caption);
    QCOMPARE(seen.title, title);
    QCOMPARE(seen.version, version);
    QVERIFY2(seen.description.startsWith(descriptionStart), qPrintable(seen.description));
    QCOMPARE(seen.disclaimer, QString());
    QVERIFY(seen.modal);
    QVERIFY(seen.ownedByMainWindow);
    QVERIFY(seen.okHasFocus);
    QCOMPARE(seen.position, QPoint(156, 129));  // 2340, 1935 twips
}

void AboutTest::okEnterAndEscHideIt_data() {
    QTest::addColumn<int>("key");  // 0: click OK
    QTest::newRow("OK") << 0;
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Esc") << int(Qt::Key_Escape);
}

void AboutTest::okEnterAndEscHideIt() {
    QFETCH(int, key);
    auto session = Start("en");
    ui::MainWindow* w = session->MainWindow();
    auto close = [key](QWidget* modal) {
        auto* dialog = qobject_cast<ui::AboutDialog*>(modal);
        if (key == 0) {
            QTest::mouseClick(dialog->OkButton(), Qt::LeftButton);
        } else {
            QTest::keyClick(dialog, static_cast<Qt::Key>(key));
        }
    };
    Seen first, second;
    ExpectModal([&](QWidget* modal) {
        first = Look(modal, w);
        close(modal);
    });
    w->AboutItem()->trigger();
    QVERIFY(Named<ui::AboutDialog>(*session->MainWindow(), QStringLiteral("frmAbout")));
    QVERIFY(!session->About()->Dialog().isVisible());
    ExpectModal([&](QWidget* modal) {
        second = Look(modal, w);
        close(modal);
    });
    w->AboutItem()->trigger();
    QCOMPARE(ModalsHandled(), 2);
    QCOMPARE(second.caption, first.caption);
    QCOMPARE(second.description, first.description);
    QCOMPARE(second.caption, QStringLiteral("About..."));
}

void AboutTest::closeBoxDestroysItAndReopeningShowsItsOwnTexts() {
    auto session = Start("en");
    ui::MainWindow* w = session->MainWindow();
    ExpectModal([](QWidget* modal) { modal->close(); });  // the close box
    w->AboutItem()->trigger();
    QVERIFY(!Named<ui::AboutDialog>(*session->MainWindow(), QStringLiteral("frmAbout")));

    // Created anew: its own Load texts, with the title of the current language.
    Seen seen;
    ExpectModal([&](QWidget* modal) {
        seen = Look(modal, w);
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    w->AboutItem()->trigger();
    QCOMPARE(seen.caption, QStringLiteral("O aplikaci"));
    QCOMPARE(seen.version, QStringLiteral("Verze ") + kVersion);
    QCOMPARE(seen.description, kCzechOwnDescription);
    QCOMPARE(seen.disclaimer, QString());
    QCOMPARE(seen.title, QStringLiteral("Up / Down converter choke design"));

    // The next language choice brings the language texts back.
    w->LanguageItem(texts::Language::English)->trigger();
    ExpectModal([&](QWidget* modal) {
        seen = Look(modal, w);
        modal->close();
    });
    w->AboutItem()->trigger();
    QCOMPARE(seen.caption, QStringLiteral("About..."));
    QCOMPARE(seen.version, QStringLiteral("Version ") + kVersion);

    // Closed by its close box, then a language choice creates it hidden again.
    QVERIFY(!Named<ui::AboutDialog>(*session->MainWindow(), QStringLiteral("frmAbout")));
    w->LanguageItem(texts::Language::Czech)->trigger();
    QVERIFY(Named<ui::AboutDialog>(*session->MainWindow(), QStringLiteral("frmAbout")));
    QVERIFY(!session->About()->Dialog().isVisible());
    QCOMPARE(session->About()->Dialog().windowTitle(), QStringLiteral("O programu..."));
}

void AboutTest::unloadDestroysIt() {
    auto session = Start("cz");
    QVERIFY(Named<ui::AboutDialog>(*session->MainWindow(), QStringLiteral("frmAbout")));
    session->MainWindow()->close();
    QVERIFY(!Named<ui::AboutDialog>(*session->MainWindow(), QStringLiteral("frmAbout")));
}
