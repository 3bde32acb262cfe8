#include "ui/language/language_dialog.h"

#include "ui/common/enter_button.h"
#include "ui/language/language_file.h"
#include "ui/language/language_state.h"
#include "ui/main/twips.h"

#include <QFrame>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>

namespace ui {

LanguageDialog::LanguageDialog(QWidget* parent) : QDialog(parent) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QString());
    setFixedSize(Px(3345), Px(1215));

    auto* frame = new QFrame(this);
    frame->setGeometry(TwipRect(100, 0, 3135, 1095));
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);

    options_[0] = new QRadioButton(QStringLiteral("Česky"), frame);
    options_[0]->setGeometry(TwipRect(360, 360, 1095, 255));
    options_[1] = new QRadioButton(QStringLiteral("English"), frame);
    options_[1]->setGeometry(TwipRect(360, 600, 1095, 255));
    // Neither default nor cancel: Enter works on the options and on the focused button.
    koneclangu_ = new EnterButton(QStringLiteral("OK"), frame);
    koneclangu_->setGeometry(TwipRect(2040, 480, 855, 375));

    for (QRadioButton* option : options_) option->installEventFilter(this);
    setTabOrder(options_[0], options_[1]);
    setTabOrder(options_[1], koneclangu_);
    // The focus starts on "Česky", and an option that takes the focus is selected.
    options_[0]->setChecked(true);
    options_[0]->setFocus();
    connect(koneclangu_, &QPushButton::clicked, this, &LanguageDialog::OnOk);
}

bool LanguageDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            OnOk();
            return true;
        }
    }
    if (event->type() == QEvent::FocusIn) {
        if (auto* option = qobject_cast<QRadioButton*>(watched)) option->setChecked(true);
    }
    return QDialog::eventFilter(watched, event);
}

void LanguageDialog::keyPressEvent(QKeyEvent* event) {
    // Esc does not close the dialog; only the close box does.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void LanguageDialog::OnOk() {
    if (options_[0]->isChecked()) langCode = QStringLiteral("cz");
    if (options_[1]->isChecked()) langCode = QStringLiteral("en");
    WriteLanguageFile(this);
    emit confirmed();
}

}  // namespace ui
