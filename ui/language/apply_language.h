#pragma once

namespace ui {

class AboutController;
class MainWindow;

// Sets every language-dependent text of the main window, its menu, its tab
// control, the About dialog (creating it hidden when needed) and the
// application title from langCode: exactly "cz" gives Czech, anything else
// English. Never recalculates.
void ApplyLanguage(MainWindow& mainWindow, AboutController& about);

}  // namespace ui
