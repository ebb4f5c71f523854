#pragma once
// The calculator window on screen. It builds its widgets from the design table (one per
// control, objectName = the control's name), feeds every user action to the window model's
// entry point and then shows the model again; it decides nothing itself.
//
// Files: frmBorewiseView.cpp builds the widgets and runs start-up, frmBorewiseView_Refresh.cpp
// writes the model into the widgets, frmBorewiseView_Events.cpp is the one place that listens to
// the widgets.

#include "core/CalculatorState.h"
#include "form/Layout.h"
#include "ui/WindowBuilder.h"

#include <QImage>
#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>

class QAction;
class QLabel;

namespace borewise {
class frmBorewise;
class frmMethodSheet;
}

namespace borewise::ui {

class frmMethodSheetView;

class frmBorewiseView : public QMainWindow {
    Q_OBJECT
public:
    static constexpr const char* CopyResultKey = "Ctrl+Shift+C";

    explicit frmBorewiseView(frmBorewise& form);
    ~frmBorewiseView() override;

    // Start-up: loads the model's window (lists, logo, options), shows its state, places the
    // window on the screen (centred; at the top edge on a low screen). Then show() it and
    // call Activate().
    void Load();
    // The window became active: the first time, the model selects the gas flow type and runs
    // the first recalculation. Later calls change nothing.
    void Activate();

    // The widget of a control (its objectName is the control's name), or nullptr.
    QWidget* Widget(ControlId id) const;
    QAction* Action(ControlId id) const;
    frmBorewise& form() { return form_; }
    // The picture held by imgTarvellLogo (null when it could not be read).
    const QImage& Logo() const { return logo_; }

    // Writes the model's state into every widget that differs, with the widgets' signals
    // blocked (frmBorewiseView_Refresh.cpp); an open method sheet follows.
    void Refresh();

    // Tools > Method Sheet...: shows the method sheet to the right of the window, made the
    // first time; nullptr until then.
    void OpenMethodSheet();
    frmMethodSheetView* MethodSheet() const { return sheet_.get(); }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Entry {
        const ControlDesign* design = nullptr;
        QWidget* widget = nullptr;
        QAction* action = nullptr;
        // What the widget was last brought in step with, so that a stale model selection is
        // not written over the user's.
        int shownSelStart = -1, shownSelLength = -1;
    };

    void WireEvents(const BuiltWindow& built);
    void CreateRecentCases();
    // The window title names the open case file, with the modified marker.
    void ShowCaseTitle();
    // Ctrl+Shift+C: the mode's result, beta and bore onto the clipboard as one line.
    void AddCopyResult();

    // Runs a model entry point for a user action, then refreshes; ignored while another runs
    // (a modal box opened by a handler lets focus changes through).
    void Run(const std::function<void()>& action);
    void FocusChanged(QWidget* now);
    void SyncFocusFromWidgets();
    ControlId ControlOf(QWidget* widget) const;

    void RefreshControl(Entry& e);
    void RefreshLabel(QWidget* w, const Label& l, ControlId id);
    void RefreshSelection(Entry& e, bool force);
    void AnnounceMessage(const QString& text);

    static constexpr std::size_t Count = std::size_t(ControlId::End);

    frmBorewise& form_;
    std::array<Entry, Count> entries_{};
    QImage logo_;
    bool busy_ = false;
    bool refreshing_ = false;
    QString announced_;
    // The application's focus changes, followed only while the window is whole: its widgets
    // hand the focus on while they are destroyed.
    QMetaObject::Connection focusWatch_;
    std::unique_ptr<frmMethodSheet> sheetModel_;
    std::unique_ptr<frmMethodSheetView> sheet_;
};

}  // namespace borewise::ui
