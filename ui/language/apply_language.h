#pragma once

#include "texts/language.h"

namespace ui {

class AboutController;
class MainWindow;

// Sets every language-dependent text of the main window, its menu, its tab
// control and the About dialog (creating it hidden when needed) in one
// language, in the routine's fixed order of steps. Never recalculates.
void ApplyLanguage(MainWindow& mainWindow, AboutController& about, texts::Language language);

}  // namespace ui
