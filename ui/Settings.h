#pragma once
// The program's settings: one file, ~/.config/borewise/borewise.conf (under $XDG_CONFIG_HOME
// where that is set), holding the recent cases and the folder last saved into as PDF. Every
// setting is read and written through a plain QSettings once UseProgramSettings has named the
// program.

namespace borewise::ui {

// Sets the organization and application names the settings file is found by, and carries the
// entries of the file that earlier versions kept the recent cases in (~/.config/Tarvell/
// Borewise.conf) over into it, once: an entry the settings file already has is kept.
void UseProgramSettings();

}  // namespace borewise::ui
