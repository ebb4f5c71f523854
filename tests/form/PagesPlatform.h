#pragma once
// A scripted platform for printing from a window model (the customer dialog, the printer and
// the PDF file dialog), and a calculator started on it.

#include "form/PrintPlatform.h"
#include "form/frmCustInfo.h"
#include "tests/form/FormTest.h"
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

// A calculator after start-up on a PagesPlatform whose date is 5 March 2002.
struct Calculator {
    PagesPlatform platform;
    frmBorewise form{platform, platform};
    Calculator()
    {
        platform.today = QDate(2002, 3, 5);
        form.Form_Load();
        form.Form_Activate();
    }
    // Water through a 0.5 beta plate on the 2-inch pipe at 100 inches of water.
    void LiquidFlowRate()
    {
        MakeLiquid(form);
        form.Select(form.optCalcFR);
        TypeInto(form, ControlId::txtBeta, u"0.5");
        TypeInto(form, ControlId::txtDeltaP, u"100");
        form.SetFocus(ControlId::None);
    }
};

}  // namespace borewise::test
