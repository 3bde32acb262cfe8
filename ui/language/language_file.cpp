#include "ui/language/language_file.h"

#include "platform/text_file.h"
#include "ui/language/language_state.h"

#include <QDir>
#include <QMessageBox>

namespace ui {
namespace {

// Where lang.ini was when the program started, for messages: once the working
// folder has been deleted, the current path can no longer be asked for.
QString& PathAtStart() {
    static QString path;
    return path;
}

}  // namespace

QString ReadLanguageFile() {
    PathAtStart() = QDir::current().absoluteFilePath(kLanguageFileName);
    const auto line = platform::ReadFirstLine(kLanguageFileName);
    // The file is 8-bit text; the codes are plain ASCII.
    return line ? QString::fromLatin1(*line) : QString();
}

bool WriteLanguageFile(QWidget* parent) {
    const auto result = platform::WriteLine(kLanguageFileName, langCode.toLatin1());
    if (result.ok) return true;
    const QString path = PathAtStart().isEmpty()
                             ? QDir::current().absoluteFilePath(kLanguageFileName)
                             : PathAtStart();
    const bool czech = langCode == QLatin1String("cz");
    const QString message =
        czech ? QStringLiteral("Volbu jazyka nelze uložit do souboru \"%1\": %2")
                    .arg(path, result.error)
              : QStringLiteral("The language choice could not be saved to \"%1\": %2")
                    .arg(path, result.error);
    QMessageBox::warning(parent, czech ? QStringLiteral("Chyba") : QStringLiteral("Error"),
                         message);
    return false;
}

}  // namespace ui
