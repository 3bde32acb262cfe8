#include "ui/common/message_box.h"

namespace ui {
namespace {

QMessageBox::StandardButton Run(QMessageBox::Icon icon, QWidget* parent, const QString& caption,
                                const QString& text, QMessageBox::StandardButtons buttons,
                                QMessageBox::StandardButton escape) {
    QMessageBox box(icon, caption, text, buttons, parent);
    box.setTextFormat(Qt::PlainText);
    box.setEscapeButton(escape);
    const int chosen = box.exec();
    return box.clickedButton() ? static_cast<QMessageBox::StandardButton>(chosen) : escape;
}

}  // namespace

void ShowWarning(QWidget* parent, const QString& caption, const QString& text) {
    Run(QMessageBox::Warning, parent, caption, text, QMessageBox::Ok, QMessageBox::Ok);
}

QMessageBox::StandardButton AskQuestion(QWidget* parent, const QString& caption,
                                        const QString& text, QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton escape) {
    return Run(QMessageBox::Question, parent, caption, text, buttons, escape);
}

}  // namespace ui
