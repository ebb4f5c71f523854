#pragma once
// The line edit of a numeric entry field. Typed keys do not edit the text here: they are
// reported (typed) for the model's key filter and typing limit, which then writes the text
// back (ShowText). Edits of the text as a whole (paste, drop, cut, the context menu) are left
// to QLineEdit and come out as textEdited, and so do undo and redo. Caret and selection moves
// are reported, and the whole text is selected again after a mouse click gave the field the
// focus.
//
// Undo and redo step through the texts the field has shown, the last MaxUndoSteps of them: the
// field keeps that history itself, because QLineEdit's own would grow by the whole text with
// every key the model writes back.

#include <QLineEdit>
#include <QStringList>

namespace borewise::ui {

// The line edit of every single-line text field: it reports caret and selection moves, and the
// focus coming in once a mouse press that brought it has placed its caret, so that the binder
// then shows the model's selection (the whole text) again. Qt selects all only on Tab focus,
// and a mouse press undoes a selection made as the focus comes in.
class FieldLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit FieldLineEdit(QWidget* parent = nullptr) : QLineEdit(parent) { }

signals:
    // The user moved the caret or changed the selection.
    void selectionMoved();
    // The focus came in: the model's selection is to be shown again, after the mouse press
    // that brought the focus has placed its caret.
    void focusSettled();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool focusPending_ = false;
};

class NumericLineEdit : public FieldLineEdit {
    Q_OBJECT
public:
    explicit NumericLineEdit(QWidget* parent = nullptr);

    static constexpr int MaxUndoSteps = 100;

    // The model's text, written back after a key: a step that Undo takes back, or, without
    // keepHistory (a locked result), the start of a new history.
    void ShowText(const QString& text, bool keepHistory);
    // The text before the last change, or after the last undone one; as the user's edit
    // (textEdited). Nothing when there is none.
    void Undo();
    void Redo();

signals:
    // Characters for the model's Type: printable keys, "\b" for Backspace, U+007F for Delete.
    void typed(const QString& keys);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void Remember(const QString& now);
    void Replay(QStringList& from, QStringList& to);

    QString shown_;          // the text as last remembered
    QStringList undo_, redo_;
    bool replaying_ = false;
};

// The caret or selection of a line edit as the models count it: the selection's start and
// length, or the caret and 0.
void ReadSelection(const QLineEdit* edit, int& start, int& length);

}  // namespace borewise::ui
