#pragma once
// Draws the report's steps (report/ReportPage.h) with one QPainter, on a printer or into a PDF
// file. Layout units (1/1440 inch) become device pixels in one place; "Courier New" is drawn with
// a metric-compatible face where it is not installed, so the columns hold.

#include "report/ReportPage.h"

#include <QRectF>
#include <QSizeF>
#include <QString>

class QPrinter;

namespace borewise {

// What a drawing covered, in 1/1440 inch from the page corner.
struct PaintedReport {
    QSizeF page;
    QRectF covered;  // every text line and the logo
    bool logoDrawn = false;
};

// Draws the page on `printer`, set up beforehand (a printer, or PDF output with a file name).
// Returns false with a reason for the user in `error` when the printer cannot be opened or the
// page could not be finished; nothing is then left half done on the caller's side.
bool PaintReport(const ReportPage& page, QPrinter& printer, QString& error, PaintedReport* painted = nullptr);

// Writes the page into a PDF file at `path`: Letter paper where the user's settings measure in
// US units, A4 elsewhere.
bool WriteReportPdf(const ReportPage& page, const QString& path, QString& error, PaintedReport* painted = nullptr);

// Prints the page on the default printer, without asking. NoPrinter when there is none; Failed,
// with the reason in `error`, when it cannot be opened or the job fails.
PrintResult PrintReportOnDefaultPrinter(const ReportPage& page, QString& error);

}  // namespace borewise
