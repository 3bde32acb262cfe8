#pragma once

#include "ui_test_fixture.h"

class AnalysisTest : public UiTestFixture {
    Q_OBJECT

  private slots:
    void indicatorShowsWarningsAndErrors_data();
    void indicatorShowsWarningsAndErrors();
    void indicatorOpensTheAnalysisWindow();
    void windowFollowsTabsEditsAndTheLanguage();
    void switchesTabsAndSharesTheShortcuts();
    void coreSectionTakesTheCoreAndShowsItsFigures();
    void ferriteShowsFluxAgainstCurrent();
    void plotMarksAxesAndSaysWhatIsLeftOut();
    void checkTextsSetSymbolsAndQuoteNames();
    void choiceFieldsBuildTheChokeAndDrawIt();
    void pickersFilterTheCataloguesAndTakeARow_data();
    void pickersFilterTheCataloguesAndTakeARow();
    void unusableCatalogueFileIsNamed();
    void wheelOverTheMaterialListLeavesIt();
    void suggestionsSearchAndUseOne();
    void suggestionSearchCancels();
    void suggestionsFollowTheDesign();
    void buildProblemIsNamed();
    void saturationCheckOffersSuggestions();
    void plotsStayInsideTheirArea_data();
    void plotsStayInsideTheirArea();
};
