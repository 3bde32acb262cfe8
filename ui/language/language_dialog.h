#pragma once

#include "texts/language.h"

#include <QDialog>

#include <array>

class QPushButton;
class QRadioButton;

namespace ui {

struct LanguageState;

// Form2: the language choice at the first start.
class LanguageDialog : public QDialog {
    Q_OBJECT

  public:
    // OK or Enter stores the chosen code in state.
    explicit LanguageDialog(LanguageState& state, QWidget* parent = nullptr);

  signals:
    // OK or Enter on an option: the code is set and the file written.
    void confirmed();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void OnOk();

    LanguageState& state_;
    std::array<QRadioButton*, texts::kLanguageCount> options_{};  // Option1, one per language
    QPushButton* okButton_ = nullptr;
    // OK is being handled (its message box may be up): a second press, which
    // an accessibility client can send meanwhile, is ignored.
    bool confirming_ = false;
};

}  // namespace ui
