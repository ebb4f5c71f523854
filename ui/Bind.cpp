#include "ui/Bind.h"

#include "ui/AccessibleRoles.h"
#include "ui/LinePane.h"
#include "ui/NumericLineEdit.h"
#include "ui/Twips.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace borewise::ui {

namespace {

// Which control a widget (or the text part of a drop-down) is: its index in the design.
constexpr const char* BoundProperty = "borewiseControl";

// --- model to widgets: only what differs is written, and field texts are written whole,
// however long: the typing limit is the model's.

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
void RefreshAction(QAction* action, const Button& item)
{
    if (action->isEnabled() != item.enabled)
        action->setEnabled(item.enabled);
    if (action->isVisible() != item.visible)
        action->setVisible(item.visible);
    if (action->text() != item.caption)
        action->setText(item.caption);
}

// Visibility, enabled state and place, which every kind of control has.
void RefreshPlacement(QWidget* w, const Control& c)
{
    if (w->isHidden() == c.visible)
        w->setVisible(c.visible);
    if (w->testAttribute(Qt::WA_ForceDisabled) == c.enabled)
        w->setEnabled(c.enabled);
    const QRect r = ToPixels(c.geometry);
    if (w->geometry() != r)
        w->setGeometry(r);
}

// Only the lines that changed are written, laid out and repainted: a typed key changes a few
// figures, not the steps.
void RefreshPane(LinePane* pane, const QStringList& lines) { pane->ShowLines(lines); }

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

std::unique_ptr<Binding> Bind(const BuiltWindow& built, WindowModel& model)
{
    return std::make_unique<Binding>(built, model);
}

Binding::Binding(const BuiltWindow& built, WindowModel& model) : model_(model), window_(built.client->window())
{
    const std::vector<ControlDesign>& rows = built.design->controls;
    bound_.resize(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Bound& b = bound_[i];
        b.design = &rows[i];
        b.widget = built.widgets[i];
        b.action = built.actions[i];
        b.state = model_.Find(b.design->name);
        byName_.emplace(b.design->name, i);
        if (b.widget && b.design->announce)
            MarkAnnounced(*b.widget);
        if (b.widget && !b.design->accessibleName.isEmpty())
            b.widget->setAccessibleName(b.design->accessibleName);
    }
    for (Bound& b : bound_)
        Wire(b);
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this,
                          [this](QWidget*, QWidget* now) { FocusChanged(now); });
    model_.copyToClipboard = [](const QString& text) { QApplication::clipboard()->setText(text); };
    Refresh();
}

Binding::~Binding()
{
    disconnect(focusWatch_);
    model_.copyToClipboard = nullptr;
}

Binding::Bound* Binding::Named(std::string_view name)
{
    const auto found = byName_.find(name);
    return found == byName_.end() ? nullptr : &bound_[found->second];
}

// --- widgets to model

void Binding::Wire(Bound& b)
{
    const ControlDesign& d = *b.design;
    const std::size_t index = std::size_t(&b - bound_.data());
    if (b.widget)
        b.widget->setProperty(BoundProperty, qulonglong(index));
    const auto click = [this, name = d.name] {
        Run([this, name] { RunHandler(model_.Handlers(), name, Event::Click); });
    };
    if (b.action && !b.action->menu()) {
        connect(b.action, &QAction::triggered, this, click);
        return;
    }
    if (auto* button = qobject_cast<QPushButton*>(b.widget)) {
        connect(button, &QPushButton::clicked, this, click);
        return;
    }
    if (!b.state)
        return;
    if (qobject_cast<FieldLineEdit*>(b.widget)) {
        WireField(b);
    } else if (auto* combo = qobject_cast<QComboBox*>(b.widget)) {
        auto& model = *static_cast<ComboBox*>(b.state);
        connect(combo, &QComboBox::activated, this,
                [this, &model](int row) { Run([this, &model, row] { model_.Select(model, row); }); });
        if (QLineEdit* text = combo->lineEdit()) {
            text->setProperty(BoundProperty, qulonglong(index));
            connect(text, &QLineEdit::textEdited, this,
                    [this, &model](const QString& t) { Run([this, &model, t] { model_.EditComboText(model, t); }); });
        }
    } else if (d.kind == Kind::Option) {
        auto& option = *static_cast<OptionButton*>(b.state);
        connect(static_cast<QAbstractButton*>(b.widget), &QAbstractButton::clicked, this,
                [this, &option] { Run([this, &option] { model_.Select(option); }); });
    }
}

void Binding::WireField(Bound& b)
{
    auto* edit = static_cast<FieldLineEdit*>(b.widget);
    TextField& field = *static_cast<TextField*>(b.state);
    if (auto* numeric = qobject_cast<NumericLineEdit*>(edit)) {
        connect(numeric, &NumericLineEdit::typed, this, [this, edit, &field](const QString& keys) {
            Run([this, edit, &field, keys] {
                // The keys go to the field that has them, with its caret as the user left it.
                int start, length;
                ReadSelection(edit, start, length);
                model_.SetSelection(field, start, length);
                model_.Type(field, keys);
            });
        });
    }
    connect(edit, &QLineEdit::textEdited, this, [this, edit, &field](const QString& text) {
        Run([this, edit, &field, text] { model_.UserEdit(field, text, edit->cursorPosition()); });
    });
    connect(edit, &FieldLineEdit::selectionMoved, this, [this, edit, &field, &b] {
        int start, length;
        ReadSelection(edit, start, length);
        model_.SetSelection(field, start, length);
        b.shownSelStart = field.selStart;
        b.shownSelLength = field.selLength;
    });
    connect(edit, &FieldLineEdit::focusSettled, this, [this, &b] { RefreshSelection(b, true); });
}

void Binding::Run(const std::function<void()>& action)
{
    if (busy_)
        return;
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
    if (afterAction)
        afterAction();
}

Binding::Bound* Binding::BoundOf(QWidget* widget)
{
    for (QWidget* w = widget; w && w != window_; w = w->parentWidget()) {
        const QVariant index = w->property(BoundProperty);
        if (index.isValid())
            return &bound_[std::size_t(index.toULongLong())];
    }
    return nullptr;
}

void Binding::FocusChanged(QWidget* now)
{
    if (refreshing_ || busy_ || !now || now->window() != window_)
        return;
    Bound* b = BoundOf(now);
    if (b && (!model_.KeepsFocus() || model_.Focus() != b->design->name))
        Run([this, name = b->design->name] { model_.SetFocus(name); });
}

void Binding::SyncFocusFromWidgets()
{
    Bound* b = BoundOf(window_->focusWidget());
    if (busy_ || !b || !model_.KeepsFocus() || model_.Focus() == b->design->name)
        return;
    Run([this, name = b->design->name] { model_.SetFocus(name); });
}

// --- model to widgets

void Binding::Refresh()
{
    refreshing_ = true;
    for (Bound& b : bound_) {
        if (b.state)
            RefreshControl(b);
    }
    // The control the model gives the focus to; where that one cannot take it (hidden,
    // disabled), the model learns where the focus went instead.
    Bound* focused = nullptr;
    if (model_.KeepsFocus()) {
        focused = Named(model_.Focus());
        if (QWidget* focus = focused ? focused->widget : nullptr;
            focus && focus->isVisibleTo(window_) && focus->isEnabled() && focus->focusPolicy() != Qt::NoFocus) {
            if (window_->focusWidget() != focus)
                focus->setFocus(Qt::OtherFocusReason);
        }
    }
    refreshing_ = false;
    SyncFocusFromWidgets();
    if (model_.KeepsFocus())
        focused = Named(model_.Focus());
    else
        focused = BoundOf(window_->focusWidget());
    if (focused)
        RefreshSelection(*focused, false);
    if (const QString caption = model_.Caption(); !caption.isEmpty() && window_->windowTitle() != caption)
        window_->setWindowTitle(caption);
    if (refreshed)
        refreshed();
}

void Binding::RefreshControl(Bound& b)
{
    const ControlDesign& d = *b.design;
    if (b.action) {
        if (d.kind == Kind::Menu || d.kind == Kind::Button)
            RefreshAction(b.action, *static_cast<const Button*>(b.state));
        return;
    }
    QWidget* w = b.widget;
    if (!w)
        return;
    const QSignalBlocker blocker(w);
    RefreshPlacement(w, *b.state);

    switch (d.kind) {
    case Kind::TextField:
        if (d.multiLine)
            RefreshPane(static_cast<LinePane*>(w), static_cast<const TextPane*>(b.state)->lines);
        else
            RefreshTextField(w, *static_cast<const TextField*>(b.state), d.decoration);
        break;
    case Kind::Label: {
        const auto& l = *static_cast<const Label*>(b.state);
        auto* label = static_cast<QLabel*>(w);
        if (label->text() != l.caption) {
            label->setText(l.caption);
            if (d.announce)
                Announce(b, l.caption);
        }
        Paint(*w, QPalette::Window, l.back, !l.transparent);
        break;
    }
    case Kind::Frame: RefreshFrame(w, *static_cast<const Frame*>(b.state)); break;
    case Kind::Option: RefreshOption(w, *static_cast<const OptionButton*>(b.state)); break;
    case Kind::Combo:
    case Kind::EditableCombo: RefreshCombo(w, *static_cast<const ComboBox*>(b.state)); break;
    case Kind::Button: RefreshButton(w, *static_cast<const Button*>(b.state)); break;
    case Kind::Tab:
    case Kind::Image:
    case Kind::Menu: break;
    }
}

void Binding::RefreshSelection(Bound& b, bool force)
{
    auto* edit = qobject_cast<QLineEdit*>(b.widget);
    if (!edit || !b.state || b.design->kind != Kind::TextField || b.design->multiLine || b.design->decoration)
        return;
    const auto& t = *static_cast<const TextField*>(b.state);
    if (!force && b.shownSelStart == t.selStart && b.shownSelLength == t.selLength)
        return;
    const QSignalBlocker blocker(edit);
    if (t.selLength > 0)
        edit->setSelection(t.selStart, t.selLength);
    else
        edit->setCursorPosition(t.selStart);
    b.shownSelStart = t.selStart;
    b.shownSelLength = t.selLength;
}

void Binding::Announce(Bound& b, const QString& text)
{
    // Once per change, as a notification (ui/AccessibleRoles.h).
    ui::Announce(*b.widget, text.isEmpty() ? b.design->accessibleName : text);
}

}  // namespace borewise::ui
