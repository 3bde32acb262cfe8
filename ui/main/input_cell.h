#pragma once

#include "worksheet/typing.h"

#include <QLineEdit>

class QMenu;

namespace ui {

// An input cell of the worksheet. Its key filter lets only digits, the comma
// and Backspace be typed (and the minus sign in a field that takes one); a
// typed point enters the decimal comma. Every other
// way text enters (an input method's dead keys and compose, the context
// menu's Paste, the middle button's selection, a drop) passes the same
// filter; there is no paste by key. Keys that type no character (Delete,
// arrows, Home, End, Tab) keep working.
class InputCell : public QLineEdit {
    Q_OBJECT

  public:
    explicit InputCell(QWidget* parent = nullptr, worksheet::Sign sign = worksheet::Sign::None);

    // The field's own context menu in the current toolkit language, without
    // the shortcut hints (Ctrl+C, Ctrl+V...) that the cell does not honour.
    // The caller owns it.
    QMenu* NewContextMenu();

    // What typing the text character by character enters.
    static QString Filtered(const QString& text, worksheet::Sign sign = worksheet::Sign::None);

  signals:
    // The focus arrived from another control (Tab, Shift+Tab, a click, the
    // program); not when a menu closes or the window becomes active again.
    void gotFocus();

  protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    // Inserts the filtered text at the caret, over a selection.
    void InsertFiltered(const QString& text);

    worksheet::Sign sign_;
};

}  // namespace ui
