#include "ui/language/toolkit_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace ui {

void UseToolkitLanguage(bool czech) {
    // Loaded when Czech is first asked for, then kept for the whole run.
    static QTranslator* czechTexts = nullptr;
    if (czech && !czechTexts) {
        czechTexts = new QTranslator(QCoreApplication::instance());
        if (!czechTexts->load(QStringLiteral("qtbase_cs"),
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            return;  // not installed: the toolkit's texts stay English
        }
    }
    if (!czechTexts || czechTexts->isEmpty()) return;
    if (czech) {
        QCoreApplication::installTranslator(czechTexts);
    } else {
        QCoreApplication::removeTranslator(czechTexts);
    }
}

}  // namespace ui
