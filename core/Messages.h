#pragma once
// The routines that end the program, and the temperature conversion that may have to.

#include "core/CalculatorState.h"
#include "core/Platform.h"

namespace borewise {

// The line end of message box texts: line feed, then carriage return.
inline const QString MsgLineEnd = QStringLiteral("\n\r");

// Shows Msg as a fatal error (title "Fatal Error", critical icon, OK) and ends the program.
[[noreturn]] void FatalError(CalculatorState& state, Platform& platform);

// The flow type; a state without one is a fatal error ("Orifice type not specified").
Fluid KnownFlowType(CalculatorState& state, Platform& platform);

// Asks "Program Complete. EXIT PROGRAM" with OK and Cancel; OK ends the program, Cancel
// returns with everything as it was.
void ProgramExit(CalculatorState& state, Platform& platform);

// A temperature in °F from one in the scale "F" or "C"; any other scale is a fatal error.
float TempConvert(float temperature, const QString& scale, CalculatorState& state, Platform& platform);

}  // namespace borewise
