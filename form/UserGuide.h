#pragma once
// The user guide the Help menu opens: its file name and what the window says when it cannot
// show it. ui/UserGuide.h finds where the file is.

#include <QString>

namespace borewise {

// The guide's file name, next to the program in the build tree and in the data folder once
// installed.
inline constexpr const char* UserGuideFile = "user-guide.html";

// What to say when the guide cannot be shown: where it is (`path`) or that it is missing.
QString UserGuideNotShown(const QString& path);

}  // namespace borewise
