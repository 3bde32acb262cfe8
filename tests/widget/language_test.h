/*
 * Declares the Qt Test case for the language the program uses: how the start reads and writes the
 * language file, how the language dialog and menu choose it, and which texts follow. Each private
 * slot runs as one test function; a slot ending in _data fills the rows its namesake runs once per
 * row.
 */
#pragma once

#include "ui_test_fixture.h"

class LanguageTest : public UiTestFixture {
    Q_OBJECT

  private slots:
    void startReadsTheFirstLine_data();
    void startReadsTheFirstLine();
    void firstStartEnterWritesCzech();
    void englishChosenWithOk();
    void closingTheDialogWritesNothing();
    void menuSwitchesAtOnceAndSavesTheLastCodeAtClosing();
    void czechAfterEnglishGivesTheCzechTexts();
    void englishTexts();
    void savedFileKeepsItsModeAndLink_data();
    void savedFileKeepsItsModeAndLink();
    void everyRowShowsTheCatalogueTexts_data();
    void everyRowShowsTheCatalogueTexts();
    void unwritableFileGetsAMessageAndNothingIsLost();
    void okPressedAgainWhileItsMessageIsUpIsIgnored();
    void deletedWorkingFolderMessageNamesTheStartPath();
};
