// The calculator window on screen (offscreen platform), with Google Benchmark:
//  - one typed character in txtDeltaP (liquid, flow-rate mode) through the key filter, the
//    handlers and the recalculation to the flow rate widget written and the window repainted;
//    a digit and a backspace in turn, so that each key recalculates on valid data. Target:
//    median below 1 ms.
//  - the same key with the method sheet open beside the window, to both windows repainted, for
//    a liquid and for steam. Target: median at most 0.5 ms on a quiet machine.
//  - the same key with the flow table open beside the window, to both windows repainted.
//    Target: median below 1 ms.
//  - the window built, loaded, shown and activated up to its first recalculation. Target:
//    below 150 ms. The very first window of the process (fonts and styles loaded cold) is timed
//    once before the benchmarks and printed.
//
//   build/bench/borewise_window_bench --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
//
// It runs on the offscreen platform unless QT_QPA_PLATFORM names another.

#include "bench/BenchCases.h"
#include "form/frmBorewise.h"
#include "tests/support/FakePlatform.h"
#include "ui/DialogFont.h"
#include "ui/frmBorewiseView.h"
#include "ui/frmFlowTableView.h"
#include "ui/frmMethodSheetView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QAction>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

using borewise::ControlId;
using borewise::frmBorewise;
using borewise::test::FakePlatform;
using borewise::ui::frmBorewiseView;

// The program's window on a scripted platform, as the program starts it, with its logos.
struct Window {
    FakePlatform platform;
    frmBorewise form{platform};
    std::unique_ptr<frmBorewiseView> view;

    Window()
    {
        form.AppPath = QStringLiteral(BOREWISE_PROGRAM_DIR "/");
        view = std::make_unique<frmBorewiseView>(form);
        view->Load();
        view->show();
        view->activateWindow();
        view->Activate();
    }
    QWidget* widget(ControlId id) const { return view->Widget(id); }
};

// Counts the paint events a widget gets.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

void Key(QWidget* target, int key, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &release);
}

// A mouse click at the left of a widget, as a user gives it the focus or picks an option.
void Click(QWidget* w)
{
    const QPoint at(6, w->height() / 2);
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(w, &release);
    QCoreApplication::processEvents();
}

void Type(QWidget* edit, const char* text)
{
    Click(edit);
    for (const char* c = text; *c; ++c) {
        if (*c == '.')
            Key(edit, Qt::Key_Period, QLocale().decimalPoint());
        else
            Key(edit, Qt::Key_0 + (*c - '0'), QString(QLatin1Char(*c)));
    }
    QCoreApplication::processEvents();
}

// A liquid flow rate case typed in: specific gravities 1, beta 0.5 on the 2-inch pipe, 100
// inches of water. Returns the differential pressure field, where the benchmarks type.
QWidget* TypeLiquidFlowCase(Window& w)
{
    Click(w.widget(ControlId::optLiquid));
    Click(w.widget(ControlId::optCalcFR));
    Type(w.widget(ControlId::txtSGf), "1");
    Type(w.widget(ControlId::txtSGb), "1");
    Type(w.widget(ControlId::txtBeta), "0.5");
    QWidget* dp = w.widget(ControlId::txtDeltaP);
    Type(dp, "100");
    return dp;
}

// Saturated steam from the steam table at 150 psig through a 0.5 beta plate at 10 inches of
// water (the keys make it 105 and 107), the flow rate calculated: the method sheet then takes
// its viscosity and κ from the steam's IF97 state.
QWidget* TypeSteamFlowCase(Window& w)
{
    Click(w.widget(ControlId::optSteam));
    Click(w.widget(ControlId::optCalcFR));
    Click(w.widget(ControlId::optSteamTbl));
    Type(w.widget(ControlId::txtPf), "150");
    Type(w.widget(ControlId::txtBeta), "0.5");
    QWidget* dp = w.widget(ControlId::txtDeltaP);
    Type(dp, "10");
    return dp;
}

void BM_TypeInDeltaP(benchmark::State& state)
{
    Window w;
    QWidget* dp = TypeLiquidFlowCase(w);
    auto* flow = static_cast<QLineEdit*>(w.widget(ControlId::txtFlow));
    PaintCounter counter;
    flow->installEventFilter(&counter);

    const QString first = flow->text();
    int keys = 0, recalcs = w.form.recalculations;
    for (auto _ : state) {
        if (keys++ % 2 == 0)
            Key(dp, Qt::Key_5, QStringLiteral("5"));
        else
            Key(dp, Qt::Key_Backspace, QString());
        // The window paints what changed, as the event loop does after the key.
        QCoreApplication::processEvents();
    }
    if (first.isEmpty() || flow->text().isEmpty())
        state.SkipWithError(qPrintable(QStringLiteral("no flow rate: ") + w.form.lblMsg.caption));
    state.counters["recalculations/key"] = double(w.form.recalculations - recalcs) / double(keys);
    state.counters["repaints/key"] = double(counter.paints) / double(keys);
}
BENCHMARK(BM_TypeInDeltaP)->Unit(benchmark::kMicrosecond);

// The same key (in the case `typeCase` types) with a side window open beside the calculator
// (opened by `menu`), to both windows repainted: the flow rate and the side window's pane
// `paneName`. One key more, untimed, must leave a pane that `follows` the new flow rate.
void TypeInDeltaPBeside(benchmark::State& state, ControlId menu, QWidget* (*side)(Window&), const char* paneName,
                        bool (*follows)(const QString& pane, const QString& flow),
                        QWidget* (*typeCase)(Window&) = TypeLiquidFlowCase)
{
    Window w;
    QWidget* dp = typeCase(w);
    w.view->Action(menu)->trigger();
    QWidget* window = side(w);
    auto* pane = window ? window->findChild<QPlainTextEdit*>(QString::fromLatin1(paneName)) : nullptr;
    if (!pane) {
        state.SkipWithError("no side window");
        return;
    }
    // The user goes back to the window to type.
    w.view->activateWindow();
    QCoreApplication::processEvents();
    Click(dp);
    auto* flow = static_cast<QLineEdit*>(w.widget(ControlId::txtFlow));
    PaintCounter flowPaints, panePaints;
    flow->installEventFilter(&flowPaints);
    pane->viewport()->installEventFilter(&panePaints);

    int keys = 0;
    for (auto _ : state) {
        if (keys++ % 2 == 0)
            Key(dp, Qt::Key_5, QStringLiteral("5"));
        else
            Key(dp, Qt::Key_Backspace, QString());
        QCoreApplication::processEvents();
    }
    const QString before = pane->toPlainText();
    Key(dp, Qt::Key_7, QStringLiteral("7"));
    QCoreApplication::processEvents();
    if (flow->text().isEmpty() || pane->toPlainText() == before || !follows(pane->toPlainText(), flow->text()))
        state.SkipWithError(qPrintable(QStringLiteral("the side window does not follow: ") + w.form.lblMsg.caption));
    state.counters["window repaints/key"] = double(flowPaints.paints) / double(keys);
    state.counters["side repaints/key"] = double(panePaints.paints) / double(keys);
}

// The method sheet: its left pane with the new result.
void BM_TypeInDeltaPWithSheet(benchmark::State& state)
{
    TypeInDeltaPBeside(
        state, ControlId::mnuMethodSheet, [](Window& w) -> QWidget* { return w.view->MethodSheet(); }, "txtMethod",
        [](const QString& pane, const QString& flow) { return pane.contains(QStringLiteral("Result: ") + flow); });
}
BENCHMARK(BM_TypeInDeltaPWithSheet)->Unit(benchmark::kMicrosecond);

// The same for steam, whose sheet works out the IF97 state of the case at each key (target:
// at most 0.5 ms a key on a quiet machine).
void BM_TypeInDeltaPWithSheetSteam(benchmark::State& state)
{
    TypeInDeltaPBeside(
        state, ControlId::mnuMethodSheet, [](Window& w) -> QWidget* { return w.view->MethodSheet(); }, "txtMethod",
        [](const QString& pane, const QString& flow) { return pane.contains(QStringLiteral("Result: ") + flow); },
        TypeSteamFlowCase);
}
BENCHMARK(BM_TypeInDeltaPWithSheetSteam)->Unit(benchmark::kMicrosecond);

// The flow table: its eleven rows worked out again (ten recalculations of a copy of the case
// and the standard's flow at each step) and the rows that changed written into its pane; the
// full-scale row with the new flow rate.
void BM_TypeInDeltaPWithFlowTable(benchmark::State& state)
{
    TypeInDeltaPBeside(
        state, ControlId::mnuFlowTable, [](Window& w) -> QWidget* { return w.view->FlowTable(); }, "txtTable",
        [](const QString& pane, const QString& flow) { return pane.split(u'\n').last().contains(flow); });
}
BENCHMARK(BM_TypeInDeltaPWithFlowTable)->Unit(benchmark::kMicrosecond);

void BM_WindowToFirstRecalculation(benchmark::State& state)
{
    for (auto _ : state) {
        auto w = std::make_unique<Window>();
        benchmark::DoNotOptimize(w->form.recalculations);
        state.PauseTiming();
        if (w->form.recalculations < 1)
            state.SkipWithError("no recalculation");
        w.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WindowToFirstRecalculation)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    borewise::ui::InstallDialogFont();
    {
        QElapsedTimer clock;
        clock.start();
        Window first;
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        std::printf("first window of the process, to its first recalculation: %.1f ms\n", ms);
    }
    QCoreApplication::processEvents();

    return borewise::bench::RunBenchmarks(argc, argv);
}
