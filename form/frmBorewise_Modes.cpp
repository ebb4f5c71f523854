// The calculation modes and the three result fields: flow rate, differential pressure and
// beta ratio.

#include "form/frmBorewise.h"

#include "core/Messages.h"
#include "core/Numbers.h"

namespace borewise {

void frmBorewise::ModeClick(OptionButton& self)
{
    // The previous result becomes an input: rewrite it without digit grouping, so that it
    // reads back as the number it shows.
    float value;
    if (&self != &optCalcFR && optCalcFR.back == Colour::Green && ReadSingle(txtFlow.text, value))
        SetText(txtFlow, FmtNumberFineNoGroup(value));
    if (&self != &optCalcDP && optCalcDP.back == Colour::Green && ReadSingle(txtDeltaP.text, value))
        SetText(txtDeltaP, FmtNumberFineNoGroup(value));

    for (OptionButton* o : {&optCalcFR, &optCalcDP, &optCalcBeta})
        o->back = o == &self ? Colour::Green : Colour::Silver;

    const auto role = [](TextField& field, bool result) {
        field.back = result ? Colour::Green : Colour::Window;
        field.locked = result;
        field.tabStop = !result;
    };
    role(txtFlow, &self == &optCalcFR);
    role(txtDeltaP, &self == &optCalcDP);
    role(txtBeta, &self == &optCalcBeta);
    role(txtOriBoreDia, &self == &optCalcBeta);

    SetText(&self == &optCalcFR ? txtFlow : &self == &optCalcDP ? txtDeltaP : txtBeta, QString());
    RecalculateUnlessSuppressed();
}

void frmBorewise::optCalcFR_Click() { ModeClick(optCalcFR); }
void frmBorewise::optCalcDP_Click() { ModeClick(optCalcDP); }
void frmBorewise::optCalcBeta_Click() { ModeClick(optCalcBeta); }

void frmBorewise::txtFlow_Change()
{
    if (!optCalcFR.value)
        RecalculateUnlessSuppressed();
    if (txtFlow.text.isEmpty())
        SetPrintEnabled(*this, false);
}

void frmBorewise::txtDeltaP_Change()
{
    if (!optCalcDP.value)
        RecalculateUnlessSuppressed();
    PlateThicknessWarningCheck();
    if (txtDeltaP.text.isEmpty())
        SetPrintEnabled(*this, false);
}

void frmBorewise::txtBeta_Change()
{
    float beta;
    if (ReadSingle(txtBeta.text, beta) && beta >= BetaLimit) {
        MsgTitle = QStringLiteral("Beta Value");
        const QString& lineEnd = MsgLineEnd;
        // The last line is "less than 0" followed by the limit written without its leading zero,
        // as the locale-independent conversion writes it: the text reads 0.95 with a point in
        // every locale.
        Msg = QStringLiteral("Orifice Diameter:\t") + txtOriBoreDia.text + u' ' + cboOriBoreUnit.Text() + lineEnd
              + QStringLiteral("Pipe Diameter:\t") + BetaLimitPipeText() + u' ' + cboPipeIDUnit.Text() + lineEnd
              + QStringLiteral("Beta Ratio:\t") + txtBeta.text + lineEnd + lineEnd
              + QStringLiteral("Beta is a dimensionless ratio of the") + lineEnd
              + QStringLiteral("Orifice Diameter divided by the Pipe Diameter.") + lineEnd + lineEnd
              + QStringLiteral("This ratio must be less than 0") + BetaLimitNumberText().mid(1);
        MsgResponse = std::int16_t(platform_.MessageBox(Msg, MsgTitle, MsgIcon::Exclamation, MsgButtons::Ok));
        SetText(txtOriBoreDia, QString());
        SetText(txtBeta, QString());
    }

    // While the user works in the bore field or its unit, the bore text is left alone: it is
    // the source of the beta then, not its result.
    if (focus != ControlId::cboOriBoreUnit && focus != ControlId::txtOriBoreDia) {
        SetText(txtOriBoreDia, QString());
        if (ReadSingle(txtBeta.text, beta) && beta <= BetaLimit && cboPipeID.index >= 0 && cboOriBoreUnit.index >= 0)
            SetText(txtOriBoreDia, BoreFromBeta(beta));
    }

    if (!optCalcBeta.value)
        RecalculateUnlessSuppressed();
    if (txtBeta.text.isEmpty())
        SetPrintEnabled(*this, false);
}

}  // namespace borewise
