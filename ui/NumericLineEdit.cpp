#include "ui/NumericLineEdit.h"

#include "core/Numbers.h"

#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QKeyEvent>
#include <QLocale>
#include <QTimer>

namespace borewise::ui {

NumericLineEdit::NumericLineEdit(QWidget* parent) : FieldLineEdit(parent)
{
    // Edits QLineEdit makes itself (paste, drop, cut); the model's texts come through ShowText,
    // with the signals blocked.
    connect(this, &QLineEdit::textChanged, this, [this](const QString& now) { Remember(now); });
}

void NumericLineEdit::Remember(const QString& now)
{
    if (replaying_ || now == shown_)
        return;
    undo_.append(shown_);
    if (undo_.size() > MaxUndoSteps)
        undo_.removeFirst();
    redo_.clear();
    shown_ = now;
}

void NumericLineEdit::ShowText(const QString& text, bool keepHistory)
{
    if (!keepHistory) {
        undo_.clear();
        redo_.clear();
        shown_ = text;
    }
    if (text != this->text())
        setText(text);  // clears QLineEdit's own history
    Remember(text);
}

void NumericLineEdit::Replay(QStringList& from, QStringList& to)
{
    if (from.isEmpty() || isReadOnly())
        return;
    to.append(shown_);
    shown_ = from.takeLast();
    replaying_ = true;
    setText(shown_);
    replaying_ = false;
    emit textEdited(shown_);
}

void NumericLineEdit::Undo() { Replay(undo_, redo_); }
void NumericLineEdit::Redo() { Replay(redo_, undo_); }

void NumericLineEdit::contextMenuEvent(QContextMenuEvent* event)
{
    // The menu's Undo and Redo step through this field's history.
    QMenu* menu = createStandardContextMenu();
    for (QAction* action : menu->actions()) {
        const bool undo = action->objectName() == QLatin1String("edit-undo");
        if (!undo && action->objectName() != QLatin1String("edit-redo"))
            continue;
        action->disconnect();
        action->setEnabled(!isReadOnly() && !(undo ? undo_ : redo_).isEmpty());
        connect(action, &QAction::triggered, this, undo ? &NumericLineEdit::Undo : &NumericLineEdit::Redo);
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
    event->accept();
}

void NumericLineEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo)) {
        event->matches(QKeySequence::Undo) ? Undo() : Redo();
        emit selectionMoved();
        return;
    }
    // Edits as a whole and plain moves: the line edit does them (a text change comes back
    // through textEdited).
    for (QKeySequence::StandardKey k : {QKeySequence::Paste, QKeySequence::Cut, QKeySequence::Copy,
                                        QKeySequence::SelectAll}) {
        if (event->matches(k)) {
            QLineEdit::keyPressEvent(event);
            emit selectionMoved();
            return;
        }
    }
    const Qt::KeyboardModifiers mods = event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (mods == Qt::NoModifier) {
        if (event->key() == Qt::Key_Backspace) {
            emit typed(QStringLiteral("\b"));
            return;
        }
        if (event->key() == Qt::Key_Delete && !(event->modifiers() & Qt::ShiftModifier)) {
            emit typed(QString(QChar(0x7f)));
            return;
        }
        // The keypad's decimal key types the separator of the user's number format.
        if ((event->modifiers() & Qt::KeypadModifier)
            && (event->key() == Qt::Key_Period || event->key() == Qt::Key_Comma)) {
            emit typed(NumberLocale().decimalPoint());
            return;
        }
    }
    // A character typed with Alt, AltGr or Meta held is still a typed key: the line edit would
    // insert it past the key filter. Control with a letter is a shortcut, not text (Control
    // with Alt is AltGr on some keyboards).
    const bool shortcut = (mods & Qt::ControlModifier) && !(mods & Qt::AltModifier);
    const QString text = event->text();
    if (!shortcut && !text.isEmpty() && text.at(0).isPrint()) {
        emit typed(text);
        return;
    }
    QLineEdit::keyPressEvent(event);
    emit selectionMoved();
}

void NumericLineEdit::inputMethodEvent(QInputMethodEvent* event)
{
    // Characters composed through an input method (dead keys, an on-screen keyboard) are
    // typed keys too.
    if (event->preeditString().isEmpty() && !event->commitString().isEmpty() && event->replacementLength() == 0) {
        emit typed(event->commitString());
        event->accept();
        return;
    }
    QLineEdit::inputMethodEvent(event);
}

void FieldLineEdit::keyPressEvent(QKeyEvent* event)
{
    QLineEdit::keyPressEvent(event);
    emit selectionMoved();
}

void FieldLineEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // A mouse press that brings the focus places its caret after this; the whole text is
    // selected again once it has.
    focusPending_ = true;
    QTimer::singleShot(0, this, [this] {
        if (!focusPending_)
            return;
        focusPending_ = false;
        if (hasFocus())
            emit focusSettled();
    });
}

void FieldLineEdit::mousePressEvent(QMouseEvent* event)
{
    QLineEdit::mousePressEvent(event);
    if (!focusPending_)
        emit selectionMoved();
}

void FieldLineEdit::mouseMoveEvent(QMouseEvent* event)
{
    QLineEdit::mouseMoveEvent(event);
    if (event->buttons() != Qt::NoButton) {
        focusPending_ = false;
        emit selectionMoved();
    }
}

void FieldLineEdit::mouseReleaseEvent(QMouseEvent* event)
{
    QLineEdit::mouseReleaseEvent(event);
    if (!focusPending_)
        emit selectionMoved();
}

void FieldLineEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    QLineEdit::mouseDoubleClickEvent(event);
    focusPending_ = false;
    emit selectionMoved();
}

void ReadSelection(const QLineEdit* edit, int& start, int& length)
{
    if (edit->hasSelectedText()) {
        start = edit->selectionStart();
        length = edit->selectionLength();
    } else {
        start = edit->cursorPosition();
        length = 0;
    }
}

}  // namespace borewise::ui
