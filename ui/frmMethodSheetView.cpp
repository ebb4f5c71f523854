#include "ui/frmMethodSheetView.h"

#include "form/frmBorewise.h"
#include "form/frmMethodSheet.h"
#include "ui/NumericLineEdit.h"
#include "ui/SideWindow.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <cstring>

namespace borewise::ui {

frmMethodSheetView::frmMethodSheetView(frmMethodSheet& sheet)
    : QWidget(nullptr, Qt::Window | Qt::MSWindowsFixedSizeDialogHint), sheet_(sheet)
{
    built_ = BuildWindow(*this, frmMethodSheetDesign());
    setFixedSize(built_.client->size());
    txtViscosity_ = qobject_cast<NumericLineEdit*>(built_.Widget("txtViscosity"));
    txtKappa_ = qobject_cast<NumericLineEdit*>(built_.Widget("txtKappa"));
    txtMethod_ = qobject_cast<QPlainTextEdit*>(built_.Widget("txtMethod"));
    txtStandard_ = qobject_cast<QPlainTextEdit*>(built_.Widget("txtStandard"));
    lblSheetMsg_ = qobject_cast<QLabel*>(built_.Widget("lblSheetMsg"));
    cmdPrint_ = qobject_cast<QPushButton*>(built_.Widget("cmdPrint"));
    cmdSavePdf_ = qobject_cast<QPushButton*>(built_.Widget("cmdSavePdf"));
    for (const char* name : {"lblMethod", "lblStandard", "txtMethod", "txtStandard"})
        panes_ << built_.Widget(name);
    lblSheetMsg_->setWordWrap(true);
    lblSheetMsg_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The labels' access keys move to their fields; the panes' names say which pane is read.
    qobject_cast<QLabel*>(built_.Widget("lblViscosity"))->setBuddy(txtViscosity_);
    qobject_cast<QLabel*>(built_.Widget("lblKappa"))->setBuddy(txtKappa_);
    txtViscosity_->setAccessibleName(sheet_.lblViscosity + QStringLiteral(", ") + sheet_.lblViscosityUnit);
    txtKappa_->setAccessibleName(sheet_.lblKappa);
    txtMethod_->setAccessibleName(frmMethodSheet::MethodHeading);
    txtStandard_->setAccessibleName(frmMethodSheet::StandardHeading);
    lblSheetMsg_->setAccessibleName(QStringLiteral("Message"));

    WireField(txtViscosity_, sheet_.txtViscosity);
    WireField(txtKappa_, sheet_.txtKappa);
    OnClicks(built_, this, [this](const ControlDesign& d) { Clicked(d); });
    // Escape closes the sheet, as it does a dialog.
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
    Refresh();
}

void frmMethodSheetView::WireField(NumericLineEdit* edit, frmMethodSheet::Field& field)
{
    connect(edit, &NumericLineEdit::typed, this, [this, edit, &field](const QString& keys) {
        int start, length;
        ReadSelection(edit, start, length);
        sheet_.SetSelection(field, start, length);
        sheet_.Type(field, keys);
        Refresh();
    });
    connect(edit, &QLineEdit::textEdited, this, [this, edit, &field](const QString& text) {
        sheet_.UserEdit(field, text, edit->cursorPosition());
        Refresh();
    });
    connect(edit, &NumericLineEdit::selectionMoved, this, [this, edit, &field] {
        int start, length;
        ReadSelection(edit, start, length);
        sheet_.SetSelection(field, start, length);
    });
    connect(edit, &NumericLineEdit::focusSettled, this, [edit] { edit->selectAll(); });
}

void frmMethodSheetView::Clicked(const ControlDesign& d)
{
    if (busy_)
        return;
    busy_ = true;
    if (std::strcmp(d.name, "cmdCopy") == 0)
        QGuiApplication::clipboard()->setText(sheet_.CopyText());
    else if (std::strcmp(d.name, "cmdPrint") == 0)
        sheet_.cmdPrint_Click();
    else if (std::strcmp(d.name, "cmdSavePdf") == 0)
        sheet_.cmdSavePdf_Click();
    busy_ = false;
}

void frmMethodSheetView::Follow()
{
    sheet_.Refresh();
    Refresh();
}

void frmMethodSheetView::ShowPane(QPlainTextEdit* pane, const QStringList& lines)
{
    // Only the lines that changed are written, so that the pane lays out and repaints only
    // them: a typed key changes a few figures, not the steps.
    QTextDocument* document = pane->document();
    if (document->blockCount() != lines.size() || lines.isEmpty()) {
        const QString text = lines.join(u'\n');
        if (pane->toPlainText() != text)
            pane->setPlainText(text);
        return;
    }
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    QTextBlock block = document->firstBlock();
    for (const QString& line : lines) {
        if (block.text() != line) {
            cursor.setPosition(block.position());
            cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
            cursor.insertText(line);
        }
        block = block.next();
    }
    cursor.endEditBlock();
}

void frmMethodSheetView::Refresh()
{
    const bool result = sheet_.message.isEmpty();
    for (QWidget* w : panes_)
        w->setVisible(result);
    lblSheetMsg_->setVisible(!result);
    if (lblSheetMsg_->text() != sheet_.message)
        lblSheetMsg_->setText(sheet_.message);
    ShowPane(txtMethod_, sheet_.method);
    ShowPane(txtStandard_, sheet_.standard);
    for (auto [edit, field] :
         {std::pair{txtViscosity_, &sheet_.txtViscosity}, std::pair{txtKappa_, &sheet_.txtKappa}}) {
        if (edit->text() != field->text) {
            edit->setText(field->text);
            edit->setSelection(field->selStart, field->selLength);
        }
    }
    const bool printable = sheet_.PrintEnabled();
    cmdPrint_->setEnabled(printable);
    cmdSavePdf_->setEnabled(printable);
}

void frmMethodSheetView::Open(frmBorewiseView& calculator, Platform& platform)
{
    Follow();
    OpenBeside(*this, calculator, platform);
}

}  // namespace borewise::ui
