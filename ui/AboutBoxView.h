#pragma once
// The About box on screen: a grey modal dialog centred on the screen, without minimise and
// maximise buttons, showing the model's text lines. "OK", the close box and Escape unload it.

#include "form/AboutBox.h"
#include "ui/Bind.h"

#include <QDialog>

#include <memory>

namespace borewise {
class Platform;
}

namespace borewise::ui {

class AboutBoxView : public QDialog {
    Q_OBJECT
public:
    // Loads the box (its model's Form_Load) and builds it over `parent`.
    AboutBoxView(AboutBox& form, Platform& platform, QWidget* parent = nullptr);

    // Opens a freshly loaded box modally over `parent` and returns when it has been closed.
    static void ShowModal(Platform& platform, QWidget* parent);

protected:
    void done(int result) override;

private:
    AboutBox& form_;
    std::unique_ptr<Binding> binding_;
};

}  // namespace borewise::ui
