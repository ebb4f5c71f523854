// Printing on screen: the customer dialog as built from its design (no button on Enter, Escape
// closes it like its close box, tab order, select-all, the fields' limit), and the whole print
// from the window's Print button on a machine without a printer: the customer dialog, the
// message offering a PDF file, the file dialog, the file written, the pointer restored and the
// window unchanged.

#include "form/frmBorewise.h"
#include "tests/support/Locales.h"
#include "ui/DialogFont.h"
#include "ui/QtPlatform.h"
#include "ui/Settings.h"
#include "ui/Twips.h"
#include "ui/frmBorewiseView.h"
#include "ui/frmCustInfoDialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace borewise;
using namespace borewise::test;
using namespace Qt::StringLiterals;

class TestPrintView : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The remembered PDF folder, and the file dialog's own memory, go to settings files of
        // this run's own, apart from the user's and from a run beside it.
        QVERIFY(settings_.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
        ui::UseProgramSettings();
        ui::InstallDialogFont();
    }
    void dialogDesign();
    void dialogKeys();
    void dialogButtons();
    void printWithoutPrinter();
    void pdfFolderRemembered();

private:
    QTemporaryDir settings_;
};

namespace {

struct ShownDialog {
    CalculatorState state;
    frmCustInfo model{state};
    QWidget owner;
    std::unique_ptr<ui::frmCustInfoDialog> dialog;

    ShownDialog()
    {
        state.Cust1 = u"Northfield Water"_s;
        state.CustTag = u"FE-101"_s;
        model.Form_Load();
        owner.resize(600, 400);
        owner.show();
        dialog = std::make_unique<ui::frmCustInfoDialog>(model, &owner);
        dialog->show();
        if (!QTest::qWaitForWindowActive(dialog.get()))
            qWarning("dialog not active");
    }
    QLineEdit* field(const char* name) const { return dialog->findChild<QLineEdit*>(QString::fromLatin1(name)); }
    QPushButton* button(const char* name) const
    {
        return dialog->findChild<QPushButton*>(QString::fromLatin1(name));
    }
};

// Answers the modal windows one after the other as they open: each step is given the active
// modal widget and returns true when it has dealt with it.
class ModalScript : public QObject {
public:
    using Step = std::function<bool(QWidget*)>;
    explicit ModalScript(QList<Step> steps) : steps_(std::move(steps))
    {
        connect(&timer_, &QTimer::timeout, this, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal && modal != last_ && !steps_.isEmpty() && steps_.first()(modal)) {
                last_ = modal;
                steps_.removeFirst();
            }
        });
        timer_.start(20);
    }
    bool Done() const { return steps_.isEmpty(); }

private:
    QList<Step> steps_;
    QTimer timer_;
    QPointer<QWidget> last_;
};

}  // namespace

void TestPrintView::dialogDesign()
{
    ShownDialog d;
    QCOMPARE(d.dialog->objectName(), u"frmCustInfo"_s);
    QCOMPARE(d.dialog->windowTitle(), u"Tarvell Borewise"_s);
    QCOMPARE(d.dialog->size(), QSize(ui::ToPixels(8895), ui::ToPixels(3660)));
    QCOMPARE(d.dialog->palette().color(QPalette::Window), QColor(128, 128, 128));
    for (const ControlDesign& c : CustInfoDesignTable()) {
        QWidget* w = d.dialog->findChild<QWidget*>(QString::fromLatin1(c.name));
        QVERIFY2(w, c.name);
        QCOMPARE(w->geometry(), ui::ToPixels(c.geometry));
    }
    for (const char* name : {"txtCust1", "txtCust2", "txtTag"})
        QCOMPARE(d.field(name)->maxLength(), 60);
    // No button is the Enter key's default.
    for (QPushButton* b : d.dialog->findChildren<QPushButton*>())
        QVERIFY2(!b->autoDefault() && !b->isDefault(), qPrintable(b->objectName()));
    // The fields show the kept lines.
    QCOMPARE(d.field("txtCust1")->text(), u"Northfield Water"_s);
    QCOMPARE(d.field("txtTag")->text(), u"FE-101"_s);
}

void TestPrintView::dialogKeys()
{
    {
        ShownDialog d;
        // Enter in a field and on a focused button clicks nothing.
        QTest::keyClick(d.field("txtCust1"), Qt::Key_Return);
        d.button("cmdClear")->setFocus();
        QTest::keyClick(d.button("cmdClear"), Qt::Key_Return);
        QCoreApplication::processEvents();
        QVERIFY(d.dialog->isVisible());
        QVERIFY(!d.model.unloaded);
        QCOMPARE(d.field("txtCust1")->text(), u"Northfield Water"_s);

        // Tab from the tag reaches Print before Clear and Cancel.
        d.field("txtTag")->setFocus();
        QStringList order;
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            order << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(order, (QStringList{u"cmdPrint"_s, u"cmdClear"_s, u"cmdCancel"_s}));

        // Focus into a field selects its whole text.
        QTest::mouseClick(d.field("txtCust1"), Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(d.field("txtCust1")->selectedText(), u"Northfield Water"_s);

        // Escape closes it like the close box: nothing printed, nothing kept.
        QTest::keyClicks(d.field("txtCust1"), u"Harbour Mills"_s);
        QTest::keyClick(d.field("txtCust1"), Qt::Key_Escape);
        QVERIFY(!d.dialog->isVisible());
        QCOMPARE(d.dialog->result(), int(QDialog::Rejected));
        QVERIFY(d.model.unloaded);
        QCOMPARE(int(d.state.MsgResponse), MsgCancel);
        QCOMPARE(d.state.Cust1, u"Northfield Water"_s);
    }
    {
        ShownDialog d;
        d.dialog->close();  // the close box
        QVERIFY(d.model.unloaded);
        QCOMPARE(int(d.state.MsgResponse), MsgCancel);
    }
}

void TestPrintView::dialogButtons()
{
    ShownDialog d;
    QTest::mouseClick(d.button("cmdClear"), Qt::LeftButton);
    QVERIFY(d.dialog->isVisible());
    QCOMPARE(d.field("txtCust1")->text(), QString());
    QCOMPARE(d.field("txtTag")->text(), QString());
    QCOMPARE(d.state.Cust1, u"Northfield Water"_s);

    QTest::keyClicks(d.field("txtCust2"), u"Plant 4"_s);
    QTest::mouseClick(d.button("cmdPrint"), Qt::LeftButton);
    QVERIFY(!d.dialog->isVisible());
    QCOMPARE(d.dialog->result(), int(QDialog::Accepted));
    QCOMPARE((QStringList{d.state.Cust1, d.state.Cust2, d.state.CustTag}), (QStringList{{}, u"Plant 4"_s, {}}));
    QCOMPARE(int(d.state.MsgResponse), MsgOk);
}

void TestPrintView::printWithoutPrinter()
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        QSKIP("this machine has a default printer");

    ui::QtPlatform platform;
    frmBorewise form(platform, platform);
    QTemporaryDir dir;
    form.AppPath = QStringLiteral(BOREWISE_SOURCE_DIR "/assets/");
    ui::frmBorewiseView view(form);
    platform.SetWindow(&view);
    view.Load();
    view.show();
    view.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&view));
    view.Activate();

    for (auto [field, english] : {std::pair{&form.txtFlow, u"25000"}, {&form.txtDeltaP, u"80"}, {&form.txtTf, u"70"},
                                  {&form.txtPf, u"300"}, {&form.txtGasSGb, u"0.65"}})
        form.SetText(*field, Loc(english));
    // Save as PDF sits between Print and Exit, enabled exactly when printing is; the case file
    // items come first, and Exit last, each group apart.
    QStringList items;
    for (QAction* a : view.findChild<QMenu*>(u"mnuFile"_s)->actions())
        items << (a->isSeparator() ? u"-"_s : a->objectName());
    QCOMPARE(items, (QStringList{u"mnuOpenCase"_s, u"mnuSaveCase"_s, u"mnuSaveCaseAs"_s, u"mnuRecentCases"_s, u"-"_s,
                                 u"mnuPrint"_s, u"mnuSavePdf"_s, u"-"_s, u"mnuExit"_s}));
    QCOMPARE(view.Action(ControlId::mnuSavePdf)->text(), u"&Save as PDF..."_s);
    QVERIFY(!view.Action(ControlId::mnuSavePdf)->isEnabled());
    view.Refresh();
    QVERIFY2(form.cmdPrint.enabled, qPrintable(form.lblMsg.caption));
    QVERIFY(view.Action(ControlId::mnuSavePdf)->isEnabled() && view.Action(ControlId::mnuPrint)->isEnabled());
    auto* print = view.findChild<QPushButton*>(u"cmdPrint"_s);
    const auto shown = [&] {
        QStringList texts;
        for (QLineEdit* e : view.findChildren<QLineEdit*>())
            texts << e->objectName() + u'=' + e->text();
        for (QLabel* l : view.findChildren<QLabel*>())
            texts << l->objectName() + u'=' + l->text();
        return texts << form.lblMsg.caption << QString::number(print->isEnabled());
    };
    const QStringList before = shown();

    const QString path = dir.filePath(u"gas report.pdf"_s);
    QString offer;
    bool pointerRestored = false;
    QString suggested;
    ModalScript script({
        [](QWidget* w) {
            auto* dialog = qobject_cast<ui::frmCustInfoDialog*>(w);
            if (!dialog)
                return false;
            QTest::keyClicks(dialog->findChild<QLineEdit*>(u"txtTag"_s), u"FE-101"_s);
            QTest::mouseClick(dialog->findChild<QPushButton*>(u"cmdPrint"_s), Qt::LeftButton);
            return true;
        },
        [&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box)
                return false;
            offer = box->text();
            pointerRestored = QApplication::overrideCursor() == nullptr;
            box->button(QMessageBox::Ok)->click();
            return true;
        },
        [&](QWidget* w) {
            auto* files = qobject_cast<QFileDialog*>(w);
            if (!files)
                return false;
            suggested = QFileInfo(files->selectedFiles().value(0)).fileName();
            // The user types a full path over the proposed name.
            auto* name = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            if (!name)
                return false;
            name->selectAll();
            QTest::keyClicks(name, path);
            QMetaObject::invokeMethod(files, "accept");
            return true;
        },
    });
    QTest::mouseClick(print, Qt::LeftButton);
    QTRY_VERIFY(script.Done());

    QVERIFY2(offer.contains(u"no default printer"_s) && offer.contains(u"PDF"_s), qPrintable(offer));
    QVERIFY(pointerRestored);
    QCOMPARE(suggested, u"Borewise report FE-101 %1.pdf"_s.arg(QDate::currentDate().toString(u"yyyy-MM-dd"_s)));
    QVERIFY(QFileInfo(path).size() > 1000);
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    QCOMPARE(shown(), before);
    QCOMPARE(form.CustTag, u"FE-101"_s);
}

// The file dialog for PDF files opens in the folder last saved into, once that is known and as
// long as it exists; otherwise in the documents or home folder.
void TestPrintView::pdfFolderRemembered()
{
    QSettings().clear();
    QTemporaryDir dir;
    const QString reports = dir.filePath(u"reports"_s);
    QVERIFY(QDir().mkpath(reports));
    ui::QtPlatform platform;
    QStringList opened;
    // Each step notes the folder the dialog opened in and saves the proposed name into `folder`
    // (or cancels when it is empty).
    const auto answer = [&](const QString& folder) {
        return [&opened, folder](QWidget* w) {
            auto* files = qobject_cast<QFileDialog*>(w);
            if (!files)
                return false;
            opened << files->directory().absolutePath();
            if (folder.isEmpty()) {
                files->reject();
                return true;
            }
            files->setDirectory(folder);
            QMetaObject::invokeMethod(files, "accept");
            return true;
        };
    };
    ModalScript script({answer(reports), answer({}), answer({})});
    QCOMPARE(platform.PdfFileName(u"a.pdf"_s), reports + u"/a.pdf"_s);
    QCOMPARE(platform.PdfFileName(u"b.pdf"_s), QString());
    QVERIFY(QDir(reports).removeRecursively());
    QCOMPARE(platform.PdfFileName(u"c.pdf"_s), QString());
    QVERIFY(script.Done());
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString fallback = QDir(documents).exists() ? documents : QDir::homePath();
    QCOMPARE(opened, (QStringList{QDir(fallback).absolutePath(), reports, QDir(fallback).absolutePath()}));
}

QTEST_MAIN(TestPrintView)
#include "TestPrintView.moc"
