#pragma once
// The one binder: ties the widgets BuildWindow made (ui/WindowBuilder.h) to the window's model
// (form/WindowModel.h), control by control, by the kind of its design row. It is the only place
// that listens to the widgets of a window:
//   numeric field      typed keys -> Type, whole-text edits -> UserEdit, caret -> SetSelection
//   other text field   whole-text edits -> UserEdit, caret -> SetSelection
//   drop-down          a row picked -> Select, typing in its text part -> EditComboText
//   option             clicked -> Select
//   button, menu item  clicked, chosen -> the Click handler of its name
//   any control        the focus coming in -> SetFocus (the GotFocus handler of its name)
// Only what users cause is connected; the widgets' signals are blocked while the binder writes
// them, so nothing runs twice. After each action it writes the state of every control the model
// names into its widget by kind (only what differs), gives the focus to the model's focus
// control, shows the focused field's selection and sets the model's window title. It also sets
// every control's screen-reader name from its design row.

#include "form/WindowModel.h"
#include "ui/WindowBuilder.h"

#include <QObject>

#include <functional>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

class QAction;
class QWidget;

namespace borewise::ui {

class Binding : public QObject {
    Q_OBJECT
public:
    Binding(const BuiltWindow& built, WindowModel& model);
    ~Binding() override;

    // Runs a model entry point for a user action, then refreshes and calls afterAction; ignored
    // while another runs (a modal box opened by a handler lets clicks and focus changes through).
    void Run(const std::function<void()>& action);
    // Writes the model's state into every widget that differs, then calls refreshed.
    void Refresh();
    bool Busy() const { return busy_; }

    // The window's own steps after every refresh (a title, a window that follows this one) and
    // after every user action (a dialog closing once its model unloaded).
    std::function<void()> refreshed;
    std::function<void()> afterAction;

private:
    struct Bound {
        const ControlDesign* design = nullptr;
        QWidget* widget = nullptr;
        QAction* action = nullptr;
        Control* state = nullptr;
        // What the widget was last brought in step with, so that a stale model selection is
        // not written over the user's.
        int shownSelStart = -1, shownSelLength = -1;
    };

    void Wire(Bound& b);
    void WireField(Bound& b);
    void RefreshControl(Bound& b);
    void RefreshSelection(Bound& b, bool force);
    void Announce(Bound& b, const QString& text);
    void FocusChanged(QWidget* now);
    void SyncFocusFromWidgets();
    Bound* BoundOf(QWidget* widget);
    Bound* Named(std::string_view name);

    WindowModel& model_;
    QWidget* window_ = nullptr;
    std::vector<Bound> bound_;
    std::unordered_map<std::string_view, std::size_t> byName_;
    bool busy_ = false;
    bool refreshing_ = false;
    // The application's focus changes, followed only while the window is whole: its widgets
    // hand the focus on while they are destroyed.
    QMetaObject::Connection focusWatch_;
};

// Binds a built window to its model and brings the widgets in step with it. Keep the binding
// for the window's life, in a member of the window, so that it goes before the widgets do.
std::unique_ptr<Binding> Bind(const BuiltWindow& built, WindowModel& model);

}  // namespace borewise::ui
