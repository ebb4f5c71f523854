#pragma once
// The method sheet as a report page: its title and sections of fixed-pitch lines, drawn as the
// report page is (report/ReportPage.h), so that the painter prints it after page 1.

#include "report/ReportPage.h"

namespace borewise {

struct ReportSection {
    QString heading;
    QStringList lines;
};

// A page with `title` in bold, then each section after an empty line: its heading in bold
// (none when empty) and its lines, in the report's font; lines longer than ReportSheetColumns
// are cut there.
ReportPage BuildMethodSheetPage(const QString& title, const QList<ReportSection>& sections);

// Characters a line of the page holds at its 9-point size.
constexpr int ReportSheetColumns = 86;

// Who and what a page after the report is for, as page 1 has it, and the program that made it:
// the tag, the customer lines, the date ("dd mmm yyyy"; none when not valid) and the version.
QStringList FollowingPageIdLines(const CalculatorState& state, const QDate& date);
// The last section of such a page, with the report as page 1.
inline const QString SecondPageFoot = QStringLiteral("Page 2 of 2");

}  // namespace borewise
