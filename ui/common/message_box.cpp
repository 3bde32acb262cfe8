#include "ui/common/message_box.h"

#include <QPointer>

namespace ui {
namespace {

QMessageBox::StandardButton Run(QMessageBox::Icon icon, QWidget* parent, const QString& caption,
                                const QString& text, QMessageBox::StandardButtons buttons,
                                QMessageBox::StandardButton escape) {
    // On the heap and watched: should the parent be deleted while the box
    // waits (its window closed from elsewhere), the parent deletes the box,
    // and nothing here deletes it a second time.
    const QPointer<QMessageBox> box = new QMessageBox(icon, caption, text, buttons, parent);
    box->setTextFormat(Qt::PlainText);
    box->setEscapeButton(escape);
    const int chosen = box->exec();
    if (!box) return escape;
    const bool clicked = box->clickedButton() != nullptr;
    delete box.data();
    return clicked ? static_cast<QMessageBox::StandardButton>(chosen) : escape;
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
