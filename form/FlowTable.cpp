#include "form/FlowTable.h"

#include "core/Numbers.h"
#include "form/frmBorewise.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace borewise {

namespace {

// The surroundings of the copied case: nothing is shown; a fatal error of the calculation (an
// impossible state, which the calculator itself would meet first) throws instead of ending.
struct Refused { };

class QuietPlatform : public Platform {
public:
    int MessageBox(const QString&, const QString&, MsgIcon, MsgButtons) override { return MsgOk; }
    QString InputBox(const QString&, const QString&, const QString&) override { return QString(); }
    QDate Today() override { return QDate(2000, 1, 1); }
    int SecondsOfMinute() override { return 0; }
    QSize ScreenSize() override { return QSize(1024, 768); }
    [[noreturn]] void ExitProgram(int) override { throw Refused{}; }
};

// The decimals of `value` as written, up to 12: the fewest that hold it.
int DecimalsOf(double value)
{
    for (int d = 0; d < 12; ++d) {
        const double scaled = value * std::pow(10.0, d);
        if (std::fabs(scaled - std::round(scaled)) <= 1e-9 * std::max(1.0, std::fabs(scaled)))
            return d;
    }
    return 12;
}

// `percent` % of the full scale as a plain decimal text in the user's format: a multiple of
// 5 % of a number with d decimals has at most d + 2, written without trailing zeros.
QString PartOf(double fullScale, int decimals, int percent)
{
    return WithoutTrailingZeros(FormatFixed(fullScale * percent / 100.0, decimals + 2, false));
}

QString MilliAmps(double fraction) { return FormatFixed(4.0 + 16.0 * fraction, 3); }

// The current of the linear transmitter at each step of 5 %, which no case changes: made once
// per locale, as every table of a batch file asks for the same ones.
const QString& LinearMilliAmps(int percent)
{
    thread_local QLocale madeFor = QLocale::c();
    thread_local QString texts[21];
    if (!(madeFor == NumberLocale()) || texts[0].isEmpty()) {
        madeFor = NumberLocale();
        for (int i = 0; i <= 20; ++i)
            texts[i] = MilliAmps(i * 5 / 100.0);
    }
    return texts[percent / 5];
}

QString Percent(double fraction) { return FormatFixed(fraction * 100.0, 2); }

QString FlowUnitOf(const CalculatorState& state)
{
    return state.cboFlowUnit.Text().trimmed() + u'/' + state.cboTimeUnit.Text();
}

}  // namespace

bool IsFlowTableStep(int step)
{
    return std::find(std::begin(FlowTableSteps), std::end(FlowTableSteps), step) != std::end(FlowTableSteps);
}

struct FlowTableCalculator::Model {
    QuietPlatform platform;
    frmBorewise form{platform};
};

FlowTableCalculator::FlowTableCalculator() : model_(std::make_unique<Model>()) { }

FlowTableCalculator::~FlowTableCalculator() = default;

FlowTable FlowTableCalculator::Compute(const frmBorewise& main, const QString& fullScale, int step,
                                       const ComparisonOptions& options)
{
    FlowTable table;
    Compute(main, fullScale, step, options, table);
    return table;
}

void FlowTableCalculator::Compute(const frmBorewise& main, const QString& fullScale, int step,
                                  const ComparisonOptions& options, FlowTable& table)
{
    // A new table in the storage of the rows of the last one.
    QList<FlowTableRow> rows = std::move(table.rows);
    rows.clear();
    table = FlowTable{};
    table.rows = std::move(rows);
    table.step = IsFlowTableStep(step) ? step : DefaultFlowTableStep;
    if (!main.workings.ran || !main.workings.hasResult) {
        table.message = main.lblMsg.caption;
        return;
    }
    table.fluid = main.workings.fluid;
    table.dpUnit = main.cboDeltaPunit.Text();
    table.flowUnit = FlowUnitOf(main);

    frmBorewise& calc = model_->form;
    try {
        calc.TakeCaseFrom(main);
        // As a click on "Flow Rate": a differential pressure found becomes the input.
        if (!calc.optCalcFR.value)
            calc.Select(calc.optCalcFR);
    } catch (const Refused&) {
        table.message = calc.Msg;
        return;
    }

    const QString typed = fullScale.trimmed();
    float typedValue;
    if (typed.isEmpty())
        table.fullScale = calc.txtDeltaP.text;
    else if (ReadSingle(typed, typedValue) && typedValue > 0)
        table.fullScale = typed;
    else {
        table.message = QStringLiteral("The full-scale differential pressure must be a number greater than 0.");
        return;
    }
    double full = 0;
    ReadDouble(table.fullScale, full);
    const int decimals = DecimalsOf(full);

    // A row's Δp entered into the copy's field: its flow as the calculator writes it, and the
    // standard's at the same Δp.
    std::optional<StandardFlows> standardFlows;
    const auto run = [&](FlowTableRow& row, const QString& dp) {
        row.dp = dp;
        double value = 0;
        ReadDouble(dp, value);
        row.dpValue = value;
        try {
            if (calc.txtDeltaP.text != dp)
                calc.SetText(calc.txtDeltaP, dp);
        } catch (const Refused&) {
            row.message = calc.Msg;
            return;
        }
        if (calc.txtFlow.text.isEmpty() || !calc.workings.hasResult) {
            row.message = calc.lblMsg.caption.isEmpty() ? QStringLiteral("No flow.") : calc.lblMsg.caption;
            return;
        }
        row.hasFlow = true;
        row.flow = calc.txtFlow.text;
        row.Y = calc.workings.Y;
        row.flowValue = CalculatedResult(calc.workings);
        // The whole comparison once, at the first step with a flow (full scale comes first); the
        // other steps differ from it in Δp only.
        std::optional<double> iso;
        if (!standardFlows) {
            const Comparison compared = CompareWithStandard(calc, options);
            if (compared.solution.solved())
                iso = compared.isoResult;
            standardFlows.emplace(compared);
        } else {
            iso = standardFlows->At(value);
        }
        if (iso) {
            row.hasIso = true;
            row.isoValue = *iso;
            row.isoFlow = FmtNumberFine(Sng(*iso));
        }
    };

    const int count = 100 / table.step + 1;
    table.rows.resize(count);
    for (int i = 0; i < count; ++i)
        table.rows[i].percentDp = i * table.step;

    FlowTableRow& zero = table.rows.front();
    zero.dp = PartOf(full, decimals, 0);
    zero.hasFlow = zero.hasIso = true;
    zero.flow = zero.isoFlow = FmtNumberFine(0.0f);

    // Full scale first: every other row's flow is a fraction of its flow.
    FlowTableRow& top = table.rows.back();
    run(top, table.fullScale);
    for (int i = 1; i + 1 < count; ++i)
        run(table.rows[i], PartOf(full, decimals, table.rows[i].percentDp));

    const bool scaled = top.hasFlow && top.flowValue > 0;
    for (FlowTableRow& row : table.rows) {
        if (row.message.isEmpty())
            row.maLinearDp = LinearMilliAmps(row.percentDp);
        if (!row.hasFlow || !scaled)
            continue;
        row.flowFraction = row.flowValue / top.flowValue;
        row.percentFlow = Percent(row.flowFraction);
        row.maSquareRoot = MilliAmps(row.flowFraction);
    }

    table.available = true;
}

QString FlowTableNote(const FlowTable& table)
{
    if (!table.available || table.rows.isEmpty())
        return QString();
    const FlowTableRow& top = table.rows.back();
    const bool scaled = top.hasFlow && top.flowValue > 0;
    QString note;
    if (!scaled) {
        note = QStringLiteral("No flow at full scale: ") + top.message;
    } else if (table.fluid == Fluid::Liquid) {
        note = QStringLiteral("A liquid has no expansion factor: the flow follows the square root of Δp.");
    } else {
        // The flow at x of full scale is √x × Y(x) ÷ Y(1) of the full-scale flow: it departs
        // from the square-root line most at the smallest Δp, where Y is largest.
        const FlowTableRow* low = nullptr;
        for (const FlowTableRow& row : table.rows) {
            if (row.percentDp > 0 && row.hasFlow) {
                low = &row;
                break;
            }
        }
        if (low && low != &top) {
            const double departure = (low->flowFraction / std::sqrt(low->percentDp / 100.0) - 1.0) * 100.0;
            note = QStringLiteral("The expansion factor Y goes from ") + FormatFixed(low->Y, 5) + QStringLiteral(" at ")
                   + QString::number(low->percentDp) + QStringLiteral(" % to ") + FormatFixed(top.Y, 5)
                   + QStringLiteral(" at 100 %: at ") + QString::number(low->percentDp)
                   + QStringLiteral(" % the flow is ") + FormatFixed(departure, 3)
                   + QStringLiteral(" % off the square root of Δp drawn from full scale.");
        }
    }
    return note;
}

}  // namespace borewise
