#include "ui/AboutBoxView.h"

#include "core/Platform.h"
#include "ui/AccessibleRoles.h"

namespace borewise::ui {

AboutBoxView::AboutBoxView(AboutBox& form, Platform& platform, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      form_(form)
{
    const BuiltWindow built = BuildWindow(*this, form_.Form());
    setModal(true);
    form_.Form_Load();
    binding_ = Bind(built, form_);
    // Its wrapped lines are one text to a screen reader.
    ReadLabelsAsOneText(*this);
    binding_->afterAction = [this] {
        if (!form_.Loaded())
            accept();
    };

    const QSize screen = platform.ScreenSize();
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
