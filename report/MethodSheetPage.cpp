/*
 * Builds the page that follows the report from the same draw steps as the report itself, and gives
 * the identifying text lines for such a page. The first result is steps for the painter, the
 * second plain strings that can be put in a section's lines.
 */
#include "report/MethodSheetPage.h"

#include "core/CalculatorState.h"
#include "core/Version.h"

#include <QLocale>

namespace borewise {

namespace {

void Append(ReportPage& page, const ReportFont& font, const QString& text)
{
    // A shorter text is kept whole; one of 90 characters loses its last 4.
    page.steps.append({DrawStep::Kind::Text, font, {}, text.left(ReportSheetColumns), true});
}

void SetFont(ReportPage& page, const ReportFont& font)
{
    page.steps.append({DrawStep::Kind::Font, font, {}, {}, true});
}

}  // namespace

QStringList FollowingPageIdLines(const CalculatorState& state, const QDate& date)
{
    QStringList id{QStringLiteral("     Tag: ") + state.CustTag, QStringLiteral("Customer: ") + state.Cust1};
    // The ten blanks are as wide as "Customer: ", so the second customer line starts under the
    // first one's text.
    if (!state.Cust2.trimmed().isEmpty())
        id << QString(10, u' ') + state.Cust2;
    id << QStringLiteral("    Date: ")
              + (date.isValid() ? QLocale().toString(date, QStringLiteral("dd MMM yyyy")) : QString())
       << QStringLiteral(" Program: Tarvell Borewise, version " BOREWISE_VERSION);
    return id;
}

ReportPage BuildMethodSheetPage(const QString& title, const QList<ReportSection>& sections)
{
    ReportPage page;
    const ReportFont heading{ReportFontName, 12, true, false};
    const ReportFont bold{ReportFontName, 9, true, false};
    const ReportFont plain{ReportFontName, 9, false, false};
    SetFont(page, heading);
    page.steps.append({DrawStep::Kind::MoveOrigin, heading, {}, {}, true});
    page.steps.append({DrawStep::Kind::MoveTo, heading, {0, 0}, {}, true});
    Append(page, heading, title);
    for (const ReportSection& section : sections) {
        // An empty line is as high as the font in force, so the plain font comes before it.
        SetFont(page, plain);
        Append(page, plain, QString());
        if (!section.heading.isEmpty()) {
            SetFont(page, bold);
            Append(page, bold, section.heading);
            SetFont(page, plain);
        }
        for (const QString& line : section.lines)
            Append(page, plain, line);
    }
    return page;
}

}  // namespace borewise
