#include "ui/main/input_cell.h"

#include "worksheet/cells.h"
#include "worksheet/typing.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>

namespace ui {
namespace {

// What typing c enters, as the worksheet's filter says; a null character for nothing.
QChar Filtered(QChar c) { return QChar(static_cast<char16_t>(worksheet::Typed(c.unicode()))); }

}  // namespace

InputCell::InputCell(QWidget* parent) : QLineEdit(parent) {
    setAlignment(Qt::AlignCenter);
    // Design files and chokecalc refuse longer texts, so all three agree.
    setMaxLength(static_cast<int>(worksheet::kMaxInputLength));
    setContextMenuPolicy(Qt::DefaultContextMenu);
}

void InputCell::keyPressEvent(QKeyEvent* event) {
    const QString text = event->text();
    const bool typesCharacter = !text.isEmpty() && event->key() != Qt::Key_Delete;
    if (!typesCharacter) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // Chords with Ctrl, Alt or Meta type control characters or none at all: no
    // copy, cut, paste or undo by key.
    const bool chord =
        event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const QChar c = text.at(0);
    if (!chord && (event->key() == Qt::Key_Backspace || Filtered(c) == c)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (!chord && Filtered(c) == u',') {
        QKeyEvent comma(QEvent::KeyPress, Qt::Key_Comma, event->modifiers(), QStringLiteral(","),
                        event->isAutoRepeat(), static_cast<quint16>(event->count()));
        QLineEdit::keyPressEvent(&comma);
        event->accept();
        return;
    }
    event->accept();  // discarded
}

void InputCell::inputMethodEvent(QInputMethodEvent* event) {
    // Dead keys and compose sequences (´ then e gives é) arrive here as
    // committed text, never as key presses: each character is judged as if typed.
    QString committed;
    for (const QChar c : event->commitString()) {
        if (const QChar kept = Filtered(c); !kept.isNull()) committed += kept;
    }
    if (committed == event->commitString()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    filtered.setCommitString(committed, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&filtered);
    event->accept();
}

void InputCell::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // A menu that closes, the menu bar left by the keyboard or the window
    // coming back gives the focus back to the same place: the caret stays.
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason &&
        reason != Qt::ActiveWindowFocusReason) {
        emit gotFocus();
    }
}

QMenu* InputCell::NewContextMenu() {
    QMenu* menu = createStandardContextMenu();
    for (QAction* action : menu->actions()) {
        // The hint follows a tab in the item's text.
        const qsizetype tab = action->text().indexOf(u'\t');
        if (tab >= 0) action->setText(action->text().left(tab));
        action->setShortcut(QKeySequence());
    }
    return menu;
}

void InputCell::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = NewContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

}  // namespace ui
