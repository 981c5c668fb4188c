/*
 * A QTreeView that shows its own ListViewModel as a flat, single-selection report list. AddRow
 * widens columns sized to their titles before handing the row to the model, and row inserts or
 * resets re-pace how often the model shows new batches. Selection changes pass through
 * SelectionChanged, which compares with lastSelected_ and tells the lost row, then the gained one,
 * first to the handler and then to the signal. Header clicks sort through SortRows. Ctrl+C builds
 * tab-separated text and the context menu's Export writes CSV, both from the shown columns only.
 */
#include "listview.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QSaveFile>
#include <QStyledItemDelegate>

#include <algorithm>

#include "filedialog.h"
#include "listviewmodel.h"
#include "messagebox.h"

namespace {

// A cell of copied text may hold no tab or line break of its own.
QString OnOneLine(QString cell) {
    // Tabs, carriage returns and line feeds become spaces, so tabs and line breaks in the copied
    // text only ever separate cells and rows.
    for (QChar& c : cell)
        if (c == u'\t' || c == u'\n' || c == u'\r') c = u' ';
    return cell;
}

// RFC 4180: a field with a comma, a quote or a line break is quoted, its quotes doubled.
QString CsvField(const QString& text) {
    static const QString special = QStringLiteral(",\"\r\n");
    // A field with none of these characters goes out as is; 5" disk becomes "5"" disk".
    if (std::none_of(text.begin(), text.end(), [](QChar c) { return special.contains(c); })) return text;
    QString quoted = text;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QString CsvLine(const QStringList& fields) {
    QStringList quoted;
    for (const QString& field : fields) quoted.append(CsvField(field));
    // Each line ends in CRLF, as RFC 4180 lays down.
    return quoted.join(u',') + QStringLiteral("\r\n");
}

// The style makes a row exactly as tall as a line of the font, so the grid
// line on the row's last pixel covers the underscores ("x86_64" read
// "x86 64") and the descenders. A row gets a pixel of air above and below
// the line and one for the grid line.
class RowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    static constexpr int Air = 1;
    static constexpr int GridLine = 1;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // Example: a font 13 pixels high gives rows at least 16 pixels tall.
        size.setHeight(std::max(size.height(), option.fontMetrics.height() + 2 * Air + GridLine));
        return size;
    }
};

}  // namespace

ListView::ListView(QWidget* parent)
    : QTreeView(parent), model_(new ListViewModel(this)), menu_(new QMenu(this)), fitter_(font()) {
    setModel(model_);
    setItemDelegate(new RowDelegate(this));
    setRootIsDecorated(false);
    setItemsExpandable(false);
    // All rows share one height, which PaceBatches relies on when it multiplies row 0's height by
    // the row count.
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAllColumnsShowFocus(true);
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    header()->setSectionsClickable(true);
    // Pages give narrow widths on purpose; the style's minimum would widen them.
    header()->setMinimumSectionSize(1);
    connect(header(), &QHeaderView::sectionClicked, this, &ListView::HeaderClicked);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &ListView::SelectionChanged);
    // Pacing is decided again whenever rows are added or the model is reset.
    connect(model_, &QAbstractItemModel::rowsInserted, this, &ListView::PaceBatches);
    connect(model_, &QAbstractItemModel::modelReset, this, &ListView::PaceBatches);
    connect(menu_->addAction(QStringLiteral("Export...")), &QAction::triggered, this, &ListView::Export);
}

int ListView::AddColumn(const QString& title, int width) {
    // The new column's index is the count taken before the model adds it.
    const int column = ColumnCount();
    model_->AddColumn(title);
    SetColumnWidth(column, width);
    return column;
}

void ListView::ClearColumns() {
    lastSelected_ = {};
    model_->ClearColumns();
    header()->setSortIndicatorShown(false);
    fitted_.clear();
    fitter_.Clear();
}

int ListView::ColumnCount() const { return model_->columnCount(); }

QString ListView::ColumnTitle(int column) const { return model_->ColumnTitle(column); }

int ListView::ColumnWidth(int column) const { return isColumnHidden(column) ? 0 : columnWidth(column); }

void ListView::SetColumnWidth(int column, int width) {
    // A width set from outside makes what the fitter learned about this column stale.
    fitter_.Forget(column);
    header()->setSectionResizeMode(column, QHeaderView::Interactive);
    setColumnHidden(column, width == HiddenWidth);
    if (width == HiddenWidth) return;
    // fitted_ grows with false for columns never given a width, and only HeaderWidth columns later
    // widen to their cells.
    fitted_.resize(std::max<qsizetype>(fitted_.size(), column + 1));
    fitted_[column] = width == HeaderWidth;
    // HeaderWidth starts the column at the header's own size hint for the title.
    if (width == HeaderWidth) width = header()->sectionSizeHint(column);
    setColumnWidth(column, width);
}

void ListView::WidenFittedColumns(const QStringList& cells) {
    // Columns past the row's cells, or never given a width, are skipped.
    for (qsizetype column = 0; column < std::min(cells.size(), fitted_.size()); ++column) {
        if (!fitted_[column]) continue;
        const int c = static_cast<int>(column);
        // WidthFor returns 0 when the text fits, so columns only widen and never narrow here.
        if (const int needed = fitter_.WidthFor(c, cells[column], columnWidth(c))) setColumnWidth(c, needed);
    }
}

void ListView::PaceBatches() {
    const int rows = model_->rowCount();
    // Example: 30 rows of 16 pixels make 480 > 400 for a 400-pixel viewport, so new rows wait
    // BelowTheViewBatchMs.
    const bool full = rows > 0 && rows * sizeHintForRow(0) > viewport()->height();
    model_->SetBatchInterval(full ? BelowTheViewBatchMs : ListViewModel::BatchMs);
}

ListItem ListView::AddRow(const QStringList& cells) {
    WidenFittedColumns(cells);
    // Widening first lets the row appear in a column already wide enough for it.
    return model_->Append(cells);
}

void ListView::ClearRows() {
    // Rows that go are not told as deselected: there is no row left to tell.
    lastSelected_ = {};
    model_->Clear();
}

int ListView::RowCount() const { return model_->Count(); }

ListItem ListView::Row(int index) const { return model_->ItemAt(index); }

int ListView::RowIndex(ListItem item) const { return model_->PositionOf(item); }

QString ListView::Cell(ListItem item, int column) const { return model_->Cell(item, column); }

QStringList ListView::RowCells(ListItem item) const {
    QStringList cells;
    for (int column = 0; column < ColumnCount(); ++column) cells.append(Cell(item, column));
    return cells;
}

ListItem ListView::ItemAt(const QPoint& point) const {
    const QModelIndex index = indexAt(point);
    return index.isValid() ? model_->ItemAt(index.row()) : ListItem();
}

QRect ListView::RowRect(int index) const {
    if (Row(index).IsNull()) return {};
    // Sections cannot move, so the logical columns at the viewport's left and right edges bound
    // the columns shown, and the union of their cells spans the row between them.
    const int first = header()->logicalIndexAt(-header()->offset());
    const int last = header()->logicalIndexAt(header()->length() - header()->offset() - 1);
    return visualRect(model_->index(index, first)) | visualRect(model_->index(index, last));
}

ListItem ListView::Selected() const {
    const QModelIndexList rows = selectionModel()->selectedRows();
    // Single selection leaves at most one selected row, so the first is the row.
    return rows.isEmpty() ? ListItem() : model_->ItemAt(rows.first().row());
}

int ListView::SelectedIndex() const { return RowIndex(Selected()); }

void ListView::SelectRow(int index) {
    if (Row(index).IsNull()) {
        clearSelection();
        return;
    }
    const QModelIndex row = model_->index(index, 0);
    // Selecting the whole row also makes it current and fires selectionChanged, which tells the
    // change.
    selectionModel()->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(row);
}

void ListView::SortRows(int column, Qt::SortOrder order) {
    model_->sort(column, order);
    header()->setSortIndicator(column, order);
    // A column of -1 hides the sort indicator.
    header()->setSortIndicatorShown(column >= 0);
    // Sorting moves the selected row, so the view scrolls to wherever it landed.
    if (const int selected = SelectedIndex(); selected >= 0) scrollTo(model_->index(selected, 0));
}

int ListView::SortColumn() const { return model_->SortColumn(); }

Qt::SortOrder ListView::SortOrder() const { return model_->SortOrder(); }

void ListView::HeaderClicked(int column) {
    // Example: a click on the column already sorted ascending sorts it descending; any other click
    // sorts ascending, a descending column included.
    const bool reverse = column == SortColumn() && SortOrder() == Qt::AscendingOrder;
    SortRows(column, reverse ? Qt::DescendingOrder : Qt::AscendingOrder);
}

QList<int> ListView::ShownColumns() const {
    QList<int> columns;
    for (int column = 0; column < ColumnCount(); ++column)
        if (!isColumnHidden(column)) columns.append(column);
    return columns;
}

QString ListView::SelectedText() const {
    QModelIndexList rows = selectionModel()->selectedRows();
    // selectedRows follows selection order, so sorting lists rows top to bottom.
    std::sort(rows.begin(), rows.end());
    const QList<int> columns = ShownColumns();
    QString text;
    for (const QModelIndex& index : rows) {
        const ListItem row = model_->ItemAt(index.row());
        QStringList cells;
        for (int column : columns) cells.append(OnOneLine(Cell(row, column)));
        // One row with cells a and b gives "a\tb\n".
        text += cells.join(u'\t') + u'\n';
    }
    return text;
}

QByteArray ListView::CsvText() const {
    const QList<int> columns = ShownColumns();
    QStringList titles;
    for (int column : columns) titles.append(ColumnTitle(column));
    QString csv = CsvLine(titles);
    for (int index = 0; index < RowCount(); ++index) {
        const ListItem row = Row(index);
        QStringList cells;
        for (int column : columns) cells.append(Cell(row, column));
        csv += CsvLine(cells);
    }
    // The CSV text is written as UTF-8 bytes.
    return csv.toUtf8();
}

void ListView::Export() {
    const QString path = FileDialog::SaveFileName(this, QStringLiteral("Export"), QStringLiteral("CSV files (*.csv)"),
                                                  QStringLiteral("csv"));
    // An empty path means the dialog was cancelled: nothing is written and no message shows.
    if (path.isEmpty()) return;
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failure at
    // any step leaves an existing file as it was and falls through to the warning.
    if (file.open(QIODevice::WriteOnly) && file.write(CsvText()) >= 0 && file.commit()) return;
    MessageBox::Show(this, MessageBox::ExecutableName(),
                     QStringLiteral("Cannot write %1: %2").arg(path, file.errorString()), MessageBox::Buttons::Ok,
                     MessageBox::Icon::Warning);
}

void ListView::SetGridLines(bool on) {
    gridLines_ = on;
    viewport()->update();
}

void ListView::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QTreeView::drawRow(painter, option, index);
    if (!gridLines_) return;
    // Drawn here rather than by a style sheet, which slows painting threefold.
    painter->save();
    painter->setPen(palette().color(QPalette::Mid));
    const QRect row = option.rect;
    // The horizontal line lies on the row's last pixel, the one RowDelegate adds for it.
    painter->drawLine(row.left(), row.bottom(), row.right(), row.bottom());
    for (int column = 0; column < ColumnCount(); ++column) {
        if (isColumnHidden(column)) continue;
        // Each shown column's last pixel in viewport coordinates gets a vertical line.
        const int right = columnViewportPosition(column) + columnWidth(column) - 1;
        painter->drawLine(right, row.top(), right, row.bottom());
    }
    painter->restore();
}

void ListView::keyPressEvent(QKeyEvent* event) {
    // Copy is accepted even with nothing selected; the clipboard is then left as it was.
    if (!event->matches(QKeySequence::Copy)) return QTreeView::keyPressEvent(event);
    const QString text = SelectedText();
    if (!text.isEmpty()) QGuiApplication::clipboard()->setText(text);
    event->accept();
}

void ListView::contextMenuEvent(QContextMenuEvent* event) { menu_->exec(event->globalPos()); }

void ListView::changeEvent(QEvent* event) {
    // Cached advances belong to the old font, so the fitter starts over.
    if (event->type() == QEvent::FontChange) fitter_.SetFont(font());
    QTreeView::changeEvent(event);
}

void ListView::SelectionChanged() {
    const ListItem now = Selected();
    // A selection signal that leaves the same row selected tells nothing.
    if (now == lastSelected_) return;
    const ListItem before = lastSelected_;
    lastSelected_ = now;
    // The row that lost the selection is told only while it is still a row of the view.
    if (before && RowIndex(before) >= 0) Tell(before, false);
    if (now) Tell(now, true);
}

void ListView::Tell(ListItem item, bool selected) {
    // The handler is called before the signal, as the header promises.
    if (onSelectItem_) onSelectItem_(this, item, selected);
    emit ItemSelected(item, selected);
}
