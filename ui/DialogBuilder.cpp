/*
 * Turns a design table into live widgets. BuildDialog sets up the window, then walks the table
 * once, creating each control inside its parent and filing it by name; the same hash serves later
 * entries looking for their parent and is what the caller receives. Fonts missing from a control
 * are resolved against the window's design by DesignFont. Picture labels are left empty until
 * ShowPicture scales an image to the label's size, so the geometry has to be set by then.
 */
#include "ui/DialogBuilder.h"

#include "report/painter/ReportPainter.h"
#include "ui/Twips.h"

#include <QFrame>
#include <QGuiApplication>
#include <QPalette>
#include <QPushButton>
#include <QWidget>

namespace borewise::ui {

using namespace Qt::StringLiterals;

namespace {

void SubstituteDesignFonts()
{
    // The substitution table belongs to the whole process, so one run is enough, and a substitute
    // already entered elsewhere is not added twice.
    static const bool done = [] {
        for (const QString& family : {u"MS Sans Serif"_s, u"Microsoft Sans Serif"_s}) {
            if (!QFont::substitutes(family).contains(u"Liberation Sans"_s))
                QFont::insertSubstitution(family, u"Liberation Sans"_s);
        }
        return true;
    }();
    Q_UNUSED(done);
}

QColor ToColor(const Rgb& rgb)
{
    return QColor(rgb.r, rgb.g, rgb.b);
}

}  // namespace

QFont DesignFont(const FontDesign& font, const FontDesign& windowFont)
{
    SubstituteDesignFonts();
    const char* family = font.family ? font.family : windowFont.family;
    QFont f(QString::fromLatin1(family ? family : "MS Sans Serif"));
    // Size and family fall back separately: a control that names only a family, in a window of
    // 9.75 points, gets its own family at 9.75. With neither size given it is 8.25.
    f.setPointSizeF(font.points > 0 ? font.points : (windowFont.points > 0 ? windowFont.points : 8.25));
    // A control that names a font takes its weight and slant; one that does not takes the window's.
    const bool own = font.family || font.points > 0;
    f.setBold(own ? font.bold : windowFont.bold);
    f.setItalic(own ? font.italic : windowFont.italic);
    return f;
}

QHash<QString, QWidget*> BuildDialog(QWidget& window, const DialogDesign& design)
{
    window.setObjectName(QString::fromLatin1(design.name));
    window.setFixedSize(ToPixels(design.width), ToPixels(design.height));
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, ToColor(design.back));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    // Passing the window's font twice makes whatever it leaves out fall through to the built-in
    // defaults.
    window.setFont(DesignFont(design.font, design.font));

    QHash<QString, QWidget*> controls;
    for (const DialogControlDesign& c : design.controls) {
        // An empty parent name means the window itself; the pointer is read, so it must not be
        // null. A named parent must stand earlier in the table, because only controls already
        // built can be found.
        QWidget* parent = *c.parent ? controls.value(QString::fromLatin1(c.parent)) : &window;
        Q_ASSERT(parent);
        QWidget* w = nullptr;
        switch (c.kind) {
        case Kind::Frame: {
            auto* frame = new QFrame(parent);
            frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
            // Frames keep the face colour of the platform, whatever the window's.
            QPalette face = frame->palette();
            face.setColor(QPalette::Window, QGuiApplication::palette().color(QPalette::Window));
            frame->setPalette(face);
            frame->setAutoFillBackground(true);
            w = frame;
            break;
        }
        case Kind::Label: {
            auto* label = new QLabel(c.caption, parent);
            // Keeps Qt from guessing that a caption containing something like a tag is rich text.
            label->setTextFormat(Qt::PlainText);
            label->setAutoFillBackground(!c.transparent);
            w = label;
            break;
        }
        case Kind::Image: {
            auto* image = new QLabel(parent);
            image->setAlignment(Qt::AlignCenter);
            w = image;
            break;
        }
        case Kind::Button:
            w = new QPushButton(c.caption, parent);
            break;
        default:  // the dialogs' tables hold frames, labels, pictures and buttons only
            Q_UNREACHABLE();
        }
        w->setObjectName(QString::fromLatin1(c.name));
        w->setGeometry(ToPixels(c.geometry));
        // Controls without a font inherit the window's. A frame's own font is ignored here, as it
        // would pass down to the controls inside it.
        if (c.kind != Kind::Frame && (c.font.family || c.font.points > 0))
            w->setFont(DesignFont(c.font, design.font));
        controls.insert(QString::fromLatin1(c.name), w);
    }
    return controls;
}

void ShowPicture(QLabel& image, const QImage& picture)
{
    if (picture.isNull()) {
        image.clear();
        return;
    }
    const qreal ratio = image.devicePixelRatioF();
    QImage fitted = picture;
    // Compares in device pixels: a 100 x 50 label at ratio 2 holds 200 x 100, so a 400 x 100
    // picture shrinks to 200 x 50. A picture that already fits keeps its size.
    if (picture.width() > image.width() * ratio || picture.height() > image.height() * ratio)
        fitted = picture.scaled(image.size() * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPixmap pixmap = QPixmap::fromImage(fitted);
    // Without the ratio those 200 device pixels would be laid out as 200 logical ones, twice the
    // label's width.
    pixmap.setDevicePixelRatio(ratio);
    image.setPixmap(pixmap);
}

QImage ReadPicture(const QString& path) { return ReadPictureFile(path); }

}  // namespace borewise::ui
