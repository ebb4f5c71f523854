// The one place that listens to the widgets. Only what users cause is connected (clicks,
// activations, typed keys, whole-text edits, focus moves); each goes to the model's entry
// point, and then the window shows the model again. State-change signals are not connected,
// and the widgets' own signals are blocked while the window writes them, so nothing runs twice.

#include "form/frmBorewise.h"
#include "ui/NumericLineEdit.h"
#include "ui/frmBorewiseView.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

namespace borewise::ui {

namespace {
// Name of the dynamic property that holds a control's id as an int; ControlOf reads it to get from
// a widget back to its control.
constexpr const char* ControlProperty = "borewiseControl";
}  // namespace

// Tags each widget with its control's id and connects its user signals. The handlers keep
// references into entries_ and to the model's fields, so entries_ must be filled before this runs
// and neither may move while the connections live.
void frmBorewiseView::WireEvents(const BuiltWindow& built)
{
    for (Entry& e : entries_) {
        if (!e.design)
            continue;
        const ControlId id = e.design->id;
        if (e.widget)
            e.widget->setProperty(ControlProperty, int(id));

        if (auto* edit = qobject_cast<NumericLineEdit*>(e.widget)) {
            TextField& field = *form_.FindText(id);
            connect(edit, &NumericLineEdit::typed, this, [this, edit, &field](const QString& keys) {
                Run([this, edit, &field, keys] {
                    // The keys go to the field that has them, with its caret as the user left it.
                    form_.focus = field.id;
                    int start, length;
                    ReadSelection(edit, start, length);
                    form_.SetSelection(field, start, length);
                    form_.Type(keys);
                });
            });
            connect(edit, &QLineEdit::textEdited, this, [this, edit, &field](const QString& text) {
                Run([this, edit, &field, text] { form_.UserEdit(field, text, edit->cursorPosition()); });
            });
            // A caret move only updates the model and skips Run, so no refresh follows. Recording
            // the model's resulting values as shown keeps the next refresh from moving the caret:
            // after a move to start 2, length 3, both sides hold 2 and 3 and RefreshSelection
            // returns early.
            connect(edit, &NumericLineEdit::selectionMoved, this, [this, edit, &field, &e] {
                int start, length;
                ReadSelection(edit, start, length);
                form_.SetSelection(field, start, length);
                e.shownSelStart = field.selStart;
                e.shownSelLength = field.selLength;
            });
            // Forced, because the selection in the widget can have changed with the focus while
            // the recorded values still equal the model's.
            connect(edit, &NumericLineEdit::focusSettled, this, [this, &e] { RefreshSelection(e, true); });
        } else if (auto* combo = qobject_cast<QComboBox*>(e.widget)) {
            ComboBox& model = *form_.FindCombo(id);
            // activated also comes when the user picks the row that is already current, and not
            // when the program sets the index.
            connect(combo, &QComboBox::activated, this,
                    [this, &model](int row) { Run([this, &model, row] { form_.Select(model, row); }); });
            if (QLineEdit* text = combo->lineEdit()) {
                text->setProperty(ControlProperty, int(id));
                connect(text, &QLineEdit::textEdited, this,
                        [this, &model](const QString& t) { Run([this, &model, t] { form_.EditComboText(model, t); }); });
            }
        } else if (OptionButton* option = form_.FindOption(id)) {
            connect(static_cast<QAbstractButton*>(e.widget), &QAbstractButton::clicked, this,
                    [this, option] { Run([this, option] { form_.Select(*option); }); });
        }
    }
    OnClicks(built, this, [this](const ControlDesign& d) { Run([this, id = d.id] { form_.Click(id); }); });
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { FocusChanged(now); });
}

// A call made while an action runs is dropped, not queued.
void frmBorewiseView::Run(const std::function<void()>& action)
{
    if (busy_)
        return;
    // Clears the flag at the end of the scope, also when the action throws. That must happen
    // before Refresh, whose SyncFocusFromWidgets returns at once while busy_ is set.
    struct Busy {
        bool& flag;
        explicit Busy(bool& f) : flag(f) { flag = true; }
        ~Busy() { flag = false; }
    };
    {
        const Busy busy(busy_);
        action();
    }
    Refresh();
}

ControlId frmBorewiseView::ControlOf(QWidget* widget) const
{
    // Climbs from an inner widget to the nearest tagged one, stopping at the window. A null widget
    // skips the loop and gives None.
    for (QWidget* w = widget; w && w != this; w = w->parentWidget()) {
        const QVariant id = w->property(ControlProperty);
        if (id.isValid())
            return ControlId(id.toInt());
    }
    return ControlId::None;
}

void frmBorewiseView::FocusChanged(QWidget* now)
{
    // Focus moves made by Refresh are left to SyncFocusFromWidgets at its end. A null widget means
    // the focus left the application, and another window's widget is not the model's concern; in
    // both cases the model keeps its focus.
    if (refreshing_ || busy_ || !now || now->window() != this)
        return;
    const ControlId id = ControlOf(now);
    if (id != ControlId::None && id != form_.focus)
        Run([this, id] { form_.SetFocus(id); });
}

// Tells the model where the focus really ended when a refresh could not put it where the model
// wanted. Its Run refreshes again, so the two call each other until the ids agree or no control
// has the focus.
void frmBorewiseView::SyncFocusFromWidgets()
{
    const ControlId id = ControlOf(focusWidget());
    if (busy_ || id == ControlId::None || id == form_.focus)
        return;
    Run([this, id] { form_.SetFocus(id); });
}

}  // namespace borewise::ui
