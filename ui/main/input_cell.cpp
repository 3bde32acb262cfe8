#include "ui/main/input_cell.h"

#include "worksheet/cells.h"
#include "worksheet/typing.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

namespace ui {
namespace {

// What typing c enters, as the worksheet's filter says; a null character for nothing.
QChar TypedChar(QChar c, worksheet::Sign sign) {
    return QChar(static_cast<char16_t>(worksheet::Typed(c.unicode(), sign)));
}

}  // namespace

QString InputCell::Filtered(const QString& text, worksheet::Sign sign) {
    QString kept;
    for (const QChar c : text) {
        if (const QChar typed = TypedChar(c, sign); !typed.isNull()) kept += typed;
    }
    return kept;
}

void InputCell::InsertFiltered(const QString& text) {
    if (isReadOnly()) return;
    insert(Filtered(text, sign_));
}

InputCell::InputCell(QWidget* parent, worksheet::Sign sign) : QLineEdit(parent), sign_(sign) {
    setAlignment(Qt::AlignCenter);
    // Design files and chokecalc refuse longer texts, so all three agree.
    setMaxLength(static_cast<int>(worksheet::kMaxInputLength));
    setContextMenuPolicy(Qt::DefaultContextMenu);
}

bool InputCell::event(QEvent* event) {
    // The chords a cell does not take (all but Ctrl+A) stay the window's
    // shortcuts: the line edit would otherwise claim the platform's editing
    // chords for itself (Ctrl+K, Ctrl+U on X11) and then discard them.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool chord =
            key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        if (chord && !key->matches(QKeySequence::SelectAll)) {
            event->ignore();
            return false;
        }
    }
    return QLineEdit::event(event);
}

void InputCell::keyPressEvent(QKeyEvent* event) {
    // Shift+Insert pastes as Ctrl+V would: no paste by key.
    if (event->matches(QKeySequence::Paste)) {
        event->accept();
        return;
    }
    // Ctrl+A selects the text, so that the next digit replaces it.
    if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
        event->accept();
        return;
    }
    const QString text = event->text();
    const bool typesCharacter = !text.isEmpty() && event->key() != Qt::Key_Delete;
    if (!typesCharacter) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // Other chords with Ctrl, Alt or Meta type control characters or none at
    // all: no copy, cut, paste or undo by key.
    const bool chord =
        event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const QChar c = text.at(0);
    if (!chord && (event->key() == Qt::Key_Backspace || TypedChar(c, sign_) == c)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (!chord && TypedChar(c, sign_) != c && !TypedChar(c, sign_).isNull()) {
        // A point enters the comma, a typographic minus the minus sign.
        const QChar typed = TypedChar(c, sign_);
        QKeyEvent replaced(QEvent::KeyPress, typed == u',' ? Qt::Key_Comma : Qt::Key_Minus,
                           event->modifiers(), QString(typed), event->isAutoRepeat(),
                           static_cast<quint16>(event->count()));
        QLineEdit::keyPressEvent(&replaced);
        event->accept();
        return;
    }
    event->accept();  // discarded
}

void InputCell::inputMethodEvent(QInputMethodEvent* event) {
    // Dead keys and compose sequences (´ then e gives é) arrive here as
    // committed text, never as key presses: each character is judged as if typed.
    const QString committed = Filtered(event->commitString(), sign_);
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
        // Paste enters what typing the clipboard's text would enter: the
        // item that pastes is the one connected to the field's own paste.
        // (The toolkit connects it by name, so it is disconnected by name.)
        if (disconnect(action, SIGNAL(triggered()), this, SLOT(paste()))) {
            action->setObjectName(QStringLiteral("edit-paste"));
            connect(action, &QAction::triggered, this,
                    [this] { InsertFiltered(QGuiApplication::clipboard()->text()); });
        }
    }
    return menu;
}

void InputCell::mouseReleaseEvent(QMouseEvent* event) {
    // The middle button pastes the selection of X11: filtered as typing is.
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (event->button() == Qt::MiddleButton && clipboard->supportsSelection()) {
        InsertFiltered(clipboard->text(QClipboard::Selection));
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void InputCell::dropEvent(QDropEvent* event) {
    // Text dropped on the cell enters what typing it would enter.
    const QMimeData* dropped = event->mimeData();
    if (!dropped || !dropped->hasText() || Filtered(dropped->text(), sign_) == dropped->text()) {
        QLineEdit::dropEvent(event);
        return;
    }
    QMimeData filtered;
    filtered.setText(Filtered(dropped->text(), sign_));
    QDropEvent kept(event->position(), event->possibleActions(), &filtered, event->buttons(),
                    event->modifiers(), event->type());
    kept.setDropAction(event->dropAction());
    QLineEdit::dropEvent(&kept);
    event->setDropAction(kept.dropAction());
    event->setAccepted(kept.isAccepted());
}

void InputCell::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = NewContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

}  // namespace ui
