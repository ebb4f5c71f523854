#pragma once
// The line edit of a numeric entry field. Typed keys do not edit the text here: they are
// reported (typed) for the model's key filter and typing limit, which then writes the text
// back. Edits of the text as a whole (paste, drop, cut, undo, redo, the context menu) are left
// to QLineEdit and come out as textEdited. Caret and selection moves are reported, and the
// whole text is selected again after a mouse click gave the field the focus.

#include <QLineEdit>

namespace borewise::ui {

class NumericLineEdit : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

signals:
    // Characters for the model's Type: printable keys, "\b" for Backspace, U+007F for Delete.
    void typed(const QString& keys);
    // The user moved the caret or changed the selection.
    void selectionMoved();
    // The focus came in: the model's selection (the whole text) is to be shown again, after
    // the mouse press that brought the focus has placed its caret.
    void focusSettled();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool focusPending_ = false;
};

}  // namespace borewise::ui
