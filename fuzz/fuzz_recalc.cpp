// Arbitrary field texts, options, selections, focus and locale through the recalculation, as
// the window's handlers would run it: the derived fields first (calculated specific gravity,
// steam table density, compressibility warning), then DoOrificeCalculations. Aborts when a
// text the program wrote reads "nan" or "inf", when a result does not read back as a number,
// when the result field of the mode is left empty on a grey message line although every value
// the mode needs is non-zero, or when a valid selection ends the program through FatalError.

#include "calc/Calculations.h"
#include "core/Numbers.h"
#include "fluids/FluidProperties.h"
#include "fluids/SteamTable.h"
#include "fuzz/FuzzChecks.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/FakePlatform.h"

#include <QLocale>

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdio>
#include <cstdlib>

const char* const borewise::fuzz::TargetName = "fuzz_recalc";

namespace {

using namespace borewise;
using namespace borewise::fuzz;

const QLocale enUS{QLocale::English, QLocale::UnitedStates};
const QLocale deDE{QLocale::German, QLocale::Germany};


int Pick(FuzzedDataProvider& in, int count) { return count > 0 ? in.ConsumeIntegralInRange(0, count - 1) : 0; }

void Select(FuzzedDataProvider& in, ComboBox& combo) { combo.index = Pick(in, int(combo.rows.size())); }

// Sets the three options of a group so that exactly one, `chosen`, is selected.
void Choose(std::initializer_list<OptionButton*> group, int chosen)
{
    int i = 0;
    for (OptionButton* o : group)
        o->value = i++ == chosen;
}

// A field's value in internal units, 0 when the text is not a number.
float Internal(const TextField& field, float factor)
{
    float value;
    return ReadSingle(field.text, value) ? Sng(double(value) * factor) : 0.0f;
}

// Whether a value the selected mode needs is 0 (data not complete yet): flow rate mode needs
// beta, pipe diameter and differential pressure, differential pressure mode beta, flow rate
// and pipe diameter, beta mode pipe diameter, flow rate and differential pressure.
bool NeededValueIsZero(const CalculatorState& s)
{
    const double flowFactor = ToSingle(ListText(s.FlowUnitList, s.cboFlowUnit));
    const double timeFactor = ToSingle(ListText(s.TimeUnitList, s.cboTimeUnit));
    const float qf = Sng(flowFactor / timeFactor * (s.FlowType == Fluid::Liquid ? 1.0 : 60.0));
    const float q = Internal(s.txtFlow, qf);
    const float h = Internal(s.txtDeltaP, ToSingle(ListText(s.DeltaPUnitList, s.cboDeltaPunit)));
    const float beta = Internal(s.txtBeta, 1.0f);
    const float d = ToSingle(ListText(s.PipeIDList, s.cboPipeID));
    if (s.optCalcFR.value)
        return beta == 0 || d == 0 || h == 0;
    if (s.optCalcDP.value)
        return beta == 0 || q == 0 || d == 0;
    return d == 0 || q == 0 || h == 0;
}

// Selects a row of every drop-down. The pipe ID unit rebuilds the size and schedule lists, as
// the window does; the user-entered row holds what the window stores for a positive answer:
// the diameter in inches with three decimals.
void SelectRows(FuzzedDataProvider& in, CalculatorState& s)
{
    Select(in, s.cboPipeIDUnit);
    const float factor = ToSingle(ListText(s.PipeIDUnitList, s.cboPipeIDUnit));
    FillList(s.cboNomSize, s.NomSizeList, NomSizeRows(factor), QString());
    Select(in, s.cboNomSize);
    Catalogue rows;
    PipeIDRows(ListText(s.NomSizeList, s.cboNomSize), factor, ListText(s.PipeIDUnitList, s.cboPipeIDUnit, 1), rows);
    FillList(s.cboPipeID, s.PipeIDList, rows, QString());
    Select(in, s.cboPipeID);
    if (s.cboPipeID.index == s.cboPipeID.rows.size() - 1) {
        const std::string bytes = in.ConsumeRandomLengthString(16);
        float diameter;
        if (ReadSingle(QString::fromUtf8(bytes.data(), qsizetype(bytes.size())).trimmed(), diameter) && diameter > 0)
            s.PipeIDList[s.cboPipeID.index][0] = FormatFixed(diameter, 3);
    }
    for (ComboBox* combo : {&s.cboFlowUnit, &s.cboTimeUnit, &s.cboDeltaPunit, &s.cboPressUnit, &s.cboDensityUnit,
                            &s.cboZfDensityUnit, &s.cboOriBoreUnit})
        Select(in, *combo);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    QLocale::setDefault(in.ConsumeBool() ? deDE : enUS);

    static const Fluid flowTypes[] = {Fluid::Liquid, Fluid::Steam, Fluid::Gas};
    const Fluid flowType = flowTypes[Pick(in, 3)];
    CalculatorState s;
    test::FakePlatform platform;
    test::SetUpFreshState(s, flowType);

    // Options.
    Choose({&s.optCalcFR, &s.optCalcDP, &s.optCalcBeta}, Pick(in, 3));
    Choose({&s.optPgauge, &s.optPabsolute}, Pick(in, 2));
    Choose({&s.optDegF, &s.optDegC}, Pick(in, 2));
    Choose({&s.optCompCorrNone, &s.optCompDensity, &s.optCompZf}, Pick(in, 3));
    Choose({&s.optSgUser, &s.optSgCalc}, Pick(in, 2));
    Choose({&s.optSteamUser, &s.optSteamTbl}, Pick(in, 2));
    s.txtSGb.visible = in.ConsumeBool();
    s.txtZf.visible = in.ConsumeBool();

    SelectRows(in, s);

    static const ControlId focusable[] = {ControlId::None,  ControlId::txtFlow,   ControlId::txtDeltaP,
                                          ControlId::txtBeta, ControlId::txtSGf,  ControlId::txtSGb,
                                          ControlId::txtDensity, ControlId::txtTf, ControlId::txtPf,
                                          ControlId::txtGasSGb, ControlId::txtZf, ControlId::cboPipeID};
    s.focus = focusable[Pick(in, int(std::size(focusable)))];

    // Field texts, each up to 24 characters of UTF-8.
    TextField* const fields[] = {&s.txtFlow, &s.txtDeltaP, &s.txtBeta, &s.txtSGf,  &s.txtSGb,
                                 &s.txtDensity, &s.txtTf, &s.txtPf,   &s.txtGasSGb, &s.txtZf};
    std::array<QString, std::size(fields)> typed;
    for (std::size_t i = 0; i < std::size(fields); ++i) {
        const std::string bytes = in.ConsumeRandomLengthString(24);
        typed[i] = fields[i]->text = QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
    }

    bool recalculate = true;
    try {
        if (flowType == Fluid::Liquid && s.optSgCalc.value)
            CalcSGf(s);
        if (flowType == Fluid::Steam && s.optSteamTbl.value)
            recalculate = CalcSteamDensity(s);
        if (flowType == Fluid::Gas)
            ZfCompWarningCheck(s);
        if (recalculate)
            DoOrificeCalculations(s, platform);
    } catch (const test::ProgramEnded&) {
        Fail("FatalError", s.Msg);
    }

    for (std::size_t i = 0; i < std::size(fields); ++i) {
        const QString& text = fields[i]->text;
        if (text != typed[i])
            CheckWritten(text, true);
    }
    for (const QString* text : {&s.txtOriBoreDia.text, &s.lblMsg.caption, &s.lbl2ZfCompWarning.caption})
        CheckWritten(*text, false);
    // A calculation that gives no result says why on the message line; only a needed value of 0
    // leaves it silent.
    if (recalculate && ModeResultField(s)->text.isEmpty() && s.lblMsg.back == Colour::LightGrey
        && !NeededValueIsZero(s))
        Fail("empty result on grey", s.lblMsg.caption);
    return 0;
}
