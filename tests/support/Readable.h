#pragma once
// Whether a window's texts can be read: the contrast ratio of every shown text against what lies
// behind it, as the accessibility guidelines (WCAG 2) reckon it, and a dark desktop palette to
// try it under.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>

#include <algorithm>
#include <cmath>

namespace borewise::test {

// The relative luminance of an sRGB colour, 0 (black) to 1 (white).
inline double Luminance(const QColor& c)
{
    const auto linear = [](int channel) {
        const double v = channel / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
}

// 1 (the same colour) to 21 (black on white).
inline double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A dark scheme as a desktop gives it: light text on dark windows, fields and buttons.
inline QPalette DarkPalette()
{
    QPalette p;
    p.setColor(QPalette::Window, QColor(53, 53, 53));
    p.setColor(QPalette::WindowText, QColor(240, 240, 240));
    p.setColor(QPalette::Base, QColor(30, 30, 30));
    p.setColor(QPalette::AlternateBase, QColor(53, 53, 53));
    p.setColor(QPalette::Text, QColor(240, 240, 240));
    p.setColor(QPalette::Button, QColor(60, 60, 60));
    p.setColor(QPalette::ButtonText, QColor(240, 240, 240));
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::black);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, QColor(128, 128, 128));
    return p;
}

// Sets the Fusion style with `palette` for the application while it lives.
class ScopedPalette {
public:
    explicit ScopedPalette(const QPalette& palette) : saved_(QApplication::palette())
    {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(palette);
    }
    ~ScopedPalette() { QApplication::setPalette(saved_); }
    ScopedPalette(const ScopedPalette&) = delete;
    ScopedPalette& operator=(const ScopedPalette&) = delete;

private:
    QPalette saved_;
};

// The colour behind a widget's text where the widget itself paints no background: that of the
// nearest container that fills its own.
inline QColor BackBehind(const QWidget* w)
{
    for (; w; w = w->parentWidget()) {
        if (w->autoFillBackground() || w->isWindow())
            return w->palette().color(QPalette::Window);
    }
    return QApplication::palette().color(QPalette::Window);
}

struct TextOnBack {
    QString name;  // the widget's objectName
    QColor text, back;
    double Ratio() const { return ContrastRatio(text, back); }
};

// Every shown, enabled text of `window` with its colours: field texts, labels, option, button
// and frame captions, drop-down rows. Disabled controls are left out, as the guidelines do.
inline QList<TextOnBack> ShownTexts(QWidget& window)
{
    QList<TextOnBack> texts;
    const auto add = [&texts](const QWidget* w, QPalette::ColorRole text, const QColor& back) {
        texts.append({w->objectName(), w->palette().color(text), back});
    };
    QList<QWidget*> all = window.findChildren<QWidget*>();
    all.prepend(&window);
    for (QWidget* w : all) {
        if (!w->isVisible() || !w->isEnabled())
            continue;
        if (qobject_cast<QLineEdit*>(w)) {
            add(w, QPalette::Text, w->palette().color(QPalette::Base));
        } else if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty()) {
            add(w, QPalette::WindowText, BackBehind(w));
        } else if (qobject_cast<QRadioButton*>(w)) {
            add(w, QPalette::WindowText,
                w->autoFillBackground() ? w->palette().color(QPalette::Button) : BackBehind(w->parentWidget()));
        } else if (qobject_cast<QPushButton*>(w)) {
            add(w, QPalette::ButtonText, w->palette().color(QPalette::Button));
        } else if (auto* combo = qobject_cast<QComboBox*>(w); combo && !combo->isEditable()) {
            add(w, QPalette::ButtonText, w->palette().color(QPalette::Button));
        } else if (auto* box = qobject_cast<QGroupBox*>(w); box && !box->title().isEmpty()) {
            add(w, QPalette::WindowText, BackBehind(w));
        }
    }
    return texts;
}

// The texts of `window` below `minimum` contrast, as "name ratio" (empty when all are readable),
// and the lowest ratio found.
inline QStringList Unreadable(QWidget& window, double minimum, double* lowest = nullptr)
{
    QStringList found;
    double low = 21;
    for (const TextOnBack& t : ShownTexts(window)) {
        low = std::min(low, t.Ratio());
        if (t.Ratio() < minimum)
            found << QStringLiteral("%1 %2 on %3: %4")
                         .arg(t.name, t.text.name(), t.back.name())
                         .arg(t.Ratio(), 0, 'f', 2);
    }
    if (lowest)
        *lowest = low;
    return found;
}

}  // namespace borewise::test
