#pragma once
// The row chooser shown when a case file holds several rows, without widgets: its design (the
// Qt dialog is built from it, with the list of rows placed in fraRows) and its behaviour: a
// row is picked by clicking it and opened with "Open" or a double click; "Cancel", Escape and
// the close box open nothing.

#include "form/Design.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstddef>

namespace borewise {

const FormDesign& frmCaseRowsDesign();

// The columns the list shows for each row.
inline const QStringList CaseRowsHeadings{QStringLiteral("Line"), QStringLiteral("Tag"), QStringLiteral("Flow type"),
                                          QStringLiteral("Mode"), QStringLiteral("Values")};

class frmCaseRows {
public:
    // The title and prompt for a file of `rows` rows; the first row is selected.
    void Form_Load(std::size_t rows, const QString& fileName);
    // The button `name` was clicked: runs its _Click.
    void Click(QStringView name);
    void grdRows_Click(int row);
    // Opens the row double-clicked.
    void grdRows_DblClick(int row);
    // Closes with the selected row.
    void cmdOpen_Click();
    // Closes without a row.
    void cmdCancel_Click();
    void Form_Unload();

    QString caption, prompt;
    std::size_t rows = 0;
    int selected = -1;
    // The row to open once the chooser has closed, -1 for none.
    int chosen = -1;
    bool unloaded = false;
};

}  // namespace borewise
