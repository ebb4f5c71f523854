#pragma once
// The row chooser shown when a case file holds several rows, without widgets: its design (the
// Qt dialog is built from it, with the list of rows placed in fraRows) and its behaviour: a
// row is picked by clicking it and opened with "Open" or a double click; "Cancel", Escape and
// the close box open nothing.

#include "form/Design.h"
#include "form/WindowModel.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstddef>

namespace borewise {

const FormDesign& frmCaseRowsDesign();

// The columns the list shows for each row.
inline const QStringList CaseRowsHeadings{QStringLiteral("Line"), QStringLiteral("Tag"), QStringLiteral("Flow type"),
                                          QStringLiteral("Mode"), QStringLiteral("Values")};

class frmCaseRows : public WindowModel {
public:
    frmCaseRows();

    // --- the dialog as the binder sees it: the prompt, the title and the buttons' _Click
    const FormDesign& Form() const override { return frmCaseRowsDesign(); }
    const HandlerTable& Handlers() override { return handlers_; }
    QString Caption() const override { return caption; }

    // The title and prompt for a file of `rows` rows; the first row is selected.
    void Form_Load(std::size_t rows, const QString& fileName);
    void grdRows_Click(int row);
    // Opens the row double-clicked.
    void grdRows_DblClick(int row);
    // Closes with the selected row.
    void cmdOpen_Click();
    // Closes without a row.
    void cmdCancel_Click();
    void Form_Unload();

    Label lblPrompt{ControlId::None};
    QString caption;
    QString& prompt = lblPrompt.caption;
    std::size_t rows = 0;
    int selected = -1;
    // The row to open once the chooser has closed, -1 for none.
    int chosen = -1;
    bool unloaded = false;

private:
    HandlerTable handlers_;
};

}  // namespace borewise
