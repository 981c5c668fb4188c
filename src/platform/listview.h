#pragma once

#include <QStringList>
#include <QTreeView>

#include <functional>

#include "listcolumnfitter.h"
#include "listitem.h"

class ListViewModel;
class QMenu;

// A list view in report style: titled columns, and rows made of a caption
// (column 0) and sub-items (columns 1 on), kept in a model of its own. One
// row at most is selected. Every change of selection is told as (item,
// selected): first the row that lost the selection, then the row that
// gained it. A click on a column's title sorts the rows by it, a second
// click reverses; Ctrl+C copies the selected row, and the context menu
// exports the list as a CSV file.
class ListView : public QTreeView {
    Q_OBJECT
public:
    // Column widths with a meaning of their own.
    static constexpr int HiddenWidth = 0;
    static constexpr int HeaderWidth = -2;  // fits the column's title, and widens to its cells
    // How long rows that come below the visible ones may wait to be shown.
    static constexpr int BelowTheViewBatchMs = 250;

    using SelectHandler = std::function<void(ListView* sender, ListItem item, bool selected)>;

    explicit ListView(QWidget* parent = nullptr);

    // Columns. A width of 0 hides the column; -2 sizes it to its title.
    int AddColumn(const QString& title, int width);
    void ClearColumns();
    int ColumnCount() const;
    QString ColumnTitle(int column) const;
    // The width in pixels; 0 for a hidden column.
    int ColumnWidth(int column) const;
    void SetColumnWidth(int column, int width);

    // Rows, by index in the order shown. Cells are caption, then sub-items;
    // missing cells stay empty. Rows added while a table streams in show a
    // moment later, together; reading the rows shows them at once.
    ListItem AddRow(const QStringList& cells);
    void ClearRows();
    int RowCount() const;
    // The null item for an index out of range.
    ListItem Row(int index) const;
    // -1 for an item that is no row of the view.
    int RowIndex(ListItem item) const;
    // The text of a row's column: the caption for 0, sub-item k-1 for k.
    QString Cell(ListItem item, int column) const;
    QStringList RowCells(ListItem item) const;
    // The row at a point of the viewport, or the null item.
    ListItem ItemAt(const QPoint& point) const;
    // The row's rectangle in the viewport across its shown columns; empty for
    // an index out of range.
    QRect RowRect(int index) const;

    // Selection: the selected row, or the null item / -1 when none is.
    ListItem Selected() const;
    int SelectedIndex() const;
    // Selects the row at index; -1 clears the selection.
    void SelectRow(int index);

    // Sorts by a column as a click on its title does; the selection stays
    // with its row.
    void SortRows(int column, Qt::SortOrder order);
    // The column the rows are sorted by, or -1.
    int SortColumn() const;
    Qt::SortOrder SortOrder() const;

    // The selected rows' shown cells, a tab between cells, each row ended by a line break.
    QString SelectedText() const;
    // The list as CSV: a line of the shown columns' titles, then one per row, as shown.
    QByteArray CsvText() const;
    // Asks for a file and saves the list there as CSV, as "Export..." does.
    void Export();

    // The one selection handler, in the manner of an event property: a
    // binding keeps the handler it finds and calls it from its own.
    const SelectHandler& OnSelectItem() const { return onSelectItem_; }
    void SetOnSelectItem(SelectHandler handler) { onSelectItem_ = std::move(handler); }

    void SetGridLines(bool on);
    bool GridLines() const { return gridLines_; }

signals:
    // Told with every selection change, after the handler.
    void ItemSelected(ListItem item, bool selected);

protected:
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Once the rows fill the view, further rows change no pixel but the
    // scroll bar's, while each insertion repaints the whole view: they wait
    // longer.
    void PaceBatches();
    void SelectionChanged();
    void Tell(ListItem item, bool selected);
    void HeaderClicked(int column);
    QList<int> ShownColumns() const;
    // A column sized to its title grows to the widest cell, so that an
    // address or a name is never cut off. Only the new cells are measured.
    void WidenFittedColumns(const QStringList& cells);

    ListViewModel* model_;
    QMenu* menu_;
    ListItem lastSelected_;
    SelectHandler onSelectItem_;
    bool gridLines_ = false;
    QList<bool> fitted_;
    ListColumnFitter fitter_;
};
