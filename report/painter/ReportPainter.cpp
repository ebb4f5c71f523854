#include "report/painter/ReportPainter.h"

#include "core/SaveFile.h"

#include <QBuffer>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImageReader>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace borewise {

namespace {

constexpr double LayoutUnitsPerInch = 1440.0;
// Pictures that do not say their resolution are taken as screen pictures.
constexpr double DefaultPictureDpi = 96.0;
// The resolution of PDF output, as a high-resolution printer has it.
constexpr int PdfDpi = 1200;
const QString PdfCreator = QStringLiteral("Tarvell Borewise");
const QString PdfTitle = QStringLiteral("Borewise report");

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

// The picture's own size in layout units, from its resolution.
QSizeF OwnSize(const QImage& picture)
{
    const double dpmX = picture.dotsPerMeterX(), dpmY = picture.dotsPerMeterY();
    const double dpiX = dpmX > 0 ? dpmX * 0.0254 : DefaultPictureDpi;
    const double dpiY = dpmY > 0 ? dpmY * 0.0254 : DefaultPictureDpi;
    return QSizeF(picture.width() / dpiX * LayoutUnitsPerInch, picture.height() / dpiY * LayoutUnitsPerInch);
}

// Its own size, or scaled down with its proportions kept to fit `room`; never scaled up.
QSizeF FittedSize(const QSizeF& own, const QSizeF& room)
{
    if (own.width() <= room.width() && own.height() <= room.height())
        return own;
    return own.scaled(room, Qt::KeepAspectRatio);
}

// Draws the steps on a painter open on a device of this resolution and paper size (pixels).
PaintedReport PaintSteps(const ReportPage& page, QPainter& painter, QPaintDevice& device, const QSizeF& paper,
                         const ReportPictures& pictures)
{
    const Scale scale{double(device.logicalDpiY())};
    const int pageWidth = qRound(scale.ToUnits(paper.width()));
    const int pageHeight = qRound(scale.ToUnits(paper.height()));
    PaintedReport result;
    result.page = QSizeF(pageWidth, pageHeight);
    // The report's lines read left to right, whatever script a customer line is written in.
    painter.setLayoutDirection(Qt::LeftToRight);

    QPointF origin;  // of the text area, from the paper's corner
    QPointF at;      // current position, from the origin
    QFontMetricsF metrics(painter.font(), &device);
    for (const DrawStep& step : page.steps) {
        switch (step.kind) {
        case DrawStep::Kind::Font:
            painter.setFont(ToQFont(step.font));
            metrics = QFontMetricsF(painter.font(), &device);
            break;
        case DrawStep::Kind::MoveOrigin:
            origin = ReportOrigin(pageWidth, pageHeight);
            break;
        case DrawStep::Kind::MoveTo:
            at = step.at;
            break;
        case DrawStep::Kind::Picture: {
            // A picture that cannot be read is left out; the report goes on without it.
            const auto loaded = pictures.constFind(step.text);
            const QImage picture = loaded != pictures.cend() ? *loaded : ReadPictureFile(step.text);
            if (picture.isNull())
                break;
            const QSizeF room(pageWidth - 2 * origin.x() - at.x(), ReportLogoLines * scale.ToUnits(metrics.height()));
            const QRectF where(origin + at, FittedSize(OwnSize(picture), room));
            painter.drawImage(QRectF(scale.ToDevice(where.topLeft()), scale.ToDevice(where.bottomRight())), picture);
            result.covered |= where;
            result.logoDrawn = true;
            result.logo = where;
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
    return result;
}

// Draws the pages on the printer, one sheet each; what the first covered goes to `painted`.
bool PaintPages(const QList<ReportPage>& pages, QPrinter& printer, QString& error, PaintedReport* painted,
                const ReportPictures& pictures)
{
    UseSubstituteFonts();
    // Positions count from the paper's corner, not from the printable area.
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer)) {
        error = QStringLiteral("The printer could not be opened.");
        return false;
    }
    const QSizeF paper = printer.paperRect(QPrinter::DevicePixel).size();
    PaintedReport first;
    bool ok = true;
    for (qsizetype i = 0; i < pages.size() && ok; ++i) {
        ok = i == 0 || printer.newPage();
        if (ok) {
            const PaintedReport result = PaintSteps(pages[i], painter, printer, paper, pictures);
            if (i == 0)
                first = result;
        }
    }
    if (!painter.end() || !ok || printer.printerState() == QPrinter::Error) {
        error = QStringLiteral("The page could not be finished.");
        return false;
    }
    if (painted)
        *painted = first;
    return true;
}

// The PDF document of the pages, in memory; false when the PDF engine gave up.
bool RenderPdf(const QList<PdfPageDrawer>& pages, QByteArray& pdf)
{
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(PdfDpi);
    // Positions count from the paper's corner, not from a margin.
    QPageLayout layout(QPageSize(QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                                           : QPageSize::A4),
                       QPageLayout::Portrait, QMarginsF());
    layout.setMode(QPageLayout::FullPageMode);
    writer.setPageLayout(layout);
    writer.setCreator(PdfCreator);
    writer.setTitle(PdfTitle);
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    for (qsizetype i = 0; i < pages.size(); ++i) {
        if (i > 0 && !writer.newPage())
            return false;
        pages[i](painter, writer);
    }
    return painter.end() && !pdf.isEmpty();
}

}  // namespace

QImage ReadPictureFile(const QString& path)
{
    // Opened without waiting, so that a FIFO's missing writer cannot hold the program, and
    // read only when it is a regular file.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return QImage();
    struct stat info {};
    QFile file;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || !file.open(fd, QIODevice::ReadOnly, QFile::AutoCloseHandle)) {
        ::close(fd);
        return QImage();
    }
    QImageReader reader(&file);
    return reader.read();
}

bool PaintReport(const ReportPage& page, QPrinter& printer, QString& error, PaintedReport* painted,
                 const ReportPictures& pictures)
{
    return PaintPages({page}, printer, error, painted, pictures);
}

bool PaintReport(const QList<ReportPage>& pages, QPrinter& printer, QString& error, const ReportPictures& pictures)
{
    return PaintPages(pages, printer, error, nullptr, pictures);
}

PdfPageDrawer ReportPageDrawer(const ReportPage& page, const ReportPictures& pictures, PaintedReport* painted)
{
    return [page, pictures, painted](QPainter& painter, QPagedPaintDevice& device) {
        UseSubstituteFonts();
        const PaintedReport result =
            PaintSteps(page, painter, device, device.pageLayout().fullRectPixels(device.logicalDpiY()).size(), pictures);
        if (painted)
            *painted = result;
    };
}

bool WritePdfFile(const QString& path, const QList<PdfPageDrawer>& pages, QString& error)
{
    QByteArray pdf;
    SaveResult saved{false, QStringLiteral("The page could not be drawn.")};
    if (RenderPdf(pages, pdf))
        saved = SaveFileAtomically(path, pdf);
    if (saved.ok)
        return true;
    error = QStringLiteral("The file \"%1\" could not be written: %2.").arg(path, saved.reason);
    return false;
}

bool WriteReportPdf(const ReportPage& page, const QString& path, QString& error, PaintedReport* painted,
                    const ReportPictures& pictures)
{
    return WritePdfFile(path, {ReportPageDrawer(page, pictures, painted)}, error);
}

bool WriteReportPdf(const QList<ReportPage>& pages, const QString& path, QString& error,
                    const ReportPictures& pictures)
{
    QList<PdfPageDrawer> drawers;
    for (const ReportPage& page : pages)
        drawers << ReportPageDrawer(page, pictures);
    return WritePdfFile(path, drawers, error);
}

PrintResult PrintReportOnDefaultPrinter(const ReportPage& page, QString& error, const ReportPictures& pictures)
{
    return PrintReportOnDefaultPrinter(QList<ReportPage>{page}, error, pictures);
}

PrintResult PrintReportOnDefaultPrinter(const QList<ReportPage>& pages, QString& error, const ReportPictures& pictures)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        error = QStringLiteral("There is no default printer.");
        return PrintResult::NoPrinter;
    }
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(PdfTitle);
    if (PaintReport(pages, printer, error, pictures))
        return PrintResult::Printed;
    error = QStringLiteral("The report could not be printed on \"%1\": %2").arg(info.printerName(), error);
    return PrintResult::Failed;
}

}  // namespace borewise
