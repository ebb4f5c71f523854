/*
 * Sends field edits through the base model's shared rules before rebuilding the panes, and gives
 * the main window a callback that builds this sheet's page for the report's date.
 */
#include "form/frmMethodSheet.h"

#include "core/Numbers.h"
#include "form/frmBorewise.h"

#include <algorithm>

namespace borewise {

void frmMethodSheet::Type(TextField& field, QStringView keys)
{
    WindowModel::Type(field, keys);  // the main window's key filter
    Refresh();
}

void frmMethodSheet::UserEdit(TextField& field, const QString& text, int caret)
{
    WindowModel::UserEdit(field, text, caret);
    Refresh();
}

// A null printer_ gives false here, so the two handlers below can dereference it after this check.
bool frmMethodSheet::PrintEnabled() const { return printer_ && comparison_.available && main_.cmdPrint.enabled; }

void frmMethodSheet::cmdPrint_Click()
{
    if (PrintEnabled())
        printer_->PrintReport([this](const QDate& date) { return QList<ReportPage>{Page(date)}; });
}

void frmMethodSheet::cmdSavePdf_Click()
{
    if (PrintEnabled())
        printer_->SaveReportPdf([this](const QDate& date) { return QList<ReportPage>{Page(date)}; });
}

}  // namespace borewise
