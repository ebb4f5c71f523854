// The report drawn into a PDF and read back as text: the columns of the 12-point lines, every
// line on the one page, the substitute font embedded, the logo; the printer paths the painter
// reports as failures; and PDF files that are whole or not there: a full disk, a process ended
// in the middle of overwriting one.

#include "form/frmCustInfo.h"
#include "form/frmMethodSheet.h"
#include "report/painter/ReportPainter.h"
#include "tests/form/FormTest.h"
#include "tests/support/SmallDisk.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <sys/stat.h>

using namespace borewise;
using namespace borewise::test;
using namespace Qt::StringLiterals;

class TestReportPdf : public QObject {
    Q_OBJECT
private slots:
    void realCaseReadBack();
    void withMethodSheet();
    void missingLogo();
    void failures();
    void fullDisk();
    void interruptedOverwrite();
    void logoFitsItsLines_data();
    void logoFitsItsLines();
    void picturesFromRegularFilesOnly();
    void customerLinesAsTyped();
};

namespace {

const QString Logo = QStringLiteral(BOREWISE_SOURCE_DIR "/assets/TarvellLogo.jpg");

// A gas case as a user enters it: beta from flow and differential pressure, at a pressure high
// enough for the compressibility warning.
void GasCase(frmBorewise& form)
{
    form.Select(form.cboTimeUnit, RowOf(form.cboTimeUnit, u"Hour"_s));
    TypeInto(form, ControlId::txtFlow, u"25000");
    TypeInto(form, ControlId::txtDeltaP, u"80");
    TypeInto(form, ControlId::txtTf, u"70");
    TypeInto(form, ControlId::txtPf, u"300");
    TypeInto(form, ControlId::txtGasSGb, u"0.65");
    form.SetFocus(ControlId::None);
    form.Cust1 = u"Northfield Water Board"_s;
    form.Cust2 = u"Plant 4, filter gallery"_s;
    form.CustTag = u"FE-101"_s;
}

ReportPage GasPage()
{
    FreshForm fresh;
    GasCase(fresh.form);
    return BuildReportPage(fresh.form, fresh.platform, Logo, QDate(2002, 3, 5));
}

QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool IsWholePdf(const QByteArray& bytes) { return bytes.startsWith("%PDF-") && bytes.trimmed().endsWith("%%EOF"); }

// Run as a child of interruptedOverwrite(): writes the report over `path` again and again
// until a signal ends the process.
[[noreturn]] void RewriteForever(const QString& path)
{
    const ReportPage page = GasPage();
    for (;;) {
        QString error;
        if (!WriteReportPdf(page, path, error))
            std::exit(3);
    }
}

QString Run(const QString& program, const QStringList& args)
{
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace

void TestReportPdf::realCaseReadBack()
{
    const QString pdftotext = QStandardPaths::findExecutable(u"pdftotext"_s);
    const QString pdffonts = QStandardPaths::findExecutable(u"pdffonts"_s);
    if (pdftotext.isEmpty() || pdffonts.isEmpty())
        QSKIP("poppler-utils is not installed");

    FreshForm fresh;
    GasCase(fresh.form);
    QVERIFY2(fresh.form.cmdPrint.enabled, qPrintable(fresh.form.lblMsg.caption));
    const ReportPage page = BuildReportPage(fresh.form, fresh.platform, Logo, QDate(2002, 3, 5));

    QTemporaryDir dir;
    const QString path = dir.filePath(u"report.pdf"_s);
    QString error;
    PaintedReport painted;
    QVERIFY2(WriteReportPdf(page, path, error, &painted), qPrintable(error));
    QVERIFY(painted.logoDrawn);
    if (qEnvironmentVariableIsSet("BOREWISE_KEEP_PDF"))
        QFile::copy(path, qEnvironmentVariable("BOREWISE_KEEP_PDF"));
    // Every line and the logo lie on the page.
    QVERIFY2(QRectF(QPointF(0, 0), painted.page).contains(painted.covered),
             qPrintable(u"%1 x %2 page, drawn to %3, %4"_s.arg(painted.page.width()).arg(painted.page.height())
                            .arg(painted.covered.right()).arg(painted.covered.bottom())));

    // At the pitch of 12-point Courier every character of those lines has its own column.
    const QString text = Run(pdftotext, {u"-fixed"_s, u"7.2"_s, path, u"-"_s});
    QCOMPARE(text.count(u'\f'), 1);  // one page
    QStringList read = text.split(u'\n');
    for (QString& line : read)
        line = line.trimmed().isEmpty() ? QString() : line.remove(u'\f');

    const QList<ReportLine> lines = page.Lines();
    const QString title = lines[3].text;
    const qsizetype titleAt = read.indexOf(QRegularExpression(u"^ *"_s + QRegularExpression::escape(title) + u"$"_s));
    QVERIFY2(titleAt >= 0, qPrintable(text));
    const qsizetype margin = read[titleAt].indexOf(title);

    int valueLines = 0;
    for (const ReportLine& line : lines) {
        if (line.font.pointSize != 12 || line.text.trimmed().isEmpty())
            continue;
        const QString expected = QString(margin, u' ') + line.text;
        QVERIFY2(read.contains(expected), qPrintable(u"not read back: \""_s + expected + u"\"\n"_s + text));
        const QChar column40 = line.text.size() >= 40 ? line.text.at(39) : QChar();
        if (column40.isDigit() || column40 == u')')
            ++valueLines;
    }
    QVERIFY(valueLines >= 9);
    const QString flowRow = QString(margin, u' ') + u"Flow Rate"_s + QString(22, u' ') + Loc(u"25,000.00");
    QVERIFY2(text.contains(flowRow), qPrintable(text));

    // The smaller lines are read at another pitch, which joins or splits words: their letters,
    // in order, down to the date.
    const auto letters = [](QString t) { return t.remove(QRegularExpression(u"\\s"_s)); };
    const QString words = letters(text);
    qsizetype from = 0;
    for (const ReportLine& line : lines) {
        const QString wanted = letters(line.text);
        if (wanted.isEmpty())
            continue;
        const qsizetype at = words.indexOf(wanted, from);
        QVERIFY2(at >= 0, qPrintable(u"missing or out of order: "_s + wanted));
        from = at + wanted.size();
    }
    QVERIFY(words.endsWith(letters(QLocale().toString(QDate(2002, 3, 5), u"dd MMM yyyy"_s))));

    const QString fonts = Run(pdffonts, {path});
    QVERIFY2(fonts.contains(u"LiberationMono-Bold"_s) && fonts.contains(u"LiberationMono-Italic"_s), qPrintable(fonts));
}

// The report with the method sheet after it: page 1 reads back exactly as the report alone,
// page 2 holds every line of the sheet, in order, within the paper.
void TestReportPdf::withMethodSheet()
{
    const QString pdftotext = QStandardPaths::findExecutable(u"pdftotext"_s);
    if (pdftotext.isEmpty())
        QSKIP("poppler-utils is not installed");
    FreshForm fresh;
    GasCase(fresh.form);
    const ReportPage report = BuildReportPage(fresh.form, fresh.platform, Logo, QDate(2002, 3, 5));
    const ReportPage sheet = frmMethodSheet(fresh.form).Page();
    QVERIFY(sheet.Texts().size() > 30);

    QTemporaryDir dir;
    const QString alone = dir.filePath(u"report.pdf"_s), both = dir.filePath(u"both.pdf"_s);
    QString error;
    QVERIFY2(WriteReportPdf(report, alone, error), qPrintable(error));
    PaintedReport first, second;
    QVERIFY2(WritePdfFile(both, {ReportPageDrawer(report, {}, &first), ReportPageDrawer(sheet, {}, &second)}, error),
             qPrintable(error));
    if (qEnvironmentVariableIsSet("BOREWISE_KEEP_PDF"))
        QFile::copy(both, qEnvironmentVariable("BOREWISE_KEEP_PDF"));
    QVERIFY2(QRectF(QPointF(0, 0), second.page).contains(second.covered),
             qPrintable(u"sheet drawn to %1, %2"_s.arg(second.covered.right()).arg(second.covered.bottom())));

    const auto page = [&](const QString& path, int number) {
        return Run(pdftotext, {u"-fixed"_s, u"7.2"_s, u"-f"_s, QString::number(number), u"-l"_s,
                               QString::number(number), path, u"-"_s});
    };
    QCOMPARE(Run(pdftotext, {both, u"-"_s}).count(u'\f'), 2);
    const QString reportText = page(alone, 1);
    QVERIFY(reportText.contains(u"Flow Rate"_s));
    QCOMPARE(page(both, 1), reportText);

    const auto letters = [](QString t) { return t.remove(QRegularExpression(u"\\s"_s)); };
    const QString words = letters(page(both, 2));
    qsizetype from = 0;
    for (const QString& line : sheet.Texts()) {
        const QString wanted = letters(line);
        if (wanted.isEmpty())
            continue;
        const qsizetype at = words.indexOf(wanted, from);
        QVERIFY2(at >= 0, qPrintable(u"missing or out of order: "_s + wanted));
        from = at + wanted.size();
    }
}

void TestReportPdf::missingLogo()
{
    FreshForm fresh;
    GasCase(fresh.form);
    QTemporaryDir dir;
    const ReportPage page = BuildReportPage(fresh.form, fresh.platform, dir.filePath(u"none.jpg"_s), QDate(2002, 3, 5));
    QString error;
    PaintedReport painted;
    QVERIFY2(WriteReportPdf(page, dir.filePath(u"report.pdf"_s), error, &painted), qPrintable(error));
    QVERIFY(!painted.logoDrawn);
    QVERIFY(QFileInfo(dir.filePath(u"report.pdf"_s)).size() > 0);
}

void TestReportPdf::failures()
{
    FreshForm fresh;
    GasCase(fresh.form);
    const ReportPage page = BuildReportPage(fresh.form, fresh.platform, Logo, QDate(2002, 3, 5));
    QString error;

    // A printer that cannot be opened: PDF output with nowhere to write it.
    QPrinter unopenable(QPrinter::HighResolution);
    unopenable.setOutputFormat(QPrinter::PdfFormat);
    QVERIFY(!PaintReport(page, unopenable, error));
    QCOMPARE(error, u"The printer could not be opened."_s);

    // No default printer (when the machine has none).
    if (QPrinterInfo::defaultPrinter().isNull()) {
        QCOMPARE(PrintReportOnDefaultPrinter(page, error), PrintResult::NoPrinter);
        QCOMPARE(error, u"There is no default printer."_s);
    }

    QTemporaryDir dir;
    const QString path = dir.filePath(u"no such folder/report.pdf"_s);
    QVERIFY(!WriteReportPdf(page, path, error));
    QVERIFY2(error.contains(path), qPrintable(error));
    QVERIFY(!QFileInfo::exists(path));
}

void TestReportPdf::fullDisk()
{
    SmallDisk disk(32);
    if (!disk.isMounted())
        QSKIP("mounting a small tmpfs needs root");
    const ReportPage page = GasPage();
    const QString path = disk.filePath(u"report.pdf"_s);
    const QString reason = qt_error_string(ENOSPC);
    QString error;

    QVERIFY2(!WriteReportPdf(page, path, error), qPrintable(u"reported as written, %1 bytes left"_s.arg(QFileInfo(path).size())));
    QVERIFY2(error.contains(path) && error.contains(reason), qPrintable(error));
    QCOMPARE(disk.entries(), QStringList{});

    const QByteArray old = "an older report\n";
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(old) == old.size());
    }
    QVERIFY(!WriteReportPdf(page, path, error));
    QVERIFY2(error.contains(reason), qPrintable(error));
    QCOMPARE(Contents(path), old);
    QCOMPARE(disk.entries(), QStringList{u"report.pdf"_s});
}

// A user ends the program (SIGTERM, or Ctrl+C: SIGINT) while it overwrites a report: the file
// is the old report or the new one, never a part of one.
void TestReportPdf::interruptedOverwrite()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"report.pdf"_s);
    QString error;
    QVERIFY2(WriteReportPdf(GasPage(), path, error), qPrintable(error));
    for (int round = 0; round < 6; ++round) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"BOREWISE_REWRITE_PDF"_s, path);
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForStarted());
        QTest::qWait(400 + 37 * round);
        ::kill(pid_t(child.processId()), round % 2 ? SIGINT : SIGTERM);
        QVERIFY(child.waitForFinished(10000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        const QByteArray bytes = Contents(path);
        QVERIFY2(IsWholePdf(bytes), qPrintable(u"round %1: %2 bytes"_s.arg(round).arg(bytes.size())));
    }
}

void TestReportPdf::logoFitsItsLines_data()
{
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<double>("dpi");
    QTest::addColumn<bool>("ownSize");
    QTest::newRow("the program's logo, 500 x 200 at 400 dpi: its own size") << QSize(500, 200) << 400.0 << true;
    QTest::newRow("3000 x 3000 at 96 dpi: scaled down") << QSize(3000, 3000) << 96.0 << false;
    QTest::newRow("10 x 10 at 5 dpi: scaled down") << QSize(10, 10) << 5.0 << false;
    QTest::newRow("4000 x 20 at 96 dpi, a wide strip: scaled down") << QSize(4000, 20) << 96.0 << false;
    QTest::newRow("50 x 20 at 600 dpi, small: never scaled up") << QSize(50, 20) << 600.0 << true;
}

// Whatever its size and resolution, the logo stays in the three lines left for it and on the
// page, with its proportions.
void TestReportPdf::logoFitsItsLines()
{
    QFETCH(QSize, pixels);
    QFETCH(double, dpi);
    QFETCH(bool, ownSize);
    QTemporaryDir dir;
    QImage picture(pixels, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    picture.setDotsPerMeterX(qRound(dpi / 0.0254));
    picture.setDotsPerMeterY(qRound(dpi / 0.0254));
    const QString logo = dir.filePath(u"logo.png"_s);
    QVERIFY(picture.save(logo));

    FreshForm fresh;
    GasCase(fresh.form);
    const ReportPage page = BuildReportPage(fresh.form, fresh.platform, logo, QDate(2002, 3, 5));
    QString error;
    PaintedReport painted;
    const QString path = dir.filePath(u"report.pdf"_s);
    QVERIFY2(WriteReportPdf(page, path, error, &painted), qPrintable(error));
    QVERIFY(painted.logoDrawn);

    const QPointF origin = ReportOrigin(int(painted.page.width()), int(painted.page.height()));
    const QImage saved(logo);
    const QSizeF own(saved.width() / (saved.dotsPerMeterX() * 0.0254) * 1440,
                     saved.height() / (saved.dotsPerMeterY() * 0.0254) * 1440);
    // Three lines of 12-point Courier: 3 x 13.6 points.
    const QRectF room(origin, QSizeF(painted.page.width() - 2 * origin.x(), 3 * 13.6 * 20 + 1));
    QCOMPARE(painted.logo.topLeft(), origin);
    QVERIFY2(room.contains(painted.logo), qPrintable(u"%1 x %2"_s.arg(painted.logo.width()).arg(painted.logo.height())));
    QVERIFY(QRectF(QPointF(0, 0), painted.page).contains(painted.covered));
    if (ownSize) {
        QVERIFY2(qAbs(painted.logo.width() - own.width()) < 0.01 && qAbs(painted.logo.height() - own.height()) < 0.01,
                 qPrintable(u"%1 x %2"_s.arg(painted.logo.width()).arg(painted.logo.height())));
    } else {
        QVERIFY(painted.logo.width() < own.width());
        QVERIFY(qAbs(painted.logo.width() / painted.logo.height() - own.width() / own.height()) < 0.01 * own.width() / own.height());
    }
    const QString pdftotext = QStandardPaths::findExecutable(u"pdftotext"_s);
    if (!pdftotext.isEmpty())
        QCOMPARE(Run(pdftotext, {path, u"-"_s}).count(u'\f'), 1);  // one page
}

// A FIFO (no writer would ever come), a folder or a missing file is no picture, at once; the
// report goes on without it.
void TestReportPdf::picturesFromRegularFilesOnly()
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(u"TarvellLogo.jpg"_s);
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    for (const QString& path : {fifo, dir.path(), dir.filePath(u"missing.jpg"_s)})
        QVERIFY2(ReadPictureFile(path).isNull(), qPrintable(path));
    QVERIFY(!ReadPictureFile(Logo).isNull());

    FreshForm fresh;
    GasCase(fresh.form);
    const ReportPage page = BuildReportPage(fresh.form, fresh.platform, fifo, QDate(2002, 3, 5));
    QString error;
    PaintedReport painted;
    QVERIFY2(WriteReportPdf(page, dir.filePath(u"report.pdf"_s), error, &painted), qPrintable(error));
    QVERIFY(!painted.logoDrawn);

    // The window's picture is drawn, not the file as it is at print time.
    QImage loaded(500, 200, QImage::Format_RGB32);
    loaded.fill(Qt::red);
    loaded.setDotsPerMeterX(qRound(400 / 0.0254));
    loaded.setDotsPerMeterY(qRound(400 / 0.0254));
    QVERIFY2(WriteReportPdf(page, dir.filePath(u"report.pdf"_s), error, &painted, {{fifo, loaded}}), qPrintable(error));
    QVERIFY(painted.logoDrawn);
}

// Customer lines entered in the dialog print as typed: a character across the limit is left
// out whole, control characters are gone, and a right-to-left line keeps its indent.
void TestReportPdf::customerLinesAsTyped()
{
    const QString pdftotext = QStandardPaths::findExecutable(u"pdftotext"_s);
    if (pdftotext.isEmpty())
        QSKIP("poppler-utils is not installed");
    FreshForm fresh;
    GasCase(fresh.form);
    frmCustInfo dialog(fresh.form);
    dialog.Form_Load();
    const QString hebrew = u"\u05E9\u05DC\u05D5\u05DD"_s;
    dialog.UserEdit(dialog.txtCust1, QString(59, u'x') + QString::fromUtf8("\xF0\x9F\x98\x80"));
    dialog.UserEdit(dialog.txtCust2, hebrew);
    dialog.UserEdit(dialog.txtTag, u"FE\t101\r\n\u0007"_s);
    dialog.cmdPrint_Click();
    const ReportPage page = BuildReportPage(fresh.form, fresh.platform, Logo, QDate(2002, 3, 5));
    QTemporaryDir dir;
    const QString path = dir.filePath(u"report.pdf"_s);
    QString error;
    // Also where the application lays out right to left (an RTL translation, -reverse).
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    const bool written = WriteReportPdf(page, path, error);
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    QVERIFY2(written, qPrintable(error));

    const QString text = Run(pdftotext, {u"-layout"_s, path, u"-"_s});
    QVERIFY2(text.contains(u"Customer: "_s + QString(59, u'x') + u'\n'), qPrintable(text));
    QVERIFY(!text.contains(QChar(0xFFFD)));
    QVERIFY2(text.contains(u"Tag: FE101\n"_s), qPrintable(text));

    // Word boxes in points: the second line's first word starts ten columns (of 7.2 points)
    // to the right of "Customer:".
    const QString boxes = Run(pdftotext, {u"-bbox"_s, path, u"-"_s});
    const auto xMinOf = [&](const QString& wordPattern) {
        const QRegularExpression box(u"<word xMin=\"([0-9.]+)\"[^>]*>"_s + wordPattern + u"</word>"_s);
        return box.match(boxes).captured(1).toDouble();
    };
    const double customer = xMinOf(u"Customer:"_s);
    const double second = xMinOf(u"[\u05D0-\u05EA]+"_s);  // the Hebrew word, in whichever order it is read
    QVERIFY(customer > 0 && second > 0);
    QVERIFY2(qAbs(second - (customer + 72)) < 1, qPrintable(u"%1 and %2"_s.arg(customer).arg(second)));
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet("BOREWISE_REWRITE_PDF"))
        RewriteForever(qEnvironmentVariable("BOREWISE_REWRITE_PDF"));
    TestReportPdf test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "TestReportPdf.moc"
