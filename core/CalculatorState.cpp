#include "core/CalculatorState.h"

namespace borewise {

Rgb ToRgb(Colour colour)
{
    switch (colour) {
    case Colour::Window: return {255, 255, 255};
    case Colour::Face: return {239, 239, 239};
    case Colour::LightGrey: return {224, 224, 224};
    case Colour::Yellow: return {255, 255, 0};
    case Colour::Red: return {255, 0, 0};
    case Colour::Green: return {0, 255, 0};
    case Colour::Silver: return {192, 192, 192};
    }
    return {0, 0, 0};
}

void SetText(CalculatorState& state, TextField& field, const QString& text)
{
    if (field.text == text)
        return;
    field.text = text;
    state.TextChanged(field);
}

void ShowMessage(CalculatorState& state, const QString& msg, Colour back)
{
    state.Msg = msg;
    state.lblMsg.caption = msg;
    state.lblMsg.back = back;
}

Check FinishCheck(CalculatorState& state)
{
    state.lblMsg.caption = state.Msg;
    state.lblMsg.back = state.Msg.isEmpty() ? Colour::LightGrey : Colour::Yellow;
    return state.Msg.isEmpty() ? Check::Valid : Check::Invalid;
}

void SetPrintEnabled(CalculatorState& state, bool enabled)
{
    state.cmdPrint.enabled = enabled;
    state.mnuPrint.enabled = enabled;
    state.mnuSavePdf.enabled = enabled;
}

TextField* ModeResultField(CalculatorState& state)
{
    if (state.optCalcFR.value)
        return &state.txtFlow;
    if (state.optCalcDP.value)
        return &state.txtDeltaP;
    if (state.optCalcBeta.value)
        return &state.txtBeta;
    return nullptr;
}

QString ListText(const UnitList& list, const ComboBox& combo, int element)
{
    if (combo.index < 0 || combo.index >= list.size())
        return QString();
    const UnitEntry& entry = list.at(combo.index);
    return element < entry.size() ? entry.at(element) : QString();
}

QString KindLetter(FlowUnitKind kind) { return kind == FlowUnitKind::Mass ? QStringLiteral("M") : QStringLiteral("V"); }

std::optional<FlowUnitKind> SelectedFlowUnitKind(const CalculatorState& state)
{
    const QString letter = ListText(state.FlowUnitList, state.cboFlowUnit, 1);
    for (FlowUnitKind kind : {FlowUnitKind::Volume, FlowUnitKind::Mass}) {
        if (letter == KindLetter(kind))
            return kind;
    }
    return std::nullopt;
}

PipeUnit PipeUnitNamed(QStringView name)
{
    if (name == u"Inches")
        return PipeUnit::Inches;
    if (name == u"Millimeters")
        return PipeUnit::Millimeters;
    if (name == u"Centimeters")
        return PipeUnit::Centimeters;
    return PipeUnit::Unknown;
}

QString MetricUnitText(PipeUnit unit)
{
    switch (unit) {
    case PipeUnit::Millimeters: return QStringLiteral(" mm");
    case PipeUnit::Centimeters: return QStringLiteral(" cm");
    case PipeUnit::Inches:
    case PipeUnit::Unknown: break;
    }
    return QString();
}

bool PipeFigureInUnit(const CalculatorState& state, QString& figure, int& decimals)
{
    const PipeUnit unit = PipeUnitNamed(ListText(state.PipeIDUnitList, state.cboPipeIDUnit, 1));
    figure.clear();
    if (unit == PipeUnit::Unknown)
        return false;
    if (unit == PipeUnit::Inches) {
        decimals = 3;
        figure = ListText(state.PipeIDList, state.cboPipeID);
        return true;
    }
    decimals = 2;
    const QString row = state.cboPipeID.Text();
    const qsizetype close = row.indexOf(MetricUnitText(unit), 0, Qt::CaseInsensitive);
    const qsizetype open = row.indexOf(u'(');
    if (close >= 0 && open >= 0 && open < close)
        figure = row.mid(open + 1, close - open - 1);
    return true;
}

}  // namespace borewise
