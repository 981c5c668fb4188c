/*
 * Holds the rows of a table view by arrival ordinal and shows them through order_, a list of
 * ordinals in display order whose inverse is kept in position_. Append only stores a row and arms
 * a single-shot timer. Flush then inserts every waiting row in one insertion and, while a sort is
 * active, merges them into the sorted order. Reads of the rows flush first. Item ids are ordinals
 * offset by firstId_, which DropRows moves past every id handed out. ChangeOrder is the one path
 * by which the order changes, so persistent indexes follow their rows.
 */
#include "listviewmodel.h"

#include <algorithm>

// Append arms this timer and its timeout runs Flush, so rows that arrive close together reach the
// view as one insertion.
ListViewModel::ListViewModel(QObject* parent) : QAbstractTableModel(parent) {
    batch_.setSingleShot(true);
    connect(&batch_, &QTimer::timeout, this, &ListViewModel::Flush);
}

void ListViewModel::AddColumn(const QString& title) {
    const int column = static_cast<int>(titles_.size());
    // The new column always goes at the end: with 3 titles it becomes column 3.
    beginInsertColumns({}, column, column);
    titles_.append(title);
    endInsertColumns();
}

void ListViewModel::ClearColumns() {
    beginResetModel();
    DropRows();
    titles_.clear();
    // The sort is dropped because its column no longer exists; DropRows has already emptied the
    // keys.
    sortColumn_ = Unsorted;
    endResetModel();
}

QString ListViewModel::ColumnTitle(int column) const { return titles_.value(column); }

ListItem ListViewModel::Append(const QStringList& cells) {
    // The ordinal is the row's index in cells_ before the push, and the item's id is firstId_ plus
    // that ordinal.
    const auto ordinal = static_cast<quint64>(cells_.size());
    cells_.push_back(cells);
    // A position of -1 marks a row still waiting in the batch; PositionOf flushes when it meets
    // one.
    position_.push_back(-1);
    if (!batch_.isActive()) {
        // The delay is the batch interval minus the time since the last flush, never below 0. With
        // 40 ms and a flush 15 ms ago the timer fires in 25 ms; 60 ms ago gives 0. Before any
        // flush, waited equals the interval, so the first batch goes on the next turn of the event
        // loop.
        const qint64 waited = sinceFlush_.isValid() ? sinceFlush_.elapsed() : batchMs_;
        batch_.start(static_cast<int>(std::max<qint64>(0, batchMs_ - waited)));
    }
    return ListItem(firstId_ + ordinal);
}

void ListViewModel::Clear() {
    beginResetModel();
    DropRows();
    endResetModel();
}

void ListViewModel::DropRows() {
    batch_.stop();
    // Old ids fall below the new firstId_. With firstId_ 1 and 5 rows it becomes 6, and a kept
    // item with id 3 then fails OrdinalOf.
    firstId_ += cells_.size();
    cells_.clear();
    order_.clear();
    position_.clear();
    keys_.clear();
}

void ListViewModel::Flush() {
    batch_.stop();
    // The waiting rows are the latest ordinals, those not yet in order_.
    const auto first = static_cast<int>(order_.size());
    const auto last = static_cast<int>(cells_.size()) - 1;
    // With nothing waiting the clock is not restarted, so the interval still counts from the last
    // real insertion.
    if (last < first) return;
    sinceFlush_.start();
    // The batch is inserted at the end in arrival order, as the view is told. With 3 rows shown
    // and 2 waiting, first is 3 and last is 4; the sort moves them afterwards.
    beginInsertRows({}, first, last);
    for (int ordinal = first; ordinal <= last; ++ordinal) {
        position_[ordinal] = static_cast<int>(order_.size());
        order_.push_back(ordinal);
    }
    endInsertRows();
    if (sortColumn_ != Unsorted) SortBatch(first);
}

int ListViewModel::Count() {
    Flush();
    return static_cast<int>(order_.size());
}

ListItem ListViewModel::ItemAt(int position) {
    Flush();
    if (position < 0 || position >= static_cast<int>(order_.size())) return {};
    return ListItem(firstId_ + order_[position]);
}

int ListViewModel::OrdinalOf(ListItem item) const {
    // Valid ids run from firstId_ up to firstId_ plus the row count, exclusive. A null item or one
    // from before a DropRows gives -1.
    if (item.IsNull() || item.id_ < firstId_ || item.id_ - firstId_ >= cells_.size()) return -1;
    return static_cast<int>(item.id_ - firstId_);
}

int ListViewModel::PositionOf(ListItem item) {
    const int ordinal = OrdinalOf(item);
    if (ordinal < 0) return -1;
    if (position_[ordinal] < 0) Flush();
    return position_[ordinal];
}

QString ListViewModel::Cell(ListItem item, int column) const {
    const int ordinal = OrdinalOf(item);
    return ordinal < 0 ? QString() : cells_[ordinal].value(column);
}

void ListViewModel::sort(int column, Qt::SortOrder order) {
    Flush();
    // An out-of-range column, -1 included, restores arrival order by sorting the ordinals
    // ascending.
    if (column < 0 || column >= titles_.size()) {
        // As a sort proxy does: no column means the order in which the rows came.
        sortColumn_ = Unsorted;
        keys_.clear();
        ChangeOrder([this] { std::sort(order_.begin(), order_.end()); });
        return;
    }
    // Keys are cached per ordinal for one column. Another column discards them, while flipping
    // only the order reuses them.
    if (column != sortColumn_) keys_.clear();
    sortColumn_ = column;
    sortOrder_ = order;
    ComputeKeys();
    ChangeOrder(
        [this] { std::stable_sort(order_.begin(), order_.end(), [this](int a, int b) { return Precedes(a, b); }); });
}

void ListViewModel::SortBatch(qsizetype firstPosition) {
    // The rows from firstPosition on are the batch just flushed; those before it are already
    // sorted. Sorting only the batch and merging it in keeps older rows ahead of new ones with
    // equal keys.
    ComputeKeys();
    ChangeOrder([this, firstPosition] {
        const auto precedes = [this](int a, int b) { return Precedes(a, b); };
        const auto middle = order_.begin() + firstPosition;
        std::stable_sort(middle, order_.end(), precedes);
        std::inplace_merge(order_.begin(), middle, order_.end(), precedes);
    });
}

void ListViewModel::ComputeKeys() {
    keys_.reserve(cells_.size());
    // Keys are computed only for ordinals beyond those already keyed. After a Flush, order_ covers
    // every ordinal. A row with too few cells keys on empty text.
    for (auto ordinal = keys_.size(); ordinal < order_.size(); ++ordinal)
        keys_.emplace_back(cells_[ordinal].value(sortColumn_));
}

bool ListViewModel::Precedes(int ordinal, int other) const {
    // Descending swaps the operands instead of negating, so equal keys precede neither way and the
    // stable sort and merge keep their order.
    return sortOrder_ == Qt::AscendingOrder ? keys_[ordinal] < keys_[other] : keys_[other] < keys_[ordinal];
}

template <typename Reorder>
void ListViewModel::ChangeOrder(Reorder reorder) {
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Each persistent index is first turned into the ordinal it shows. After the reorder,
    // position_ is rebuilt and every index is moved to that ordinal's new row in the same column;
    // invalid indexes stay invalid.
    const QModelIndexList before = persistentIndexList();
    std::vector<int> ordinals;
    ordinals.reserve(before.size());
    for (const QModelIndex& index : before) ordinals.push_back(index.isValid() ? order_[index.row()] : -1);
    reorder();
    for (size_t position = 0; position < order_.size(); ++position)
        position_[order_[position]] = static_cast<int>(position);
    QModelIndexList after;
    after.reserve(before.size());
    for (qsizetype i = 0; i < before.size(); ++i)
        after.append(ordinals[i] < 0 ? QModelIndex() : index(position_[ordinals[i]], before[i].column()));
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

int ListViewModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: a valid parent has no children.
    return parent.isValid() ? 0 : static_cast<int>(order_.size());
}

int ListViewModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(titles_.size());
}

QVariant ListViewModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    // A row number is a position, which order_ maps to an ordinal; a missing cell gives empty
    // text.
    return cells_[order_[index.row()]].value(index.column());
}

QVariant ListViewModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    return titles_.value(section);
}

Qt::ItemFlags ListViewModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}
