/*
 * Binds the line edits of a modal dialog to the text fields of its model. Each edit or button
 * click goes to the model first, and Show then copies back the texts that differ. fields_ pairs
 * each widget with its model field and also serves the focus handling, which applies the model's
 * selection. The model is held by reference and its fields by pointer, so both must stay in place
 * while the dialog lives.
 */
#include "ui/frmCustInfoDialog.h"

#include "ui/WindowBuilder.h"

#include <QEvent>
#include <QLineEdit>
#include <QTimer>

namespace borewise::ui {

frmCustInfoDialog::frmCustInfoDialog(frmCustInfo& model, QWidget* owner) : QDialog(owner), model_(model)
{
    // A fixed dialog border: no resizing, no minimise or maximise.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    const BuiltWindow built = BuildWindow(*this, frmCustInfoDesign());
    for (QWidget* widget : built.widgets) {
        auto* field = qobject_cast<QLineEdit*>(widget);
        // A line edit without a model field of the same name stays unbound: no filter, no
        // connection, no place in fields_.
        TextField* modelField = field ? model_.Field(field->objectName()) : nullptr;
        if (!modelField)
            continue;
        field->installEventFilter(this);
        connect(field, &QLineEdit::textEdited, this,
                [this, modelField](const QString& text) {
                    model_.UserEdit(*modelField, text);
                    Show();  // without the characters the model dropped
                });
        fields_[field] = modelField;
    }
    OnClicks(built, this, [this](const ControlDesign& d) {
        model_.Click(QString::fromLatin1(d.name));
        Show();
        // The dialog stays open until the model reports itself unloaded. Only cmdPrint then gives
        // Accepted; every other button gives Rejected.
        if (model_.unloaded)
            done(qstrcmp(d.name, "cmdPrint") == 0 ? Accepted : Rejected);
    });
    if (built.firstInTab)
        built.firstInTab->setFocus();
    Show();
}

QLineEdit* frmCustInfoDialog::Field(const char* name) const
{
    for (const auto& [field, model] : fields_) {
        if (field->objectName() == QLatin1StringView(name))
            return field;
    }
    return nullptr;
}

void frmCustInfoDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Centred over the owner.
    if (QWidget* owner = parentWidget())
        move(owner->window()->frameGeometry().center() - rect().center());
}

void frmCustInfoDialog::Show()
{
    for (const auto& [field, m] : fields_) {
        // Equal texts are skipped because setText would send the caret to the end while the user
        // types in the middle.
        if (field->text() != m->text) {
            const QSignalBlocker block(field);
            field->setText(m->text);
        }
    }
}

void frmCustInfoDialog::reject()
{
    // A model that is already unloaded is not unloaded a second time.
    if (!model_.unloaded)
        model_.Form_Unload();
    QDialog::reject();
}

bool frmCustInfoDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        if (const auto found = fields_.find(static_cast<QLineEdit*>(watched)); found != fields_.end()) {
            QLineEdit* field = found->first;
            const TextField& m = *found->second;
            // m is a reference, so the start and length captured below are the values after
            // GotFocus has run. The field is the timer's context: if it is destroyed first, the
            // call is dropped.
            model_.GotFocus(field->objectName());
            // After the mouse press that gave the focus, which would undo the selection.
            QTimer::singleShot(0, field, [field, start = m.selStart, length = m.selLength] {
                field->setSelection(start, length);
            });
        }
    }
    // The event is only observed; the field still handles its own focus change.
    return QDialog::eventFilter(watched, event);
}

}  // namespace borewise::ui
