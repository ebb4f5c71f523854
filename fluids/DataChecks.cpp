/*
 * Validates the fluid entries of a liquid, steam or gas calculation and, when they pass, copies
 * them into the calculator state in internal units. Each check clears the message, tests the
 * focused field alone, then runs completeness, numeric and range stages over the fields asked for.
 * state.Msg links the stages: while it is empty the next one runs, and the first text stored stops
 * the rest. FinishCheck turns it into the verdict, and the fluid values are written only after
 * Valid, so a refused entry leaves the earlier ones standing.
 */
#include "fluids/DataChecks.h"

#include "core/Messages.h"
#include "core/Numbers.h"
#include "fluids/NameList.h"

#include <initializer_list>

namespace borewise {

namespace {

// A null field means the entry is not asked for in the current mode and is skipped. The name has
// to be a string literal, because NameList finds its kept messages by address.
struct Required {
    const TextField* field;
    const char* name;
};

const QString GreaterThanZero = QStringLiteral(" must be greater than 0.");

QString Joined(const QStringList& names) { return names.join(QStringLiteral(", ")); }

// The completeness and numeric stages over the required fields, in order; "" when both pass.
QString CompletenessAndNumeric(std::initializer_list<Required> fields)
{
    Names empty, nonNumeric;
    // Both lists are filled before either is reported, so a message names every field of its kind.
    // An empty field goes into the first list only.
    for (const Required& r : fields) {
        if (!r.field)
            continue;
        if (r.field->text.isEmpty())
            empty.append(r.name);
        else if (!IsNumeric(r.field->text))
            nonNumeric.append(r.name);
    }
    // Missing entries outrank unreadable ones: with "abc" in txtTf and txtPf empty, the message is
    // "Incomplete fluid data (Op. Pressure)." and the temperature waits for the next check.
    if (!empty.isEmpty())
        return NameList("Incomplete fluid data (", empty);
    if (!nonNumeric.isEmpty())
        return NameList("Non-Numeric fluid data (", nonNumeric);
    return QString();
}

// A field checked alone because it has the focus: numeric and greater than 0.
QString FocusPositive(const TextField& field, const QString& name)
{
    float value;
    if (!ReadSingle(field.text, value))
        return QStringLiteral("Non-Numeric ") + name;
    return value > 0 ? QString() : name + GreaterThanZero;
}

// The operating pressure in txtPf (numeric): absolute above 0, gauge above -14.7 psi.
QString PressureRule(const CalculatorState& state, float value, const QString& name, bool focusStage)
{
    // The limits are in psi, so the entry is converted before it is compared.
    const float factor = ToSingle(ListText(state.PressUnitList, state.cboPressUnit));
    const float pressure = Sng(double(value) * factor);
    if (state.optPabsolute.value) {
        if (pressure > 0)
            return QString();
        return name + (focusStage ? QStringLiteral(" must be greater than 0") : GreaterThanZero);
    }
    // The bound itself is refused. The message turns it back into the selected unit: with a factor
    // of 2 the limit reads as -14.7 / 2 = -7.35.
    if (pressure > -14.7f)
        return QString();
    return name + QStringLiteral(" must be greater than ") + FmtNumber(Sng(-14.7 / double(factor))) + u' '
           + state.cboPressUnit.Text() + u'.';
}

QString FocusPressure(const CalculatorState& state, const QString& name)
{
    float value;
    if (!ReadSingle(state.txtPf.text, value))
        return QStringLiteral("Non-Numeric ") + name;
    return PressureRule(state, value, name, true);
}

// The field with the focus, when it is one of `fields` (a null entry stands for a field not
// asked for) and holds text.
const TextField* FocusedField(const CalculatorState& state, std::initializer_list<const TextField*> fields)
{
    // A focused field that is empty is passed over here, so the completeness stage reports it
    // together with the other missing ones.
    for (const TextField* f : fields) {
        if (f && f->id == state.focus && !f->text.isEmpty())
            return f;
    }
    return nullptr;
}

// Has to run before the stages: a message left from the previous check would make them all be
// skipped.
void Begin(CalculatorState& state)
{
    state.Msg.clear();
    state.lblMsg.caption.clear();
}

// The same factor as in PressureRule, so the pressure stored is the one that was checked.
float PressureFactor(const CalculatorState& state) { return ToSingle(ListText(state.PressUnitList, state.cboPressUnit)); }

}  // namespace

// PressureRule holds the same figure as its own gauge limit; a change to one needs the other
// changed too.
float Atmosphere() { return ToSingle(Localized(QStringLiteral("14.7"))); }

// With optSgCalc the user's entry is the density, yet SGf is still read from txtSGf, so CalcSGf
// must have filled that field before this check runs.
Check DataChkLiquid(CalculatorState& state)
{
    Begin(state);
    const QString sgfName = QStringLiteral("Flowing Specific Gravity");
    const QString sgbName = QStringLiteral("Base Specific Gravity");
    const QString densityName = QStringLiteral("Operating Density");
    const bool calculated = state.optSgCalc.value;
    // Governs both the test and the copy: while the field is hidden, SGb keeps its earlier value.
    const bool baseShown = state.txtSGb.visible;

    if (const TextField* f = FocusedField(state, {&state.txtSGf, &state.txtSGb, &state.txtDensity})) {
        state.Msg = FocusPositive(*f, f == &state.txtSGf ? sgfName : f == &state.txtSGb ? sgbName : densityName);
    }
    // A focused field that passes its own test leaves the other stages to run.
    if (state.Msg.isEmpty()) {
        const Required source = calculated ? Required{&state.txtDensity, "Operating Density"}
                                           : Required{&state.txtSGf, "Flowing Specific Gravity"};
        state.Msg = CompletenessAndNumeric({source, {baseShown ? &state.txtSGb : nullptr, "Base Specific Gravity"}});
        if (state.Msg.isEmpty()) {
            QStringList notPositive;
            // For example, 0.003 lb/ft³ ÷ 62.366 = 0.000048, which txtSGf shows as 0.0000: the
            // density passes and the gravity is named instead.
            if (calculated) {
                // The calculated gravity is read back from its 4-decimal text: a density so small
                // that it reads 0.0000 cannot be divided by.
                if (ToSingle(state.txtDensity.text) <= 0)
                    notPositive << densityName;
                else if (ToSingle(state.txtSGf.text) <= 0)
                    notPositive << sgfName;
            } else if (ToSingle(state.txtSGf.text) <= 0) {
                notPositive << sgfName;
            }
            if (baseShown && ToSingle(state.txtSGb.text) <= 0)
                notPositive << sgbName;
            // Unlike the steam and gas checks, this one can name two fields in one range message.
            if (!notPositive.isEmpty())
                state.Msg = Joined(notPositive) + GreaterThanZero;
        }
    }

    const Check result = FinishCheck(state);
    if (result == Check::Valid) {
        state.SGf = ToSingle(state.txtSGf.text);
        if (baseShown)
            state.SGb = ToSingle(state.txtSGb.text);
    }
    return result;
}

// The density is required as an entry only with optSteamUser, but it is copied from txtDensity in
// every mode, so a table density must already be there, in the unit of cboDensityUnit.
Check DataChkSteam(CalculatorState& state)
{
    Begin(state);
    const QString densityName = QStringLiteral("Operating Density");
    const QString pressureName = QStringLiteral("Operating Pressure");
    const bool userDensity = state.optSteamUser.value;

    if (const TextField* f = FocusedField(state, {&state.txtDensity, &state.txtPf})) {
        state.Msg = f == &state.txtPf ? FocusPressure(state, pressureName) : FocusPositive(*f, densityName);
    }
    if (state.Msg.isEmpty()) {
        state.Msg = CompletenessAndNumeric(
            {{userDensity ? &state.txtDensity : nullptr, "Operating Density"}, {&state.txtPf, "Operating Pressure"}});
        if (state.Msg.isEmpty()) {
            if (userDensity && ToSingle(state.txtDensity.text) <= 0)
                state.Msg = densityName + GreaterThanZero;
            else
                state.Msg = PressureRule(state, ToSingle(state.txtPf.text), pressureName, false);
        }
        // Comes last because an empty density is put down to the table limits only once the
        // pressure has passed its own rule.
        if (state.Msg.isEmpty() && state.optSteamTbl.value && state.txtDensity.text.isEmpty())
            state.Msg = QStringLiteral("The ") + pressureName + QStringLiteral(" must not exceed steam table limits.");
    }

    const Check result = FinishCheck(state);
    if (result == Check::Valid) {
        state.Density = Sng(double(ToSingle(state.txtDensity.text))
                            * ToSingle(ListText(state.DensityUnitList, state.cboDensityUnit)));
        // A gauge pressure stays gauge here; Patm is stored beside it and not added.
        state.Pf = Sng(double(ToSingle(state.txtPf.text)) * PressureFactor(state));
        state.Patm = Atmosphere();
    }
    return result;
}

Check DataChkGas(CalculatorState& state, Platform& platform)
{
    Begin(state);
    const QString pressureName = QStringLiteral("Op. Pressure");
    const QString sgName = QStringLiteral("Base Specific Gravity");
    // txtZf serves two corrections, holding a density or a compressibility factor, so its name in
    // the messages follows the option.
    const char* zfName = state.optCompDensity.value ? "Density" : "Zf";
    const bool zfShown = state.txtZf.visible;
    // The base gravity is asked for only while the user can see it: a mass flow unit with the
    // operating density hides its frame, and the mass flow then comes from that density alone.
    // A gravity typed before the frame was hidden is left out of the check and of the state.
    const bool sgShown = state.txtGasSGb.visible && state.fraGasSG.visible;
    // The null pointer drops the gravity from the focus test and the required list alike.
    const TextField* const sgField = sgShown ? &state.txtGasSGb : nullptr;

    if (const TextField* f = FocusedField(state, {&state.txtTf, &state.txtPf, sgField, &state.txtZf})) {
        // The temperature need only be numeric, since zero and negative readings are valid in °F
        // and °C.
        if (f == &state.txtTf)
            state.Msg = IsNumeric(f->text) ? QString() : QStringLiteral("Non-Numeric Op. Temperature");
        else if (f == &state.txtPf)
            state.Msg = FocusPressure(state, pressureName);
        else
            state.Msg = FocusPositive(*f, f == &state.txtGasSGb ? sgName : QString::fromLatin1(zfName));
    }
    if (state.Msg.isEmpty()) {
        state.Msg = CompletenessAndNumeric({{&state.txtTf, "Op. Temperature"},
                                            {&state.txtPf, "Op. Pressure"},
                                            {sgField, "Base Specific Gravity"},
                                            {zfShown ? &state.txtZf : nullptr, zfName}});
        if (state.Msg.isEmpty()) {
            if (sgShown && ToSingle(state.txtGasSGb.text) <= 0)
                state.Msg = sgName + GreaterThanZero;
            else if (zfShown && ToSingle(state.txtZf.text) <= 0)
                state.Msg = QString::fromLatin1(zfName) + GreaterThanZero;
            else
                state.Msg = PressureRule(state, ToSingle(state.txtPf.text), pressureName, false);
        }
    }

    const Check result = FinishCheck(state);
    if (result == Check::Valid) {
        const float temperature = ToSingle(state.txtTf.text);
        // Tf is kept in °F, so 15 entered in °C becomes 59.
        state.Tf = state.optDegC.value ? TempConvert(temperature, QStringLiteral("C"), state, platform) : temperature;
        state.Tb = 60.0f;
        if (sgShown)
            state.SGb = ToSingle(state.txtGasSGb.text);
        state.Pf = Sng(double(ToSingle(state.txtPf.text)) * PressureFactor(state));
        state.Patm = Atmosphere();
        // With neither correction selected, Density and Zf both keep their earlier values.
        if (state.optCompDensity.value)
            state.Density = Sng(double(ToSingle(state.txtZf.text))
                                * ToSingle(ListText(state.ZfDensityUnitList, state.cboZfDensityUnit)));
        else if (state.optCompZf.value)
            state.Zf = ToSingle(state.txtZf.text);
    }
    return result;
}

}  // namespace borewise
