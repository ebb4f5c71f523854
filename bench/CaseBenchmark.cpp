// Case files, with Google Benchmark, on the offscreen platform:
//  - a batch file of 100,000 rows opened to the row chooser: read with the batch reader and
//    the chooser shown with its first lines painted. Goal: 300 ms.
//  - one row entered into the window: the row checked and replayed into a freshly started
//    window model, then the window on screen brought in step. Goal: 5 ms.
//
//   build/bench/borewise_case_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include "cases/CaseDocument.h"
#include "form/frmBorewise.h"
#include "tests/support/FakePlatform.h"
#include "ui/frmBorewiseView.h"
#include "ui/frmCaseRowsDialog.h"

#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QTableView>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace borewise;

// One row per flow type and mode; the flow rate and the differential pressure change from row
// to row within 5 %, so that rows differ but stay valid.
QByteArray Rows(int count)
{
    const char* const templates[] = {
        "liquid,beta,%1,Gallons,Minute,%2,Inches Water,,,3,\"Sch 40, STD, Sch 40S\",,,0.998,1,,,,,,,,,,,,",
        "liquid,flow,,Barrels,Hour,%2,Inches Water,0.5,,4,\"Sch 40, STD, Sch 40S\",,,0.85,0.85,,,,,,,,,,,,",
        "steam,beta,%1,Pounds,Hour,%2,Inches Water,,,4,\"Sch 40, STD, Sch 40S\",,,,,,,saturated,table,,,150,PSI,"
        "gauge,,,",
        "gas,beta,%1,Standard Cubic Feet,Day,%2,Inches Water,,,2,\"Sch 40, STD, Sch 40S\",,,,,,,,,60,F,100,PSI,gauge,"
        "0.6,none,",
        "gas,flow,,Pounds,Hour,%2,Inches Water,0.55,,6,\"Sch 40, STD, Sch 40S\",,,,,,,,,20,C,450,PSI,gauge,0.65,none,",
    };
    const double flows[] = {250, 0, 12000, 1500000, 0}, dps[] = {100, 50, 150, 100, 80};
    QByteArray text = "tag,flow_type,calculate,flow,flow_unit,time_unit,dp,dp_unit,beta,bore,nominal_size,schedule,"
                      "pipe_id,pipe_id_unit,sg_flowing,sg_base,density,density_unit,steam_state,density_source,"
                      "temperature,temperature_scale,pressure,pressure_unit,pressure_ref,gas_sg,compressibility,zf\n";
    for (int i = 0; i < count; ++i) {
        const int t = i % 5;
        const double k = 0.95 + 0.1 * ((i * 7919) % 1000) / 1000.0;
        text += "R" + QByteArray::number(i + 1) + ','
                + QByteArray(templates[t])
                      .replace("%1", QByteArray::number(flows[t] * k, 'f', 2))
                      .replace("%2", QByteArray::number(dps[t] * k, 'f', 2))
                + '\n';
    }
    return text;
}

struct File {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("plates.csv"));
    explicit File(int rows)
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(Rows(rows)) < 0)
            qFatal("cannot write %s", qPrintable(path));
    }
};

void BM_OpenToRowChooser(benchmark::State& state)
{
    const File file(int(state.range(0)));
    for (auto _ : state) {
        cases::CaseBook book;
        QString error;
        if (!cases::ReadCaseFile(file.path, book, error))
            qFatal("%s", qPrintable(error));
        ui::frmCaseRowsDialog chooser(book, QStringLiteral("plates.csv"));
        chooser.show();
        chooser.Grid()->viewport()->repaint();
        benchmark::DoNotOptimize(chooser.Row());
    }
}
BENCHMARK(BM_OpenToRowChooser)->Arg(100000)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_ReplayRow(benchmark::State& state)
{
    const File file(100);
    cases::CaseBook book;
    QString error;
    if (!cases::ReadCaseFile(file.path, book, error))
        qFatal("%s", qPrintable(error));
    test::FakePlatform platform;
    frmBorewise form(platform);
    form.Form_Load();
    form.Form_Activate();
    std::unique_ptr<ui::frmBorewiseView> view;
    if (state.range(0)) {
        view = std::make_unique<ui::frmBorewiseView>(form);
        view->Load();
        view->show();
        view->Activate();
    }
    std::size_t row = 0;
    for (auto _ : state) {
        if (!cases::OpenCaseRow(form, book, row).isEmpty())
            qFatal("row %zu refused", row);
        if (view)
            view->Refresh();
        row = (row + 1) % book.size();
    }
}
BENCHMARK(BM_ReplayRow)->ArgName("shown")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
