/*
 * Lets the user edit two customer lines and a tag, held in a CalculatorState that outlives the
 * dialog. Form_Load copies the stored lines into the fields, and only cmdPrint_Click copies them
 * back. The answer travels through the shared MsgResponse, which frmBorewise::AskCustomerLines
 * reads after showing the dialog, so Form_Load has to run before the dialog is shown.
 */
#include "form/frmCustInfo.h"

#include "core/Platform.h"

#include <algorithm>

namespace borewise {

using namespace Qt::StringLiterals;

const FormDesign& frmCustInfoDesign()
{
    const auto control = [](const char* name, Kind kind, const char* parent, Rect geometry, int tabIndex,
                            const QString& caption, int maxLength = 0, Align align = Align::Left) {
        return ControlDesign{.id = ControlId::None, .name = name, .kind = kind, .parent = parent,
                             .geometry = geometry, .tabIndex = tabIndex, .caption = caption,
                             .maxLength = maxLength, .transparent = true, .border = Border::None,
                             .align = align};
    };
    // The three lines, named by the labels beside them; the second line has no label of its own.
    const auto line = [&control](const char* name, Rect geometry, int tabIndex, const QString& spoken) {
        ControlDesign d = control(name, Kind::TextField, "Frame1", geometry, tabIndex, u""_s, CustLineLength);
        d.accessibleName = spoken;
        return d;
    };
    static const FormDesign design{
        "frmCustInfo", CustInfoTitle, CustInfoWidth, CustInfoHeight, CustInfoBack, false, false,
        {
            control("Frame1", Kind::Frame, "", {360, 360, 8175, 2415}, -1, u""_s),
            control("Label1", Kind::Label, "Frame1", {120, 360, 855, 255}, -1, u"Customer"_s, 0, Align::Right),
            line("txtCust1", {1080, 360, 6855, 285}, 0, u"Customer"_s),
            line("txtCust2", {1080, 840, 6855, 285}, 1, u"Customer, second line"_s),
            control("Label2", Kind::Label, "Frame1", {240, 1560, 735, 255}, -1, u"Tag"_s, 0, Align::Right),
            line("txtTag", {1080, 1560, 6855, 285}, 2, u"Tag"_s),
            control("cmdPrint", Kind::Button, "", {6600, 3000, 1935, 375}, 3, u"Print"_s),
            control("cmdClear", Kind::Button, "", {3480, 3000, 1935, 375}, 4, u"Clear"_s),
            control("cmdCancel", Kind::Button, "", {360, 3000, 1935, 375}, 5, u"Cancel"_s),
        }};
    return design;
}

const std::vector<ControlDesign>& CustInfoDesignTable() { return frmCustInfoDesign().controls; }

// The handlers capture `this`, so they stay bound to this very object, and `state` must live as
// long as the dialog does.
frmCustInfo::frmCustInfo(CalculatorState& state)
    : state_(state), handlers_{
                         {"cmdPrint", Event::Click, [this] { cmdPrint_Click(); }},
                         {"cmdClear", Event::Click, [this] { cmdClear_Click(); }},
                         {"cmdCancel", Event::Click, [this] { cmdCancel_Click(); }},
                         {"txtCust1", Event::GotFocus, [this] { txtCust1_GotFocus(); }},
                         {"txtCust2", Event::GotFocus, [this] { txtCust2_GotFocus(); }},
                         {"txtTag", Event::GotFocus, [this] { txtTag_GotFocus(); }},
                     }
{
    Own({{"txtCust1", &txtCust1}, {"txtCust2", &txtCust2}, {"txtTag", &txtTag}});
    StartFromDesign();
}

// MsgResponse also takes the answers of message boxes, so an MsgOk in it counts only once this
// dialog has closed.
bool frmCustInfo::Printing() const { return unloaded && state_.MsgResponse == MsgOk; }

void frmCustInfo::Form_Load()
{
    txtCust1.text = state_.Cust1;
    txtCust2.text = state_.Cust2;
    txtTag.text = state_.CustTag;
    // Cancel is the answer until Print is pressed, which is why Form_Unload need not set one.
    state_.MsgResponse = MsgCancel;
}

void frmCustInfo::cmdPrint_Click()
{
    // The stored lines change only here: after Clear and then Print they are empty, after Clear
    // and then Cancel they are as before.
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
        // The selection goes back to 0 with the text, or it would point past the end of an empty
        // field.
        field->selStart = field->selLength = 0;
    }
}

void frmCustInfo::cmdCancel_Click()
{
    state_.MsgResponse = MsgCancel;
    unloaded = true;
}

// Leaves MsgResponse alone, so an MsgOk set by cmdPrint_Click survives if the unload follows it.
void frmCustInfo::Form_Unload() { unloaded = true; }

void frmCustInfo::txtCust1_GotFocus() { SelectAll(txtCust1); }
void frmCustInfo::txtCust2_GotFocus() { SelectAll(txtCust2); }
void frmCustInfo::txtTag_GotFocus() { SelectAll(txtTag); }

namespace {

// Control characters (tab, line breaks, escape, ...) would print as symbols or break the
// report's line; the three lines hold none.
bool Printable(QChar c)
{
    // Judges single UTF-16 units. Half of a surrogate pair has a category of its own,
    // Other_Surrogate, so characters beyond U+FFFF pass.
    const QChar::Category category = c.category();
    return category != QChar::Other_Control && category != QChar::Separator_Line
           && category != QChar::Separator_Paragraph;
}

}  // namespace

// Filters first and cuts afterwards, so dropped characters do not use up the limit: with a limit
// of 5, "ab", a tab and "cdef" become "abcde". A maxLength of 0 would leave nothing here, whereas
// frmBorewise::UserEdit takes 0 as no limit.
void frmCustInfo::UserEdit(TextField& field, const QString& text, int caret)
{
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        if (Printable(c))
            kept += c;
    }
    // Cut at the limit, but never between the two halves of a character beyond U+FFFF.
    qsizetype length = std::min<qsizetype>(kept.size(), field.maxLength);
    // With a limit of 5, "abcd" and one such character make 6 units; unit 4 is the high half, so
    // the cut moves from 5 to 4. Text within the limit is not touched.
    if (length > 0 && length < kept.size() && kept.at(length - 1).isHighSurrogate())
        --length;
    kept.truncate(length);
    field.text = kept;
    // A negative caret means the end of the text; one beyond the shortened text is pulled back to
    // its end, so 9 becomes 5 when 5 units are kept.
    field.selStart = caret < 0 ? int(kept.size()) : std::min(caret, int(kept.size()));
    field.selLength = 0;
}

}  // namespace borewise
