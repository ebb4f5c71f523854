/*
 * Builds the dialog from its design table, fills the labels from the model and closes both
 * together. Closing goes through done(), which tells the model only if it is still loaded, so the
 * OK handler can call cmdExit_Click itself before accept().
 */
#include "ui/AboutBoxView.h"

#include "core/Platform.h"
#include "form/DialogLayout.h"
#include "ui/WindowBuilder.h"

#include <QLabel>
#include <QPushButton>

namespace borewise::ui {

AboutBoxView::AboutBoxView(AboutBox& form, Platform& platform, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      form_(form)
{
    const BuiltWindow built = BuildWindow(*this, AboutBoxDesign());
    setModal(true);

    // Runs before the captions are read, so the labels show the model's state after loading.
    form_.Form_Load();
    for (const AboutLine& line : AboutLines()) {
        if (auto* label = qobject_cast<QLabel*>(built.Widget(line.label)))
            label->setText(form_.Caption(label->objectName()));
    }
    if (auto* ok = qobject_cast<QPushButton*>(built.Widget("cmdExit"))) {
        ok->setDefault(true);
        connect(ok, &QPushButton::clicked, this, [this] {
            form_.cmdExit_Click();
            accept();
        });
    }

    const QSize screen = platform.ScreenSize();
    // Needs the size set by BuildWindow: a box 400 wide on a 1024 screen starts at 312.
    move((screen.width() - width()) / 2, (screen.height() - height()) / 2);
}

void AboutBoxView::done(int result)
{
    // The close box and Escape unload the box as "OK" does.
    if (form_.Loaded())
        form_.cmdExit_Click();
    QDialog::done(result);
}

void AboutBoxView::ShowModal(Platform& platform, QWidget* parent)
{
    // Declared before the view, which keeps a reference to it, and so destroyed after it.
    AboutBox form;
    AboutBoxView box(form, platform, parent);
    box.exec();
}

}  // namespace borewise::ui
