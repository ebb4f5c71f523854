#pragma once
// The calculator window on screen. It builds its widgets from the design table (one per
// control, objectName = the control's name) and binds them to the window model (ui/Bind.h),
// which feeds every user action to the model's entry point and then shows the model again; it
// decides nothing itself. What the binder cannot know lives here: start-up, the logo, the
// Recent Cases list, the copy key, the case title and the method sheet and flow table beside
// the window.

#include "core/CalculatorState.h"
#include "form/Layout.h"
#include "ui/Bind.h"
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
class frmFlowTable;
class frmMethodSheet;
class frmSteamProperties;
}

namespace borewise::ui {

class frmFlowTableView;
class frmMethodSheetView;
class frmUserGuideView;
class frmSteamPropertiesView;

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
    // blocked (ui/Bind.h); an open method sheet follows.
    void Refresh();

    // Tools > Method Sheet...: shows the method sheet to the right of the window, made the
    // first time; nullptr until then.
    void OpenMethodSheet();
    frmMethodSheetView* MethodSheet() const { return sheet_.get(); }
    // Tools > Flow Table... (F4): the flow table beside the window, made the first time;
    // nullptr until then.
    void OpenFlowTable();
    frmFlowTableView* FlowTable() const { return flowTable_.get(); }
    // Help > User Guide (F1): the guide in its window beside the calculator, made the first
    // time; nullptr until then.
    void OpenUserGuide();
    frmUserGuideView* UserGuide() const { return guide_.get(); }
    // Tools > Steam && Water Properties...: shows the property window beside the calculator,
    // made the first time; nullptr until then.
    void OpenSteamProperties();
    frmSteamPropertiesView* SteamProperties() const { return properties_.get(); }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void CreateRecentCases();
    // The window title names the open case file, with the modified marker.
    void ShowCaseTitle();
    // Ctrl+Shift+C: the mode's result, beta and bore onto the clipboard as one line.
    void AddCopyResult();
    // Runs a model entry point for a user action, then refreshes (Binding::Run).
    void Run(const std::function<void()>& action);

    static constexpr std::size_t Count = std::size_t(ControlId::End);

    frmBorewise& form_;
    std::array<QWidget*, Count> widgets_{};
    std::array<QAction*, Count> actions_{};
    QImage logo_;
    std::unique_ptr<frmMethodSheet> sheetModel_;
    std::unique_ptr<frmMethodSheetView> sheet_;
    std::unique_ptr<frmFlowTable> flowTableModel_;
    std::unique_ptr<frmFlowTableView> flowTable_;
    std::unique_ptr<frmUserGuideView> guide_;
    std::unique_ptr<frmSteamProperties> propertiesModel_;
    std::unique_ptr<frmSteamPropertiesView> properties_;
    // Last, so that it goes first: before the widgets and the method sheet it refreshes.
    std::unique_ptr<Binding> binding_;
};

}  // namespace borewise::ui
