#include "ui/language/toolkit_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <array>

namespace ui {

void UseToolkitLanguage(texts::Language language) {
    // Each catalogue is loaded when its language is first asked for, then kept
    // for the whole run; one is installed at a time.
    static std::array<QTranslator*, texts::kLanguageCount> catalogues{};
    static QTranslator* installed = nullptr;
    const std::string_view name = texts::InfoOf(language).qtCatalogue;
    QTranslator*& catalogue = catalogues[texts::Index(language)];
    if (!name.empty() && !catalogue) {
        catalogue = new QTranslator(QCoreApplication::instance());
        // Not installed: the toolkit's texts stay English.
        (void)catalogue->load(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())),
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    }
    QTranslator* wanted = catalogue && !catalogue->isEmpty() ? catalogue : nullptr;
    if (wanted == installed) return;
    if (installed) QCoreApplication::removeTranslator(installed);
    if (wanted) QCoreApplication::installTranslator(wanted);
    installed = wanted;
}

}  // namespace ui
