#include "form/frmBorewise.h"

#include "core/Messages.h"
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
void frmBorewise::PrintReport(const FollowingPages& following, ReportKind kind)
{
    if (!AskCustomerLines())
        return;
    BusyPointer busy(printing_);
    const QDate today = platform_.Today();
    const QList<ReportPage> pages = QList<ReportPage>{BuildReportPage(*this, platform_, logoPath, today)}
                                    + (following ? following(today) : QList<ReportPage>());
    QString error;
    if (printing_.PrintPages(pages, error) == PrintResult::Printed)
        return;
    busy.Restore();
    const int answer = platform_.MessageBox(error + MsgLineEnd + MsgLineEnd
                                                + QStringLiteral("Save the report as a PDF file instead?"),
                                            QStringLiteral("Print"), MsgIcon::Exclamation, MsgButtons::OkCancel);
    if (answer == MsgOk)
        OfferPdf(pages, ReportPdfName(*this, today, following ? kind : ReportKind::Report));
}

void frmBorewise::mnuSavePdf_Click()
{
    if (mnuSavePdf.enabled)
        SaveReportPdf({});
}

void frmBorewise::SaveReportPdf(const FollowingPages& following, ReportKind kind)
{
    if (!AskCustomerLines())
        return;
    const QDate today = platform_.Today();
    QList<ReportPage> pages;
    {
        BusyPointer busy(printing_);
        pages = QList<ReportPage>{BuildReportPage(*this, platform_, logoPath, today)}
                + (following ? following(today) : QList<ReportPage>());
    }
    OfferPdf(pages, ReportPdfName(*this, today, following ? kind : ReportKind::Report));
}

// Until the pages are written or the user cancels the file dialog: a failed write says why and
// offers the file dialog again, at the file that failed, for the same pages.
void frmBorewise::OfferPdf(const QList<ReportPage>& pages, QString proposed)
{
    for (;;) {
        const QString path = printing_.PdfFileName(proposed);
        if (path.isEmpty())
            return;
        BusyPointer busy(printing_);
        QString error;
        if (printing_.WritePdf(pages, path, error))
            return;
        busy.Restore();
        platform_.MessageBox(error, QStringLiteral("Save as PDF"), MsgIcon::Exclamation, MsgButtons::Ok);
        proposed = path;
    }
}

}  // namespace borewise
