#pragma once
// One row of a batch or case file entered into a freshly started window model, in the order a
// user would make the choices.

#include "cases/Cells.h"
#include "cases/Columns.h"
#include "core/Platform.h"
#include "form/MethodComparison.h"
#include "form/frmBorewise.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace borewise::cases {

// Whether the text of a value column (flow to zf) goes into its field of `form` as the flow type,
// mode and options selected there have it: the mode's result field and the fields of other
// flow types, hidden fields and fields the window computes itself take no cell.
bool FieldEntered(const frmBorewise& form, Column column);

// Thrown by RowPlatform where the window would end the program after a fatal error.
struct RowFatal {};

// The surroundings of a window a row is entered into: the "Pipe ID" input box answers with the
// row's pipe_id, each message box is recorded by its title (and shown on `boxes` when given,
// else answered OK), and a fatal error throws RowFatal instead of ending the program.
class RowPlatform : public Platform {
public:
    explicit RowPlatform(Platform* boxes = nullptr) : boxes_(boxes) {}
    int MessageBox(const QString& text, const QString& title, MsgIcon icon, MsgButtons buttons) override;
    QString InputBox(const QString&, const QString&, const QString&) override { return pipeID; }
    QDate Today() override;
    int SecondsOfMinute() override { return 0; }
    QSize ScreenSize() override;
    [[noreturn]] void ExitProgram(int) override { throw RowFatal{}; }

    QStringList notices;
    QString pipeID;

private:
    Platform* boxes_;
};

// A window as it is once started, kept to put other windows into that state (RestartFrom):
// starting a window costs more than entering a row. Started again when the locale changed.
class FreshWindow {
public:
    void RestartInto(frmBorewise& form);

private:
    RowPlatform platform_;
    std::optional<frmBorewise> form_;
    QLocale locale_;
};

// Enters one row into `form`, a window model driven by `platform`, as the batch tool does: every
// cell is checked first and, when one is wrong, `form` is left as it was and the error text of
// the batch tool's error cell is returned. Otherwise `reset` puts `form` into the state of a
// freshly started window, and the choices, the pipe and the values are entered in the order a
// user would make them; number cells are written into the fields in the locale's decimal
// format. Returns "" when the row was entered; `form` then holds its end state, and `options`
// (when given) the method sheet's figures of the row.
QString EnterRow(frmBorewise& form, RowPlatform& platform, const Cells& cells, const std::function<void()>& reset,
                 ComparisonOptions* options = nullptr);
// The same for a record as read.
QString EnterRow(frmBorewise& form, RowPlatform& platform, const Header& header,
                 const std::vector<std::string>& record, const std::function<void()>& reset);

}  // namespace borewise::cases
