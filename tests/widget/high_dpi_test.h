#pragma once

#include "ui_test_fixture.h"

// Runs with QT_SCALE_FACTOR=2: pictures drawn at twice the resolution.
class HighDpiTest : public UiTestFixture {
    Q_OBJECT

  private slots:
    void picturesAreDrawnAtTheScreensScale();
};
