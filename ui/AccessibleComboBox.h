#pragma once
// What a screen reader learns of a drop-down: its name (the label beside it, as the window sets
// it with setAccessibleName), its current row as its value, and its list and text part as
// children. Qt's own interface names a drop-down by its current row on Linux, so that a reader
// would say "PSI" where the user needs "Operating Pressure unit".

namespace borewise::ui {

// Makes every drop-down of the program answer with this interface; once is enough, later calls
// change nothing.
void InstallAccessibleComboBox();

}  // namespace borewise::ui
