#pragma once

#include "ui_test_fixture.h"

class MainWindowTest : public UiTestFixture {
    Q_OBJECT

  private slots:
    void everyResultLabelShowsItsCell();
    void invalidFiguresAreGreyedWithWhy_data();
    void invalidFiguresAreGreyedWithWhy();
    void typingRecalculatesBothTabs_data();
    void typingRecalculatesBothTabs();
    void textSetByTheProgramRecalculates();
    void inputFilter_data();
    void inputFilter();
    void everyWayTextEntersIsFiltered_data();
    void everyWayTextEntersIsFiltered();
    void focusSelectsBothMembers();
    void focusFromAMenuOrTheWindowKeepsTheCaret_data();
    void focusFromAMenuOrTheWindowKeepsTheCaret();
    void startsWithTheFocusInC3();
    void enterClicksTheFocusedButton();
    void contextMenuInTheWindowLanguageWithoutShortcuts();
    void tabKeyNeverReachesTheHiddenTab();
    void tabSwitchEnablesOnlyTheShownTab();
    void exitClosesTheWindowWithoutWriting();
    void everyBoxHasAnAccessibleName();
    void frameOutlinesLieOnTheirEdges();
    void windowIconHasTheLargerSizes();
    void menuBarExtensionShowsTheStyleIcon();
    void everyMenuEntryHasItsOwnAccessKey();
    void shortcutsWorkFromACell();
};
