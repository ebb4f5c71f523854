#include "report/painter/ReportPainter.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace borewise {

namespace {

constexpr double LayoutUnitsPerInch = 1440.0;
// Pictures that do not say their resolution are taken as screen pictures.
constexpr double DefaultPictureDpi = 96.0;

// Debian has no "Courier New"; Liberation Mono has the same widths and heights, so the value
// columns and the line spacing come out as laid out.
void UseSubstituteFonts()
{
    static const bool done = [] {
        if (!QFontDatabase::families().contains(ReportFontName))
            QFont::insertSubstitution(ReportFontName, QStringLiteral("Liberation Mono"));
        return true;
    }();
    (void)done;
}

QFont ToQFont(const ReportFont& f)
{
    QFont font(f.name);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSize(f.pointSize);
    font.setBold(f.bold);
    font.setItalic(f.italic);
    return font;
}

// Layout units and device pixels, for one device resolution.
struct Scale {
    double dpi;
    double ToDevice(double units) const { return units * dpi / LayoutUnitsPerInch; }
    QPointF ToDevice(QPointF units) const { return units * dpi / LayoutUnitsPerInch; }
    double ToUnits(double pixels) const { return pixels * LayoutUnitsPerInch / dpi; }
};

}  // namespace

bool PaintReport(const ReportPage& page, QPrinter& printer, QString& error, PaintedReport* painted)
{
    UseSubstituteFonts();
    // Positions count from the paper's corner, not from the printable area.
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer)) {
        error = QStringLiteral("The printer could not be opened.");
        return false;
    }

    const Scale scale{double(printer.resolution())};
    const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
    const int pageWidth = qRound(scale.ToUnits(paper.width()));
    const int pageHeight = qRound(scale.ToUnits(paper.height()));
    PaintedReport result;
    result.page = QSizeF(pageWidth, pageHeight);

    QPointF origin;  // of the text area, from the paper's corner
    QPointF at;      // current position, from the origin
    QFontMetricsF metrics(painter.font(), &printer);
    for (const DrawStep& step : page.steps) {
        switch (step.kind) {
        case DrawStep::Kind::Font:
            painter.setFont(ToQFont(step.font));
            metrics = QFontMetricsF(painter.font(), &printer);
            break;
        case DrawStep::Kind::MoveOrigin:
            origin = ReportOrigin(pageWidth, pageHeight);
            break;
        case DrawStep::Kind::MoveTo:
            at = step.at;
            break;
        case DrawStep::Kind::Picture: {
            // A picture that cannot be read is left out; the report goes on without it.
            const QImage picture(step.text);
            if (picture.isNull())
                break;
            const double dpmX = picture.dotsPerMeterX(), dpmY = picture.dotsPerMeterY();
            const double dpiX = dpmX > 0 ? dpmX * 0.0254 : DefaultPictureDpi;
            const double dpiY = dpmY > 0 ? dpmY * 0.0254 : DefaultPictureDpi;
            const QRectF where(origin + at, QSizeF(picture.width() / dpiX * LayoutUnitsPerInch,
                                                   picture.height() / dpiY * LayoutUnitsPerInch));
            painter.drawImage(QRectF(scale.ToDevice(where.topLeft()), scale.ToDevice(where.bottomRight())), picture);
            result.covered |= where;
            result.logoDrawn = true;
            break;
        }
        case DrawStep::Kind::Text: {
            const QPointF corner = origin + at;
            const double width = scale.ToUnits(metrics.horizontalAdvance(step.text));
            const double height = scale.ToUnits(metrics.height());
            if (!step.text.isEmpty()) {
                painter.drawText(scale.ToDevice(corner) + QPointF(0, metrics.ascent()), step.text);
                result.covered |= QRectF(corner, QSizeF(width, height));
            }
            at = step.endLine ? QPointF(0, at.y() + height) : QPointF(at.x() + width, at.y());
            break;
        }
        }
    }

    if (!painter.end() || printer.printerState() == QPrinter::Error) {
        error = QStringLiteral("The page could not be finished.");
        return false;
    }
    if (painted)
        *painted = result;
    return true;
}

bool WriteReportPdf(const ReportPage& page, const QString& path, QString& error, PaintedReport* painted)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                                              : QPageSize::A4));
    printer.setCreator(QStringLiteral("Tarvell Borewise"));
    printer.setDocName(QStringLiteral("Borewise report"));
    if (PaintReport(page, printer, error, painted))
        return true;
    error = QStringLiteral("The file \"%1\" could not be written.").arg(path);
    return false;
}

PrintResult PrintReportOnDefaultPrinter(const ReportPage& page, QString& error)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        error = QStringLiteral("There is no default printer.");
        return PrintResult::NoPrinter;
    }
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Borewise report"));
    if (PaintReport(page, printer, error))
        return PrintResult::Printed;
    error = QStringLiteral("The report could not be printed on \"%1\": %2").arg(info.printerName(), error);
    return PrintResult::Failed;
}

}  // namespace borewise
