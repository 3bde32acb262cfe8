/*
 * Declares the Qt Test slots that drive the design window end to end: saving and reopening
 * figures, refusing bad or unwritable files, opening by drop or command line, copying results,
 * building, printing and exporting the report, and asking before unsaved edits are lost. Each slot
 * ending in _data supplies rows to the slot of the same name without the suffix, which Qt Test
 * then runs once per row.
 */
#pragma once

#include "ui_test_fixture.h"

/* Derives from UiTestFixture, whose helpers all the slots share; Q_OBJECT is required so Qt Test
   can find the private slots at run time. */
class DesignTest : public UiTestFixture {
    Q_OBJECT

  private slots:
    void savedAndOpenedGivesTheSameFigures_data();
    void savedAndOpenedGivesTheSameFigures();
    void badFileLeavesTheWindowAsItWas_data();
    void badFileLeavesTheWindowAsItWas();
    void shortcutsWorkFromTheCells();
    void failedSaveKeepsTheWindowAndTheOldFile();
    void droppedFileOpens();
    void commandLineFileOpens();
    void copyResultsGivesATable();
    void reportReadsWellInBothLanguages();
    void reportDashesInvalidFigures();
    void reportEndsWithTheBuildSheet();
    void reportTableHeadingsFit();
    void reportMovesPlotsRatherThanSquashThem();
    void titleNamesTheFileAndUnsavedEdits();
    void reportAndClipboardHoldTheRowsOfTheirTab_data();
    void reportAndClipboardHoldTheRowsOfTheirTab();
    void printPaintsTheSamePageAsTheExport();
    void exportRefusesAFifo();
    void printToFileIsCheckedAsTheExport_data();
    void printToFileIsCheckedAsTheExport();
    void openingAnotherDesignOverUnsavedEditsAsks_data();
    void openingAnotherDesignOverUnsavedEditsAsks();
    void fileNameThatIsNotTextOpens();
    void openingGivesTheSameFiguresWhateverCameBefore();
    void closingWithUnsavedEditsAsks_data();
    void closingWithUnsavedEditsAsks();
    void savingOverAFileChangedOnDiskAsks();
    void reportElidesLongValuesAndMarksKeptFigures();
    void coreTextsAreSavedOpenedAndReported();
};
