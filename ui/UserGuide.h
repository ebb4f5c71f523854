#pragma once
// Where the user guide is: the page the Help menu opens in the desktop's browser.

#include <QString>

namespace borewise::ui {

// The guide's file name, next to the program in the build tree and in the data folder once
// installed.
inline constexpr const char* UserGuideFile = "user-guide.html";

// The user guide of the program in `programFolder`: the file beside the program (the build
// tree), else the one in the installed data folders (InstalledDataFolders). Empty when there is
// none.
QString UserGuidePath(const QString& programFolder);

// What to say when the guide cannot be shown: where it is (`path`) or that it is missing.
QString UserGuideNotShown(const QString& path);

}  // namespace borewise::ui
