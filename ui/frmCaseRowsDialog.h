#pragma once
// The row chooser on screen, built from its design (form/frmCaseRows.h) with the list of the
// file's rows in fraRows: one line each with the row's tag, flow type, mode and key values.
// The lines are made as the list shows them, so that a file of many rows opens at once.

#include "cases/CaseDocument.h"
#include "form/frmCaseRows.h"
#include "ui/Bind.h"

#include <QAbstractTableModel>
#include <QDialog>

#include <memory>

class QTableView;

namespace borewise::ui {

class CaseRowsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit CaseRowsModel(const cases::CaseBook& book, QObject* parent = nullptr)
        : QAbstractTableModel(parent), book_(book)
    {
    }
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const cases::CaseBook& book_;
    mutable int cachedRow_ = -1;
    mutable cases::CaseSummary cached_;
};

class frmCaseRowsDialog : public QDialog {
    Q_OBJECT
public:
    frmCaseRowsDialog(const cases::CaseBook& book, const QString& fileName, QWidget* parent = nullptr);
    // The row picked (0-based) once the dialog was accepted; the selected row before; -1 for none.
    int Row() const;
    QTableView* Grid() const { return grdRows_; }
    void reject() override;

private:
    void CloseIfUnloaded();

    frmCaseRows rows_;
    CaseRowsModel model_;
    QTableView* grdRows_ = nullptr;
    std::unique_ptr<Binding> binding_;
};

}  // namespace borewise::ui
