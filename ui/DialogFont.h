#pragma once
// The fonts of the design are not found on a Debian machine; a metric-close substitute from
// fonts-liberation stands in for them, at the designed sizes.

#include <QFont>

namespace borewise::ui {

// Maps the design's fonts to their substitute and makes the dialog font the application's;
// call once after the application starts.
void InstallDialogFont();

// A font of the design (nullptr: the dialog font), with its substitute mapped.
QFont DesignFont(const char* family, double points, bool bold, bool italic = false);

}  // namespace borewise::ui
