#pragma once
// The printed report as data: the steps a printer is given, in order (font changes, the origin,
// the current position, the logo, text with or without ending the line), built from the main
// window's state and the print date. Nothing here draws: report/painter/ReportPainter.h turns
// the steps into a page, and tests read the lines without pixels.
//
// Positions are in layout units of 1/1440 inch, relative to the top-left corner of the text
// area; each text step starts where the previous one left the current position.

#include "core/CalculatorState.h"
#include "core/Platform.h"

#include <QDate>
#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace borewise {

struct ReportFont {
    QString name;
    int pointSize = 12;
    bool bold = false;
    bool italic = false;
    friend bool operator==(const ReportFont&, const ReportFont&) = default;
};

struct DrawStep {
    enum class Kind : std::uint8_t {
        Font,        // `font` is the whole font from here on
        MoveOrigin,  // moves (0, 0) in from the page corner (ReportOrigin)
        MoveTo,      // current position := `at`
        Picture,     // the picture file `text`, top-left corner at the current position, at its own size
                     // or scaled down to fit the ReportLogoLines lines and the text area's width
        Text,        // `text` at the current position; `endLine` moves to the start of the next line
    };
    Kind kind;
    ReportFont font;
    QPointF at;
    QString text;
    bool endLine = true;
};

// One printed line: the texts up to and including one that ends the line, and the font of its
// first text.
struct ReportLine {
    QString text;
    ReportFont font;
};

struct ReportPage {
    QList<DrawStep> steps;

    // The printed lines in order, empty ones included.
    QList<ReportLine> Lines() const;
    QStringList Texts() const;
};

// What became of a page sent to the printer.
enum class PrintResult { Printed, NoPrinter, Failed };

// The font of the report's text; a printer without it uses a metric-compatible face.
inline const QString ReportFontName = QStringLiteral("Courier New");

// Where (0, 0) of the text area is, seen from the page corner, for a page of this size (all in
// 1/1440 inch): 6 % of the width in from the left and 4.5 % of the height down from the top.
QPointF ReportOrigin(int pageWidth, int pageHeight);

// The empty lines that leave room for the logo above the title; the logo is drawn to fit them.
constexpr int ReportLogoLines = 3;

// Lines of the text area start here and the notes begin at this height (1/1440 inch).
constexpr int ReportNotesTop = 8000;

// Builds the report of the window's current fields, selections, warning frames and message
// line; recalculates nothing and changes nothing on the window. `logoPath` is the picture of
// the logo (drawn at the top-left corner; a missing file is simply left out by the painter),
// `date` the print date, written "dd mmm yyyy" with the user's month names.
// No calculation mode selected, an unknown flow type or an unknown pipe ID unit is an
// impossible state: Msg is set and FatalError ends the program.
ReportPage BuildReportPage(CalculatorState& state, Platform& platform, const QString& logoPath, const QDate& date);

// What a PDF file holds: the report alone, or the report with the method sheet or the flow
// table after it.
enum class ReportKind : std::uint8_t { Report, WithSheet, WithFlowTable };

// The suggested file name for the report saved as PDF, from the tag line and the date.
QString ReportPdfName(const CalculatorState& state, const QDate& date, ReportKind kind = ReportKind::Report);

}  // namespace borewise
