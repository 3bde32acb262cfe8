#include "ui/language/language_file.h"

#include "platform/text_file.h"
#include "texts/catalogue.h"
#include "ui/common/language_state.h"
#include "ui/common/utf8.h"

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

bool WriteLanguageFile(QWidget* parent, const QString& code, texts::Language language) {
    const auto result = platform::WriteLine(kLanguageFileName, code.toLatin1());
    if (result.ok) return true;
    const QString path = PathAtStart().isEmpty()
                             ? QDir::current().absoluteFilePath(kLanguageFileName)
                             : PathAtStart();
    const auto text = [language](texts::TextId id) { return FromUtf8(texts::Text(id, language)); };
    QMessageBox::warning(parent, text(texts::TextId::ErrorCaption),
                         text(texts::TextId::LanguageFileNotSaved).arg(path, result.error));
    return false;
}

}  // namespace ui
