#pragma once
// The flow table window's behaviour, without widgets: beside the calculator it shows the flow
// table of the plate on the calculator (form/FlowTable.h), following every recalculation, for
// the technician who calibrates the differential pressure transmitter. It reads the calculator
// and never writes it.
//
// The Qt window (ui/frmFlowTableView.h) is built from frmFlowTableDesign(), one widget per
// control, objectName = the control's name:
//   frmFlowTable       the window, non-modal, beside the calculator; title Caption
//   lblFullScale, txtFullScale, lblFullScaleUnit   "Full-scale Δp", its field (empty: the
//                      case's Δp, shown greyed as the field's placeholder), the calculator's Δp unit
//   lblStep, cboStep   "Step" and its list of FlowTableSteps ("5 %" ...); cboStep_Click
//   txtTable           the table as fixed-pitch lines (TableLines), read-only
//   lblNote            FlowTableNote of the table
//   lblTableMsg        `message`: why there is no table, in the table's place
//   cmdCopy            CopyText() on the clipboard, tab-separated
//   cmdPrint, cmdSavePdf   the calculator's report and Page(), after its customer dialog
// Events: keys typed into txtFullScale go to Type, edits as a whole to UserEdit, the caret to
// SetSelection; after every refresh of the calculator call Refresh, then show every member again.

#include "form/Design.h"
#include "form/FlowTable.h"
#include "report/ReportPage.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace borewise {

class frmBorewise;  // form/frmBorewise.h

// The full-scale field holds at most this many characters, as the calculator's fields do.
constexpr int FullScaleFieldLength = 9;

const FormDesign& frmFlowTableDesign();

class frmFlowTable {
public:
    explicit frmFlowTable(frmBorewise& main);

    static inline const QString Caption = QStringLiteral("Flow Table");

    struct Field {
        QString text;
        int selStart = 0;
        int selLength = 0;
    };
    Field txtFullScale;  // empty: the case's own Δp
    int cboStep = 1;     // row of FlowTableSteps: 10 %
    static QStringList StepRows();

    // What the window shows, as the last Refresh left it.
    FlowTable table;
    QString message;           // why there is no table, else ""
    QString note;              // FlowTableNote(table)
    QString fullScaleUnit;     // the calculator's Δp unit
    QString fullScaleDefault;  // the case's Δp, which an empty field stands for
    QStringList lines;         // the table, one fixed-pitch line per row under two heading lines

    // Standard's viscosity and isentropic exponent, as the method sheet has them; none: defaults.
    ComparisonOptions options;

    void Refresh();
    void cboStep_Click(int row);
    void SetSelection(Field& field, int selStart, int selLength);
    // As the method sheet's fields: each key passes the calculator's key filter and the typing
    // limit; then the table is worked out again.
    void Type(Field& field, QStringView keys);
    void UserEdit(Field& field, const QString& text, int caret);

    // The table with a heading row, cells separated by tabs and rows by line ends, for a
    // spreadsheet; a row the calculator refuses has its message in the flow's column. The
    // message alone when there is no table.
    QString CopyText() const;
    // The second report page: the customer and tag lines as the customer dialog left them, the
    // date, the program and its version, the full scale and the table with its note.
    ReportPage Page(const QDate& date) const;

    bool PrintEnabled() const;
    void cmdPrint_Click();
    void cmdSavePdf_Click();

private:
    frmBorewise& main_;
    FlowTableCalculator calculator_;
};

}  // namespace borewise
