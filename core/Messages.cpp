/*
 * Ends the program through the platform's message box and exit call, on request or on an error.
 * The flow type and temperature routines leave their reason in the shared Msg, then hand over to
 * FatalError, which does not return, so their callers need no error path.
 */
#include "core/Messages.h"

#include "core/Numbers.h"

#include <cstdlib>

namespace borewise {

void FatalError(CalculatorState& state, Platform& platform)
{
    state.MsgTitle = QStringLiteral("Fatal Error");
    // Wraps the reason already in Msg, so callers must set it first.
    state.Msg = QStringLiteral("Fatal Error Encountered: ") + MsgLineEnd + MsgLineEnd + state.Msg + MsgLineEnd
                + MsgLineEnd + QStringLiteral("This Program will now terminate.");
    state.MsgResponse = std::int16_t(platform.MessageBox(state.Msg, state.MsgTitle, MsgIcon::Critical, MsgButtons::Ok));
    platform.ExitProgram(1);
    std::abort();  // ExitProgram does not return
}

Fluid KnownFlowType(CalculatorState& state, Platform& platform)
{
    if (!state.FlowType) {
        state.Msg = QStringLiteral("Orifice type not specified");
        FatalError(state, platform);
    }
    // Holds a value here, since the empty case ended in FatalError.
    return *state.FlowType;
}

void ProgramExit(CalculatorState& state, Platform& platform)
{
    state.MsgTitle = QStringLiteral("Program Termination");
    state.Msg = QStringLiteral("Program Complete. EXIT PROGRAM");
    const MsgIcon icon = MsgIcon::Critical;
    const MsgButtons buttons = MsgButtons::OkCancel;
    state.MsgStyle = MsgStyleOf(icon, buttons);
    state.MsgResponse = std::int16_t(platform.MessageBox(state.Msg, state.MsgTitle, icon, buttons));
    // Exit code 0 marks a normal end, against 1 after a fatal error.
    if (state.MsgResponse == MsgOk)
        platform.ExitProgram(0);
}

float TempConvert(float temperature, const QString& scale, CalculatorState& state, Platform& platform)
{
    if (scale == u"F")
        return temperature;
    if (scale == u"C")
        return Sng((9.0 / 5.0) * double(temperature) + 32.0);
    // Appends, so text already in Msg stays in front.
    state.Msg += QStringLiteral("Temperature conversion unit ") + scale + QStringLiteral(" not recognized.");
    FatalError(state, platform);
}

}  // namespace borewise
