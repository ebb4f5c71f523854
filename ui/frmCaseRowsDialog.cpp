#include "ui/frmCaseRowsDialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace borewise::ui {

namespace {

const char* const Headings[] = {"Line", "Tag", "Flow type", "Mode", "Values"};

}  // namespace

int CaseRowsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(book_.size());
}

int CaseRowsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(std::size(Headings));
}

QVariant CaseRowsModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return QVariant();
    if (cachedRow_ != index.row()) {
        cached_ = batch::Summary(book_, std::size_t(index.row()));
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
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 || section >= int(std::size(Headings)))
        return QVariant();
    return QString::fromLatin1(Headings[section]);
}

frmCaseRowsDialog::frmCaseRowsDialog(const batch::CaseBook& book, const QString& fileName, QWidget* parent)
    : QDialog(parent), model_(book)
{
    setObjectName(QStringLiteral("frmCaseRows"));
    setWindowTitle(QStringLiteral("Open Case - ") + fileName);
    auto* layout = new QVBoxLayout(this);
    auto* prompt = new QLabel(QStringLiteral("%1 holds %2 cases. Choose the one to open:").arg(fileName).arg(book.size()),
                              this);
    prompt->setObjectName(QStringLiteral("lblPrompt"));
    layout->addWidget(prompt);

    grdRows_ = new QTableView(this);
    grdRows_->setObjectName(QStringLiteral("grdRows"));
    grdRows_->setModel(&model_);
    grdRows_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdRows_->setSelectionMode(QAbstractItemView::SingleSelection);
    grdRows_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdRows_->verticalHeader()->hide();
    grdRows_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grdRows_->horizontalHeader()->setStretchLastSection(true);
    grdRows_->setColumnWidth(0, 50);
    grdRows_->setColumnWidth(1, 120);
    grdRows_->setColumnWidth(2, 70);
    grdRows_->setColumnWidth(3, 50);
    grdRows_->selectRow(0);
    layout->addWidget(grdRows_);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* open = buttons->addButton(QStringLiteral("Open"), QDialogButtonBox::AcceptRole);
    open->setObjectName(QStringLiteral("cmdOpen"));
    open->setDefault(true);
    QPushButton* cancel = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(grdRows_, &QTableView::doubleClicked, this, &QDialog::accept);
    layout->addWidget(buttons);
    resize(720, 380);
}

int frmCaseRowsDialog::Row() const
{
    const QModelIndexList rows = grdRows_->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

}  // namespace borewise::ui
