#include "ui/DialogFont.h"

#include "form/Layout.h"

#include <QApplication>

namespace borewise::ui {

void InstallDialogFont()
{
    // Without a substitute fontconfig picks DejaVu Sans, about a fifth wider than the design
    // font, and the longer captions no longer fit their controls. Liberation Sans has the
    // narrow metrics the captions were laid out for.
    QFont::insertSubstitution(QString::fromLatin1(DialogFont), QStringLiteral("Liberation Sans"));
    QApplication::setFont(DialogFontAt(8.25, false));
}

QFont DialogFontAt(double points, bool bold)
{
    QFont font(QString::fromLatin1(DialogFont));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

}  // namespace borewise::ui
