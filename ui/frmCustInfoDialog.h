#pragma once
// The customer dialog on screen, built from its design table and bound to its model
// (form/frmCustInfo.h) with the one binder: user actions go to the model's handlers, and the
// widgets then show the model again. No button answers Enter; Escape closes the dialog like its
// close box.

#include "form/frmCustInfo.h"
#include "ui/Bind.h"

#include <QDialog>

#include <memory>

class QLineEdit;

namespace borewise::ui {

class frmCustInfoDialog : public QDialog {
    Q_OBJECT
public:
    frmCustInfoDialog(frmCustInfo& model, QWidget* owner);

    // The field `name`, or nullptr.
    QLineEdit* Field(const char* name) const;

    // The close box and Escape both come here.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    frmCustInfo& model_;
    BuiltWindow built_;
    std::unique_ptr<Binding> binding_;
};

}  // namespace borewise::ui
