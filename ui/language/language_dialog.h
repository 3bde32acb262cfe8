#pragma once

#include <QDialog>

#include <array>

class QPushButton;
class QRadioButton;

namespace ui {

// Form2: the language choice at the first start.
class LanguageDialog : public QDialog {
    Q_OBJECT

  public:
    explicit LanguageDialog(QWidget* parent = nullptr);

    QRadioButton* Option(int index) const { return options_.at(static_cast<std::size_t>(index)); }
    QPushButton* Koneclangu() const { return koneclangu_; }

  signals:
    // OK or Enter on an option: langCode is set and the file written.
    void confirmed();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void OnOk();

    std::array<QRadioButton*, 2> options_{};
    QPushButton* koneclangu_ = nullptr;
};

}  // namespace ui
