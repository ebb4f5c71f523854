#include "ui/DialogFont.h"

#include "form/Design.h"

#include <QApplication>

namespace borewise::ui {

namespace {

void SubstituteDesignFonts()
{
    // Without a substitute fontconfig picks DejaVu Sans, about a fifth wider than the design
    // fonts, and the longer captions no longer fit their controls. Liberation Sans has the
    // narrow metrics the captions were laid out for.
    static const bool done = [] {
        for (const QString& family : {QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif")}) {
            if (!QFont::substitutes(family).contains(QStringLiteral("Liberation Sans")))
                QFont::insertSubstitution(family, QStringLiteral("Liberation Sans"));
        }
        return true;
    }();
    Q_UNUSED(done);
}

}  // namespace

void InstallDialogFont()
{
    QApplication::setFont(DesignFont(nullptr, 8.25, false));
}

QFont DesignFont(const char* family, double points, bool bold, bool italic)
{
    SubstituteDesignFonts();
    QFont font(QString::fromLatin1(family ? family : DialogFont));
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

}  // namespace borewise::ui
