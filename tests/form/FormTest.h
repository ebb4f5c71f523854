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

}  // namespace borewise::test
