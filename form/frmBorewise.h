#pragma once
// The main window's behaviour, without widgets. The state of every control lives in the
// CalculatorState this class extends; its handlers, named control_event as in the window,
// change that state and call the engine. A write from code runs the written control's handler
// at once, nested inside the writer, as it does in the window: SetText runs the field's
// _Change, Select runs the drop-down's or option's _Click. SuppressCalc keeps the handlers
// from recalculating while the window loads and while a flow type handler reconfigures the
// panel. The Qt window binds widgets to this model and decides nothing itself; the batch
// front end drives it the same way.

#include "core/CalculatorState.h"
#include "core/Platform.h"
#include "form/CaseFiles.h"
#include "form/Pictures.h"
#include "form/PrintPlatform.h"
#include "form/SheetFigures.h"
#include "form/WindowModel.h"
#include "units/UnitCatalogues.h"

#include <array>
#include <cstddef>
#include <functional>

namespace borewise {

class frmBorewise : public CalculatorState, public WindowModel {
public:
    // Without a PrintPlatform the window model prints nothing: the customer dialog is never
    // shown, which leaves "do not print".
    explicit frmBorewise(Platform& platform);
    frmBorewise(Platform& platform, PrintPlatform& printing);

    Platform& platform() { return platform_; }

    // --- entry points for the window, the batch tool and the tests
    // Writes a field's text from code (runs its _Change when the text changes).
    void SetText(TextField& field, const QString& text);
    // Selects a drop-down row (runs its _Click when the row changes).
    void Select(ComboBox& combo, int row) override;
    // Selects an option (runs its _Click when it was not selected).
    void Select(OptionButton& option) override;
    // Moves the keyboard focus (runs the field's _GotFocus); ignored for a control that is
    // hidden or disabled, itself or through its container.
    void SetFocus(ControlId id);
    // The user types `keys` into the focused field: each key passes the key filter and the
    // field's typing limit, replaces the selection and runs the field's _Change (TypeInto).
    // Delete (U+007F) passes no filter: it removes the selection, or the character after the
    // caret.
    void Type(QStringView keys);
    // The same into `field`, which takes the focus.
    void Type(TextField& field, QStringView keys) override;
    // The user's edit of a field as a whole: paste, drop, cut, undo, redo. The text is cut at
    // the field's typing limit and runs the field's _Change; the caret goes to `caret`
    // (clamped), or to the end when a handler rewrote the text. Ignored while locked.
    void UserEdit(TextField& field, const QString& text, int caret = -1) override;

    // --- the window as the binder (ui/Bind.h) sees it: controls and clicks by name, the
    // focus by the control's name
    const FormDesign& Form() const override;
    Control* Find(std::string_view name) override;
    const HandlerTable& Handlers() override;
    void SetFocus(std::string_view name) override;
    bool KeepsFocus() const override { return true; }
    std::string_view Focus() const override;

    void Form_Load();
    void Form_Activate();
    // Puts this window back into the state of `fresh`, a window that has been loaded and
    // activated with nothing entered since: the same as starting it again, without the cost.
    void RestartFrom(const frmBorewise& fresh);
    // Takes over the case entered into `other`: every control, list and calculator variable,
    // as they stand there. This window keeps its program folder, picture, position and recent
    // cases, and the keyboard focus goes to no control.
    void TakeCaseFrom(const frmBorewise& other);
    // The case files of the File menu; none: the menu items do nothing. Exit and the close box
    // ask it first, and go on only when it says the case may be discarded.
    CaseFiles* caseFiles = nullptr;
    // The figures typed on the method sheet, which belong to the case (form/SheetFigures.h).
    SheetFigures sheetFigures;

    // The control with this id, or nullptr; the others also when it is of another kind.
    Control* Find(ControlId id);
    TextField* FindText(ControlId id);
    ComboBox* FindCombo(ControlId id);  // editable or not
    OptionButton* FindOption(ControlId id);
    Label* FindLabel(ControlId id);
    Frame* FindFrame(ControlId id);
    Button* FindButton(ControlId id);  // buttons and menu items
    // The user moved the caret or the selection of a field (no handler runs): the shared
    // WindowModel::SetSelection, as is EditComboText for the text part of a drop-down.
    // imgTarvellLogo could not be read from logoPath: says so, unless the user has been told
    // about that file already (the start-up window tells through the same notices); the program
    // goes on.
    void LogoNotLoaded();
    PictureNotices pictureNotices;
    // Visible and enabled, itself and every container up to the window.
    bool EffectivelyVisible(ControlId id);
    bool EffectivelyEnabled(ControlId id);

    // Window position in 1/1440 inch, set while loading.
    int formLeft = 0, formTop = 0;
    // Picture file of imgTarvellLogo, set while loading.
    QString logoPath;
    // The user guide page; the window finds it at start-up, empty when it is not installed.
    QString userGuidePath;
    // Number of recalculations run, for tests that count them.
    int recalculations = 0;

    // --- handlers
    void optLiquid_Click();
    void optSteam_Click();
    void optGas_Click();
    void optSgCalc_Click();
    void optSgUser_Click();
    void optSaturated_Click();
    void optSuperheated_Click();
    void optSteamTbl_Click();
    void optSteamUser_Click();
    void optDegF_Click();
    void optDegC_Click();
    void optPgauge_Click();
    void optPabsolute_Click();
    void optCompCorrNone_Click();
    void optCompDensity_Click();
    void optCompZf_Click();
    void optCalcFR_Click();
    void optCalcDP_Click();
    void optCalcBeta_Click();

    void txtFlow_Change();
    void txtDeltaP_Change();
    void txtBeta_Change();
    void txtOriBoreDia_Change();
    void txtSGf_Change();
    void txtSGb_Change();
    void txtDensity_Change();
    void txtTf_Change();
    void txtPf_Change();
    void txtGasSGb_Change();
    void txtZf_Change();

    void cboFlowUnit_Click();
    void cboTimeUnit_Click();
    void cboDeltaPunit_Click();
    void cboPressUnit_Click();
    void cboDensityUnit_Click();
    void cboZfDensityUnit_Click();
    void cboPipeIDUnit_Click();
    void cboOriBoreUnit_Click();
    void cboNomSize_Click();
    void cboPipeID_Click();

    // GotFocus and KeyPress of the eleven numeric fields.
    void NumericField_GotFocus(TextField& field);
    // Returns the key to insert, or KeyDropped to drop it.
    int NumericField_KeyPress(const TextField& field, int key) const;

    // The user clicked a button or chose a menu item: runs its _Click.
    void Click(ControlId id);
    // A control's change (text fields) or click (the others) handler.
    using Handler = void (frmBorewise::*)();

    void cmdExit_Click();
    void mnuExit_Click();
    // Print while printing is enabled; nothing otherwise (form/frmBorewise_Print.cpp).
    void cmdPrint_Click();
    void mnuPrint_Click();
    // Pages that follow the report (the method sheet), made after the customer dialog, so that
    // they carry its lines, on the report's date.
    using FollowingPages = std::function<QList<ReportPage>(const QDate& date)>;
    // The report, followed by further pages in the same job when given; `kind` names the PDF
    // file offered when printing fails.
    void PrintReport(const FollowingPages& following = {}, ReportKind kind = ReportKind::WithSheet);
    // The same report written into a PDF file the user picks (form/frmBorewise_Print.cpp).
    void mnuSavePdf_Click();
    // The report and the pages following it written into one PDF file the user picks, after
    // the customer dialog.
    void SaveReportPdf(const FollowingPages& following, ReportKind kind = ReportKind::WithSheet);
    // Tools > Flow Table...: opens the flow table beside the window (openFlowTable).
    void mnuFlowTable_Click();
    std::function<void()> openFlowTable;
    void mnuAbout_Click();
    void mnuOpenCase_Click();
    void mnuSaveCase_Click();
    void mnuSaveCaseAs_Click();
    void mnuRecentCase_Click(const QString& path);
    // Tools > Method Sheet...: opens the method sheet beside the window (openMethodSheet),
    // which changes nothing on it.
    void mnuMethodSheet_Click();
    // Shows the method sheet window; none: there is no screen to show it on.
    std::function<void()> openMethodSheet;
    // Tools > Steam & Water Properties...: opens the property window (openSteamProperties),
    // which changes the calculator only through its "Use in Calculator".
    void mnuSteamProperties_Click();
    std::function<void()> openSteamProperties;
    // Shows the user guide (userGuidePath) in the program's help window (openUserGuide); with
    // no such window, in the desktop's browser. Where there is no guide, or neither shows it, a
    // box says where the file is or that it is missing.
    void mnuUserGuide_Click();
    std::function<void()> openUserGuide;
    // The mode's result with its unit, then the beta ratio and the bore diameter, as one line
    // for the clipboard ("Flow Rate: 1,234.5 Gallons per Minute; Beta Ratio: 0.50000; Orifice
    // Bore Diameter: 1.034 Inches"); empty while there is no result.
    QString ResultLine() const;
    // The window's close box: ends the program without asking (but for a case's unsaved
    // changes); returns only when the user chose to go on.
    void Form_Unload();

    // --- loaders and helpers named in the window
    void LoadcboFlowUnit();
    void LoadcboTimeUnit();
    void LoadcboDeltaPUnit();
    void LoadcboPressUnit();
    void LoadcboDensityUnit();
    void LoadcboPipeIDUnit();
    void LoadcboNomSize();
    void LoadcboPipeID();
    void PlateThicknessWarningCheck();
    void DenEnableOn();
    void DenEnableOff();
    void DenOptEnableOn();
    void DenOptEnableOff();
    void TfEnableOn();
    void ToptEnableOn();

    // The eleven numeric entry fields (ControlDesign::numeric).
    bool IsNumericField(ControlId id) const;
    // The bore text (3 decimals) of a beta on the selected pipe, in the bore unit.
    QString BoreFromBeta(float beta) const;

private:
    // Shows the customer dialog; true when the user chose "Print".
    bool AskCustomerLines();
    void OfferPdf(const QList<ReportPage>& pages, QString proposed);
    void TextChanged(TextField& field) override;
    // Runs the change or click handler of the control, if it has one.
    void RunHandler(ControlId id);
    Control* FindKind(ControlId id, Kind kind, Kind alsoKind);
    void Recalculate();
    void RecalculateUnlessSuppressed();
    void ModeClick(OptionButton& self);
    void FlowTypeColours(OptionButton& selected);
    void ShowFluidFrames(Fluid type);
    void FillAndSelect(ComboBox& combo, int row);
    // Fills a unit drop-down and its twin from the same rows (the bore unit follows the pipe ID
    // unit, the gas density unit the density unit) and selects in both the row of the unit
    // selected before.
    void LoadTwinUnits(ComboBox& combo, UnitList& list, ComboBox& twin, UnitList& twinList, const Catalogue& rows);
    [[noreturn]] void Fatal(const QString& message);
    QString BetaLimitPipeText();
    // After a change of the density or its unit: the liquid's specific gravity from the
    // density, the steam density from the table. False when the table has none for the
    // pressure (lblMsg says why): nothing is recalculated then.
    bool DensityChanged();
    QString UserPipeIDDefault();
    void EnterUserPipeID(int fallbackRow);
    // The pipe ID unit; an unknown one is fatal.
    PipeUnit KnownPipeUnit();
    // The beta text (5 decimals) of a bore in the bore unit on the selected pipe, "" without a
    // pipe diameter.
    QString BetaFromBore(float bore) const;

    Platform& platform_;
    PrintPlatform& printing_;
    bool activated_ = false;
    static constexpr std::size_t ControlCount = std::size_t(ControlId::End);
    std::array<Control*, ControlCount> controls_{};
    std::array<Kind, ControlCount> kinds_{};  // as designed
    HandlerTable clicks_;                     // the buttons' and menu items' _Click by name
};

}  // namespace borewise
