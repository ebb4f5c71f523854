// Calculation modes and result fields: field roles, the rewrite of a result that becomes an
// input, beta and bore deriving each other, the beta limit, the messages about the field being
// typed in, the key handling of the numeric fields and the print state of a refused beta.

#include "tests/form/FormTest.h"

#include <QtTest>

using namespace borewise;
using namespace borewise::test;
using namespace Qt::StringLiterals;

class TestFormModes : public QObject {
    Q_OBJECT
private slots:
    void modeSwitch_data();
    void modeSwitch();
    void resultBecomesInput_data();
    void resultBecomesInput();
    void betaBoreLinkage_data();
    void betaBoreLinkage();
    void computedBetaDerivesBore();
    void betaLimit_data();
    void betaLimit();
    void focusStageMessages_data();
    void focusStageMessages();
    void typing_data();
    void typing();
    void refusedComputedBeta_data();
    void refusedComputedBeta();
    void otherDecimalSeparators_data();
    void otherDecimalSeparators();
};

namespace {

enum class Mode { Flow, DeltaP, Beta };

OptionButton& ModeOption(frmBorewise& form, Mode mode)
{
    return mode == Mode::Flow ? form.optCalcFR : mode == Mode::DeltaP ? form.optCalcDP : form.optCalcBeta;
}

// A liquid with a complete case in the 2-inch Sch 40 pipe: 37.5 gallons per minute at 100
// inches of water is a beta of about 0.5. The mode's own result is computed from the others.
void CompleteLiquidCase(frmBorewise& form, Mode mode)
{
    MakeLiquid(form);
    form.Select(ModeOption(form, mode));
    if (mode != Mode::Flow)
        TypeInto(form, ControlId::txtFlow, u"37.5");
    if (mode != Mode::DeltaP)
        TypeInto(form, ControlId::txtDeltaP, u"100");
    if (mode != Mode::Beta)
        TypeInto(form, ControlId::txtBeta, u"0.5");
    form.SetFocus(ControlId::None);
}

const QString LineEnd = u"\n\r"_s;

QString BetaLimitText(const QString& bore, const QString& boreUnit, const QString& pipe, const QString& pipeUnit,
                      const QString& beta)
{
    return u"Orifice Diameter:\t"_s + bore + u' ' + boreUnit + LineEnd + u"Pipe Diameter:\t"_s + pipe + u' ' + pipeUnit
           + LineEnd + u"Beta Ratio:\t"_s + beta + LineEnd + LineEnd + u"Beta is a dimensionless ratio of the"_s
           + LineEnd + u"Orifice Diameter divided by the Pipe Diameter."_s + LineEnd + LineEnd
           + u"This ratio must be less than 0.95"_s;
}

}  // namespace

void TestFormModes::modeSwitch_data()
{
    QTest::addColumn<Mode>("from");
    QTest::addColumn<Mode>("to");
    QTest::addColumn<QString>("result");
    QTest::newRow("beta to flow") << Mode::Beta << Mode::Flow << u"37.50"_s;
    QTest::newRow("beta to dp") << Mode::Beta << Mode::DeltaP << u"100.0"_s;
    QTest::newRow("flow to dp") << Mode::Flow << Mode::DeltaP << u"100.0"_s;
    QTest::newRow("flow to beta") << Mode::Flow << Mode::Beta << u"0.50003"_s;
    QTest::newRow("dp to flow") << Mode::DeltaP << Mode::Flow << u"37.50"_s;
    QTest::newRow("dp to beta") << Mode::DeltaP << Mode::Beta << u"0.50000"_s;
}

void TestFormModes::modeSwitch()
{
    QFETCH(Mode, from);
    QFETCH(Mode, to);
    QFETCH(QString, result);
    FreshForm f;
    frmBorewise& form = f.form;
    CompleteLiquidCase(form, from);
    const QString beta = form.txtBeta.text, bore = form.txtOriBoreDia.text;
    QVERIFY(!bore.isEmpty());
    const int before = form.recalculations;

    form.Select(ModeOption(form, to));

    QCOMPARE(form.recalculations, before + 1);
    for (Mode m : {Mode::Flow, Mode::DeltaP, Mode::Beta})
        QCOMPARE(ModeOption(form, m).back, m == to ? Colour::Green : Colour::Silver);
    const struct {
        TextField& field;
        bool result;
    } roles[] = {{form.txtFlow, to == Mode::Flow},
                 {form.txtDeltaP, to == Mode::DeltaP},
                 {form.txtBeta, to == Mode::Beta},
                 {form.txtOriBoreDia, to == Mode::Beta}};
    for (const auto& r : roles) {
        QCOMPARE(r.field.back, r.result ? Colour::Green : Colour::Window);
        QCOMPARE(r.field.locked, r.result);
        QCOMPARE(r.field.tabStop, !r.result);
    }

    // The new result field holds what the recalculation computed, not its old input text.
    TextField& resultField = to == Mode::Flow ? form.txtFlow : to == Mode::DeltaP ? form.txtDeltaP : form.txtBeta;
    QCOMPARE(resultField.text, Loc(result));
    QVERIFY(form.cmdPrint.enabled && form.mnuPrint.enabled);
    // Leaving beta mode keeps the beta and bore texts as they were.
    if (from == Mode::Beta) {
        QCOMPARE(form.txtBeta.text, beta);
        QCOMPARE(form.txtOriBoreDia.text, bore);
    }
}

void TestFormModes::resultBecomesInput_data()
{
    // A result of 1000 or more is shown grouped; as an input it is rewritten without grouping.
    QTest::addColumn<Mode>("from");
    QTest::addColumn<Mode>("to");
    QTest::newRow("flow result to dp mode") << Mode::Flow << Mode::DeltaP;
    QTest::newRow("flow result to beta mode") << Mode::Flow << Mode::Beta;
    QTest::newRow("dp result to flow mode") << Mode::DeltaP << Mode::Flow;
    QTest::newRow("dp result to beta mode") << Mode::DeltaP << Mode::Beta;
}

void TestFormModes::resultBecomesInput()
{
    QFETCH(Mode, from);
    QFETCH(Mode, to);
    FreshForm f;
    frmBorewise& form = f.form;
    MakeLiquid(form);
    // Gallons per hour and pascals make the results of the 37.5 gpm / 100 inch case grouped.
    form.Select(form.cboTimeUnit, RowOf(form.cboTimeUnit, u"Hour"_s));
    form.Select(form.cboDeltaPunit, RowOf(form.cboDeltaPunit, u"Pa"_s));
    form.Select(ModeOption(form, from));
    TypeInto(form, ControlId::txtBeta, u"0.5");
    if (from == Mode::Flow)
        TypeInto(form, ControlId::txtDeltaP, u"24891");
    else
        TypeInto(form, ControlId::txtFlow, u"2250");
    TextField& previous = from == Mode::Flow ? form.txtFlow : form.txtDeltaP;
    const QString grouped = previous.text;
    QVERIFY2(grouped.contains(QLocale().groupSeparator()), qPrintable(grouped));

    form.Select(ModeOption(form, to));

    QCOMPARE(previous.text, QString(grouped).remove(QLocale().groupSeparator()));
    QVERIFY(!previous.locked);
}

void TestFormModes::betaBoreLinkage_data()
{
    // Flow-rate mode on the 2-inch Sch 40 pipe (2.067 inches): beta and bore are both inputs.
    QTest::addColumn<int>("boreUnitRow");
    QTest::addColumn<ControlId>("typedField");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("derived");
    QTest::newRow("beta 0.4: bore 0.827 in") << 0 << ControlId::txtBeta << u"0.4"_s << u"0.827"_s;
    QTest::newRow("bore 0.827 in: beta 0.40010") << 0 << ControlId::txtOriBoreDia << u"0.827"_s << u"0.40010"_s;
    QTest::newRow("beta 0.4: bore 21.001 mm") << 1 << ControlId::txtBeta << u"0.4"_s << u"21.001"_s;
    QTest::newRow("bore 21 mm: beta 0.39999") << 1 << ControlId::txtOriBoreDia << u"21"_s << u"0.39999"_s;
    QTest::newRow("beta not a number: no bore") << 0 << ControlId::txtBeta << u"-"_s << u""_s;
    QTest::newRow("bore not a number: no beta") << 0 << ControlId::txtOriBoreDia << u"-"_s << u""_s;
}

void TestFormModes::betaBoreLinkage()
{
    QFETCH(int, boreUnitRow);
    QFETCH(ControlId, typedField);
    QFETCH(QString, typed);
    QFETCH(QString, derived);
    FreshForm f;
    frmBorewise& form = f.form;
    CompleteLiquidCase(form, Mode::Flow);
    form.SetFocus(ControlId::cboOriBoreUnit);
    form.Select(form.cboOriBoreUnit, boreUnitRow);
    QVERIFY(!form.txtFlow.text.isEmpty());

    TypeInto(form, typedField, typed);

    TextField& typedText = typedField == ControlId::txtBeta ? form.txtBeta : form.txtOriBoreDia;
    TextField& derivedText = typedField == ControlId::txtBeta ? form.txtOriBoreDia : form.txtBeta;
    QCOMPARE(typedText.text, Loc(typed));
    QCOMPARE(derivedText.text, Loc(derived));
    // The recalculation follows the beta, typed or derived.
    QCOMPARE(form.txtFlow.text.isEmpty(), derived.isEmpty());
    QCOMPARE(form.cmdPrint.enabled, !derived.isEmpty());
}

void TestFormModes::computedBetaDerivesBore()
{
    FreshForm f;
    frmBorewise& form = f.form;
    CompleteLiquidCase(form, Mode::Beta);
    QCOMPARE(form.txtBeta.text, Loc(u"0.49996"));
    QCOMPARE(form.txtOriBoreDia.text, Loc(u"1.033"));

    // A bore unit change re-derives the bore from the beta and recalculates nothing.
    const int before = form.recalculations;
    form.SetFocus(ControlId::cboOriBoreUnit);
    form.Select(form.cboOriBoreUnit, RowOf(form.cboOriBoreUnit, u"Millimeters"_s));
    QCOMPARE(form.txtOriBoreDia.text, Loc(u"26.249"));
    QCOMPARE(form.txtBeta.text, Loc(u"0.49996"));
    QCOMPARE(form.recalculations, before);
}

void TestFormModes::betaLimit_data()
{
    // Flow-rate mode on the 2-inch Sch 40 pipe; the typed text is preceded by "0.9" in the beta
    // field, whose bore text the message shows because the limit is checked first.
    QTest::addColumn<int>("pipeUnitRow");
    QTest::addColumn<int>("boreUnitRow");
    QTest::addColumn<ControlId>("typedField");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("0.95 typed, inches")
        << 0 << 0 << ControlId::txtBeta << u"0.95"_s
        << BetaLimitText(Loc(u"1.860"), u"Inches"_s, Loc(u"2.067"), u"Inches"_s, Loc(u"0.95"));
    QTest::newRow("0.95 typed, pipe in millimetres, bore in inches")
        << 1 << 0 << ControlId::txtBeta << u"0.95"_s
        << BetaLimitText(Loc(u"1.860"), u"Inches"_s, Loc(u"52.50"), u"Millimeters"_s, Loc(u"0.95"));
    QTest::newRow("0.95 typed, centimetres")
        << 2 << 2 << ControlId::txtBeta << u"0.95"_s
        << BetaLimitText(Loc(u"4.725"), u"Centimeters"_s, Loc(u"5.25"), u"Centimeters"_s, Loc(u"0.95"));
    QTest::newRow("bore 1.97 in typed: beta 0.95307")
        << 0 << 0 << ControlId::txtOriBoreDia << u"1.97"_s
        << BetaLimitText(Loc(u"1.97"), u"Inches"_s, Loc(u"2.067"), u"Inches"_s, Loc(u"0.95307"));
    QTest::newRow("0.9499 accepted") << 0 << 0 << ControlId::txtBeta << u"0.9499"_s << u""_s;
}

void TestFormModes::betaLimit()
{
    QFETCH(int, pipeUnitRow);
    QFETCH(int, boreUnitRow);
    QFETCH(ControlId, typedField);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    FreshForm f;
    frmBorewise& form = f.form;
    CompleteLiquidCase(form, Mode::Flow);
    form.SetFocus(ControlId::cboPipeIDUnit);
    form.Select(form.cboPipeIDUnit, pipeUnitRow);
    form.SetFocus(ControlId::cboOriBoreUnit);
    form.Select(form.cboOriBoreUnit, boreUnitRow);
    TypeInto(form, ControlId::txtBeta, u"0.9");
    QVERIFY(f.platform.boxes.isEmpty());

    TypeInto(form, typedField, typed);

    if (message.isEmpty()) {
        QVERIFY(f.platform.boxes.isEmpty());
        QCOMPARE(form.txtBeta.text, Loc(typed));
        QCOMPARE(form.txtOriBoreDia.text, Loc(u"1.963"));
        return;
    }
    QCOMPARE(f.platform.BoxTitles(), QStringList(u"Beta Value"_s));
    const ShownBox& box = f.platform.boxes.first();
    QCOMPARE(box.text, message);
    QCOMPARE(box.icon, MsgIcon::Exclamation);
    QCOMPARE(box.buttons, MsgButtons::Ok);
    QVERIFY(form.txtBeta.text.isEmpty());
    QVERIFY(form.txtOriBoreDia.text.isEmpty());
    // The emptied beta is reported by the recalculation that follows it.
    QCOMPARE(form.lblMsg.caption, u"Incomplete or Non-Numeric fluid data (Beta Ratio)."_s);
    QVERIFY(form.txtFlow.text.isEmpty());
    QVERIFY(!form.cmdPrint.enabled && !form.mnuPrint.enabled);

    // The focus stays in the emptied field, and the next key starts a new text.
    QCOMPARE(form.focus, typedField);
    form.Type(u"0");
    QCOMPARE(form.FindText(typedField)->text, u"0"_s);
    QCOMPARE(f.platform.boxes.size(), 1);
}

void TestFormModes::focusStageMessages_data()
{
    // The field being typed in is checked alone first; the same text written while the focus
    // is elsewhere gets the general message.
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<ControlId>("field");
    QTest::addColumn<bool>("focused");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("flow '-'") << Mode::Beta << ControlId::txtFlow << true << u"-"_s << u"Non-Numeric Flow Rate data."_s;
    QTest::newRow("flow 0") << Mode::Beta << ControlId::txtFlow << true << u"0"_s
                            << u"The Flow Rate must be greater than 0."_s;
    QTest::newRow("dp '-'") << Mode::Flow << ControlId::txtDeltaP << true << u"-"_s
                            << u"Non-Numeric Differential Pressure data."_s;
    QTest::newRow("dp -0") << Mode::Beta << ControlId::txtDeltaP << true << u"-0"_s
                           << u"The Differential Pressure must be greater than 0."_s;
    QTest::newRow("beta '-'") << Mode::DeltaP << ControlId::txtBeta << true << u"-"_s
                              << u"Non-Numeric Beta Ratio data."_s;
    QTest::newRow("beta 0") << Mode::Flow << ControlId::txtBeta << true << u"0"_s
                            << u"The Beta Ratio must be greater than 0."_s;
    QTest::newRow("flowing SG 0") << Mode::Beta << ControlId::txtSGf << true << u"0"_s
                                  << u"Flowing Specific Gravity must be greater than 0."_s;
    QTest::newRow("flow '-', focus elsewhere") << Mode::Beta << ControlId::txtFlow << false << u"-"_s
                                               << u"Incomplete or Non-Numeric fluid data (Flow Rate)."_s;
    QTest::newRow("flow 0, focus elsewhere") << Mode::Beta << ControlId::txtFlow << false << u"0"_s
                                             << u"Fluid data (Flow Rate) must be greater than 0."_s;
}

void TestFormModes::focusStageMessages()
{
    QFETCH(Mode, mode);
    QFETCH(ControlId, field);
    QFETCH(bool, focused);
    QFETCH(QString, text);
    QFETCH(QString, message);
    FreshForm f;
    frmBorewise& form = f.form;
    CompleteLiquidCase(form, mode);
    QVERIFY(form.cmdPrint.enabled);

    if (focused) {
        TypeInto(form, field, text);
    } else {
        form.SetFocus(ControlId::txtSGb);
        form.SetText(*form.FindText(field), text);
    }

    QCOMPARE(form.FindText(field)->text, text);
    QCOMPARE(form.lblMsg.caption, message);
    QCOMPARE(form.lblMsg.back, Colour::Yellow);
    QVERIFY(ModeResultField(form)->text.isEmpty());
    QVERIFY(!form.cmdPrint.enabled && !form.mnuPrint.enabled);
}

void TestFormModes::typing_data()
{
    // Keys typed into a field after the focus selected its text (`before`); texts and keys in
    // the point form, turned into the locale's.
    QTest::addColumn<ControlId>("field");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("after");
    QTest::newRow("focus selects all: replaced") << ControlId::txtFlow << u"123"_s << u"4"_s << u"4"_s;
    QTest::newRow("letters and blanks dropped") << ControlId::txtFlow << u""_s << u"1a 2x"_s << u"12"_s;
    QTest::newRow("sign only first") << ControlId::txtDeltaP << u""_s << u"-5+-"_s << u"-5"_s;
    QTest::newRow("one decimal separator") << ControlId::txtDeltaP << u""_s << u"1.5.2"_s << u"1.52"_s;
    QTest::newRow("grouping symbol dropped") << ControlId::txtDeltaP << u""_s << u"1,5"_s << u"15"_s;
    QTest::newRow("flow: 11 characters") << ControlId::txtFlow << u""_s << u"123456789012"_s << u"12345678901"_s;
    QTest::newRow("dp: 9 characters") << ControlId::txtDeltaP << u""_s << u"1234567890"_s << u"123456789"_s;
    QTest::newRow("backspace") << ControlId::txtTf << u""_s << u"12\b3"_s << u"13"_s;
    QTest::newRow("beta mode result: locked") << ControlId::txtBeta << u""_s << u"5"_s << u""_s;
}

void TestFormModes::typing()
{
    QFETCH(ControlId, field);
    QFETCH(QString, before);
    QFETCH(QString, keys);
    QFETCH(QString, after);
    FreshForm f;
    frmBorewise& form = f.form;
    if (!before.isEmpty())
        TypeInto(form, field, before);
    form.SetFocus(ControlId::None);

    TypeInto(form, field, keys);
    QCOMPARE(form.FindText(field)->text, Loc(after));
}

void TestFormModes::refusedComputedBeta_data()
{
    // Beta mode, liquid, 100 inches of water on the 2-inch Sch 40 pipe. 304.39 gallons per minute
    // give a beta that rounds to 0.95000: the calculation passes it, the beta field refuses it.
    QTest::addColumn<QString>("flow");
    QTest::addColumn<QString>("beta");
    QTest::addColumn<QString>("bore");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<bool>("print");
    QTest::newRow("0.94999: shown") << u"304.37"_s << u"0.94999"_s << u"1.964"_s << QStringList() << true;
    QTest::newRow("0.95000: refused by the field") << u"304.39"_s << u""_s << u""_s << QStringList(u"Beta Value"_s)
                                                   << false;
    QTest::newRow("above 0.95: refused by the calculation") << u"305"_s << u""_s << u""_s << QStringList() << false;
}

void TestFormModes::refusedComputedBeta()
{
    QFETCH(QString, flow);
    QFETCH(QString, beta);
    QFETCH(QString, bore);
    QFETCH(QStringList, boxes);
    QFETCH(bool, print);
    FreshForm f;
    frmBorewise& form = f.form;
    CompleteLiquidCase(form, Mode::Beta);
    QVERIFY(form.cmdPrint.enabled);

    TypeInto(form, ControlId::txtFlow, flow);

    QCOMPARE(f.platform.BoxTitles(), boxes);
    if (!boxes.isEmpty())
        QVERIFY2(f.platform.boxes.first().text.contains(u"Beta Ratio:\t"_s + Loc(u"0.95000") + LineEnd),
                 qPrintable(f.platform.boxes.first().text));
    QCOMPARE(form.txtBeta.text, Loc(beta));
    QCOMPARE(form.txtOriBoreDia.text, Loc(bore));
    QCOMPARE(form.cmdPrint.enabled, print);
    QCOMPARE(form.mnuPrint.enabled, print);
}

void TestFormModes::otherDecimalSeparators_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("gasSGb");
    for (const QString& locale : {u"ar_EG"_s, u"fa_IR"_s}) {
        QTest::addRow("%s, fractional", qPrintable(locale)) << locale << u"0.65"_s;
        QTest::addRow("%s, whole numbers", qPrintable(locale)) << locale << u"1"_s;
    }
}

// In a locale whose decimal separator is "٫" the fields take the point: a fractional value is
// typed with the keys, read and calculated, and the result is written with a point and Latin
// digits; whole numbers give a result too, never an empty one without a message.
void TestFormModes::otherDecimalSeparators()
{
    QFETCH(QString, locale);
    QFETCH(QString, gasSGb);
    const ScopedLocale scoped{QLocale(locale)};
    FreshForm fresh;
    frmBorewise& form = fresh.form;
    form.SetFocus(ControlId::txtGasSGb);
    form.Type(gasSGb);
    QCOMPARE(form.txtGasSGb.text, gasSGb);
    TypeInto(form, ControlId::txtTf, u"70");
    TypeInto(form, ControlId::txtPf, u"300");
    TypeInto(form, ControlId::txtFlow, u"25000");
    TypeInto(form, ControlId::txtDeltaP, u"80");
    form.SetFocus(ControlId::None);
    QVERIFY2(!form.txtBeta.text.isEmpty(), qPrintable(u"message: "_s + form.lblMsg.caption));
    QVERIFY2(QRegularExpression(u"^0\\.\\d{4,5}$"_s).match(form.txtBeta.text).hasMatch(), qPrintable(form.txtBeta.text));
    QVERIFY2(QRegularExpression(u"^[0-9.]+$"_s).match(form.txtOriBoreDia.text).hasMatch(), qPrintable(form.txtOriBoreDia.text));
    QVERIFY(form.cmdPrint.enabled);
}

QTEST_GUILESS_MAIN(TestFormModes)
#include "TestFormModes.moc"
