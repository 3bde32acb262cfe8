#include "ui/language/language_file.h"

#include "platform/text_file.h"
#include "texts/catalogue.h"
#include "texts/design_texts.h"
#include "ui/common/language_state.h"
#include "ui/common/message_box.h"
#include "ui/common/utf8.h"

#include <QDir>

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
    const QString path = platform::SettingsFileForReading(kLanguageFileName);
    PathAtStart() = QDir::current().absoluteFilePath(kLanguageFileName);
    const auto line = platform::ReadFirstLine(path);
    // The file is 8-bit text; the codes are plain ASCII.
    return line ? QString::fromLatin1(*line) : QString();
}

bool WriteLanguageFile(QWidget* parent, const QString& code, texts::Language language) {
    const QString target = platform::SettingsFileForWriting(kLanguageFileName);
    const auto error = platform::WriteLine(target, code.toLatin1());
    if (!error) return true;
    // The working folder's file is named as it was at start: once the folder
    // has been deleted, the current path can no longer be asked for.
    const QString path = target == kLanguageFileName && !PathAtStart().isEmpty()
                             ? PathAtStart()
                             : QDir::current().absoluteFilePath(target);
    const auto text = [language](texts::TextId id) { return FromUtf8(texts::Text(id, language)); };
    ShowWarning(parent, text(texts::TextId::ErrorCaption),
                text(texts::TextId::LanguageFileNotSaved)
                    .arg(path, FromUtf8(texts::WriteProblemText(*error, language))));
    return false;
}

}  // namespace ui
