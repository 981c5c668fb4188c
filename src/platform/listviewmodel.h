#pragma once

#include <QAbstractTableModel>
#include <QElapsedTimer>
#include <QStringList>
#include <QTimer>

#include <vector>

#include "listitem.h"
#include "listsortkey.h"

// The rows of a list view: titled columns, and rows of cells in the order
// shown, which a sort changes. Appended rows wait in a batch and are
// inserted together on the next turn of the event loop, but at most once
// every batch interval, or as soon as anything reads the rows: for every
// insertion the view lays out all its rows again and repaints, so a table
// that streams in row by row would cost time that grows with its length for
// each row.
class ListViewModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int BatchMs = 40;
    static constexpr int Unsorted = -1;

    explicit ListViewModel(QObject* parent = nullptr);

    void SetBatchInterval(int ms) { batchMs_ = ms; }
    int BatchInterval() const { return batchMs_; }

    void AddColumn(const QString& title);
    // Removes the rows too, and any sort.
    void ClearColumns();
    QString ColumnTitle(int column) const;

    // Cells beyond those given are empty.
    ListItem Append(const QStringList& cells);
    void Clear();
    // Inserts the rows of the waiting batch.
    void Flush();
    // These read the rows, waiting ones included.
    int Count();
    ListItem ItemAt(int position);
    // The row's position in the order shown, or -1 for an item that is no row.
    int PositionOf(ListItem item);
    QString Cell(ListItem item, int column) const;

    // Sorts the rows stably by the column's cells; rows that come later are
    // put into that order too, until the columns are cleared.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    int SortColumn() const { return sortColumn_; }
    Qt::SortOrder SortOrder() const { return sortOrder_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    // Rows are stored in the order they came (their ordinal); order_ lists
    // the ordinals in the order shown, position_ is its inverse.
    int OrdinalOf(ListItem item) const;
    bool Precedes(int ordinal, int other) const;
    void ComputeKeys();
    // Forgets every row; items handed out so far name no row any more.
    void DropRows();
    // Reorders order_ and moves the view's persistent indexes along.
    template <typename Reorder>
    void ChangeOrder(Reorder reorder);
    void SortBatch(qsizetype firstPosition);

    QStringList titles_;
    std::vector<QStringList> cells_;
    std::vector<int> order_;
    std::vector<int> position_;
    std::vector<ListSortKey> keys_;  // by ordinal, for the sorted column
    quint64 firstId_ = 1;            // the item of ordinal 0
    int sortColumn_ = Unsorted;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
    int batchMs_ = BatchMs;
    QTimer batch_;
    QElapsedTimer sinceFlush_;
};
