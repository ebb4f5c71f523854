#pragma once
// The method sheet window's behaviour, without widgets: beside the main window it shows how
// the calculator came to the main window's result, step by step from the workings the
// calculation recorded as it ran (left pane), and what the standard gives for the same case
// (right pane, form/MethodComparison.h). It reads the main window's state and never writes
// it: no field, message or print state of the main window changes through the sheet.
//
// The Qt window (ui/frmMethodSheetView.h) is built from frmMethodSheetDesign(), one widget per
// control, objectName = the control's name:
//   frmMethodSheet    the window, non-modal, beside the main window (form/SideWindowPlace.h); title Caption
//   lblViscosity, txtViscosity, lblViscosityUnit   "Viscosity", its field, "mPa·s"
//   lblKappa, txtKappa                              "Isentropic exponent", its field
//   lblMethod, txtMethod, lblStandard, txtStandard  the two panes under their headings,
//                    read-only text: `method` and `standard`; hidden while `message` is not empty
//   lblSheetMsg      `message`: the main window's message when it has no result
//   cmdCopy          puts CopyText() on the clipboard
//   cmdPrint, cmdSavePdf   cmdPrint_Click, cmdSavePdf_Click; usable while PrintEnabled()
// Events: keys typed into txtViscosity or txtKappa go to Type, edits as a whole to UserEdit,
// the caret to SetSelection; after every refresh of the main window call Refresh. Then show
// every member again. Nothing here needs a widget, a clock or a printer.
//
// Files: frmMethodSheet.cpp the panes, frmMethodSheet_Window.cpp typing, printing and where
// the window goes, frmMethodSheet_Design.cpp its design.

#include "core/CalculatorState.h"
#include "form/Design.h"
#include "form/MethodComparison.h"
#include "report/ReportPage.h"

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

class frmMethodSheet {
public:
    explicit frmMethodSheet(const CalculatorState& main);

    // Prints through the main window: its customer dialog, printer and PDF files.
    explicit frmMethodSheet(frmBorewise& main);

    static inline const QString Caption = QStringLiteral("Method Sheet");
    static inline const QString MethodHeading = QStringLiteral("How the result was obtained");
    static inline const QString StandardHeading = QStringLiteral("The same case by ISO 5167-2:2003");

    // A numeric entry field of the sheet: its text and the caret or selection in it.
    struct Field {
        QString text;
        int selStart = 0;
        int selLength = 0;
    };
    // Empty: the default of the flow type (viscosity) or 1.3 (κ).
    Field txtViscosity, txtKappa;
    const QString lblViscosity = QStringLiteral("Viscosity");
    const QString lblViscosityUnit = QStringLiteral("mPa·s");
    const QString lblKappa = QStringLiteral("Isentropic exponent");

    // What the sheet shows, as the last Refresh or SetText left it.
    QString message;        // the main window's message when it has no result, else ""
    QStringList method;     // left pane: the calculator's method step by step
    QStringList standard;   // right pane: the standard's answer for the same case

    // Reads the main window again and rebuilds the panes.
    void Refresh();
    // The user's edit of a field; rebuilds the panes.
    void SetText(Field& field, const QString& text);
    void SetSelection(Field& field, int selStart, int selLength);
    // The main window's key filter for numeric fields: the key to insert, or 0 to drop it.
    int Field_KeyPress(const Field& field, int key) const;
    // The user types `keys` into a field: each key passes the key filter and the typing limit,
    // replaces the selection (Backspace "\b" and Delete U+007F remove it or the character
    // beside the caret); then the panes are rebuilt (form/frmMethodSheet_Window.cpp).
    void Type(Field& field, QStringView keys);
    // The user's edit of a field as a whole (paste, drop, undo): cut at the typing limit, the
    // caret at `caret` (clamped); then the panes are rebuilt.
    void UserEdit(Field& field, const QString& text, int caret);

    // Print and Save as PDF... are usable while the main window can print its report.
    bool PrintEnabled() const;
    // Two pages: the main window's report as File > Print makes it, after its customer dialog,
    // and Page(); printed on its printer, or saved as one PDF file.
    void cmdPrint_Click();
    void cmdSavePdf_Click();

    // The sheet as plain text, for the clipboard: the message, or both panes one after the
    // other under their headings.
    QString CopyText() const;
    // The sheet as the second report page, in the report's fixed-pitch layout.
    ReportPage Page() const;

    const Comparison& comparison() const { return comparison_; }

private:
    ComparisonOptions Options() const;

    const CalculatorState& main_;
    frmBorewise* printer_ = nullptr;
    Comparison comparison_;
};

}  // namespace borewise
