#include "ui/frmCustInfoDialog.h"

#include <QLineEdit>

namespace borewise::ui {

frmCustInfoDialog::frmCustInfoDialog(frmCustInfo& model, QWidget* owner) : QDialog(owner), model_(model)
{
    // A fixed dialog border: no resizing, no minimise or maximise.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    built_ = BuildWindow(*this, model_.Form());
    // Its title is the program's name; screen readers hear what the dialog is for as well.
    setAccessibleName(QStringLiteral("Customer Information - ") + windowTitle());
    binding_ = Bind(built_, model_);
    binding_->afterAction = [this] {
        if (model_.unloaded)
            done(model_.Printing() ? Accepted : Rejected);
    };
    if (built_.firstInTab)
        built_.firstInTab->setFocus();
}

QLineEdit* frmCustInfoDialog::Field(const char* name) const
{
    return model_.Find(name) ? qobject_cast<QLineEdit*>(built_.Widget(name)) : nullptr;
}

void frmCustInfoDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Centred over the owner.
    if (QWidget* owner = parentWidget())
        move(owner->window()->frameGeometry().center() - rect().center());
}

void frmCustInfoDialog::reject()
{
    // A model that is already unloaded is not unloaded a second time.
    if (!model_.unloaded)
        model_.Form_Unload();
    QDialog::reject();
}

}  // namespace borewise::ui
