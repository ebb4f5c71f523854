#pragma once
// What printing asks of its surroundings: the customer dialog, the printer, PDF files and the
// busy pointer. The window gives the real ones; tests script them. The defaults print nothing:
// no dialog shown leaves "do not print", which is what the batch tool and most tests want.

#include "report/ReportPage.h"

#include <QList>
#include <QString>

namespace borewise {

class frmCustInfo;  // form/frmCustInfo.h

class PrintPlatform {
public:
    virtual ~PrintPlatform() = default;
    // Shows the customer dialog modally; the user's actions run its handlers.
    virtual void ShowCustInfo(frmCustInfo&) {}
    // The arrow with the hourglass while busy, else the default pointer.
    virtual void SetBusyPointer(bool) {}
    // Prints the pages, in order and as one job, on the default printer, without asking. Unless
    // Printed, `error` tells the user why.
    virtual PrintResult PrintPages(const QList<ReportPage>&, QString& error)
    {
        error = QStringLiteral("There is no default printer.");
        return PrintResult::NoPrinter;
    }
    // Asks where to save the report as a PDF file, proposing `suggestedName`; "" on Cancel.
    virtual QString PdfFileName(const QString& /*suggestedName*/) { return QString(); }
    // Writes the pages, in order, into a PDF file, whole or not at all: false, with the reason
    // for the user in `error`, on failure, and the file at `path` then as it was.
    virtual bool WritePdf(const QList<ReportPage>&, const QString& path, QString& error)
    {
        error = QStringLiteral("The file \"%1\" could not be written.").arg(path);
        return false;
    }
};

}  // namespace borewise
