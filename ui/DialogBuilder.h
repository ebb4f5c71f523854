#pragma once
// Builds the widgets of a small window from its design table (form/DialogLayout.h): frames,
// labels, pictures and buttons at their design positions and in their design fonts.

#include "form/DialogLayout.h"

#include <QFont>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QString>

class QWidget;

namespace borewise::ui {

// The font of a design. "Microsoft Sans Serif" is drawn like the dialog font, in Liberation
// Sans (ui/DialogFont.h).
QFont DesignFont(const FontDesign& font, const FontDesign& windowFont);

// Creates the controls of `design` on `window` (fixed client size, background, font) and
// returns them by name. Pictures start empty; ShowPicture fills them.
QHash<QString, QWidget*> BuildDialog(QWidget& window, const DialogDesign& design);

// Shows `picture` in an image control, scaled down to fit it with its proportions kept and
// centred; a null picture leaves the control empty.
void ShowPicture(QLabel& image, const QImage& picture);

// Reads a picture file; a null image when it is missing, not a regular file (a FIFO is never
// waited on) or cannot be read.
QImage ReadPicture(const QString& path);

}  // namespace borewise::ui
