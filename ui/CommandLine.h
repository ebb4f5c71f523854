#pragma once
// The calculator's command line, read before the window system is opened: --help and --version
// print and end the program, and without a display the program says what to do instead of
// failing inside the toolkit.

namespace borewise::ui {

// The exit status when the program is to end here (help or version printed, no display), or -1
// to go on and open the window. Qt's own options (-style, -platform, ...) are left for
// QApplication.
int ReadCommandLine(int argc, char** argv);

}  // namespace borewise::ui
