#pragma once

#include <QPushButton>

namespace ui {

// A push button that Enter clicks while it has the focus, as Space does,
// without being the window's default button: Enter elsewhere does not reach it.
class EnterButton : public QPushButton {
    Q_OBJECT

  public:
    explicit EnterButton(const QString& text, QWidget* parent = nullptr);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace ui
