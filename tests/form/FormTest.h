#pragma once
// Shared helpers of the window model tests: a freshly started window on a scripted platform,
// typing into a field as a user does, and expected texts written with a point and a grouping
// comma, turned into the running locale's format.

#include "form/frmBorewise.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/Locales.h"

#include <QLocale>
#include <QString>
#include <QStringList>

namespace borewise::test {

// A window after start-up and its first activation: gas, beta mode, one recalculation done.
struct FreshForm {
    FakePlatform platform;
    frmBorewise form{platform};
    FreshForm()
    {
        form.Form_Load();
        form.Form_Activate();
    }
};

// Moves the focus into `field` (which selects its whole text) and types `english` in the
// locale's format, so that the typed text replaces what the field held.
inline void TypeInto(frmBorewise& form, ControlId field, QStringView english)
{
    form.SetFocus(field);
    form.Type(Loc(english));
}

// The row of `combo` with exactly this text, or -1.
inline int RowOf(const ComboBox& combo, const QString& text) { return int(combo.rows.indexOf(text)); }

// A liquid with specific gravities 1 (flowing and base): every quantity the mode needs comes
// from the main fields then.
inline void MakeLiquid(frmBorewise& form)
{
    form.Select(form.optLiquid);
    TypeInto(form, ControlId::txtSGf, u"1");
    TypeInto(form, ControlId::txtSGb, u"1");
    form.SetFocus(ControlId::None);
}

// What the window shows and holds: every control's text, selection, option, caption, colour,
// visibility and enabled state, the message variables and the focus. Two equal lists mean
// nothing on the window changed.
inline QStringList WindowState(frmBorewise& form)
{
    QStringList shown;
    for (int i = 1; i < int(ControlId::End); ++i) {
        const auto id = ControlId(i);
        const Control* c = form.Find(id);
        if (!c)
            continue;
        QString s = QString::number(i) + (c->visible ? QStringLiteral(" v") : QStringLiteral(" h"))
                    + (c->enabled ? QStringLiteral("e ") : QStringLiteral("d "));
        if (const TextField* t = form.FindText(id))
            s += t->text + u'|' + QString::number(int(t->back)) + u'|' + QString::number(t->selStart) + u'|'
                 + QString::number(t->selLength);
        else if (const ComboBox* b = form.FindCombo(id))
            s += QString::number(b->index) + u'|' + b->rows.join(u';');
        else if (const OptionButton* o = form.FindOption(id))
            s += QString::number(o->value) + u'|' + QString::number(int(o->back));
        else if (const Label* l = form.FindLabel(id))
            s += l->caption + u'|' + QString::number(int(l->back));
        else if (const Frame* f = form.FindFrame(id))
            s += QString::number(int(f->back));
        else if (const Button* b = form.FindButton(id))
            s += b->caption;
        shown << s;
    }
    return shown << form.Msg << form.MsgTitle << QString::number(int(form.focus))
                 << QString::number(form.recalculations);
}

}  // namespace borewise::test
