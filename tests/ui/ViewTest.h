#pragma once
// Shared helpers of the view tests: the calculator window on a scripted platform, shown and
// activated as at start-up, and ways to reach its widgets by control name.

#include "form/frmBorewise.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/Locales.h"
#include "ui/DialogFont.h"
#include "ui/Twips.h"
#include "ui/frmBorewiseView.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

namespace borewise::test {

using namespace Qt::StringLiterals;

// The window after start-up and its first activation: gas, beta mode, the first
// recalculation done.
struct ShownWindow {
    FakePlatform platform;
    frmBorewise form{platform};
    QTemporaryDir dir;
    std::unique_ptr<ui::frmBorewiseView> view;

    // `withLogo`: the program directory holds a logo picture.
    explicit ShownWindow(bool withLogo = true, QSize screen = QSize(1024, 768))
    {
        ui::InstallDialogFont();
        platform.screen = screen;
        form.AppPath = dir.path() + u'/';
        if (withLogo) {
            QImage logo(210, 50, QImage::Format_RGB32);
            logo.fill(Qt::darkBlue);
            logo.save(dir.filePath(QStringLiteral("TarvellLogo.jpg")), "JPG");
        }
        view = std::make_unique<ui::frmBorewiseView>(form);
        view->Load();
        view->show();
        view->activateWindow();
        if (!QTest::qWaitForWindowActive(view.get()))
            qWarning("window not active");
        view->Activate();
        QCoreApplication::processEvents();
    }

    template <typename W = QWidget>
    W* widget(ControlId id) const
    {
        return qobject_cast<W*>(view->Widget(id));
    }
    template <typename W = QWidget>
    W* byName(const char* name) const
    {
        return view->findChild<W*>(QString::fromLatin1(name));
    }
};

}  // namespace borewise::test

namespace borewise::test {

// Clicks into the field as a user does (which selects its whole text when the focus comes in;
// in the field that has it already, Ctrl+A does) and types `english` in the running locale's
// number format.
inline void TypeInto(ShownWindow& w, ControlId field, QStringView english)
{
    QWidget* edit = w.view->Widget(field);
    const bool had = edit->hasFocus();
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(5, edit->height() / 2));
    QCoreApplication::processEvents();
    if (had)
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, Loc(english));
}

inline void Click(ShownWindow& w, ControlId id)
{
    QWidget* widget = w.view->Widget(id);
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(8, widget->height() / 2));
    QCoreApplication::processEvents();
}

// A liquid with specific gravities 1, typed into the window.
inline void MakeLiquid(ShownWindow& w)
{
    Click(w, ControlId::optLiquid);
    TypeInto(w, ControlId::txtSGf, u"1");
    TypeInto(w, ControlId::txtSGb, u"1");
}

// That liquid's flow rate calculated at 100 inches of water, through the beta ratio the window
// holds or `beta` (in the point format) typed first.
inline void MakeLiquidFlowRate(ShownWindow& w, QStringView beta = {})
{
    MakeLiquid(w);
    Click(w, ControlId::optCalcFR);
    if (!beta.isEmpty())
        TypeInto(w, ControlId::txtBeta, beta);
    TypeInto(w, ControlId::txtDeltaP, u"100");
}

}  // namespace borewise::test

namespace borewise::test {

// Compares every widget with the model's control: visibility, enabled state, texts, rows and
// selection, option values, locked state, Tab stop, background colours and geometry. Returns
// the first difference, or "" when the window shows the model.
inline QString Difference(ShownWindow& w)
{
    // The colours the window must show: the five fixed ones by their components, the system's
    // colour of entry fields and the face colour of the widget's own kind from the palette.
    const auto colour = [](Colour c, QPalette::ColorRole systemRole) {
        switch (c) {
        case Colour::LightGrey: return QColor(224, 224, 224);
        case Colour::Yellow: return QColor(255, 255, 0);
        case Colour::Red: return QColor(255, 0, 0);
        case Colour::Green: return QColor(0, 255, 0);
        case Colour::Silver: return QColor(192, 192, 192);
        case Colour::Window: return QApplication::palette().color(QPalette::Base);
        case Colour::Face: break;
        }
        return QApplication::palette().color(systemRole);
    };
    for (const ControlDesign& d : DesignTable()) {
        QWidget* widget = w.view->Widget(d.id);
        const Control* c = w.form.Find(d.id);
        const QString name = QString::fromLatin1(d.name);
        if (widget->isHidden() == c->visible)
            return name + u" visible"_s;
        if (widget->testAttribute(Qt::WA_ForceDisabled) == c->enabled)
            return name + u" enabled"_s;
        const Rect& g = c->geometry;
        if (widget->geometry() != QRect(ui::ToPixels(g.left), ui::ToPixels(g.top), ui::ToPixels(g.width),
                                     ui::ToPixels(g.height)))
            return name + u" geometry"_s;
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            const TextField& t = *w.form.FindText(d.id);
            if (edit->text() != t.text)
                return name + u" text \""_s + edit->text() + u"\" model \""_s + t.text + u'"';
            if (edit->isReadOnly() != t.locked)
                return name + u" locked"_s;
            if ((edit->focusPolicy() == Qt::StrongFocus) != t.tabStop)
                return name + u" tab stop"_s;
            if (edit->palette().color(QPalette::Base) != colour(t.back, QPalette::Base))
                return name + u" colour"_s;
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            const ComboBox& m = *w.form.FindCombo(d.id);
            if (combo->count() != m.rows.size() || combo->currentIndex() != m.index)
                return name + u" rows or index"_s;
            for (int i = 0; i < combo->count(); ++i) {
                if (combo->itemText(i) != m.rows.at(i))
                    return name + u" row "_s + QString::number(i);
            }
            if (combo->isEditable() && combo->currentText() != m.ShownText())
                return name + u" edit text"_s;
        } else if (auto* option = qobject_cast<QRadioButton*>(widget)) {
            const OptionButton& o = *w.form.FindOption(d.id);
            if (option->isChecked() != o.value)
                return name + u" value"_s;
            if (o.back != Colour::Face && option->palette().color(QPalette::Button) != colour(o.back, QPalette::Button))
                return name + u" colour"_s;
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            const Label& l = *w.form.FindLabel(d.id);
            if (label->text() != l.caption)
                return name + u" caption"_s;
            if (!l.transparent && label->palette().color(QPalette::Window) != colour(l.back, QPalette::Window))
                return name + u" colour"_s;
        } else if (d.kind == Kind::Frame) {
            const Frame& f = *w.form.FindFrame(d.id);
            if (auto* box = qobject_cast<QGroupBox*>(widget); box && box->title() != f.caption)
                return name + u" caption"_s;
            if (f.back != Colour::Face && widget->palette().color(QPalette::Window) != colour(f.back, QPalette::Window))
                return name + u" colour"_s;
        }
    }
    for (const ControlDesign& d : WindowDesign()) {
        if (d.kind == Kind::Menu && w.view->Action(d.id)->isEnabled() != w.form.FindButton(d.id)->enabled)
            return QString::fromLatin1(d.name) + u" enabled"_s;
    }
    return QString();
}

}  // namespace borewise::test

// Fails the test where the window no longer shows the model.
#define CHECK_SHOWS_MODEL(w)                                                                                           \
    do {                                                                                                               \
        const QString difference = borewise::test::Difference(w);                                                     \
        QVERIFY2(difference.isEmpty(), qPrintable(difference));                                                       \
    } while (false)
