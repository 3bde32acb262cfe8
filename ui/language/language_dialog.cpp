#include "ui/language/language_dialog.h"

#include "texts/catalogue.h"
#include "ui/common/enter_button.h"
#include "ui/common/language_state.h"
#include "ui/common/twips.h"
#include "ui/common/utf8.h"
#include "ui/language/language_file.h"

#include <QFrame>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>

namespace ui {

LanguageDialog::LanguageDialog(LanguageState& state, QWidget* parent)
    : QDialog(parent), state_(state) {
    setObjectName(QStringLiteral("Form2"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QString());
    setFixedSize(Px(3345), Px(1215));

    auto* frame = new QFrame(this);
    frame->setGeometry(TwipRect(100, 0, 3135, 1095));
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);

    // One option per language, each in its own words, 240 twips apart; the
    // dialog's texts never change.
    for (texts::Language language : texts::kLanguages) {
        const std::size_t i = texts::Index(language);
        auto* option = new QRadioButton(FromUtf8(texts::InfoOf(language).ownName), frame);
        option->setObjectName(QStringLiteral("Option1_%1").arg(i));
        option->setGeometry(TwipRect(360, 360 + 240 * static_cast<int>(i), 1095, 255));
        options_[i] = option;
    }
    // Neither default nor cancel: Enter works on the options and on the focused button.
    okButton_ =
        new EnterButton(FromUtf8(texts::Text(texts::TextId::Ok, texts::kStartupLanguage)), frame);
    okButton_->setObjectName(QStringLiteral("koneclangu"));
    okButton_->setGeometry(TwipRect(2040, 480, 855, 375));

    for (QRadioButton* option : options_) option->installEventFilter(this);
    for (std::size_t i = 1; i < options_.size(); ++i) setTabOrder(options_[i - 1], options_[i]);
    setTabOrder(options_.back(), okButton_);
    // The focus starts on "Česky", and an option that takes the focus is selected.
    options_[0]->setChecked(true);
    options_[0]->setFocus();
    connect(okButton_, &QPushButton::clicked, this, &LanguageDialog::OnOk);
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
    if (confirming_) return;
    confirming_ = true;
    // With no option selected the code stays as it was.
    for (texts::Language language : texts::kLanguages) {
        if (options_[texts::Index(language)]->isChecked()) state_.SetLangCode(CodeOf(language));
    }
    WriteLanguageFile(this, state_.langCode(), state_.TextLanguage());
    // Once confirmed the dialog is done: it stays deaf to further presses.
    emit confirmed();
}

}  // namespace ui
