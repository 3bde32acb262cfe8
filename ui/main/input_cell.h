#pragma once

#include <QLineEdit>

class QMenu;

namespace ui {

// An input cell of the worksheet. Its key filter lets only digits, the comma
// and Backspace be typed; a typed point enters the decimal comma. Text that an
// input method commits (dead keys, compose) passes the same filter. Keys that
// type no character (Delete, arrows, Home, End, Tab) keep working.
class InputCell : public QLineEdit {
    Q_OBJECT

  public:
    explicit InputCell(QWidget* parent = nullptr);

    // The field's own context menu in the current toolkit language, without
    // the shortcut hints (Ctrl+C, Ctrl+V...) that the cell does not honour.
    // The caller owns it.
    QMenu* NewContextMenu();

  signals:
    // The focus arrived from another control (Tab, Shift+Tab, a click, the
    // program); not when a menu closes or the window becomes active again.
    void gotFocus();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
};

}  // namespace ui
