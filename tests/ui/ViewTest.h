#pragma once
// Shared helpers of the view tests: the calculator window on a scripted platform, shown and
// activated as at start-up, and ways to reach its widgets by control name.

#include "form/frmBorewise.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/Locales.h"
#include "ui/DialogFont.h"
#include "ui/frmBorewiseView.h"

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

namespace borewise::test {

// The window after start-up and its first activation: gas, beta mode, the first
// recalculation done. The program directory holds no logo unless `logo` is given.
struct ShownWindow {
    FakePlatform platform;
    frmBorewise form{platform};
    QTemporaryDir dir;
    std::unique_ptr<ui::frmBorewiseView> view;

    explicit ShownWindow(const QImage& logo = QImage())
    {
        ui::InstallDialogFont();
        form.AppPath = dir.path() + u'/';
        if (!logo.isNull())
            logo.save(dir.filePath(QStringLiteral("TarvellLogo.jpg")), "JPG");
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

// Clicks into the field as a user does (which selects its whole text) and types `english` in
// the running locale's number format.
inline void TypeInto(ShownWindow& w, ControlId field, QStringView english)
{
    QWidget* edit = w.view->Widget(field);
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(5, edit->height() / 2));
    QCoreApplication::processEvents();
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

}  // namespace borewise::test
