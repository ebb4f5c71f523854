#pragma once
// The customer dialog shown before every print, without widgets: its design (the Qt dialog is
// built from it) and its behaviour. It reads and writes only the customer lines Cust1, Cust2,
// CustTag and MsgResponse, which tells the report whether to print (MsgOk) or not (MsgCancel).
// Each showing is a fresh dialog; only those variables outlive it.

#include "core/CalculatorState.h"
#include "form/Design.h"
#include "form/WindowModel.h"

#include <QString>

#include <vector>

namespace borewise {

// The dialog as designed, and its controls in design order.
const FormDesign& frmCustInfoDesign();
const std::vector<ControlDesign>& CustInfoDesignTable();

// The dialog's client area (1/1440 inch) and its background, grey (128, 128, 128); the panel
// Frame1 has the default face colour.
constexpr int CustInfoWidth = 8895;
constexpr int CustInfoHeight = 3660;
constexpr Rgb CustInfoBack{128, 128, 128};
inline const QString CustInfoTitle = QStringLiteral("Tarvell Borewise");
constexpr int CustLineLength = 60;

class frmCustInfo : public WindowModel {
public:
    explicit frmCustInfo(CalculatorState& state);

    // --- the dialog as the binder sees it: the three fields, the buttons' _Click and the
    // fields' _GotFocus by name
    const FormDesign& Form() const override { return frmCustInfoDesign(); }
    const HandlerTable& Handlers() override { return handlers_; }
    // Closed with "print" (cmdPrint_Click).
    bool Printing() const;

    TextField txtCust1{ControlId::None}, txtCust2{ControlId::None}, txtTag{ControlId::None};
    // Set when the dialog has closed (Print, Cancel or the close box).
    bool unloaded = false;

    // Fields show the lines of the last confirmed print; the outcome is preset to "do not print".
    void Form_Load();
    // Keeps the three texts and closes with "print".
    void cmdPrint_Click();
    // Empties the three fields; the kept lines and the outcome stay as they are.
    void cmdClear_Click();
    // Closes with "do not print"; the kept lines stay as they are.
    void cmdCancel_Click();
    // The close box and Escape: closes; nothing sets the outcome, so nothing is printed.
    void Form_Unload();
    // Select the whole text of the field.
    void txtCust1_GotFocus();
    void txtCust2_GotFocus();
    void txtTag_GotFocus();

    // The user's edit of a field as a whole: control characters are dropped, and a longer text
    // is cut to the field's limit at a whole character; the caret goes to `caret` (clamped; -1:
    // the end).
    void UserEdit(TextField& field, const QString& text, int caret = -1) override;

private:
    CalculatorState& state_;
    HandlerTable handlers_;
};

}  // namespace borewise
