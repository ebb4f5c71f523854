#pragma once
// The method sheet window's behaviour, without widgets: beside the main window it shows how
// the calculator came to the main window's result, step by step from the workings the
// calculation recorded as it ran (left pane), and what the standard gives for the same case
// (right pane, form/MethodComparison.h). It reads the main window's state and writes only
// the figures typed on it, which belong to the case (frmBorewise::sheetFigures,
// form/SheetFigures.h): no field, message or print state of the main window changes through
// the sheet.
//
// The Qt window (ui/frmMethodSheetView.h) is built from frmMethodSheetDesign(), one widget per
// control, objectName = the control's name:
//   frmMethodSheet    the window, non-modal, beside the main window (form/SideWindowPlace.h); title Caption
//   lblViscosity, txtViscosity, lblViscosityUnit   "Viscosity", its field, "mPa·s"
//   lblKappa, txtKappa                              "Isentropic exponent", its field
//   lblUncertainties, lblDpUncertainty, txtDpUncertainty, lblDensityUncertainty,
//   txtDensityUncertainty, lblPipeUncertainty, txtPipeUncertainty, lblBoreUncertainty,
//   txtBoreUncertainty     the instruments' uncertainties in % at 95 % (blank: 0)
//   lblPlateMaterial, cboPlateMaterial, lblPipeMaterial, cboPipeMaterial   the metals
//   lblMetalTemperature, txtMetalTemperature, cboMetalTemperatureUnit      their temperature
//                    (blank: a gas's operating temperature, steam's of its IF97 state; none for liquids)
//   lblMethod, txtMethod, lblStandard, txtStandard  the two panes under their headings,
//                    read-only text: `method` and `standard`; hidden while `message` is not empty
//   lblSheetMsg      `message`: the main window's message when it has no result
//   cmdCopy          puts CopyText() on the clipboard
//   cmdPrint, cmdSavePdf   cmdPrint_Click, cmdSavePdf_Click; usable while PrintEnabled()
// It is a WindowModel (form/WindowModel.h): the binder sends keys typed into txtViscosity or
// txtKappa to Type, edits as a whole to UserEdit, the caret to SetSelection and the buttons to
// their handlers, and shows the controls again; after every refresh of the main window call
// Refresh. Nothing here needs a widget, a clock or a printer.
//
// Files: frmMethodSheet.cpp the panes, frmMethodSheet_Window.cpp typing, printing and where
// the window goes, frmMethodSheet_Design.cpp its design.

#include "core/CalculatorState.h"
#include "form/Design.h"
#include "form/MethodComparison.h"
#include "form/WindowModel.h"
#include "form/SheetFigures.h"
#include "report/ReportPage.h"

#include <QDate>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

namespace borewise {

class frmBorewise;  // form/frmBorewise.h

// The sheet's entry fields hold at most this many characters, as the main window's do.
constexpr int SheetFieldLength = 9;

// The sheet window as designed: the two fields with their labels, the two panes under their
// headings, the message in their place, and the buttons.
const FormDesign& frmMethodSheetDesign();

class frmMethodSheet : public WindowModel {
public:
    explicit frmMethodSheet(const CalculatorState& main);

    // Prints through the main window: its customer dialog, printer and PDF files.
    explicit frmMethodSheet(frmBorewise& main);

    static inline const QString Caption = QStringLiteral("Method Sheet");
    static inline const QString MethodHeading = QStringLiteral("How the result was obtained");
    static inline const QString StandardHeading = QStringLiteral("The same case by ISO 5167-2:2003");

    // The sheet's numeric entry fields (typing limit SheetFieldLength). Empty: the default of
    // the flow type (viscosity) or 1.3 (κ).
    TextField txtViscosity{ControlId::None}, txtKappa{ControlId::None};
    const QString lblViscosity = QStringLiteral("Viscosity");
    const QString lblViscosityUnit = QStringLiteral("mPa·s");
    const QString lblKappa = QStringLiteral("Isentropic exponent");
    // The instruments' relative uncertainties in % at 95 % (blank: 0), the metals of plate and
    // pipe (rows: MaterialRows, in the order of standard::Material) and their temperature in the
    // unit of cboMetalTemperatureUnit (rows "°F", "°C").
    TextField txtDpUncertainty{ControlId::None}, txtDensityUncertainty{ControlId::None},
        txtPipeUncertainty{ControlId::None}, txtBoreUncertainty{ControlId::None}, txtMetalTemperature{ControlId::None};
    ComboBox cboPlateMaterial{ControlId::None}, cboPipeMaterial{ControlId::None},
        cboMetalTemperatureUnit{ControlId::None};
    static inline const QStringList MaterialRows{QStringLiteral("None"), QStringLiteral("Carbon steel"),
                                                 QStringLiteral("304 stainless"), QStringLiteral("316 stainless"),
                                                 QStringLiteral("Monel 400")};
    // A field whose text is not a figure the sheet can use is marked on yellow, and the
    // standard's pane says why in place of a solution.

    // The controls that change: the panes and their headings, shown only with a result; the
    // message in their place; the print buttons.
    TextPane txtMethod{ControlId::None}, txtStandard{ControlId::None};
    Label lblMethod{ControlId::None}, lblStandard{ControlId::None}, lblSheetMsg{ControlId::None};
    Button cmdPrint{ControlId::None}, cmdSavePdf{ControlId::None};

    // What the sheet shows, as the last Refresh or SetText left it.
    QString& message = lblSheetMsg.caption;     // the main window's message when it has no result, else ""
    QStringList& method = txtMethod.lines;      // left pane: the calculator's method step by step
    QStringList& standard = txtStandard.lines;  // right pane: the standard's answer for the same case

    // --- the window as the binder sees it
    const FormDesign& Form() const override { return frmMethodSheetDesign(); }
    // cmdCopy, cmdPrint, cmdSavePdf; the controls by name are the model's own (Own), and the
    // focus coming into a field selects its text (the numeric fields' default).
    const HandlerTable& Handlers() override { return handlers_; }

    // Reads the main window again and rebuilds the panes. The fields' texts are the case's
    // figures (frmBorewise::sheetFigures): one typed on the sheet goes into the case, and one the
    // case changed (another case opened) comes into the field.
    void Refresh();
    // The user's edit of a field; rebuilds the panes.
    void SetText(TextField& field, const QString& text);
    // The main window's key filter for numeric fields: the key to insert, or 0 to drop it.
    int Field_KeyPress(const TextField& field, int key) const;
    // The user types `keys` into a field by the shared typing rule (TypeInto) with the main
    // window's key filter; then the panes are rebuilt (form/frmMethodSheet_Window.cpp).
    void Type(TextField& field, QStringView keys) override;
    // The user's edit of a field as a whole (paste, drop, undo) by the shared rule (EditWhole);
    // then the panes are rebuilt.
    void UserEdit(TextField& field, const QString& text, int caret) override;
    // A choice of material or unit; rebuilds the panes.
    void Select(ComboBox& combo, int row) override;

    // Print and Save as PDF... are usable while the main window can print its report.
    bool PrintEnabled() const;
    // Two pages: the main window's report as File > Print makes it, after its customer dialog,
    // and Page(); printed on its printer, or saved as one PDF file.
    void cmdPrint_Click();
    void cmdSavePdf_Click();

    // The sheet as plain text, for the clipboard: the message, or both panes one after the
    // other under their headings.
    QString CopyText() const;
    // The sheet as the second report page, in the report's fixed-pitch layout: under its title
    // the tag, the customer lines, the date, the program and its version; "Page 2 of 2" at the
    // foot.
    ReportPage Page(const QDate& date = {}) const;

    const Comparison& comparison() const { return comparison_; }

    // The sheet's options as its fields give them; `error` says what is wrong with the first
    // field that gives none (and that field is marked), "" when all are usable.
    ComparisonOptions Options(QString* error = nullptr);

private:
    void Start();
    // The field of a control name of SheetColumns, or nullptr.
    TextField* FieldNamed(const char* name);
    ComboBox* ComboNamed(const char* name);
    QString ChoiceText(const ComboBox& combo) const;
    void SetChoice(ComboBox& combo, const QString& text);
    void KeepFigures();

    const CalculatorState& main_;
    frmBorewise* printer_ = nullptr;
    SheetFigures ownFigures_;
    SheetFigures* figures_ = &ownFigures_;  // the case's, or the sheet's own without a main window model
    SheetFigures shown_;                    // the figures the fields showed at the last Refresh
    Comparison comparison_;
    HandlerTable handlers_;
    ComparisonOptions options_;
    QString fieldError_;
};

}  // namespace borewise
