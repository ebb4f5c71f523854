/*
 * Lists the rows of a case book in a table and lets the user pick one. The table asks the model
 * for cells, and the model summarises a row when it is asked for. Clicks and double clicks go to
 * `rows_`, which holds the selected and chosen rows; after a double click or a bound action the
 * dialog checks whether `rows_` has unloaded and closes with the matching result. The book is held
 * by reference, so it must outlive the dialog.
 */
#include "ui/frmCaseRowsDialog.h"

#include "ui/WindowBuilder.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>
#include <QVBoxLayout>

namespace borewise::ui {

int CaseRowsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(book_.size());
}

int CaseRowsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(CaseRowsHeadings.size());
}

QVariant CaseRowsModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return QVariant();
    // A view asks for a row cell by cell, so the last summary is kept and the columns of one row
    // share it. Only the row number is compared: a book changed meanwhile would still show the old
    // summary.
    if (cachedRow_ != index.row()) {
        cached_ = cases::Summary(book_, std::size_t(index.row()));
        cachedRow_ = index.row();
    }
    switch (index.column()) {
    case 0: return QVariant::fromValue(qlonglong(cached_.line));
    case 1: return cached_.tag;
    case 2: return cached_.flowType;
    case 3: return cached_.mode;
    default: return cached_.values;
    }
}

QVariant CaseRowsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 || section >= CaseRowsHeadings.size())
        return QVariant();
    return CaseRowsHeadings[section];
}

frmCaseRowsDialog::frmCaseRowsDialog(const cases::CaseBook& book, const QString& fileName, QWidget* parent)
    : QDialog(parent), model_(book)
{
    rows_.Form_Load(book.size(), fileName);
    const BuiltWindow built = BuildWindow(*this, rows_.Form());

    // The list the builder cannot know fills its frame.
    QWidget* frame = built.Widget("fraRows");
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    grdRows_ = new QTableView(frame);
    grdRows_->setObjectName(QStringLiteral("grdRows"));
    layout->addWidget(grdRows_);
    grdRows_->setModel(&model_);
    grdRows_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdRows_->setSelectionMode(QAbstractItemView::SingleSelection);
    grdRows_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdRows_->verticalHeader()->hide();
    grdRows_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grdRows_->horizontalHeader()->setStretchLastSection(true);
    const int widths[] = {50, 120, 70, 50};
    for (int c = 0; c < int(std::size(widths)); ++c)
        grdRows_->setColumnWidth(c, widths[c]);
    // Selected before the signal is connected below, so this first selection does not reach
    // `grdRows_Click`.
    if (rows_.selected >= 0)
        grdRows_->selectRow(rows_.selected);
    grdRows_->setFocus();

    connect(grdRows_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { rows_.grdRows_Click(current.row()); });
    connect(grdRows_, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        rows_.grdRows_DblClick(index.row());
        CloseIfUnloaded();
    });
    binding_ = Bind(built, rows_);
    binding_->afterAction = [this] { CloseIfUnloaded(); };
}

void frmCaseRowsDialog::CloseIfUnloaded()
{
    // `done` bypasses `reject()`, so `Form_Unload` is not called from here. Row 0 is a valid
    // choice; a negative `chosen` means rejected.
    if (rows_.unloaded)
        done(rows_.chosen >= 0 ? Accepted : Rejected);
}

// Escape and the close box arrive here too, so the model is unloaded before the dialog closes.
void frmCaseRowsDialog::reject()
{
    rows_.Form_Unload();
    QDialog::reject();
}

// After a rejection this still gives the selected row, so the dialog's result must be checked as
// well.
int frmCaseRowsDialog::Row() const { return result() == Accepted ? rows_.chosen : rows_.selected; }

}  // namespace borewise::ui
