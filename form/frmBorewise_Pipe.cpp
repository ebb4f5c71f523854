// The pipe and the bore: nominal size, pipe ID and its unit, the user-entered pipe ID, the
// bore and its unit, and the plate thickness warning.

#include "form/frmBorewise.h"

#include "core/Numbers.h"
#include "units/PipeSchedule.h"
#include "units/UnitCatalogues.h"

#include <algorithm>

namespace borewise {

void frmBorewise::LoadcboPipeIDUnit()
{
    LoadTwinUnits(cboPipeIDUnit, PipeIDUnitList, cboOriBoreUnit, BoreUnitList, PipeIDUnitCatalogue());
}

void frmBorewise::LoadcboNomSize()
{
    const QString preferred = cboNomSize.rows.isEmpty() ? QStringLiteral("2") : ListText(NomSizeList, cboNomSize);
    const float factor = ToSingle(ListText(PipeIDUnitList, cboPipeIDUnit));
    FillAndSelect(cboNomSize, FillList(cboNomSize, NomSizeList, NomSizeRows(factor), preferred, 0));
}

void frmBorewise::LoadcboPipeID()
{
    const QString key = ListText(NomSizeList, cboNomSize);
    const float factor = ToSingle(ListText(PipeIDUnitList, cboPipeIDUnit));
    const QString unitName = ListText(PipeIDUnitList, cboPipeIDUnit, 1);
    const QString preferred = cboPipeID.rows.isEmpty() ? QString() : ListText(PipeIDList, cboPipeID);

    Catalogue rows;
    switch (PipeIDRows(key, factor, unitName, rows)) {
    case PipeRowsResult::UnknownSize: Fatal(QStringLiteral("No pipe schedule data for nominal pipe size."));
    case PipeRowsResult::UnknownUnit: Fatal(UnknownPipeUnitText);
    case PipeRowsResult::Ok: break;
    }
    // The row with the diameter selected before is selected again (the last one, where two
    // rows have the same diameter).
    FillAndSelect(cboPipeID, FillList(cboPipeID, PipeIDList, rows, preferred, 0));
}

void frmBorewise::cboPipeIDUnit_Click()
{
    Select(cboOriBoreUnit, cboPipeIDUnit.index);
    LoadcboNomSize();
}

void frmBorewise::cboNomSize_Click()
{
    LoadcboPipeID();
    PlateThicknessWarningCheck();
}

// The diameter entered before, in the pipe ID unit, as the pipe ID input box offers it; "" when
// none has been entered yet.
QString frmBorewise::UserPipeIDDefault()
{
    const QString stored = ListText(PipeIDList, cboPipeID);
    QString figure;
    int decimals;
    if (ToSingle(stored) > 0.5f && !PipeFigureInUnit(*this, figure, decimals))
        Fatal(UnknownPipeUnitText);
    return figure;
}

// Asks for the diameter of the selected user-entered row and stores it there; a refused answer
// selects `fallbackRow`.
void frmBorewise::EnterUserPipeID(int fallbackRow)
{
    const float unitFactor = ToSingle(ListText(PipeIDUnitList, cboPipeIDUnit));
    const int selected = cboPipeID.index;
    const QString answer = platform_
                               .InputBox(QStringLiteral("Enter a Pipe ID in ") + cboPipeIDUnit.Text() + u'.',
                                         QStringLiteral("Pipe ID"), UserPipeIDDefault())
                               .trimmed();
    float value;
    if (!ReadSingle(answer, value)) {
        Select(cboPipeID, fallbackRow);
        return;
    }
    QString inchText, rowText;
    if (value > 0) {
        const PipeUnit unit = KnownPipeUnit();
        if (unit == PipeUnit::Inches) {
            inchText = FormatFixed(value, 3);
            rowText = inchText + QStringLiteral("\" ") + UserEnteredMark;
        } else {
            const QString shown = FormatFixed(value, 2);
            inchText = FormatFixed(Sng(double(ToSingle(shown)) * unitFactor), 3);
            rowText = inchText + QStringLiteral("\"  (") + shown + MetricUnitText(unit) + QStringLiteral(")   ")
                      + UserEnteredMark;
        }
    }
    // A diameter that reads 0.000 inches would leave the pipe without a diameter.
    if (value > 0 && ToSingle(inchText) > 0) {
        cboPipeID.rows[selected] = rowText;
        PipeIDList[selected][0] = inchText;
    } else {
        MsgTitle = QStringLiteral("User Entered Pipe ID");
        Msg = QStringLiteral("The pipe ID must be greater than 0.");
        MsgResponse = std::int16_t(platform_.MessageBox(Msg, MsgTitle, MsgIcon::Information, MsgButtons::Ok));
        Select(cboPipeID, fallbackRow);
    }
}

void frmBorewise::cboPipeID_Click()
{
    // After a refused entry the selection goes to the schedule row with the index of the pipe
    // ID unit. The 42-inch size has two schedule rows only, so with Centimeters that index is
    // the user-entered row itself: the last schedule row is taken instead, because staying
    // would leave the pipe without a diameter.
    const int fallbackRow = std::min(cboPipeIDUnit.index, int(cboPipeID.rows.size()) - 2);
    const bool userEntered = HoldsUserEnteredMark(cboPipeID.TextView());
    txtMaskNomSize.visible = userEntered;
    if (userEntered)
        EnterUserPipeID(fallbackRow);

    float bore;
    if (!txtOriBoreDia.text.isEmpty() && ReadSingle(txtOriBoreDia.text, bore)) {
        SetText(txtOriBoreDia, FormatFixed(bore, 3));
        SetText(txtBeta, BetaFromBore(ToSingle(txtOriBoreDia.text)));
    } else {
        SetText(txtBeta, QString());
    }
    RecalculateUnlessSuppressed();
}

void frmBorewise::cboOriBoreUnit_Click()
{
    SetText(txtOriBoreDia, QString());
    float beta;
    if (ReadSingle(txtBeta.text, beta) && beta <= BetaLimit)
        SetText(txtOriBoreDia, BoreFromBeta(beta));
}

QString frmBorewise::BetaFromBore(float bore) const
{
    const float boreInches = Sng(double(bore) * ToSingle(ListText(BoreUnitList, cboOriBoreUnit)));
    const float pipe = ToSingle(ListText(PipeIDList, cboPipeID));
    // Without a pipe diameter there is no beta to derive.
    return pipe > 0 ? FormatFixed(Sng(double(boreInches) / pipe), 5) : QString();
}

QString frmBorewise::BoreFromBeta(float beta) const
{
    const float boreInches = Sng(double(beta) * ToSingle(ListText(PipeIDList, cboPipeID)));
    return FormatFixed(Sng(double(boreInches) / ToSingle(ListText(BoreUnitList, cboOriBoreUnit))), 3);
}

PipeUnit frmBorewise::KnownPipeUnit()
{
    const PipeUnit unit = PipeUnitNamed(ListText(PipeIDUnitList, cboPipeIDUnit, 1));
    if (unit == PipeUnit::Unknown)
        Fatal(UnknownPipeUnitText);
    return unit;
}

void frmBorewise::PlateThicknessWarningCheck()
{
    const float nominal = ToSingle(ListText(NomSizeList, cboNomSize));
    float dp = 0, value;
    if (nominal >= 8.0f && ReadSingle(txtDeltaP.text, value))
        dp = Sng(double(value) * ToSingle(ListText(DeltaPUnitList, cboDeltaPunit)));
    fraPlateThicknessWarning.visible = dp >= 150.0f;
}

QString frmBorewise::BetaLimitPipeText()
{
    QString figure;
    int decimals;
    if (!PipeFigureInUnit(*this, figure, decimals))
        Fatal(UnknownPipeUnitText);
    if (decimals == 3)
        return cboPipeID.index < 0 ? QString() : FormatFixed(ToSingle(figure), 3);
    return figure.isEmpty() ? QString() : FormatFixed(ToSingle(figure), 2);
}

void frmBorewise::txtOriBoreDia_Change()
{
    if (focus != ControlId::txtOriBoreDia)
        return;
    float bore;
    if (!txtOriBoreDia.text.isEmpty() && ReadSingle(txtOriBoreDia.text, bore) && cboOriBoreUnit.index >= 0
        && cboPipeID.index >= 0) {
        SetText(txtBeta, BetaFromBore(bore));
    } else {
        SetText(txtBeta, QString());
    }
}

}  // namespace borewise
