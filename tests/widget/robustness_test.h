#pragma once

#include "ui_test_fixture.h"

class RobustnessTest : public UiTestFixture {
    Q_OBJECT

  private slots:
    void randomKeysAcrossBothTabs();
};
