#pragma once
// What a screen reader is told of the program's windows beyond what Qt tells it: a window of
// its own (the method sheet, the property and table windows) is a frame, not a bare panel; a
// message line marked as announced is a notification, spoken once each time it changes; and a
// window's buttons are listed in the order they stand on screen.

#include <QAccessible>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace borewise::ui {

// A part of a widget that has no widget of its own (a drop-down's shown row, a dialog's text):
// a childless interface inside the widget's, valid while the widget lives.
class AccessiblePart : public QAccessibleInterface {
public:
    AccessiblePart(QWidget* widget, QAccessibleInterface* parent) : widget_(widget), parent_(parent) { }
    bool isValid() const override { return widget_; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return parent_->window(); }
    QAccessibleInterface* parent() const override { return parent_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override { }
    QRect rect() const override { return parent_->rect(); }

protected:
    QWidget* widget() const { return widget_; }

private:
    QPointer<QWidget> widget_;
    QAccessibleInterface* parent_;
};

// Marks `label` as a message line to announce: a notification from now on.
void MarkAnnounced(QWidget& label);

// Makes the program's widgets answer with these roles; once is enough.
void InstallAccessibleRoles();

// Tells screen readers the message line `label` (a QLabel) is now named `text`: its name
// changes, and unless the line is empty it shows again as a notification, which Orca speaks.
void Announce(QWidget& label, const QString& text);

// Makes the labels of `dialog` read as one text to screen readers, in screen order, in place of
// a label a line (the About box's wrapped lines); its other controls stay as they are.
void ReadLabelsAsOneText(QWidget& dialog);

// Lists the push buttons of every container of `window` in screen order (top to bottom, then
// left to right), as screen readers read the children of a container in their order.
void PutButtonsInScreenOrder(QWidget& window);

}  // namespace borewise::ui
