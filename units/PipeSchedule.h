#pragma once
// The pipe schedule table: nominal sizes and, per size, the schedule rows with their inside
// diameters in inches, followed by the user-entered row. Diameters are held in inches; the pipe
// ID unit changes only the row texts.

#include "units/UnitCatalogues.h"

namespace borewise {

// Text of the user-entered row as loaded, and its stored diameter until one is entered.
inline const QString UserEnteredRow = QStringLiteral("Other ") + UserEnteredMark;

// The 24 nominal size rows for a pipe ID unit of `factor` inches; element 0 is the size in
// inches. With the factor 1 the rows read as inch sizes ("1-1/2"), otherwise as the size in
// the unit with one decimal.
Catalogue NomSizeRows(float factor);

enum class PipeRowsResult { Ok, UnknownSize, UnknownUnit };

// The schedule rows of the nominal size `key` (in the form NomSizeList holds it) for the pipe
// ID unit `unitName` of `factor` inches, the user-entered row last; element 0 is the inside
// diameter in inches with three decimals.
PipeRowsResult PipeIDRows(QStringView key, float factor, QStringView unitName, Catalogue& rows);

// The designations of the schedule rows of a nominal size given as its inch text ("1-1/2"),
// in list order; empty for a size the list does not offer.
QStringList ScheduleDesignations(QStringView size);
// Index of an inch size text in the nominal size list, or -1.
int NomSizeIndex(QStringView size);

}  // namespace borewise
