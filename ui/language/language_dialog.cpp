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

    // Each language named in its own words; the dialog's texts never change.
    const auto name = [](texts::TextId id) {
        return FromUtf8(texts::Text(id, texts::Language::Czech));
    };
    options_[0] = new QRadioButton(name(texts::TextId::LanguageNameCzech), frame);
    options_[0]->setObjectName(QStringLiteral("Option1_0"));
    options_[0]->setGeometry(TwipRect(360, 360, 1095, 255));
    options_[1] = new QRadioButton(name(texts::TextId::LanguageNameEnglish), frame);
    options_[1]->setObjectName(QStringLiteral("Option1_1"));
    options_[1]->setGeometry(TwipRect(360, 600, 1095, 255));
    // Neither default nor cancel: Enter works on the options and on the focused button.
    koneclangu_ = new EnterButton(name(texts::TextId::Ok), frame);
    koneclangu_->setObjectName(QStringLiteral("koneclangu"));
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
    if (options_[0]->isChecked()) state_.langCode = CodeOf(texts::Language::Czech);
    if (options_[1]->isChecked()) state_.langCode = CodeOf(texts::Language::English);
    WriteLanguageFile(this, state_.langCode);
    emit confirmed();
}

}  // namespace ui
