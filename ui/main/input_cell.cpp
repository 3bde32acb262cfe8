#include "ui/main/input_cell.h"

#include <QKeyEvent>

namespace ui {

InputCell::InputCell(QWidget* parent) : QLineEdit(parent) {
    setAlignment(Qt::AlignCenter);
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
    if (!chord && (event->key() == Qt::Key_Backspace || (c >= u'0' && c <= u'9') || c == u',')) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (!chord && c == u'.') {
        // A typed point would silently make 0.5 into 05: it enters the comma instead.
        QKeyEvent comma(QEvent::KeyPress, Qt::Key_Comma, event->modifiers(), QStringLiteral(","),
                        event->isAutoRepeat(), static_cast<quint16>(event->count()));
        QLineEdit::keyPressEvent(&comma);
        event->accept();
        return;
    }
    event->accept();  // discarded
}

void InputCell::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    emit gotFocus();
}

}  // namespace ui
