#include "form/frmCustInfo.h"

#include "core/Platform.h"

#include <algorithm>

namespace borewise {

using namespace Qt::StringLiterals;

const std::vector<CustInfoDesign>& CustInfoDesignTable()
{
    static const std::vector<CustInfoDesign> table = {
        {CustInfoId::Frame1, "Frame1", Kind::Frame, false, {360, 360, 8175, 2415}, -1, u""_s, 0, false},
        {CustInfoId::Label1, "Label1", Kind::Label, true, {120, 360, 855, 255}, -1, u"Customer"_s, 0, true},
        {CustInfoId::txtCust1, "txtCust1", Kind::TextField, true, {1080, 360, 6855, 285}, 0, u""_s, CustLineLength, false},
        {CustInfoId::txtCust2, "txtCust2", Kind::TextField, true, {1080, 840, 6855, 285}, 1, u""_s, CustLineLength, false},
        {CustInfoId::Label2, "Label2", Kind::Label, true, {240, 1560, 735, 255}, -1, u"Tag"_s, 0, true},
        {CustInfoId::txtTag, "txtTag", Kind::TextField, true, {1080, 1560, 6855, 285}, 2, u""_s, CustLineLength, false},
        {CustInfoId::cmdPrint, "cmdPrint", Kind::Button, false, {6600, 3000, 1935, 375}, 3, u"Print"_s, 0, false},
        {CustInfoId::cmdClear, "cmdClear", Kind::Button, false, {3480, 3000, 1935, 375}, 4, u"Clear"_s, 0, false},
        {CustInfoId::cmdCancel, "cmdCancel", Kind::Button, false, {360, 3000, 1935, 375}, 5, u"Cancel"_s, 0, false},
    };
    return table;
}

frmCustInfo::frmCustInfo(CalculatorState& state) : state_(state)
{
    for (TextField* field : {&txtCust1, &txtCust2, &txtTag})
        field->maxLength = CustLineLength;
}

TextField& frmCustInfo::Field(CustInfoId id)
{
    switch (id) {
    case CustInfoId::txtCust2: return txtCust2;
    case CustInfoId::txtTag: return txtTag;
    default: return txtCust1;
    }
}

void frmCustInfo::Form_Load()
{
    txtCust1.text = state_.Cust1;
    txtCust2.text = state_.Cust2;
    txtTag.text = state_.CustTag;
    state_.MsgResponse = MsgCancel;
}

void frmCustInfo::cmdPrint_Click()
{
    state_.Cust1 = txtCust1.text;
    state_.Cust2 = txtCust2.text;
    state_.CustTag = txtTag.text;
    state_.MsgResponse = MsgOk;
    unloaded = true;
}

void frmCustInfo::cmdClear_Click()
{
    for (TextField* field : {&txtCust1, &txtCust2, &txtTag}) {
        field->text.clear();
        field->selStart = field->selLength = 0;
    }
}

void frmCustInfo::cmdCancel_Click()
{
    state_.MsgResponse = MsgCancel;
    unloaded = true;
}

void frmCustInfo::Form_Unload() { unloaded = true; }

void frmCustInfo::SelectAll(TextField& field)
{
    field.selStart = 0;
    field.selLength = int(field.text.size());
}

void frmCustInfo::txtCust1_GotFocus() { SelectAll(txtCust1); }
void frmCustInfo::txtCust2_GotFocus() { SelectAll(txtCust2); }
void frmCustInfo::txtTag_GotFocus() { SelectAll(txtTag); }

namespace {

// Control characters (tab, line breaks, escape, ...) would print as symbols or break the
// report's line; the three lines hold none.
bool Printable(QChar c)
{
    const QChar::Category category = c.category();
    return category != QChar::Other_Control && category != QChar::Separator_Line
           && category != QChar::Separator_Paragraph;
}

}  // namespace

void frmCustInfo::UserEdit(TextField& field, const QString& text)
{
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        if (Printable(c))
            kept += c;
    }
    // Cut at the limit, but never between the two halves of a character beyond U+FFFF.
    qsizetype length = std::min<qsizetype>(kept.size(), field.maxLength);
    if (length > 0 && length < kept.size() && kept.at(length - 1).isHighSurrogate())
        --length;
    kept.truncate(length);
    field.text = kept;
}

}  // namespace borewise
