// The start-up window and the About box on screen (offscreen): built as designed, the wait on a
// scripted clock with the event loop running, pictures that cannot be read, the hand-over to
// the calculator window, the About box opened twice from the calculator window.

#include "form/DialogLayout.h"
#include "form/Pictures.h"
#include "form/frmBorewise.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/Readable.h"
#include "ui/AboutBoxView.h"
#include "ui/DialogFont.h"
#include "ui/QtPlatform.h"
#include "ui/StartUp.h"
#include "ui/frmBorewiseView.h"
#include "ui/frmCustInfoDialog.h"
#include "ui/frmSplashView.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace borewise;
using namespace borewise::test;
using namespace borewise::ui;
using namespace Qt::StringLiterals;

namespace {

// The build copies the logos next to the program, one folder up from the tests.
const QString BuiltPictures = QStringLiteral(BOREWISE_PICTURE_DIR "/");

struct Splash {
    FakePlatform platform;
    CalculatorState state;
    PictureNotices notices;
    frmSplash form{state, platform};
    std::unique_ptr<frmSplashView> view;

    explicit Splash(const QString& folder, int startSecond)
    {
        platform.seconds = startSecond;
        form.Form_Load(folder, {});
        view = std::make_unique<frmSplashView>(form, platform, notices);
    }
    // Shows the window and waits until it has painted its pictures.
    bool Show()
    {
        QSignalSpy painted(view.get(), &frmSplashView::painted);
        view->show();
        return painted.wait(5000);
    }
};

// Answers the next modal dialog from inside its event loop.
template <typename F>
void WhenModal(F answer)
{
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            poll->stop();
            poll->deleteLater();
            answer(modal);
        }
    });
    poll->start(10);
}

// The Qt platform with a clock the test sets; message boxes are recorded and answered OK.
class ScriptedClock : public QtPlatform {
public:
    int SecondsOfMinute() override { return seconds; }
    int MessageBox(const QString& text, const QString&, MsgIcon, MsgButtons) override
    {
        boxes << text;
        return MsgOk;
    }
    int seconds = 0;
    QStringList boxes;
};

// Records, when the start-up window hides, whether the calculator window was loaded and shown.
class HideWatch : public QObject {
public:
    HideWatch(frmBorewise& form, StartUp& start) : form_(form), start_(start) {}
    bool loadedBeforeHide = false, windowVisibleAtHide = true, hidden = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide && !hidden) {
            hidden = true;
            loadedBeforeHide = !form_.cboPipeIDUnit.rows.isEmpty() && start_.Window();
            windowVisibleAtHide = start_.Window() && start_.Window()->isVisible();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    frmBorewise& form_;
    StartUp& start_;
};

// Every field text and selection of the calculator, in the model and on screen.
QStringList Snapshot(frmBorewise& form, frmBorewiseView& view)
{
    QStringList all;
    for (int id = 1; id <= int(ControlId::imgTarvellLogo); ++id) {
        if (const TextField* f = form.FindText(ControlId(id)))
            all << f->text;
        if (const ComboBox* c = form.FindCombo(ControlId(id)))
            all << QString::number(c->index);
        if (const OptionButton* o = form.FindOption(ControlId(id)))
            all << QString::number(o->value);
    }
    for (const QLineEdit* edit : view.findChildren<QLineEdit*>())
        all << edit->objectName() + u'=' + edit->text();
    return all << form.lblMsg.caption << QString::number(form.FlowType ? int(*form.FlowType) : -1);
}

}  // namespace

class TestDialogViews : public QObject {
    Q_OBJECT
private slots:
    void splashAsDesigned();
    void splashWaitsForTheClock_data();
    void splashWaitsForTheClock();
    void splashWithoutPictures();
    void aboutBoxTwice();
    void handOverToTheWindow();
    void missingLogoToldOnceForBothWindows();
    void aboutFromTheWindowKeepsItsInputs();
    void readableInDarkScheme();
    void customerLinesNamed();
};

void TestDialogViews::splashAsDesigned()
{
    Splash s(BuiltPictures, 20);
    QVERIFY(s.Show());
    frmSplashView& w = *s.view;
    QCOMPARE(w.objectName(), u"frmSplash"_s);
    QVERIFY(w.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(w.size(), QSize(527, 251));  // 7905 × 3765 at 15 to the pixel
    // Centred on the scripted 1024 × 768 screen.
    QCOMPARE(w.pos(), QPoint((1024 - 527) / 2, (768 - 251) / 2));
    QCOMPARE(w.palette().color(QPalette::Window), QColor(255, 255, 255));

    for (const char* name : {"imgTarvellLogo", "imgOmbrixLogo"}) {
        auto* image = w.findChild<QLabel*>(QString::fromLatin1(name));
        QVERIFY2(image && !image->pixmap().isNull(), name);
        // Scaled into the control, never beyond it.
        const QSize shown = image->pixmap().deviceIndependentSize().toSize();
        QVERIFY2(shown.width() <= image->width() && shown.height() <= image->height(), name);
    }
    auto* name = w.findChild<QLabel*>(u"Label1"_s);
    auto* version = w.findChild<QLabel*>(u"Label2"_s);
    QVERIFY(name && version);
    QCOMPARE(name->text(), u"Borewise"_s);
    QCOMPARE(version->text(), u"Version: 3.0"_s);
    QVERIFY(name->font().bold() && !name->font().italic());
    QCOMPARE(name->font().pointSizeF(), 21.75);
    QVERIFY(version->font().bold() && version->font().italic());
    // The texts fit their labels in the substitute font.
    QVERIFY(name->fontMetrics().horizontalAdvance(name->text()) <= name->width());
    QVERIFY(version->fontMetrics().horizontalAdvance(version->text()) <= version->width());
    QVERIFY(s.platform.boxes.isEmpty());
}

void TestDialogViews::splashWaitsForTheClock_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QList<int>>("before");  // readings that must not end the wait
    QTest::addColumn<int>("end");
    QTest::newRow("58 to 1") << 58 << QList<int>{58, 59, 0} << 1;
    QTest::newRow("10 to 13") << 10 << QList<int>{11, 12} << 13;
}

void TestDialogViews::splashWaitsForTheClock()
{
    QFETCH(int, start);
    QFETCH(QList<int>, before);
    QFETCH(int, end);
    Splash s(BuiltPictures, start);
    QSignalSpy over(s.view.get(), &frmSplashView::waitOver);
    QVERIFY(s.Show());
    for (int second : before) {
        s.platform.seconds = second;
        QTest::qWait(3 * frmSplashView::ClockLookMs);
        QCOMPARE(over.count(), 0);
    }
    s.platform.seconds = end;
    QVERIFY(over.wait(2000));
    QTest::qWait(3 * frmSplashView::ClockLookMs);
    QCOMPARE(over.count(), 1);  // the hand-over runs once
}

void TestDialogViews::splashWithoutPictures()
{
    QTemporaryDir empty;
    Splash s(empty.path(), 5);
    QSignalSpy over(s.view.get(), &frmSplashView::waitOver);
    QVERIFY(s.Show());
    // One message naming both files and the folder, then the window goes on without them.
    QCOMPARE(s.platform.boxes.size(), 1);
    const QString text = s.platform.boxes.first().text;
    QVERIFY2(text.contains(u"\"TarvellLogo.jpg\" from the folder "_s + empty.path() + u'/'), qPrintable(text));
    QVERIFY2(text.contains(u"\"OmbrixLogo.jpg\" from the folder "_s + empty.path() + u'/'), qPrintable(text));
    QVERIFY(s.view->findChild<QLabel*>(u"imgTarvellLogo"_s)->pixmap().isNull());
    s.platform.seconds = 8;
    QVERIFY(over.wait(2000));

    // A picture file that is there but is no picture counts the same.
    QFile bad(empty.filePath(TarvellLogoFile));
    QVERIFY(bad.open(QIODevice::WriteOnly) && bad.write("not a picture") > 0);
    bad.close();
    Splash again(empty.path(), 5);
    QVERIFY(again.Show());
    QCOMPARE(again.platform.boxes.size(), 1);
    QVERIFY(again.platform.boxes.first().text.contains(u"TarvellLogo.jpg"_s));
}

void TestDialogViews::aboutBoxTwice()
{
    FakePlatform platform;
    QWidget owner;
    owner.show();
    QStringList shown[2];
    for (int opening = 0; opening < 2; ++opening) {
        WhenModal([&](QWidget* modal) {
            QCOMPARE(modal->objectName(), u"AboutBox"_s);
            QCOMPARE(modal->windowTitle(), u"About Tarvell Borewise"_s);
            QCOMPARE(modal->size(), QSize(562, 408));
            QCOMPARE(modal->palette().color(QPalette::Window), QColor(128, 128, 128));
            QVERIFY(!(modal->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
            for (const char* name : {"Label17", "Label1", "Label2", "Label9", "Label18", "Label14", "Label15", "Label16"}) {
                auto* label = modal->findChild<QLabel*>(QString::fromLatin1(name));
                QVERIFY2(label, name);
                shown[opening] << label->text();
                // Every line fits its label in the substitute font.
                QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(), name);
            }
            auto* ok = modal->findChild<QPushButton*>(u"cmdExit"_s);
            QVERIFY(ok);
            QCOMPARE(ok->text(), u"OK"_s);
            if (opening == 0)
                ok->click();
            else
                QTest::keyClick(modal, Qt::Key_Escape);  // like the close box
        });
        AboutBoxView::ShowModal(platform, &owner);
        QVERIFY(!QApplication::activeModalWidget());
    }
    QCOMPARE(shown[0].size(), 8);
    QCOMPARE(shown[1], shown[0]);
    QCOMPARE(shown[0].first(), u"Tarvell Borewise        Version 3.0"_s);
    QCOMPARE(shown[0].at(4), u"inaccuracies will occur if no compressibility correction factor is entered"_s);
}

void TestDialogViews::handOverToTheWindow()
{
    InstallDialogFont();
    ScriptedClock platform;
    platform.seconds = 58;
    frmBorewise form(platform);
    StartUp start(platform, form);
    start.Begin(BuiltPictures);
    QCOMPARE(form.AppPath, BuiltPictures);
    QPointer<frmSplashView> splash = start.Splash();
    HideWatch watch(form, start);
    splash->installEventFilter(&watch);
    QSignalSpy shown(&start, &StartUp::windowShown);
    QVERIFY(QTest::qWaitForWindowExposed(splash));
    QTest::qWait(4 * frmSplashView::ClockLookMs);
    QVERIFY(!start.Window());  // nothing loaded during the wait
    platform.seconds = 1;
    QVERIFY(shown.wait(2000));

    // Loaded while the start-up window was on screen, shown after it had gone.
    QVERIFY(watch.hidden);
    QVERIFY(watch.loadedBeforeHide);
    QVERIFY(!watch.windowVisibleAtHide);
    QTRY_VERIFY(!splash);  // deleted
    frmBorewiseView* window = start.Window();
    QVERIFY(window->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(window));
    // The first activation ran once: gas, one recalculation reporting the missing data.
    QCOMPARE(form.FlowType, std::optional(Fluid::Gas));
    QVERIFY(form.optGas.value);
    QCOMPARE(form.recalculations, 1);
    QVERIFY(!form.SuppressCalc);
    QVERIFY(!form.lblMsg.caption.isEmpty());
    window->Activate();
    QCOMPARE(form.recalculations, 1);
    QVERIFY(!window->Logo().isNull());
    QVERIFY(platform.boxes.isEmpty());
}

void TestDialogViews::missingLogoToldOnceForBothWindows()
{
    InstallDialogFont();
    ScriptedClock platform;
    platform.seconds = 30;
    frmBorewise form(platform);
    StartUp start(platform, form);
    QTemporaryDir empty;
    start.Begin(empty.path());
    if (QFileInfo::exists(form.AppPath + TarvellLogoFile))
        QSKIP("the pictures are installed in the configured data folder");
    QSignalSpy shown(&start, &StartUp::windowShown);
    QTRY_COMPARE(platform.boxes.size(), 1);  // the start-up window names both pictures
    QVERIFY(platform.boxes.first().contains(TarvellLogoFile) && platform.boxes.first().contains(OmbrixLogoFile));
    platform.seconds = 33;
    QVERIFY(shown.wait(2000));
    // The calculator window could not read the maker's logo either, and says nothing more.
    QVERIFY(start.Window()->Logo().isNull());
    start.Window()->Activate();
    QCoreApplication::processEvents();
    QCOMPARE(platform.boxes.size(), 1);
    QCOMPARE(form.recalculations, 1);
}

void TestDialogViews::aboutFromTheWindowKeepsItsInputs()
{
    InstallDialogFont();
    ScriptedClock platform;
    frmBorewise form(platform);
    form.AppPath = BuiltPictures;
    frmBorewiseView window(form);
    platform.SetWindow(&window);
    window.Load();
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.Activate();
    // A gas case with a result.
    for (auto [name, text] : {std::pair{"txtFlow", "1000"}, {"txtDeltaP", "50"}, {"txtTf", "60"}, {"txtPf", "100"},
                              {"txtGasSGb", "0.6"}}) {
        auto* edit = window.findChild<QLineEdit*>(QString::fromLatin1(name));
        QVERIFY2(edit, name);
        edit->setFocus();
        QTest::keyClicks(edit, QLocale().toString(QLocale::c().toDouble(QString::fromLatin1(text))));
    }
    QVERIFY2(!form.txtBeta.text.isEmpty(), qPrintable(form.lblMsg.caption));
    const QStringList before = Snapshot(form, window);
    const int recalculations = form.recalculations;

    QAction* about = window.Action(ControlId::mnuAbout);
    QVERIFY(about);
    QStringList first, second;
    for (QStringList* lines : {&first, &second}) {
        WhenModal([lines](QWidget* modal) {
            QCOMPARE(modal->objectName(), u"AboutBox"_s);
            QVERIFY(modal->isModal());
            for (const QLabel* label : modal->findChildren<QLabel*>())
                *lines << label->objectName() + u'=' + label->text();
            modal->findChild<QPushButton*>(u"cmdExit"_s)->click();
        });
        about->trigger();
        QVERIFY(!QApplication::activeModalWidget());
        QCoreApplication::processEvents();
    }
    QCOMPARE(first.size(), 18);
    QCOMPARE(second, first);
    QCOMPARE(Snapshot(form, window), before);
    QCOMPARE(form.recalculations, recalculations);
}

// The splash, the About box and the customer dialog keep every text readable (4.5 : 1) in a
// dark desktop scheme: black on their own white and grey, the scheme's text on its colours.
void TestDialogViews::readableInDarkScheme()
{
    const ScopedPalette dark(DarkPalette());
    Splash s(BuiltPictures, 20);
    QVERIFY(s.Show());
    AboutBox about;
    AboutBoxView box(about, s.platform);
    CalculatorState state;
    frmCustInfo customer(state);
    QWidget owner;
    frmCustInfoDialog dialog(customer, &owner);
    for (QWidget* window : std::initializer_list<QWidget*>{s.view.get(), &box, &dialog}) {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        double lowest = 0;
        const QStringList unreadable = Unreadable(*window, 4.5, &lowest);
        QVERIFY2(unreadable.isEmpty(), qPrintable(window->objectName() + u": "_s + unreadable.join(u"; ")));
        qInfo("%s: lowest contrast %.2f : 1", qPrintable(window->objectName()), lowest);
    }
    QCOMPARE(s.view->palette().color(QPalette::Window), QColor(255, 255, 255));
    QCOMPARE(box.palette().color(QPalette::Window), QColor(128, 128, 128));
}

// A screen reader names the customer dialog's three lines by their labels.
void TestDialogViews::customerLinesNamed()
{
    CalculatorState state;
    frmCustInfo customer(state);
    QWidget owner;
    frmCustInfoDialog dialog(customer, &owner);
    const std::pair<const char*, QString> lines[] = {
        {"txtCust1", u"Customer"_s}, {"txtCust2", u"Customer, second line"_s}, {"txtTag", u"Tag"_s}};
    for (const auto& [name, spoken] : lines) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(dialog.Field(name));
        QVERIFY2(a, name);
        QCOMPARE(a->text(QAccessible::Name), spoken);
        QCOMPARE(a->role(), QAccessible::EditableText);
    }
}

QTEST_MAIN(TestDialogViews)
#include "TestDialogViews.moc"
