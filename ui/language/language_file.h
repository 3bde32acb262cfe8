#pragma once

#include "texts/language.h"

#include <QString>

class QWidget;

namespace ui {

inline const QString kLanguageFileName = QStringLiteral("lang.ini");

// The first line of lang.ini in the working directory; empty when the file is
// missing, unreadable (not a regular file), empty or starts with an empty line.
// Also notes the file's absolute path, which a failed write's message names.
QString ReadLanguageFile();

// Replaces lang.ini with code and CR LF. The write is atomic; when it fails,
// the old file stays as it was and a message naming the file and the reason is
// shown (owned by parent, in the language given), and the program carries on.
// Returns whether it was written.
bool WriteLanguageFile(QWidget* parent, const QString& code, texts::Language language);

}  // namespace ui
