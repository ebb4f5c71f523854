// Model to widgets: after every user action each widget is brought in step with the model's
// state, writing only what differs and with the widget's signals blocked, so that no handler
// runs twice and no caret jumps. Field texts are written whole, however long: the typing limit
// is the model's.

#include "form/frmBorewise.h"
#include "ui/NumericLineEdit.h"
#include "ui/Twips.h"
#include "ui/frmBorewiseView.h"
#include "ui/frmMethodSheetView.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace borewise::ui {

namespace {

void SetText(QLineEdit* edit, const QString& text, bool locked)
{
    if (edit->text() == text)
        return;
    if (auto* numeric = qobject_cast<NumericLineEdit*>(edit)) {
        numeric->ShowText(text, !locked);
        return;
    }
    if (locked) {
        edit->setText(text);
        return;
    }
    // Replacing the whole text through insert keeps the field's undo history, which setText
    // would clear: Undo then returns to the text before the last change.
    edit->selectAll();
    edit->insert(text);
}

// An entry shown as an action follows the model button of the same name.
void RefreshAction(QAction* action, const Button* item)
{
    if (action->isEnabled() != item->enabled)
        action->setEnabled(item->enabled);
    if (action->isVisible() != item->visible)
        action->setVisible(item->visible);
    if (action->text() != item->caption)
        action->setText(item->caption);
}

// Visibility, enabled state and place, which every kind of control has.
void RefreshPlacement(QWidget* w, const Control* c)
{
    if (w->isHidden() == c->visible)
        w->setVisible(c->visible);
    if (w->testAttribute(Qt::WA_ForceDisabled) == c->enabled)
        w->setEnabled(c->enabled);
    const QRect r = ToPixels(c->geometry);
    if (w->geometry() != r)
        w->setGeometry(r);
}

void RefreshTextField(QWidget* w, const TextField& t, bool decoration)
{
    if (decoration) {
        Paint(*w, QPalette::Window, t.back, true);
        return;
    }
    auto* edit = static_cast<QLineEdit*>(w);
    SetText(edit, t.text, t.locked);
    if (edit->isReadOnly() != t.locked)
        edit->setReadOnly(t.locked);
    // Out of the Tab chain but still reachable by the mouse, so that a result can be
    // selected and copied.
    const Qt::FocusPolicy policy = t.tabStop ? Qt::StrongFocus : Qt::ClickFocus;
    if (edit->focusPolicy() != policy)
        edit->setFocusPolicy(policy);
    Paint(*w, QPalette::Base, t.back, false);
}

void RefreshFrame(QWidget* w, const Frame& f)
{
    if (auto* box = qobject_cast<QGroupBox*>(w); box && box->title() != f.caption)
        box->setTitle(f.caption);
    Paint(*w, QPalette::Window, f.back, f.back != Colour::Face);
}

void RefreshOption(QWidget* w, const OptionButton& o)
{
    auto* option = static_cast<QRadioButton*>(w);
    if (option->text() != o.caption)
        option->setText(o.caption);
    if (option->isChecked() != o.value) {
        // An auto-exclusive option refuses to be unchecked while it is the checked one.
        option->setAutoExclusive(false);
        option->setChecked(o.value);
        option->setAutoExclusive(true);
    }
    Paint(*w, QPalette::Button, o.back, o.back != Colour::Face);
}

void RefreshCombo(QWidget* w, const ComboBox& m)
{
    auto* combo = static_cast<QComboBox*>(w);
    bool same = combo->count() == m.rows.size();
    for (int i = 0; same && i < combo->count(); ++i)
        same = combo->itemText(i) == m.rows.at(i);
    if (!same) {
        combo->clear();
        combo->addItems(m.rows);
        combo->setCurrentIndex(-1);
    }
    if (combo->currentIndex() != m.index)
        combo->setCurrentIndex(m.index);
    if (combo->isEditable() && combo->currentText() != m.ShownText())
        combo->setEditText(m.ShownText());
}

void RefreshButton(QWidget* w, const Button& b)
{
    auto* button = static_cast<QPushButton*>(w);
    if (button->text() != b.caption)
        button->setText(b.caption);
}

}  // namespace

void frmBorewiseView::Refresh()
{
    refreshing_ = true;
    for (Entry& e : entries_) {
        if (e.design)
            RefreshControl(e);
    }
    // The control the model gives the focus to; where that one cannot take it (hidden,
    // disabled), the model learns where the focus went instead.
    if (QWidget* focus = Widget(form_.focus); focus && focus->isVisibleTo(this) && focus->isEnabled()
                                              && focus->focusPolicy() != Qt::NoFocus) {
        if (focusWidget() != focus)
            focus->setFocus(Qt::OtherFocusReason);
    }
    refreshing_ = false;
    SyncFocusFromWidgets();
    if (TextField* field = form_.FindText(form_.focus))
        RefreshSelection(entries_[std::size_t(field->id)], false);
    ShowCaseTitle();
    if (sheet_ && sheet_->isVisible())
        sheet_->Follow();
}

void frmBorewiseView::RefreshLabel(QWidget* w, const Label& l, ControlId id)
{
    auto* label = static_cast<QLabel*>(w);
    if (label->text() != l.caption) {
        label->setText(l.caption);
        if (id == ControlId::lblMsg)
            AnnounceMessage(l.caption);
    }
    Paint(*w, QPalette::Window, l.back, !l.transparent);
}

void frmBorewiseView::RefreshControl(Entry& e)
{
    const ControlDesign& d = *e.design;
    if (e.action) {
        if (const Button* item = form_.FindButton(d.id))
            RefreshAction(e.action, item);
        return;
    }
    QWidget* w = e.widget;
    Control* c = form_.Find(d.id);
    if (!w || !c)
        return;
    const QSignalBlocker blocker(w);
    RefreshPlacement(w, c);

    switch (d.kind) {
    case Kind::TextField: RefreshTextField(w, *form_.FindText(d.id), d.decoration); break;
    case Kind::Label: RefreshLabel(w, *form_.FindLabel(d.id), d.id); break;
    case Kind::Frame: RefreshFrame(w, *form_.FindFrame(d.id)); break;
    case Kind::Option: RefreshOption(w, *form_.FindOption(d.id)); break;
    case Kind::Combo:
    case Kind::EditableCombo: RefreshCombo(w, *form_.FindCombo(d.id)); break;
    case Kind::Button: RefreshButton(w, *form_.FindButton(d.id)); break;
    case Kind::Tab:
    case Kind::Image:
    case Kind::Menu:
        break;
    }
}

void frmBorewiseView::RefreshSelection(Entry& e, bool force)
{
    const TextField* t = form_.FindText(e.design->id);
    auto* edit = qobject_cast<QLineEdit*>(e.widget);
    if (!t || !edit)
        return;
    if (!force && e.shownSelStart == t->selStart && e.shownSelLength == t->selLength)
        return;
    const QSignalBlocker blocker(edit);
    if (t->selLength > 0)
        edit->setSelection(t->selStart, t->selLength);
    else
        edit->setCursorPosition(t->selStart);
    e.shownSelStart = t->selStart;
    e.shownSelLength = t->selLength;
}

void frmBorewiseView::AnnounceMessage(const QString& text)
{
    // Screen readers announce the message line when its name changes.
    QWidget* label = Widget(ControlId::lblMsg);
    label->setAccessibleName(text.isEmpty() ? AccessibleName(ControlId::lblMsg) : text);
    QAccessibleEvent event(label, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

}  // namespace borewise::ui
