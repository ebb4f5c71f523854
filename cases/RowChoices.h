#pragma once
// The choices of a row of a batch or case file (flow type, mode, options, units, pipe) and the
// figures the method sheet takes from it, read and checked before anything is entered.

#include "cases/Cells.h"
#include "form/MethodComparison.h"

#include <QString>
#include <QStringList>

namespace borewise::cases {

enum FlowTypeWord { Liquid, Steam, Gas };
enum ModeWord { FlowMode, DeltaPMode, BetaMode };

// The choices of a row, read and checked before anything is entered.
struct Choices {
    int flowType = Gas, mode = BetaMode;
    int sgSource = 0, steamState = 0, densitySource = 0, temperatureScale = 0, pressureRef = 0, compressibility = 0;
    int flowUnit = -1, timeUnit = -1, dpUnit = -1, pressureUnit = -1, densityUnit = -1, zfDensityUnit = -1,
        pipeIDUnit = -1, boreUnit = -1;
    int sizeRow = -1, scheduleRow = -1;
    bool userPipe = false;
};

// Reads every choice of the row, and the method sheet's figures into `options`; the errors
// found, empty when there are none.
QStringList ReadChoices(const Cells& cells, Choices& row, ComparisonOptions& options);

// A number cell as the window's field takes it: the file writes a decimal point, the field the
// locale's decimal symbol. The batch tool's English locale takes the cell as it stands.
QString FieldText(const QString& cell);

}  // namespace borewise::cases
