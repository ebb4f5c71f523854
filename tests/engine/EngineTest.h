#pragma once
// Shared by the engine tests. Cases are written once, with numbers in the English form
// ("1,234.5"), and run in both test locales: Loc() turns such a number into the form of the
// current locale, and a case's fields, options and selections are set from one short text:
//
//   "txtPf=100; optPabsolute; cboPressUnit=3; pipe=10/2; focus=txtPf"
//
// Each item is a text field with its text, a drop-down with its selected row, an option button
// (its group's other buttons are cleared), or one of the keys handled in Apply().

#include "core/CalculatorState.h"
#include "core/Numbers.h"
#include "fluids/FluidProperties.h"
#include "fluids/SteamTable.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/Locales.h"

#include <QHash>
#include <QRegularExpression>
#include <QTest>

#include <cstring>

Q_DECLARE_METATYPE(borewise::Colour)

namespace borewise {

// QCOMPARE shows colours by name.
inline char* toString(Colour colour)
{
    static const char* const names[] = {"Window", "Face", "LightGrey", "Yellow", "Red", "Green", "Silver"};
    return qstrdup(names[int(colour)]);
}

}  // namespace borewise

namespace borewise::test {

// A message with numbers in braces, "must be greater than {-14.7000} PSI.", in the current
// locale's form and without the braces.
inline QString Expand(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("\\{([^}]*)\\}"));
    QString out;
    qsizetype last = 0;
    for (auto it = number.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += text.mid(last, m.capturedStart() - last) + Loc(m.captured(1));
        last = m.capturedEnd();
    }
    return out + text.mid(last);
}

// Adds one data row per test locale; the first column of the table must be the locale.
template <class... Values>
void LocaleRows(const char* name, const Values&... values)
{
    for (const auto& [locale, tag] : {std::pair{enUS, "en"}, std::pair{deDE, "de"}})
        ((QTest::addRow("%s [%s]", name, tag) << locale) << ... << values);
}

struct Controls {
    QHash<QString, TextField*> fields;
    QHash<QString, ComboBox*> combos;
    QHash<QString, OptionButton*> options;
    QList<QList<OptionButton*>> groups;
};

inline Controls ControlsOf(CalculatorState& s)
{
    Controls c;
    const std::pair<const char*, TextField*> fields[] = {
        {"txtFlow", &s.txtFlow},   {"txtDeltaP", &s.txtDeltaP},   {"txtBeta", &s.txtBeta},
        {"txtSGf", &s.txtSGf},     {"txtSGb", &s.txtSGb},         {"txtDensity", &s.txtDensity},
        {"txtZf", &s.txtZf},       {"txtTf", &s.txtTf},           {"txtPf", &s.txtPf},
        {"txtGasSGb", &s.txtGasSGb}, {"txtOriBoreDia", &s.txtOriBoreDia}};
    for (const auto& [name, field] : fields)
        c.fields.insert(QString::fromLatin1(name), field);
    const std::pair<const char*, ComboBox*> combos[] = {
        {"cboFlowUnit", &s.cboFlowUnit},       {"cboTimeUnit", &s.cboTimeUnit},
        {"cboDeltaPunit", &s.cboDeltaPunit},   {"cboPressUnit", &s.cboPressUnit},
        {"cboDensityUnit", &s.cboDensityUnit}, {"cboZfDensityUnit", &s.cboZfDensityUnit}};
    for (const auto& [name, combo] : combos)
        c.combos.insert(QString::fromLatin1(name), combo);
    const std::pair<const char*, OptionButton*> options[] = {
        {"optPgauge", &s.optPgauge},           {"optPabsolute", &s.optPabsolute},
        {"optDegF", &s.optDegF},               {"optDegC", &s.optDegC},
        {"optCompCorrNone", &s.optCompCorrNone}, {"optCompDensity", &s.optCompDensity},
        {"optCompZf", &s.optCompZf},           {"optSgUser", &s.optSgUser},
        {"optSgCalc", &s.optSgCalc},           {"optSteamUser", &s.optSteamUser},
        {"optSteamTbl", &s.optSteamTbl},       {"optCalcFR", &s.optCalcFR},
        {"optCalcDP", &s.optCalcDP},           {"optCalcBeta", &s.optCalcBeta}};
    for (const auto& [name, option] : options)
        c.options.insert(QString::fromLatin1(name), option);
    c.groups = {{&s.optPgauge, &s.optPabsolute},
                {&s.optDegF, &s.optDegC},
                {&s.optCompCorrNone, &s.optCompDensity, &s.optCompZf},
                {&s.optSgUser, &s.optSgCalc},
                {&s.optSteamUser, &s.optSteamTbl},
                {&s.optCalcFR, &s.optCalcDP, &s.optCalcBeta}};
    return c;
}

// Sets up `s` from a settings text (see the top of this file). Besides controls it knows:
//   focus=txtPf        the control with the keyboard focus
//   hide=txtSGb        a field that is not visible (or hide=fraGasSG, the frame of the gas gravity)
//   noMode             no calculation mode selected
//   pipe=10/2          nominal size (inch text) and schedule row, in the selected pipe ID unit
//   pipeUnit=1         the pipe ID unit row, the lists rebuilt for it (give it before pipe=)
//   userD=3.5          the user-entered pipe row selected, with this inside diameter in inches
//   CalcSGf            runs the calculated specific gravity once the rest is set
//   CalcSteamDensity   runs the steam table look-up once the rest is set
// The compressibility options show or hide txtZf as their handlers do.
inline void Apply(CalculatorState& s, const QString& settings)
{
    Controls c = ControlsOf(s);
    bool runSGf = false, runSteam = false;
    for (const QString& rawItem : settings.split(u';', Qt::SkipEmptyParts)) {
        const QString item = rawItem.trimmed();
        if (item.isEmpty())
            continue;
        const qsizetype eq = item.indexOf(u'=');
        const QString key = eq < 0 ? item : item.left(eq).trimmed();
        const QString value = eq < 0 ? QString() : item.mid(eq + 1).trimmed();
        if (TextField* f = c.fields.value(key)) {
            f->text = Loc(value);
        } else if (ComboBox* combo = c.combos.value(key)) {
            combo->index = value.toInt();
        } else if (OptionButton* option = c.options.value(key)) {
            for (const QList<OptionButton*>& group : c.groups) {
                if (group.contains(option)) {
                    for (OptionButton* other : group)
                        other->value = false;
                }
            }
            option->value = true;
            if (option == &s.optCompCorrNone || option == &s.optCompDensity || option == &s.optCompZf)
                s.txtZf.visible = option != &s.optCompCorrNone;
        } else if (key == u"focus" && c.fields.contains(value)) {
            s.focus = c.fields.value(value)->id;
        } else if (key == u"hide" && c.fields.contains(value)) {
            c.fields.value(value)->visible = false;
        } else if (key == u"hide" && value == u"fraGasSG") {
            s.fraGasSG.visible = false;
        } else if (key == u"noMode") {
            s.optCalcFR.value = s.optCalcDP.value = s.optCalcBeta.value = false;
        } else if (key == u"pipeUnit") {
            s.cboPipeIDUnit.index = value.toInt();
            s.cboOriBoreUnit.index = value.toInt();
        } else if (key == u"pipe") {
            const QStringList parts = value.split(u'/');
            SelectPipe(s, parts.at(0), parts.at(1).toInt());
        } else if (key == u"userD") {
            s.cboPipeID.index = int(s.PipeIDList.size()) - 1;
            s.PipeIDList[s.cboPipeID.index][0] = Loc(value);
        } else if (key == u"CalcSGf") {
            runSGf = true;
        } else if (key == u"CalcSteamDensity") {
            runSteam = true;
        } else {
            qFatal("unknown setting %s", qPrintable(key));
        }
    }
    if (runSGf)
        CalcSGf(s);
    if (runSteam)
        CalcSteamDensity(s);
}

// A calculator state as a fresh window leaves it for `flowType`, with `settings` applied.
struct Case {
    Case(const QString& flowType, const QString& settings)
    {
        SetUpFreshState(state, FluidOf(flowType));
        Apply(state, settings);
    }
    CalculatorState state;
    FakePlatform platform;
};

// Exact equality of single-precision values (QCOMPARE on floats is fuzzy).
inline bool Same(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace borewise::test
