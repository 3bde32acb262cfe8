#pragma once

#include <QLineEdit>

namespace ui {

// An input cell of the worksheet. Its key filter lets only digits, the comma
// and Backspace be typed; a typed point enters the decimal comma. Keys that
// type no character (Delete, arrows, Home, End, Tab) keep working.
class InputCell : public QLineEdit {
    Q_OBJECT

  public:
    explicit InputCell(QWidget* parent = nullptr);

  signals:
    void gotFocus();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
};

}  // namespace ui
