#pragma once
// The method sheet on screen: a window of its own beside the calculator, built from its design
// (form/frmMethodSheet.h) with the one builder. It feeds the user's keys and buttons to the
// sheet's model and shows the model again; Follow() shows the calculator's latest result. Only
// printing reaches the calculator, through its customer dialog and printer.

#include "form/frmMethodSheet.h"
#include "ui/WindowBuilder.h"

#include <QStringList>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace borewise {
class Platform;
}

namespace borewise::ui {

class NumericLineEdit;
class frmBorewiseView;

class frmMethodSheetView : public QWidget {
    Q_OBJECT
public:
    explicit frmMethodSheetView(frmMethodSheet& sheet);

    // Reads the calculator again and shows what changed.
    void Follow();
    // Shows the window beside the calculator (ui/SideWindow.h) and gives it the focus.
    void Open(frmBorewiseView& calculator, Platform& platform);

private:
    // The user's keys, edits and caret moves in a field go to the model's field.
    void WireField(NumericLineEdit* edit, frmMethodSheet::Field& field);
    void Clicked(const ControlDesign& d);
    void Refresh();
    void ShowPane(QPlainTextEdit* pane, const QStringList& lines);

    frmMethodSheet& sheet_;
    BuiltWindow built_;
    NumericLineEdit* txtViscosity_ = nullptr;
    NumericLineEdit* txtKappa_ = nullptr;
    QPlainTextEdit* txtMethod_ = nullptr;
    QPlainTextEdit* txtStandard_ = nullptr;
    QLabel* lblSheetMsg_ = nullptr;
    QList<QWidget*> panes_;  // shown only with a result
    QPushButton* cmdPrint_ = nullptr;
    QPushButton* cmdSavePdf_ = nullptr;
    bool busy_ = false;
};

}  // namespace borewise::ui
