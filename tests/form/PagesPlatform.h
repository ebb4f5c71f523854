#pragma once
// A scripted platform for printing from a window model: the customer dialog, the printer and
// the PDF file dialog.

#include "form/PrintPlatform.h"
#include "form/frmCustInfo.h"
#include "tests/support/FakePlatform.h"

#include <QList>
#include <QStringList>

namespace borewise::test {

// A platform whose customer dialog answers "Print" (or Cancel) and whose printer and file
// dialog record the pages they were given.
class PagesPlatform : public FakePlatform, public PrintPlatform {
public:
    void ShowCustInfo(frmCustInfo& dialog) override
    {
        ++dialogs;
        if (!typedTag.isEmpty()) {
            dialog.UserEdit(dialog.txtCust1, typedCustomer);
            dialog.UserEdit(dialog.txtTag, typedTag);
        }
        if (confirm)
            dialog.cmdPrint_Click();
        else
            dialog.cmdCancel_Click();
    }
    PrintResult PrintPages(const QList<ReportPage>& pages, QString&) override
    {
        printed << pages;
        return PrintResult::Printed;
    }
    QString PdfFileName(const QString& suggestedName) override
    {
        suggested << suggestedName;
        return pdfPath;
    }
    bool WritePdf(const QList<ReportPage>& pages, const QString&, QString&) override
    {
        written << pages;
        return true;
    }

    bool confirm = true;
    QString typedCustomer, typedTag;  // typed into the dialog before its answer, unless empty
    QString pdfPath;
    int dialogs = 0;
    QList<QList<ReportPage>> printed, written;
    QStringList suggested;
};

}  // namespace borewise::test
