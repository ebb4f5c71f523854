#pragma once
// The calculator's command line, read before the window system is opened: --help and --version
// print and end the program, and without a display the program says what to do instead of
// failing inside the toolkit.

#include <QString>
#include <QStringList>

namespace borewise::ui {

// The case file the calculator is to open once its window is up, and the tag of its row
// (null: the file's one row, or the row the user picks).
struct CaseArguments {
    QString file, row;
};

// Reads FILE.csv and --row TAG from the arguments left once QApplication has taken its own.
// False, with the reason in `error`, for anything else.
bool ReadCaseArguments(const QStringList& arguments, CaseArguments& open, QString& error);

// The exit status when the program is to end here (help or version printed, no display), or -1
// to go on and open the window. Qt's own options (-style, -platform, ...) are left for
// QApplication.
int ReadCommandLine(int argc, char** argv);

}  // namespace borewise::ui
