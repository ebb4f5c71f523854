/*
 * Turns the checked cells of one row into the selections and texts of a window model. EnterRow has
 * ReadChoices check the whole row, then clears what the platform kept of the last row, calls
 * `reset`, and lets EnterChoices set options, units, pipe and values in that order. The order
 * matters: FieldEntered decides from the option buttons already set in the window which value
 * cells are used. Meanwhile RowPlatform answers the window's dialogs, and its RowFatal unwinds to
 * EnterRow, which returns it as an error text. FreshWindow keeps one started window to copy the
 * starting state from.
 */
#include "cases/EnterRow.h"

#include "cases/RowChoices.h"
#include "core/Numbers.h"
#include "form/frmBorewise.h"

#include <QDate>
#include <QSize>

namespace borewise::cases {

using namespace Qt::StringLiterals;

namespace {

// Enters cells into the window with the focus on no input field, so that no focus-stage
// message is produced.
struct Entry {
    frmBorewise& form;
    const Cells& cells;

    void NoFocus() { form.focus = ControlId::None; }
    void Select(ComboBox& combo, int index)
    {
        // A negative index means the row has no choice here: the combo keeps the selection it has.
        NoFocus();
        if (index >= 0)
            form.Select(combo, index);
    }
    void Option(OptionButton& button)
    {
        NoFocus();
        form.Select(button);
    }
    void Write(Column c, TextField& field, bool used)
    {
        NoFocus();
        if (used && cells.Has(c))
            form.SetText(field, FieldText(*cells[c]));
    }
};

// The flow type and mode, the options and the units, as a user would choose them.
void EnterOptions(Entry& entry, const Choices& row)
{
    frmBorewise& form = entry.form;
    const Cells& cells = entry.cells;
    const bool liquid = row.flowType == Liquid, steam = row.flowType == Steam, gas = row.flowType == Gas;
    entry.Option(liquid ? form.optLiquid : steam ? form.optSteam : form.optGas);
    entry.Option(row.mode == FlowMode ? form.optCalcFR : row.mode == DeltaPMode ? form.optCalcDP : form.optCalcBeta);
    // An empty option cell presses no button, so the window's own starting choice stays.
    if (liquid && cells.Has(Column::sg_source))
        entry.Option(row.sgSource == 1 ? form.optSgCalc : form.optSgUser);
    if (steam && cells.Has(Column::steam_state))
        entry.Option(row.steamState == 1 ? form.optSuperheated : form.optSaturated);
    if (steam && cells.Has(Column::density_source))
        entry.Option(row.densitySource == 1 ? form.optSteamTbl : form.optSteamUser);
    if (gas && cells.Has(Column::temperature_scale))
        entry.Option(row.temperatureScale == 1 ? form.optDegC : form.optDegF);
    if ((steam || gas) && cells.Has(Column::pressure_ref))
        entry.Option(row.pressureRef == 1 ? form.optPabsolute : form.optPgauge);
    if (gas && cells.Has(Column::compressibility))
        entry.Option(row.compressibility == 2   ? form.optCompZf
                     : row.compressibility == 1 ? form.optCompDensity
                                                : form.optCompCorrNone);

    // The flow unit's index was looked up in the catalogue of the row's flow type, so that type
    // has to be selected first.
    entry.Select(form.cboFlowUnit, row.flowUnit);
    entry.Select(form.cboTimeUnit, row.timeUnit);
    entry.Select(form.cboDeltaPunit, row.dpUnit);
    entry.Select(form.cboPressUnit, steam || gas ? row.pressureUnit : -1);
    // The buttons are read back from the window, not from the row, so that the choice in force
    // counts even where the option cell was empty. A unit the flow type has no use for passes as
    // -1 and is not entered.
    entry.Select(form.cboDensityUnit, (liquid && form.optSgCalc.value) || steam ? row.densityUnit : -1);
    entry.Select(form.cboZfDensityUnit, gas && form.optCompDensity.value ? row.zfDensityUnit : -1);
    entry.Select(form.cboPipeIDUnit, row.pipeIDUnit);
    entry.Select(form.cboOriBoreUnit, row.boreUnit);
}

// Enters the row into `form` as a user would: the choices, the pipe, then the values. False
// when the window refused the row's pipe_id.
bool EnterChoices(frmBorewise& form, RowPlatform& platform, const Cells& cells, const Choices& row)
{
    Entry entry{form, cells};
    EnterOptions(entry, row);

    entry.Select(form.cboNomSize, row.sizeRow);
    if (row.userPipe) {
        // Must be set before the user-entered row is selected, since the input box answers with
        // it. With a decimal comma in use, "2.067" is handed over as "2,067".
        platform.pipeID = FieldText(cells[Column::pipe_id]->trimmed());
        const int userRow = int(form.cboPipeID.rows.size()) - 1;
        entry.Select(form.cboPipeID, userRow);
        // A refused entry moves the selection off the user-entered row.
        if (form.cboPipeID.index != userRow)
            return false;
    } else {
        entry.Select(form.cboPipeID, row.scheduleRow < 0 ? 0 : row.scheduleRow);
    }

    // FieldEntered is asked at each write, so it sees the window as the options and earlier values
    // left it.
    const auto write = [&](Column c, TextField& field) { entry.Write(c, field, FieldEntered(form, c)); };
    write(Column::flow, form.txtFlow);
    write(Column::dp, form.txtDeltaP);
    write(Column::beta, form.txtBeta);
    if (const std::optional<QString>& bore = cells[Column::bore]; bore && FieldEntered(form, Column::bore)) {
        // Only a bore typed in its own field derives the beta.
        form.focus = ControlId::txtOriBoreDia;
        form.SetText(form.txtOriBoreDia, FieldText(*bore));
    }
    // This write also takes the focus off the bore field again.
    write(Column::sg_flowing, form.txtSGf);
    write(Column::sg_base, form.txtSGb);
    write(Column::density, form.txtDensity);
    write(Column::temperature, form.txtTf);
    write(Column::pressure, form.txtPf);
    write(Column::gas_sg, form.txtGasSGb);
    write(Column::zf, form.txtZf);
    entry.NoFocus();
    return true;
}

}  // namespace

bool FieldEntered(const frmBorewise& form, Column column)
{
    // These come from the window, so the answer holds only once the row's options are entered. For
    // steam, a density cell is taken while optSteamTbl is off and ignored while it is on.
    const bool liquid = form.optLiquid.value, steam = form.optSteam.value, gas = form.optGas.value;
    switch (column) {
    case Column::flow: return !form.optCalcFR.value;
    case Column::dp: return !form.optCalcDP.value;
    case Column::beta:
    case Column::bore: return !form.optCalcBeta.value;
    case Column::sg_flowing: return liquid && !form.optSgCalc.value;
    case Column::sg_base: return liquid && form.txtSGb.visible;
    case Column::density: return (liquid && form.optSgCalc.value) || (steam && !form.optSteamTbl.value);
    case Column::temperature: return gas;
    case Column::pressure: return steam || gas;
    case Column::gas_sg: return gas && form.fraGasSG.visible;
    case Column::zf: return gas && form.txtZf.visible;
    default: return false;
    }
}

int RowPlatform::MessageBox(const QString& text, const QString& title, MsgIcon icon, MsgButtons buttons)
{
    notices << title;
    return boxes_ ? boxes_->MessageBox(text, title, icon, buttons) : MsgOk;
}

QDate RowPlatform::Today() { return boxes_ ? boxes_->Today() : QDate::currentDate(); }
QSize RowPlatform::ScreenSize() { return boxes_ ? boxes_->ScreenSize() : QSize(1024, 768); }

void FreshWindow::RestartInto(frmBorewise& form)
{
    // A window is started on the first call and again when the number locale differs from the one
    // it was started under; other calls only copy.
    if (!form_ || !(locale_ == NumberLocale())) {
        form_.emplace(platform_);
        form_->Form_Load();
        form_->Form_Activate();
        locale_ = NumberLocale();
    }
    form.RestartFrom(*form_);
}

QString EnterRow(frmBorewise& form, RowPlatform& platform, const Cells& cells, const std::function<void()>& reset,
                 ComparisonOptions* options)
{
    // Only surplus cells are refused here: 12 cells under 10 headings fail, 9 go on to the checks.
    if (cells.size() > cells.header().size())
        return QStringLiteral("the row has %1 cells, the header %2").arg(cells.size()).arg(cells.header().size());

    // Check every word, unit, size, designation and number before anything is applied.
    Choices row;
    ComparisonOptions read;
    if (const QStringList errors = ReadChoices(cells, row, read); !errors.isEmpty())
        return errors.join(QStringLiteral("; "));
    // Written only after the checks pass, but before the window is touched: the caller has these
    // figures even when the pipe is refused below.
    if (options)
        *options = read;

    // Cleared before `reset`, so titles of boxes shown while resetting count towards this row.
    platform.notices.clear();
    platform.pipeID.clear();
    try {
        // From here on a failure leaves `form` partly entered; the next row's `reset` has to clear
        // that. A pipe_id such as 0.0004 inches passes the check for above 0 and is refused only
        // by the window.
        reset();
        if (!EnterChoices(form, platform, cells, row))
            return QStringLiteral("pipe_id: ") + Quoted(*cells[Column::pipe_id])
                   + QStringLiteral(" is too small: the pipe ID is kept in inches to 3 decimals, where it "
                                    "would be 0.000");
    } catch (const RowFatal&) {
        // simplified() folds line breaks in the message into single spaces.
        return QStringLiteral("internal error: ") + form.Msg.simplified();
    }
    return QString();
}

QString EnterRow(frmBorewise& form, RowPlatform& platform, const Header& header, const std::vector<std::string>& record,
                 const std::function<void()>& reset)
{
    return EnterRow(form, platform, Cells(header, record), reset);
}

}  // namespace borewise::cases
