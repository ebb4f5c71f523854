// The printed report of a finished gas case, with the compressibility box and the logo: the page
// built as drawing steps from the window's state, and the page built and written into a PDF
// file, as "Save as PDF" does. Target: page built and written below 100 ms.
//
//   build/bench/borewise_report_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include "core/Numbers.h"
#include "form/frmBorewise.h"
#include "report/painter/ReportPainter.h"
#include "tests/support/FakePlatform.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace borewise;

const QString Logo = QStringLiteral(BOREWISE_SOURCE_DIR "/assets/TarvellLogo.jpg");
const QDate PrintDate{2002, 3, 5};

struct GasCase {
    test::FakePlatform platform;
    frmBorewise form{platform};
    GasCase()
    {
        form.Form_Load();
        form.Form_Activate();
        const auto write = [&](TextField& field, const char* english) {
            form.SetText(field, Localized(QString::fromLatin1(english)));
        };
        write(form.txtFlow, "25000");
        write(form.txtDeltaP, "80");
        write(form.txtTf, "70");
        write(form.txtPf, "300");
        write(form.txtGasSGb, "0.65");
        form.Cust1 = QStringLiteral("Northfield Water Board");
        form.CustTag = QStringLiteral("FE-101");
        if (!form.cmdPrint.enabled)
            qFatal("the benchmark case has no result: %s", qPrintable(form.lblMsg.caption));
    }
};

void BM_ReportPage(benchmark::State& state)
{
    GasCase c;
    for (auto _ : state) {
        ReportPage page = BuildReportPage(c.form, c.platform, Logo, PrintDate);
        benchmark::DoNotOptimize(page);
    }
}
BENCHMARK(BM_ReportPage);

void BM_ReportPdf(benchmark::State& state)
{
    GasCase c;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    for (auto _ : state) {
        const ReportPage page = BuildReportPage(c.form, c.platform, Logo, PrintDate);
        QString error;
        if (!WriteReportPdf(page, path, error))
            state.SkipWithError(qPrintable(error));
    }
}
BENCHMARK(BM_ReportPdf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);  // fonts and pictures
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
