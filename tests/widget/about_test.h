#pragma once

#include "ui_test_fixture.h"

class AboutTest : public UiTestFixture {
    Q_OBJECT

  private slots:
    void showsTheLanguageTexts_data();
    void showsTheLanguageTexts();
    void okEnterAndEscHideIt_data();
    void okEnterAndEscHideIt();
    void closeBoxDestroysItAndReopeningShowsItsOwnTexts();
    void unloadDestroysIt();
};
