#pragma once
// The dialog font of the design is not found on a Debian machine; a metric-close substitute
// from fonts-liberation stands in for it, at the designed sizes.

#include <QFont>

namespace borewise::ui {

// Maps the design's dialog font to its substitute; call once after the application starts.
void InstallDialogFont();

// The dialog font at `points`, bold or not.
QFont DialogFontAt(double points, bool bold);

}  // namespace borewise::ui
