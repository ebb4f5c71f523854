// Printing from the window model on a scripted platform: the customer dialog first, then the
// default printer; a missing or failing printer offers the same page as a PDF file; Save as
// PDF; the busy pointer always restored, the window never changed, and the impossible states
// still fatal.

#include "form/frmCustInfo.h"
#include "report/ReportPage.h"
#include "tests/form/FormTest.h"

#include <QtTest>

#include <functional>

using namespace borewise;
using namespace borewise::test;
using namespace Qt::StringLiterals;

class TestPrintReport : public QObject {
    Q_OBJECT
private slots:
    void print_data();
    void print();
    void saveAsPdf();
    void disabledDoesNothing();
    void fatalStaysFatal();
};

namespace {

// The lines of the pages, one after the other.
QStringList Texts(const QList<ReportPage>& pages)
{
    QStringList texts;
    for (const ReportPage& page : pages)
        texts << page.Texts();
    return texts;
}

// A platform whose dialog, printer and file dialog answer from a script and record what they
// were asked.
class PrintingPlatform : public FakePlatform, public PrintPlatform {
public:
    void ShowCustInfo(frmCustInfo& dialog) override
    {
        ++dialogs;
        if (customerDialog)
            customerDialog(dialog);
    }
    void SetBusyPointer(bool busy) override { pointer << busy; }
    PrintResult PrintPages(const QList<ReportPage>& pages, QString& error) override
    {
        printed << Texts(pages);
        error = printerError;
        return printer;
    }
    // Answers pdfPath once, then the further answers in turn, then Cancel.
    QString PdfFileName(const QString& suggestedName) override
    {
        suggested << suggestedName;
        if (suggested.size() == 1)
            return pdfPath;
        return laterPdfPaths.isEmpty() ? QString() : laterPdfPaths.takeFirst();
    }
    bool WritePdf(const QList<ReportPage>& pages, const QString& path, QString& error) override
    {
        pdfs << Texts(pages);
        pdfPaths << path;
        error = u"The file could not be written."_s;
        return pdfWrites || path != pdfPath;
    }

    std::function<void(frmCustInfo&)> customerDialog;
    PrintResult printer = PrintResult::Printed;
    QString printerError;
    QString pdfPath;
    bool pdfWrites = true;  // false: writing to pdfPath fails
    QStringList laterPdfPaths;

    int dialogs = 0;
    QList<bool> pointer;
    QList<QStringList> printed, pdfs;
    QStringList suggested, pdfPaths;
};

struct PrintingForm {
    PrintingPlatform platform;
    frmBorewise form{platform, platform};
    PrintingForm()
    {
        platform.today = QDate(2002, 3, 5);
        form.Form_Load();
        form.Form_Activate();
        // An 8-inch pipe at 200 inches of water: the plate deflection warning is on, and a
        // small flow puts a beta range warning on the message line, so that both are part of
        // what must stay as it is.
        for (int row = 0; row < form.NomSizeList.size(); ++row) {
            if (ToSingle(form.NomSizeList[row][0]) >= 8.0f) {
                form.Select(form.cboNomSize, row);
                break;
            }
        }
        MakeLiquid(form);
        TypeInto(form, ControlId::txtFlow, u"50");
        TypeInto(form, ControlId::txtDeltaP, u"200");
        form.SetFocus(ControlId::None);
    }
};

// Every control's state: what the window shows.
QStringList Window(frmBorewise& f)
{
    QStringList shown;
    for (int i = 1; i <= int(ControlId::imgTarvellLogo); ++i) {
        const auto id = ControlId(i);
        const Control* c = f.Find(id);
        if (!c)
            continue;
        QString s = QString::number(i) + (c->visible ? u" v"_s : u" h"_s) + (c->enabled ? u"e "_s : u"d "_s);
        if (const TextField* t = f.FindText(id))
            s += t->text + u'|' + QString::number(int(t->back)) + u'|' + QString::number(t->locked);
        else if (const ComboBox* b = f.FindCombo(id))
            s += QString::number(b->index) + u'|' + b->rows.join(u';');
        else if (const OptionButton* o = f.FindOption(id))
            s += QString::number(o->value) + u'|' + QString::number(int(o->back));
        else if (const Label* l = f.FindLabel(id))
            s += l->caption + u'|' + QString::number(int(l->back));
        else if (const Frame* fr = f.FindFrame(id))
            s += QString::number(int(fr->back));
        shown << s;
    }
    shown << f.Msg << QString::number(int(f.focus));
    return shown;
}

enum class Dialog { Print, Cancel, CloseBox };

void Answer(frmCustInfo& dialog, Dialog how)
{
    dialog.UserEdit(dialog.txtCust1, u"Northfield Water"_s);
    dialog.UserEdit(dialog.txtTag, u"FE-101"_s);
    switch (how) {
    case Dialog::Print: dialog.cmdPrint_Click(); break;
    case Dialog::Cancel: dialog.cmdCancel_Click(); break;
    case Dialog::CloseBox: dialog.Form_Unload(); break;
    }
}

}  // namespace

void TestPrintReport::print_data()
{
    QTest::addColumn<Dialog>("dialog");
    QTest::addColumn<PrintResult>("printer");
    QTest::addColumn<int>("offerAnswer");  // the answer to "save as PDF instead?"
    QTest::addColumn<QString>("pdfPath");  // the file dialog's answer
    QTest::addColumn<bool>("pdfWrites");
    QTest::addColumn<int>("printCalls");
    QTest::addColumn<QStringList>("boxes");  // titles of the message boxes shown
    QTest::addColumn<int>("pdfCalls");

    const QString pdf = u"/home/user/report.pdf"_s;
    const QStringList none;
    QTest::newRow("dialog cancelled: nothing printed")
        << Dialog::Cancel << PrintResult::Printed << MsgOk << pdf << true << 0 << none << 0;
    QTest::newRow("dialog closed: nothing printed")
        << Dialog::CloseBox << PrintResult::Printed << MsgOk << pdf << true << 0 << none << 0;
    QTest::newRow("printed on the default printer")
        << Dialog::Print << PrintResult::Printed << MsgOk << pdf << true << 1 << none << 0;
    QTest::newRow("no printer, PDF declined")
        << Dialog::Print << PrintResult::NoPrinter << MsgCancel << pdf << true << 1 << QStringList{u"Print"_s} << 0;
    QTest::newRow("no printer, saved as PDF")
        << Dialog::Print << PrintResult::NoPrinter << MsgOk << pdf << true << 1 << QStringList{u"Print"_s} << 1;
    QTest::newRow("no printer, file dialog cancelled")
        << Dialog::Print << PrintResult::NoPrinter << MsgOk << QString() << true << 1 << QStringList{u"Print"_s} << 0;
    QTest::newRow("printer cannot be opened, saved as PDF")
        << Dialog::Print << PrintResult::Failed << MsgOk << pdf << true << 1 << QStringList{u"Print"_s} << 1;
    QTest::newRow("printer cannot be opened, PDF cannot be written")
        << Dialog::Print << PrintResult::Failed << MsgOk << pdf << false << 1
        << QStringList{u"Print"_s, u"Save as PDF"_s} << 1;
}

void TestPrintReport::print()
{
    QFETCH(Dialog, dialog);
    QFETCH(PrintResult, printer);
    QFETCH(int, offerAnswer);
    QFETCH(QString, pdfPath);
    QFETCH(bool, pdfWrites);
    QFETCH(int, printCalls);
    QFETCH(QStringList, boxes);
    QFETCH(int, pdfCalls);

    PrintingForm p;
    PrintingPlatform& platform = p.platform;
    QVERIFY2(p.form.cmdPrint.enabled, qPrintable(p.form.lblMsg.caption));
    QVERIFY2(p.form.fraPlateThicknessWarning.visible && !p.form.lblMsg.caption.isEmpty(),
             qPrintable(p.form.txtBeta.text + u' ' + p.form.lblMsg.caption + u' ' + p.form.cboNomSize.Text()));
    platform.customerDialog = [dialog](frmCustInfo& d) { Answer(d, dialog); };
    platform.printer = printer;
    platform.printerError =
        printer == PrintResult::NoPrinter ? u"There is no default printer."_s : u"The printer could not be opened."_s;
    platform.boxAnswers = {offerAnswer};
    platform.pdfPath = pdfPath;
    platform.pdfWrites = pdfWrites;
    const QStringList before = Window(p.form);

    p.form.cmdPrint_Click();

    QCOMPARE(platform.dialogs, 1);
    QCOMPARE(platform.printed.size(), printCalls);
    QCOMPARE(platform.BoxTitles(), boxes);
    QCOMPARE(platform.pdfs.size(), pdfCalls);
    QCOMPARE(Window(p.form), before);

    // The pointer is busy while the printer or the file works, and restored before any box.
    const bool printed = printCalls > 0;
    QList<bool> pointer;
    if (printed)
        pointer << true << false;
    if (pdfCalls > 0)
        pointer << true << false;
    QCOMPARE(platform.pointer, pointer);

    if (printed) {
        QVERIFY(platform.printed[0].contains(u"Customer: Northfield Water"_s));
        QVERIFY(platform.printed[0].contains(u"     Tag: FE-101"_s));
        QCOMPARE(p.form.CustTag, u"FE-101"_s);
    } else {
        QCOMPARE(p.form.CustTag, QString());
    }
    if (!boxes.isEmpty()) {
        // The message says what went wrong and offers the PDF file.
        const QString text = platform.boxes[0].text;
        QVERIFY2(text.startsWith(platform.printerError) && text.contains(u"PDF"_s), qPrintable(text));
        QCOMPARE(platform.boxes[0].buttons, MsgButtons::OkCancel);
        // A failed write offers the file dialog again, at that file.
        if (offerAnswer == MsgOk && pdfWrites)
            QCOMPARE(platform.suggested, QStringList{u"Borewise report FE-101 2002-03-05.pdf"_s});
        else if (offerAnswer == MsgOk)
            QCOMPARE(platform.suggested, (QStringList{u"Borewise report FE-101 2002-03-05.pdf"_s, pdfPath}));
        else
            QVERIFY(platform.suggested.isEmpty());
    }
    if (pdfCalls > 0) {
        // The same page as the printer was given.
        QCOMPARE(platform.pdfs[0], platform.printed[0]);
        QCOMPARE(platform.pdfPaths, QStringList{pdfPath});
    }
}

void TestPrintReport::saveAsPdf()
{
    PrintingForm p;
    PrintingPlatform& platform = p.platform;
    QVERIFY(p.form.mnuSavePdf.enabled);
    platform.customerDialog = [](frmCustInfo& d) { Answer(d, Dialog::Print); };
    platform.pdfPath = u"/home/user/FE-101.pdf"_s;
    const QStringList before = Window(p.form);

    p.form.mnuSavePdf_Click();
    QCOMPARE(platform.dialogs, 1);
    QVERIFY(platform.printed.isEmpty());
    QCOMPARE(platform.suggested, QStringList{u"Borewise report FE-101 2002-03-05.pdf"_s});
    QCOMPARE(platform.pdfPaths, QStringList{u"/home/user/FE-101.pdf"_s});
    QVERIFY(platform.pdfs[0].contains(u"Customer: Northfield Water"_s));
    QCOMPARE(platform.pointer, (QList<bool>{true, false, true, false}));
    QVERIFY(platform.boxes.isEmpty());
    QCOMPARE(Window(p.form), before);

    // Cancelled in the customer dialog: no file dialog.
    platform.customerDialog = [](frmCustInfo& d) { Answer(d, Dialog::Cancel); };
    p.form.mnuSavePdf_Click();
    QCOMPARE(platform.suggested.size(), 1);

    // A write that fails says why, then offers the file dialog again, at the file that failed,
    // for the same page; the second place takes it.
    platform.customerDialog = [](frmCustInfo& d) { Answer(d, Dialog::Print); };
    platform.suggested.clear();
    platform.pdfs.clear();
    platform.pdfPaths.clear();
    platform.pdfWrites = false;
    platform.laterPdfPaths = {u"/home/user/elsewhere.pdf"_s};
    p.form.mnuSavePdf_Click();
    QCOMPARE(platform.pdfPaths, (QStringList{u"/home/user/FE-101.pdf"_s, u"/home/user/elsewhere.pdf"_s}));
    QCOMPARE(platform.suggested.value(1), u"/home/user/FE-101.pdf"_s);
    QCOMPARE(platform.pdfs.value(1), platform.pdfs.value(0));
    QCOMPARE(platform.BoxTitles(), QStringList{u"Save as PDF"_s});
    QCOMPARE(platform.boxes[0].text, u"The file could not be written."_s);
    QCOMPARE(Window(p.form), before);
}

void TestPrintReport::disabledDoesNothing()
{
    PrintingForm p;
    TypeInto(p.form, ControlId::txtFlow, u"x");  // no result: printing disabled
    p.form.SetText(p.form.txtFlow, QString());
    QVERIFY(!p.form.cmdPrint.enabled && !p.form.mnuPrint.enabled && !p.form.mnuSavePdf.enabled);
    p.form.cmdPrint_Click();
    p.form.mnuPrint_Click();
    p.form.mnuSavePdf_Click();
    QCOMPARE(p.platform.dialogs, 0);
    QVERIFY(p.platform.pointer.isEmpty());
}

void TestPrintReport::fatalStaysFatal()
{
    PrintingForm p;
    p.platform.customerDialog = [](frmCustInfo& d) { Answer(d, Dialog::Print); };
    p.form.optCalcBeta.value = false;  // no calculation mode: an impossible state
    bool ended = false;
    try {
        p.form.mnuPrint_Click();
    } catch (const ProgramEnded&) {
        ended = true;
    }
    QVERIFY(ended);
    QCOMPARE(p.platform.BoxTitles(), QStringList{u"Fatal Error"_s});
    QVERIFY(p.platform.boxes[0].text.contains(u"Calculation type not selected"_s));
    QVERIFY(p.platform.printed.isEmpty());
}

QTEST_GUILESS_MAIN(TestPrintReport)
#include "TestPrintReport.moc"
