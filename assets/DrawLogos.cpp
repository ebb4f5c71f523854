// Draws the program's artwork: the two logos of the start-up window and the report, and the
// desktop icon in its sizes (borewise.svg is the same icon drawn by hand). The pictures in this
// folder were made with it; run it again after a change:
//     cmake --build build --target logos
// Usage: borewise_draw_logos <output folder>

#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

#include <cmath>

namespace {

const QColor Navy(0x1f, 0x3a, 0x68);
const QColor FlowBlue(0x4f, 0xa3, 0xd9);
const QColor Slate(0x2d, 0x31, 0x42);
const QColor Teal(0x0e, 0x7c, 0x7b);
const QColor Amber(0xf2, 0x8c, 0x28);
const QColor Grey(0x6b, 0x72, 0x80);

constexpr double MetresPerInch = 0.0254;

// Pixels per metre of a picture drawn at `dpi`, as the JPEG file records it.
int DotsPerMetre(double dpi)
{
    return int(std::lround(dpi / MetresPerInch));
}

// Text laid out to fill `box` in width (letter spacing in % of the normal advance), centred
// vertically on the box's cap height.
void DrawFittedText(QPainter& p, const QRectF& box, const QString& text, QFont font, double spacing,
                    const QColor& colour, Qt::Alignment align = Qt::AlignLeft)
{
    font.setLetterSpacing(QFont::PercentageSpacing, spacing);
    font.setPixelSize(100);
    const double width100 = QFontMetricsF(font).horizontalAdvance(text);
    const double cap100 = QFontMetricsF(font).capHeight();
    const double pixels = std::min(100.0 * box.width() / width100, 100.0 * box.height() / cap100);
    font.setPixelSize(int(pixels));
    const QFontMetricsF m(font);
    const double width = m.horizontalAdvance(text);
    double x = box.left();
    if (align & Qt::AlignHCenter)
        x = box.center().x() - width / 2;
    else if (align & Qt::AlignRight)
        x = box.right() - width;
    p.setFont(font);
    p.setPen(colour);
    p.drawText(QPointF(x, box.center().y() + m.capHeight() / 2), text);
}

// The Tarvell emblem: an orifice plate seen face-on (disc, handle tab, concentric bore) with
// three flow lines drawing together through the bore. `box` is square.
void DrawPlate(QPainter& p, const QRectF& box, const QColor& plate, const QColor& flow, const QColor& bore)
{
    const double s = box.width() / 200.0;
    auto at = [&](double x, double y) { return QPointF(box.left() + x * s, box.top() + y * s); };

    QPainterPath body;
    body.addEllipse(at(100, 112), 82 * s, 82 * s);
    QPainterPath tab;
    tab.addRoundedRect(QRectF(at(84, 4), at(116, 60)), 6 * s, 6 * s);
    body = body.united(tab);
    QPainterPath hole;
    hole.addEllipse(at(100, 112), 30 * s, 30 * s);
    body = body.subtracted(hole);

    p.setPen(Qt::NoPen);
    p.setBrush(plate);
    p.drawPath(body);
    p.setBrush(bore);
    p.drawPath(hole);

    // Flow lines: wide apart upstream, through the bore, a little apart again downstream.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(flow, 7 * s, Qt::SolidLine, Qt::RoundCap));
    for (double offset : {-1.0, 0.0, 1.0}) {
        QPainterPath line(at(8, 112 + offset * 48));
        line.cubicTo(at(60, 112 + offset * 48), at(70, 112 + offset * 14), at(100, 112 + offset * 14));
        line.cubicTo(at(130, 112 + offset * 14), at(150, 112 + offset * 22), at(192, 112 + offset * 22));
        p.drawPath(line);
    }
    // The plate's face in front of the lines: the lines show only in the bore and beside the disc.
    QPainterPath face;
    face.addEllipse(at(100, 112), 82 * s, 82 * s);
    face = face.subtracted(hole);
    QPainterPath ring;
    ring.addEllipse(at(100, 112), 82 * s, 82 * s);
    p.setPen(Qt::NoPen);
    p.setBrush(plate);
    p.drawPath(face);
    p.setPen(QPen(bore, 3 * s));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(at(100, 112), 64 * s, 64 * s);
}

QImage NewPicture(int width, int height, double dpi, const QColor& back)
{
    QImage img(width, height, QImage::Format_RGB32);
    img.fill(back);
    img.setDotsPerMeterX(DotsPerMetre(dpi));
    img.setDotsPerMeterY(DotsPerMetre(dpi));
    return img;
}

// The maker's logo. 500 × 200 pixels at 400 dpi: 1.25 × 0.5 inch, so that the report, which
// draws it at its own size, fits it into the three 12-point lines kept free for it, and the
// start-up window shows it sharply in its 1.93 × 0.76 inch picture.
QImage TarvellLogo()
{
    QImage img = NewPicture(500, 200, 400, Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    DrawPlate(p, QRectF(4, 4, 192, 192), Navy, FlowBlue, Qt::white);
    QFont word(QStringLiteral("Liberation Sans"));
    word.setBold(true);
    DrawFittedText(p, QRectF(212, 58, 280, 66), QStringLiteral("TARVELL"), word, 104, Navy);
    QFont line(QStringLiteral("Liberation Sans"));
    DrawFittedText(p, QRectF(214, 150, 276, 20), QStringLiteral("FLOW MEASUREMENT"), line, 118, Grey);
    p.fillRect(QRectF(214, 126 - 1, 276, 4), FlowBlue);
    return img;
}

// The parent company's logo: 274 × 210 pixels at 192 dpi, which is the 2055 × 1575 twip picture
// of the start-up window.
QImage OmbrixLogo()
{
    QImage img = NewPicture(274, 210, 192, Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The mark: a ring with an amber quarter, the light falling on it.
    const QPointF centre(137, 74);
    const double outer = 58, inner = 36;
    QPainterPath ring;
    ring.addEllipse(centre, outer, outer);
    QPainterPath hole;
    hole.addEllipse(centre, inner, inner);
    ring = ring.subtracted(hole);
    p.setPen(Qt::NoPen);
    p.setBrush(Teal);
    p.drawPath(ring);
    QPainterPath quarter;
    quarter.moveTo(centre);
    quarter.arcTo(QRectF(centre.x() - outer - 1, centre.y() - outer - 1, 2 * outer + 2, 2 * outer + 2), 10, 80);
    quarter.closeSubpath();
    p.setBrush(Amber);
    p.drawPath(quarter.intersected(ring));
    p.setBrush(Slate);
    p.drawEllipse(centre, 13, 13);

    QFont word(QStringLiteral("Liberation Sans"));
    word.setBold(true);
    DrawFittedText(p, QRectF(30, 150, 214, 30), QStringLiteral("OMBRIX"), word, 112, Slate, Qt::AlignHCenter);
    QFont line(QStringLiteral("Liberation Sans"));
    DrawFittedText(p, QRectF(90, 192, 94, 10), QStringLiteral("GROUP"), line, 160, Grey, Qt::AlignHCenter);
    return img;
}

// The desktop icon: the emblem in white on a navy tile.
QImage Icon(int size)
{
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = size / 256.0;
    QLinearGradient tile(0, 0, 0, size);
    tile.setColorAt(0, Navy.lighter(125));
    tile.setColorAt(1, Navy.darker(115));
    p.setPen(Qt::NoPen);
    p.setBrush(tile);
    p.drawRoundedRect(QRectF(8 * s, 8 * s, 240 * s, 240 * s), 40 * s, 40 * s);
    DrawPlate(p, QRectF(28 * s, 24 * s, 200 * s, 200 * s), Qt::white, FlowBlue, Navy.darker(115));
    return img;
}

bool Save(const QImage& img, const QDir& dir, const QString& name, int quality)
{
    const QString path = dir.filePath(name);
    if (img.save(path, nullptr, quality))
        return true;
    QTextStream(stderr) << "cannot write " << path << '\n';
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: borewise_draw_logos <output folder>\n";
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    bool ok = Save(TarvellLogo(), out, QStringLiteral("TarvellLogo.jpg"), 92);
    ok = Save(OmbrixLogo(), out, QStringLiteral("OmbrixLogo.jpg"), 92) && ok;
    // The icon in every size of the desktop's icon theme; borewise.svg is the same drawing.
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        ok = Save(Icon(size), out, QStringLiteral("borewise-%1.png").arg(size), -1) && ok;
    return ok ? 0 : 1;
}
