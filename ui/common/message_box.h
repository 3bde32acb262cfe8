#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

namespace ui {

// A warning with one OK button. The text is plain text: a file name such as
// "<h1>Saved OK<!--.choke" shows as it is spelt, not as markup.
void ShowWarning(QWidget* parent, const QString& caption, const QString& text);

// A question with the given buttons, its text plain as above; returns the
// button chosen (the escape button when the box is closed).
QMessageBox::StandardButton AskQuestion(QWidget* parent, const QString& caption,
                                        const QString& text, QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton escape);

}  // namespace ui
