#pragma once
// The method sheet window's behaviour, without widgets: beside the main window it shows how
// the calculator came to the main window's result, step by step from the workings the
// calculation recorded as it ran (left pane), and what the standard gives for the same case
// (right pane, form/MethodComparison.h). It reads the main window's state and never writes
// it: no field, message or print state of the main window changes through the sheet.
//
// Binding for the Qt window (ui/), one widget per member, objectName = member name:
//   frmMethodSheet    the window, non-modal, beside the main window; title Caption
//   lblViscosity, txtViscosity, lblViscosityUnit   "Viscosity", its field, "mPa·s"
//   lblKappa, txtKappa                              "Isentropic exponent", its field
//   txtMethod, txtStandard   the two panes, read-only multi-line text: method.join("\n"),
//                               standard.join("\n"); both empty while `message` is not
//   lblSheetMsg      `message`: the main window's message when it has no result
//   cmdCopy          puts CopyText() on the clipboard
//   cmdPrint, cmdSavePdf   two pages: page 1 the main window's report exactly as File > Print
//                          builds it (BuildReportPage), page 2 Page()
// Events: a key typed into txtViscosity or txtKappa goes through Field_KeyPress (0: drop the
// key), the edited text to SetText, the caret to SetSelection; after every recalculation of
// the main window (any change of its model) call Refresh. After SetText and Refresh show
// every member again. Nothing here needs a widget, a clock or a printer.

#include "core/CalculatorState.h"
#include "form/MethodComparison.h"
#include "report/ReportPage.h"

#include <QString>
#include <QStringList>

namespace borewise {

class frmMethodSheet {
public:
    explicit frmMethodSheet(const CalculatorState& main);

    static inline const QString Caption = QStringLiteral("Method Sheet");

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

    // The sheet as plain text, for the clipboard: the message, or both panes one after the
    // other under their headings.
    QString CopyText() const;
    // The sheet as the second report page, in the report's fixed-pitch layout.
    ReportPage Page() const;

    const Comparison& comparison() const { return comparison_; }

private:
    ComparisonOptions Options() const;

    const CalculatorState& main_;
    Comparison comparison_;
};

}  // namespace borewise
