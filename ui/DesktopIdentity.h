#pragma once
// How the desktop knows the calculator: the desktop entry's name, which docks and task bars
// match the windows to, and the window icon.

#include <QIcon>
#include <QString>

namespace borewise::ui {

// The application id, the desktop entry's name without ".desktop".
inline constexpr const char* DesktopFileName = "com.tarvell.borewise";

// The icon "borewise" from the icon theme; where the theme has none (an install below a prefix
// the desktop does not search, the build tree), the icon files installed with the program:
// the hicolor folders beside its data folder, and the pictures in the program's own folder.
QIcon ApplicationIcon(const QString& programFolder);

// Sets the desktop entry's name and the window icon of every window of the application.
void SetDesktopIdentity(const QString& programFolder);

}  // namespace borewise::ui
