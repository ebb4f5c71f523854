#include "form/frmBorewise.h"

#include "form/frmCustInfo.h"
#include "report/ReportPage.h"

namespace borewise {

namespace {

// The hourglass pointer while it lives; restored early by Restore(), and in any case when it
// goes, also when a fatal error unwinds through it.
class BusyPointer {
public:
    explicit BusyPointer(PrintPlatform& platform) : platform_(platform) { platform_.SetBusyPointer(true); }
    ~BusyPointer() { Restore(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
    void Restore()
    {
        if (busy_)
            platform_.SetBusyPointer(false);
        busy_ = false;
    }

private:
    PrintPlatform& platform_;
    bool busy_ = true;
};

const QString LineBreak = QStringLiteral("\n\r");

}  // namespace

void frmBorewise::cmdPrint_Click()
{
    if (cmdPrint.enabled)
        PrintReport();
}

void frmBorewise::mnuPrint_Click()
{
    if (mnuPrint.enabled)
        PrintReport();
}

bool frmBorewise::AskCustomerLines()
{
    frmCustInfo dialog(*this);
    dialog.Form_Load();
    printing_.ShowCustInfo(dialog);
    return MsgResponse != MsgCancel;
}

// The report and the boxes around it change nothing on the window: no field, selection,
// message or colour, and not Msg, which mirrors the message line.
void frmBorewise::PrintReport()
{
    if (!AskCustomerLines())
        return;
    BusyPointer busy(printing_);
    const QDate today = platform_.Today();
    const ReportPage page = BuildReportPage(*this, platform_, logoPath, today);
    QString error;
    if (printing_.PrintPage(page, error) == PrintResult::Printed)
        return;
    busy.Restore();
    const int answer = platform_.MessageBox(error + LineBreak + LineBreak
                                                + QStringLiteral("Save the report as a PDF file instead?"),
                                            QStringLiteral("Print"), MsgIcon::Exclamation, MsgButtons::OkCancel);
    if (answer == MsgOk)
        SaveReportPdf(page, today);
}

void frmBorewise::mnuSavePdf_Click()
{
    if (!mnuSavePdf.enabled || !AskCustomerLines())
        return;
    const QDate today = platform_.Today();
    ReportPage page;
    {
        BusyPointer busy(printing_);
        page = BuildReportPage(*this, platform_, logoPath, today);
    }
    SaveReportPdf(page, today);
}

// Until the page is written or the user cancels the file dialog: a failed write says why and
// offers the file dialog again, at the file that failed, for the same page.
void frmBorewise::SaveReportPdf(const ReportPage& page, const QDate& today)
{
    QString proposed = ReportPdfName(*this, today);
    for (;;) {
        const QString path = printing_.PdfFileName(proposed);
        if (path.isEmpty())
            return;
        BusyPointer busy(printing_);
        QString error;
        if (printing_.WritePdf(page, path, error))
            return;
        busy.Restore();
        platform_.MessageBox(error, QStringLiteral("Save as PDF"), MsgIcon::Exclamation, MsgButtons::Ok);
        proposed = path;
    }
}

}  // namespace borewise
