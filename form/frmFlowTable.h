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
//                      case's own Δp), the calculator's Δp unit
//   lblStep, cboStep   "Step" and its list of FlowTableSteps ("5 %" ...)
//   txtTable           the table as fixed-pitch lines, read-only: `lines`
//   lblNote            `note`: FlowTableNote of the table
//   lblTableMsg        `message`: why there is no table, in the table's place
//   cmdCopy            CopyText() on the clipboard, tab-separated
//   cmdPrint, cmdSavePdf   the calculator's report and Page(), after its customer dialog
// It is a WindowModel (form/WindowModel.h): the binder sends keys typed into txtFullScale to
// Type, edits as a whole to UserEdit, the step to Select and the buttons to their handlers, and
// shows the controls again; after every refresh of the calculator call Refresh.

#include "form/Design.h"
#include "form/FlowTable.h"
#include "form/SheetFigures.h"
#include "form/WindowModel.h"
#include "form/frmMethodSheet.h"
#include "report/ReportPage.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

namespace borewise {

class frmBorewise;  // form/frmBorewise.h

// The full-scale field holds at most this many characters, as the calculator's fields do.
constexpr int FullScaleFieldLength = 9;

const FormDesign& frmFlowTableDesign();

class frmFlowTable : public WindowModel {
public:
    explicit frmFlowTable(frmBorewise& main);

    static inline const QString Caption = QStringLiteral("Flow Table");
    // The rows of cboStep: FlowTableSteps as "5 %" ...
    static QStringList StepRows();

    // The controls that change.
    TextField txtFullScale{ControlId::None};  // empty: the case's own Δp
    ComboBox cboStep{ControlId::None};        // a row of FlowTableSteps; 10 % at the start
    TextPane txtTable{ControlId::None};
    Label lblFullScaleUnit{ControlId::None}, lblNote{ControlId::None}, lblTableMsg{ControlId::None};
    Button cmdPrint{ControlId::None}, cmdSavePdf{ControlId::None};

    // What the window shows, as the last Refresh left it.
    FlowTable table;
    QString& message = lblTableMsg.caption;  // why there is no table, else ""
    QString& note = lblNote.caption;         // FlowTableNote(table)
    // The table under two heading lines (the full scale and units, the columns), one
    // fixed-pitch line per row.
    QStringList& lines = txtTable.lines;

    // The standard's figures (viscosity, isentropic exponent, metals ...) as the method sheet
    // reads them from the case's sheet figures (frmBorewise::sheetFigures).
    ComparisonOptions options;

    // --- the window as the binder sees it
    const FormDesign& Form() const override { return frmFlowTableDesign(); }
    // cmdCopy, cmdPrint, cmdSavePdf.
    const HandlerTable& Handlers() override { return handlers_; }
    // Typing, edits and the step work the table out again.
    void Type(TextField& field, QStringView keys) override;
    void UserEdit(TextField& field, const QString& text, int caret) override;
    void Select(ComboBox& combo, int row) override;

    // Reads the calculator again and works the table out.
    void Refresh();

    // The table with a heading row, cells separated by tabs and rows by line ends, for a
    // spreadsheet; a row the calculator refuses has its message in the flow's column. The
    // message alone when there is no table.
    QString CopyText() const;
    // The second report page: the customer and tag lines as the customer dialog left them, the
    // date, the program and its version, the full scale and the table with its note.
    ReportPage Page(const QDate& date) const;

    // Print and Save as PDF... are usable while there is a table and the calculator can print.
    bool PrintEnabled() const;
    void cmdPrint_Click();
    void cmdSavePdf_Click();

private:
    frmBorewise& main_;
    FlowTableCalculator calculator_;
    // Reads the case's sheet figures into options as the method sheet does, whether the sheet
    // is open or not; read again only when the figures change.
    frmMethodSheet figures_;
    std::optional<SheetFigures> figuresRead_;
    HandlerTable handlers_;
};

}  // namespace borewise
