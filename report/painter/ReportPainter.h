#pragma once
// Draws the report's steps (report/ReportPage.h) with one QPainter, on a printer or into a PDF
// file. Layout units (1/1440 inch) become device pixels in one place; "Courier New" is drawn with
// a metric-compatible face where it is not installed, so the columns hold.

#include "report/ReportPage.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>

class QPainter;
class QPagedPaintDevice;
class QPrinter;

namespace borewise {

// What a drawing covered, in 1/1440 inch from the page corner.
struct PaintedReport {
    QSizeF page;
    QRectF covered;  // every text line and the logo
    bool logoDrawn = false;
    QRectF logo;     // where the logo went
};

// The pictures the window has already loaded, by the file name of the page's picture step. A
// picture step whose file is not among them is read once, from a regular file only.
using ReportPictures = QHash<QString, QImage>;

// Reads a picture from a regular file; a folder, FIFO, device or unreadable file gives a null
// picture, at once (a FIFO is never waited on).
QImage ReadPictureFile(const QString& path);

// Draws the page on `printer`, set up beforehand (a printer, or PDF output with a file name).
// Returns false with a reason for the user in `error` when the printer cannot be opened or the
// page could not be finished; nothing is then left half done on the caller's side.
bool PaintReport(const ReportPage& page, QPrinter& printer, QString& error, PaintedReport* painted = nullptr,
                 const ReportPictures& pictures = {});
// The same for several pages, in order, in one print job.
bool PaintReport(const QList<ReportPage>& pages, QPrinter& printer, QString& error,
                 const ReportPictures& pictures = {});

// Draws one page of a PDF document; the painter is open on `device`, at the page's start.
using PdfPageDrawer = std::function<void(QPainter& painter, QPagedPaintDevice& device)>;

// A drawer for a report page (what it covered goes to `painted` when given).
PdfPageDrawer ReportPageDrawer(const ReportPage& page, const ReportPictures& pictures = {},
                               PaintedReport* painted = nullptr);

// Writes the pages, in order, into a PDF file at `path`: Letter paper where the user's settings
// measure in US units, A4 elsewhere. The file is written beside its place and renamed over it
// only when complete, so an old file at `path` stays as it was unless the new one is whole.
// Returns false with the reason for the user (the file and the system's reason, "No space left
// on device", "Permission denied", ...) in `error`; nothing is then left at `path`.
bool WritePdfFile(const QString& path, const QList<PdfPageDrawer>& pages, QString& error);

// WritePdfFile with the one report page.
bool WriteReportPdf(const ReportPage& page, const QString& path, QString& error, PaintedReport* painted = nullptr,
                    const ReportPictures& pictures = {});
// WritePdfFile with these pages, one report page each, in order.
bool WriteReportPdf(const QList<ReportPage>& pages, const QString& path, QString& error,
                    const ReportPictures& pictures = {});

// Prints the page on the default printer, without asking. NoPrinter when there is none; Failed,
// with the reason in `error`, when it cannot be opened or the job fails.
PrintResult PrintReportOnDefaultPrinter(const ReportPage& page, QString& error, const ReportPictures& pictures = {});
// The same for several pages, in order, in one print job.
PrintResult PrintReportOnDefaultPrinter(const QList<ReportPage>& pages, QString& error,
                                        const ReportPictures& pictures = {});

}  // namespace borewise
