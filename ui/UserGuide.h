#pragma once
// Where the user guide is: the page the Help menu opens in the desktop's browser.

#include "form/UserGuide.h"

#include <QString>

namespace borewise::ui {

using borewise::UserGuideFile;
using borewise::UserGuideNotShown;

// The user guide of the program in `programFolder`: the file beside the program (the build
// tree), else the one in the installed data folders (InstalledDataFolders). Empty when there is
// none.
QString UserGuidePath(const QString& programFolder);

}  // namespace borewise::ui
