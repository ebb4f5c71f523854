#include "form/frmMethodSheet.h"

#include "core/Numbers.h"
#include "form/frmBorewise.h"

#include <algorithm>

namespace borewise {

void frmMethodSheet::Type(Field& field, QStringView keys)
{
    for (QChar ch : keys) {
        const int key = ch == QChar(KeyDelete) ? KeyDelete : Field_KeyPress(field, ch.unicode());
        if (key != KeyDropped)
            ApplyTypedKey(key, field.text, field.selStart, field.selLength, SheetFieldLength);
    }
    Refresh();
}

void frmMethodSheet::UserEdit(Field& field, const QString& text, int caret)
{
    field.text = text.left(SheetFieldLength);
    field.selStart = caret < 0 ? int(field.text.size()) : std::clamp(caret, 0, int(field.text.size()));
    field.selLength = 0;
    Refresh();
}

bool frmMethodSheet::PrintEnabled() const { return printer_ && comparison_.available && main_.cmdPrint.enabled; }

void frmMethodSheet::cmdPrint_Click()
{
    if (PrintEnabled())
        printer_->PrintReport({Page()});
}

void frmMethodSheet::cmdSavePdf_Click()
{
    if (PrintEnabled())
        printer_->SaveReportPdf({Page()});
}

}  // namespace borewise
