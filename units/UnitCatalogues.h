#pragma once
// The unit lists: the rows of each unit drop-down with the factor that brings a value in the
// displayed unit to the base unit (internal value = displayed value × factor). Factor texts
// are in the user's number format; computed factors are the seven-digit text of their
// single-precision value.

#include "core/CalculatorState.h"

namespace borewise {

struct CatalogueRow {
    QString text;      // the drop-down row
    UnitEntry entry;   // the list entry: factor, and kind or unit name where the list has one
};
using Catalogue = QList<CatalogueRow>;

// Flow units of a flow type; element 1 is "V" or "M". Empty without a flow type.
const Catalogue& FlowUnitCatalogue(std::optional<Fluid> flowType);
const Catalogue& TimeUnitCatalogue();
const Catalogue& DeltaPUnitCatalogue();
const Catalogue& PressUnitCatalogue();
// Also the rows of the gas density unit list.
const Catalogue& DensityUnitCatalogue();
// Also the rows of the bore unit list; element 1 repeats the unit name.
const Catalogue& PipeIDUnitCatalogue();

// The row each flow type's flow and time unit lists select after loading.
QString PreferredFlowUnit(std::optional<Fluid> flowType);
// `current` is the drop-down's text, preferred without a flow type.
QString PreferredTimeUnit(std::optional<Fluid> flowType, const QString& current);

// Fills a drop-down and its list with `rows` (the selection is left to the caller) and returns
// the index of the last row whose text, or with `matchElement` 0 or more that element of its
// entry, is exactly `preferred`; 0 when none is.
int FillList(ComboBox& combo, UnitList& list, const Catalogue& rows, const QString& preferred, int matchElement = -1);

}  // namespace borewise
