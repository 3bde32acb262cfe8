/*
 * Checks that, with a device pixel ratio of 2, each named picture label in the main window and in
 * the About dialog holds a pixmap drawn at twice its natural pixel size while still reporting its
 * natural size in device-independent pixels.
 */
#include "high_dpi_test.h"

#include "app/session.h"
#include "ui/about/about_controller.h"
#include "ui/about/about_dialog.h"
#include "ui/main/main_window.h"

#include <QLabel>
#include <QTabBar>
#include <QTest>

void HighDpiTest::picturesAreDrawnAtTheScreensScale() {
    // Fails at once when the run was not started at scale 2, since every size check below assumes
    // that ratio.
    QCOMPARE(qGuiApp->devicePixelRatio(), 2.0);
    WriteLangFile("cz\r\n");
    app::Session session;
    session.Start();
    ui::MainWindow& w = *session.MainWindow();
    w.TabRow()->setCurrentIndex(1);  // the Down schematic is loaded when first shown
    session.About()->Dialog().show();

    // Natural sizes of the pictures in pixels at 1x.
    const struct {
        QWidget* window;
        const char* name;
        QSize size;
    } pictures[] = {
        {&w, "Image2", {412, 60}},
        {&w, "Image4", {105, 58}},
        {&w, "Image1_0", {128, 145}},
        {&w, "Image1_1", {128, 145}},
        {&session.About()->Dialog(), "Image1", {228, 60}},
    };
    // For Image2, listed at 412 by 60, the pixmap must be 824 by 120 physical pixels, carry ratio
    // 2 and report 412 by 60 device-independent pixels.
    for (const auto& picture : pictures) {
        const auto* label = picture.window->findChild<QLabel*>(QLatin1String(picture.name));
        QVERIFY2(label, picture.name);
        const QPixmap pixmap = label->pixmap();
        QCOMPARE(pixmap.devicePixelRatio(), 2.0);
        QCOMPARE(pixmap.size(), picture.size * 2);
        QCOMPARE(pixmap.deviceIndependentSize().toSize(), picture.size);
    }
    session.About()->Dialog().hide();
}
