#pragma once
// What the three calculations share: the constants, the inputs read from the fields, the
// discharge term and the writing of results and messages. Used only inside calc/.

#include "calc/Calculations.h"
#include "core/Messages.h"
#include "core/Numbers.h"

#include <optional>

namespace borewise::calcparts {

// Discharge coefficient and its square, used as single-precision values.
constexpr float Cd = 0.6f;
constexpr float CdSquared = 0.36f;
// Largest and smallest flow rate shown, largest differential pressure shown (inches of water);
// the largest beta accepted as a result is BetaLimit (core/CalculatorState.h).
constexpr float FlowMax = 999999999.0f;
constexpr float FlowMin = 0.00001f;
constexpr float DeltaPMax = 1000000.0f;
constexpr float BetaRangeLow = 0.15f;
constexpr float BetaRangeHigh = 0.67f;

// US gallons per minute, pounds per hour and standard cubic feet per hour, for diameters in
// inches and differential pressure in inches of water.
constexpr double LiquidConstant = 5.66646;
constexpr double MassConstant = 358.927;
constexpr double VolumeConstant = 218.468;
// Inches of water per psi, for the pressure ratio of the expansion factor.
constexpr double InchesWaterPerPsi = 27.707;
constexpr double IsentropicExponent = 1.3;
constexpr double ExpansionA = 0.41;
constexpr double ExpansionB = 0.35;
constexpr double RankineOffset = 459.67;
// lb/ft³ per (psia ÷ °R) of air.
constexpr double GasDensityConstant = 2.698825;
// Density of air at 14.696 psia and 519.67 °R, lb/ft³: a mass flow in pounds per hour divided
// by it is the same flow in standard cubic feet of air per hour.
constexpr double AirBaseDensity = 39.6619322 / 519.67;

// lb/ft³ of water at 60 °F: the density of a specific gravity of 1, for which the liquid
// constant holds.
constexpr float WaterDensity = 62.366f;

constexpr int IterationLimit = 100;
constexpr float DeltaPStart = 50.0f;
constexpr float BetaStart = 0.5f;

inline const QString BetaTooHigh = QStringLiteral("Flow rate is out of range (beta > ") + BetaLimitNumberText()
                                   + QStringLiteral(").") + QStringLiteral(" Flow rate too high for pipe size.");
inline const QString BetaTooLow = QStringLiteral("Flow rate is out of range (beta <= 0.0).");
inline const QString FlowOutOfRange = QStringLiteral("Calculated flow rate is out of range.");
inline const QString DeltaPOutOfRange = QStringLiteral("Calculated differential pressure is out of range.");
inline const QString PastTopOfFlowCurve = QStringLiteral("Differential pressure is too high for the operating pressure.");

// The flow of a compressible fluid goes with Y × √ΔP, which rises with ΔP only up to an
// expansion factor Y of 2/3 and falls beyond it: there a larger differential pressure would
// give a smaller flow, and further on a negative downstream pressure. No flow rate or beta is
// given for an expansion factor below it; the differential pressure search stops at the same
// point.
constexpr double ExpansionAtTop = 2.0 / 3.0;

enum class Mode { Flow, DeltaP, Beta, None };

Mode SelectedMode(const CalculatorState& state);

struct Inputs {
    float flowFactor = 0;  // base flow units per displayed flow unit
    float timeFactor = 0;  // minutes per displayed time unit
    float Qf = 0;    // internal flow units per displayed flow unit
    float DPf = 0;   // inches of water per displayed unit
    float D = 0;     // pipe inside diameter, inches
    float Q = 0;     // flow rate, internal unit
    float h = 0;     // differential pressure, inches of water
    float beta = 0;
    std::optional<FlowUnitKind> kind;
};

// Steam and gas work per hour, the liquid per minute.
Inputs ReadInputs(const CalculatorState& state, bool perHour);

inline double Pow4(double b) { return b * b * b * b; }

// Discharge term 0.6 ÷ √(1 − β⁴).
float DischargeTerm(float beta);

void ClearField(CalculatorState& state, TextField& field);
// Writes a result and enables printing, unless the field's own handler refused the value.
void ShowResult(CalculatorState& state, TextField& field, const QString& text);
void ShowFlow(CalculatorState& state, float q, const Inputs& in);
void ShowDeltaP(CalculatorState& state, float h, const Inputs& in);
// Rounds to 5 decimals, limits to (0, 0.95] and shows the beta; `unresolved` stands for a value
// that is not a number at all.
void PostProcessBeta(CalculatorState& state, float beta, const QString& unresolved);

// Clears the result field of the mode and applies the zero guard: true when the values the
// mode needs are all non-zero, and then the inputs are recorded in state.workings. No mode
// selected is fatal.
bool BeginResult(CalculatorState& state, Platform& platform, Mode mode, const Inputs& in);

// What a search reports when it fails, and in which colour.
struct IterationTexts {
    QString negativeSquare;
    Colour negativeColour;
    QString unresolved;
};


inline const IterationTexts SteamDeltaPTexts{
    QStringLiteral("Unable to calculate differential pressure for conditions (Flow rate too high)."), Colour::Red,
    QStringLiteral("Unable to resolve Differential Pressure for conditions.")};
inline const IterationTexts SteamBetaTexts{QStringLiteral("Unable to calculate beta for conditions (Flow rate too high)."),
                                    Colour::Red, QStringLiteral("Unable to resolve Beta Ratio for conditions.")};
inline const IterationTexts GasDeltaPTexts{
    QStringLiteral("Unable to calculate differential pressure for conditions (Flow rate too high)."), Colour::Yellow,
    QStringLiteral("Unable to resolve differential pressure for conditions.")};
inline const IterationTexts GasBetaTexts{QStringLiteral("Unable to calculate beta for conditions (Flow rate too high)."),
                                  Colour::Red, QStringLiteral("Unable to resolve beta for conditions.")};

}  // namespace borewise::calcparts
