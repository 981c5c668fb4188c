/*
 * Drives ListView through its public calls and through simulated mouse, keyboard and context-menu
 * input. It covers column widths, row handles, selection reports, batched row insertion, typed
 * sorting, clipboard copy and CSV export. The view's model shows added rows in timed batches, so
 * helpers either wait for a batch or read through the view, which sees rows still pending.
 * SelectionLog records each selection change twice, from the handler and from the ItemSelected
 * signal, so a test can require both to agree. FileDialogAnswer and ExportThroughTheMenu stand in
 * for the user at the save dialog and the popup menu, and MessageBoxRecorder collects the error
 * boxes.
 */
#include <gtest/gtest.h>

#include "filedialog.h"
#include "listcolumnfitter.h"
#include "listview.h"
#include "listviewmodel.h"
#include "messageboxrecorder.h"
#include "tempdir.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

using Event = std::pair<int, bool>;  // row index, selected

// Records what a list view tells, through both its handler and its signal.
struct SelectionLog {
    // Each event stores the row index at the moment it is reported, so a row that later moves in a
    // sort is logged where it was.
    explicit SelectionLog(ListView& view) {
        view.SetOnSelectItem([this](ListView* sender, ListItem item, bool selected) {
            handled.push_back({sender->RowIndex(item), selected});
        });
        QObject::connect(&view, &ListView::ItemSelected, [this, &view](ListItem item, bool selected) {
            signalled.push_back({view.RowIndex(item), selected});
        });
    }
    std::vector<Event> handled;
    std::vector<Event> signalled;
};

// Waits, as a user does, until the rows added so far show.
void WaitShown(ListView& view, int rows) {
    // The model's row count lags the view's until the batch timer fires; qWaitFor processes events
    // for up to a second while it polls.
    EXPECT_TRUE(QTest::qWaitFor([&] { return view.model()->rowCount() == rows; }, 1000));
}

// Gives columns "Index" and "Name" and rows ("1","port1") to ("3","port3"), then waits until all
// three show.
void ThreeRows(ListView& view) {
    view.AddColumn("Index", 40);
    view.AddColumn("Name", 80);
    for (const char* row : {"1", "2", "3"}) view.AddRow({row, QString("port") + row});
    WaitShown(view, 3);
}

// A column's cells in the order shown.
QStringList Column(const ListView& view, int column) {
    QStringList cells;
    // Row(row) takes rows in display order, so after a sort the list comes out sorted.
    for (int row = 0; row < view.RowCount(); ++row) cells.append(view.Cell(view.Row(row), column));
    return cells;
}

void ClickTitle(ListView& view, int column) {
    QHeaderView* header = view.header();
    // Section positions are in header viewport coordinates, which is where the click is sent.
    const QPoint centre(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                        header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, centre);
}

// While it lives, every file dialog answers with the given path.
class FileDialogAnswer {
public:
    // The previous responder is kept and restored on destruction, so a scoped answer affects only
    // the dialogs opened while it lives. An empty path stands for a cancelled dialog.
    explicit FileDialogAnswer(QString path)
        : previous_(FileDialog::SetResponder([this, path](const FileDialog::Request& request) {
              requests.push_back(request);
              return path;
          })) {}
    ~FileDialogAnswer() { FileDialog::SetResponder(previous_); }
    std::vector<FileDialog::Request> requests;

private:
    FileDialog::Responder previous_;
};

// Chooses "Export..." in the view's context menu, as a right click and a pick do.
void ExportThroughTheMenu(ListView& view) {
    // The zero-delay timer is queued before the context-menu event is sent, so it fires while the
    // popup is open. If no popup is active at that moment, picked stays false and the assertion
    // below fails.
    bool picked = false;
    QTimer::singleShot(0, [&picked] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        for (QAction* action : menu->actions())
            if (action->text() == "Export...") menu->setActiveAction(action);
        QTest::keyClick(menu, Qt::Key_Return);
        picked = true;
    });
    const QPoint point = view.RowRect(0).center();
    // The event carries the viewport position and its global equivalent. It is aimed at row 0's
    // centre, so the menu opens over a row.
    QContextMenuEvent event(QContextMenuEvent::Mouse, point, view.viewport()->mapToGlobal(point));
    QApplication::sendEvent(view.viewport(), &event);
    ASSERT_TRUE(picked) << "no context menu";
}

}  // namespace

// Width 0 hides a column, a positive width is fixed, and -2 fits the title. A later positive
// SetColumnWidth also unhides the column.
TEST(ListViewTest, ColumnWidthsKeepTheirSpecialMeanings) {
    ListView view;
    view.resize(400, 200);
    struct Case {
        const char* title;
        int width;
    };
    const Case cases[] = {{"Hidden key", 0}, {"Fixed", 73}, {"A rather long column title", -2}, {"X", -2}};
    for (const Case& c : cases) view.AddColumn(c.title, c.width);
    ASSERT_EQ(view.ColumnCount(), 4);
    EXPECT_TRUE(view.isColumnHidden(0));
    EXPECT_EQ(view.ColumnWidth(0), 0);
    EXPECT_EQ(view.ColumnWidth(1), 73);
    // Fit-to-title: a longer title gives a wider column, and both show their title whole.
    const QFontMetrics metrics(view.header()->font());
    EXPECT_GE(view.ColumnWidth(2), metrics.horizontalAdvance(cases[2].title));
    EXPECT_GT(view.ColumnWidth(2), view.ColumnWidth(3));
    EXPECT_GE(view.ColumnWidth(3), metrics.horizontalAdvance(cases[3].title));
    EXPECT_EQ(view.ColumnTitle(2), cases[2].title);

    view.SetColumnWidth(0, 20);
    EXPECT_FALSE(view.isColumnHidden(0));
    EXPECT_EQ(view.ColumnWidth(0), 20);
}

// A title-fitted column widens to its widest cell as rows arrive but never narrows for a shorter
// one, while a fixed column keeps its width even when the text is longer.
TEST(ListViewTest, TitleFittedColumnsGrowToTheirCellsFixedOnesDoNot) {
    ListView view;
    view.AddColumn("IP", -2);
    view.AddColumn("Mask", 40);
    const int titleWidth = view.ColumnWidth(0);
    view.AddRow({"192.168.100.200", "255.255.255.255"});
    const QFontMetrics metrics(view.font());
    EXPECT_GT(view.ColumnWidth(0), titleWidth);
    EXPECT_GE(view.ColumnWidth(0), metrics.horizontalAdvance("192.168.100.200"));
    EXPECT_EQ(view.ColumnWidth(1), 40);
    const int grown = view.ColumnWidth(0);
    view.AddRow({"1.1.1.1", "0.0.0.0"});
    EXPECT_EQ(view.ColumnWidth(0), grown);
}

TEST(ListViewTest, AFittedColumnHoldsItsWidestCellWhateverTheOrderOfTheRows) {
    // Kerning that narrows a text (the first) and widens one (the third), wide
    // and narrow letters, digits, and characters beyond Latin-1.
    QStringList texts = {"AVAVAVAVAVAVAVAVAVAV",
                         "HHHHHHHHHHHHHHHHHH",
                         "AAAAAAAAAAVVVVVVVVVV",
                         "vlan-4094",
                         "vlan-4095",
                         "iiiiiiiiiiiiiiii",
                         "10.0.0.1",
                         "Tea Toy",
                         "\u65e5\u672c\u8a9e\u65e5\u672c",
                         "ff ff ff f0"};
    // Each round the width must reach every text's advance plus CellPadding less 2, and must stay
    // within the widest advance plus CellPadding. That ties the result to the single widest cell
    // whatever its arrival position.
    for (int round = 0; round < 3; ++round) {
        ListView view;
        view.AddColumn("X", -2);
        for (const QString& text : texts) view.AddRow({text});
        const QFontMetrics metrics(view.font());
        int widest = 0;
        for (const QString& text : texts) {
            widest = std::max(widest, metrics.horizontalAdvance(text));
            // A pixel or two into the padding still shows the whole text.
            EXPECT_GE(view.ColumnWidth(0), metrics.horizontalAdvance(text) + ListColumnFitter::CellPadding - 2)
                << text.toStdString() << " round " << round;
        }
        EXPECT_LE(view.ColumnWidth(0), widest + ListColumnFitter::CellPadding) << "round " << round;
        std::rotate(texts.begin(), texts.begin() + 3, texts.end());
    }
}

TEST(ListViewTest, RowsHoldCaptionAndSubItems) {
    ListView view;
    ThreeRows(view);
    // A row with fewer cells than columns reads back padded with empty cells, and Row outside
    // 0..RowCount-1 gives a null item.
    const ListItem short_ = view.AddRow({"4"});
    ASSERT_EQ(view.RowCount(), 4);
    EXPECT_EQ(view.Cell(view.Row(1), 0), "2");
    EXPECT_EQ(view.Cell(view.Row(1), 1), "port2");
    EXPECT_EQ(view.RowCells(short_), QStringList({"4", ""}));
    EXPECT_EQ(view.RowIndex(short_), 3);
    EXPECT_TRUE(view.Row(4).IsNull());
    EXPECT_TRUE(view.Row(-1).IsNull());

    // Clearing the columns also drops every row.
    view.ClearColumns();
    EXPECT_EQ(view.ColumnCount(), 0);
    EXPECT_EQ(view.RowCount(), 0);
}

// Items of cleared rows are never reused: the old handle finds no row and reads empty cells even
// after three new rows arrive.
TEST(ListViewTest, AnItemOfClearedRowsNamesNoRowEvenWhenNewRowsCome) {
    ListView view;
    ThreeRows(view);
    const ListItem old = view.Row(1);
    view.ClearRows();
    ThreeRows(view);
    EXPECT_EQ(view.RowIndex(old), -1);
    EXPECT_EQ(view.Cell(old, 1), "");
    EXPECT_EQ(view.RowIndex(ListItem()), -1);
    EXPECT_NE(view.Row(1), old);
}

// Moving the selection reports the old row's loss before the new row's gain. Selecting the
// selected row again reports nothing, and -1 only clears.
TEST(ListViewTest, SelectionChangesAreToldLostThenGained) {
    ListView view;
    ThreeRows(view);
    SelectionLog log(view);

    view.SelectRow(0);
    view.SelectRow(2);
    view.SelectRow(2);  // no change, nothing told
    view.SelectRow(-1);
    const std::vector<Event> expected = {{0, true}, {0, false}, {2, true}, {2, false}};
    EXPECT_EQ(log.handled, expected);
    EXPECT_EQ(log.signalled, expected);
    EXPECT_EQ(view.SelectedIndex(), -1);
    EXPECT_TRUE(view.Selected().IsNull());
}

TEST(ListViewTest, ClickingSelectsOneRowOnly) {
    ListView view;
    ThreeRows(view);
    view.resize(300, 200);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    SelectionLog log(view);

    const auto click = [&view](int row, Qt::KeyboardModifiers modifiers = {}) {
        QTest::mouseClick(view.viewport(), Qt::LeftButton, modifiers, view.RowRect(row).center());
    };
    click(1);
    // With Ctrl held, the click still moves the single selection instead of extending it.
    click(2, Qt::ControlModifier);  // no multiple selection, even with Ctrl
    EXPECT_EQ(view.selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(view.SelectedIndex(), 2);
    const std::vector<Event> expected = {{1, true}, {1, false}, {2, true}};
    EXPECT_EQ(log.handled, expected);

    // Rows are read-only: a double click opens no editor.
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, view.RowRect(2).center());
    EXPECT_TRUE(view.findChildren<QLineEdit*>().isEmpty());
}

// ClearRows drops the selection without a report, so the next SelectRow tells only a gain and no
// loss for a row that no longer exists.
TEST(ListViewTest, RemovingRowsTellsNothingAndForgetsTheSelection) {
    ListView view;
    ThreeRows(view);
    view.SelectRow(1);
    SelectionLog log(view);
    view.ClearRows();
    EXPECT_TRUE(log.handled.empty());
    view.AddRow({"9", "port9"});
    view.SelectRow(0);
    EXPECT_EQ(log.handled, (std::vector<Event>{{0, true}}));
}

TEST(ListViewTest, GridLinesAreDrawnOnlyWhenAskedFor) {
    ListView view;
    view.resize(300, 200);
    ThreeRows(view);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    const QRect cell = view.RowRect(0);
    // This point lies on the bottom pixel row of row 0, where a grid line would fall, 10 px in
    // from the left edge.
    const QPoint onLine(cell.left() + 10, cell.bottom());
    const QColor mid = view.palette().color(QPalette::Mid);
    struct Case {
        bool grid;
        bool lineShows;
    };
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        view.SetGridLines(c.grid);
        const QImage image = view.viewport()->grab().toImage();
        EXPECT_EQ(image.pixelColor(onLine).rgb() == mid.rgb(), c.lineShows) << "grid " << c.grid;
    }
}

// "x86_64" must not read "x86 64": a row holds the font's descenders and
// the grid line below them, at the sizes the module uses.
TEST(ListViewTest, ARowShowsItsUnderscoresAboveTheGridLine) {
    for (const int points : {8, 9, 12}) {
        ListView view;
        QFont font = view.font();
        font.setPointSize(points);
        view.setFont(font);
        view.resize(300, 200);
        view.AddColumn("Name", 60);
        view.AddColumn("Next", 60);
        for (const char* text : {"_", "x86_64"}) view.AddRow({text, "-"});
        WaitShown(view, 2);
        view.SetGridLines(true);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));

        // The row is taller than the font's line height, leaving room for the descender above the
        // grid line. The darkest pixel of the underscore's cell must be well below the grid line's
        // lightness, so the glyph itself was drawn.
        EXPECT_GE(view.RowRect(0).height(), QFontMetrics(font).height() + 1) << points << " pt";
        // The underscore is the only text of its cell: some pixel of the cell
        // is darker than the grid line.
        const QRect cell = view.visualRect(view.model()->index(0, 0));
        const QImage image = view.viewport()->grab().toImage().copy(cell);
        const int gridLightness = view.palette().color(QPalette::Mid).lightness();
        int darkest = 255;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) darkest = std::min(darkest, image.pixelColor(x, y).lightness());
        EXPECT_LT(darkest, gridLightness / 2) << points << " pt: the underscore shows in its row";
    }
}

TEST(ListViewTest, StreamedRowsAreInsertedInOneBatchAndAtOnceWhenRead) {
    ListView view;
    ThreeRows(view);
    QSignalSpy inserted(view.model(), &QAbstractItemModel::rowsInserted);
    // Rows 4 to 200 are 197 new rows, held back until the batch timer fires.
    for (int row = 4; row <= 200; ++row) view.AddRow({QString::number(row), "port"});
    EXPECT_EQ(inserted.count(), 0) << "not one insertion per row";
    EXPECT_EQ(view.model()->rowCount(), 3);
    QTest::qWait(2 * ListViewModel::BatchMs);
    ASSERT_EQ(inserted.count(), 1);
    // rowsInserted passes (parent, first, last): one insertion covering rows 3 to 199.
    EXPECT_EQ(inserted[0][1].toInt(), 3);
    EXPECT_EQ(inserted[0][2].toInt(), 199);

    // Reading does not wait for the batch.
    view.AddRow({"201", "port"});
    // Reading through the view sees the pending row, and afterwards the model holds it too,
    // inserted as exactly one more batch.
    EXPECT_EQ(view.RowCount(), 201);
    EXPECT_EQ(view.model()->rowCount(), 201);
    EXPECT_EQ(inserted.count(), 2);
}

TEST(ListViewTest, SortingOrdersValuesByValueAndTextsByText) {
    struct Case {
        const char* what;
        QStringList cells;
        QStringList ascending;
    };
    // Text forms of values sort by value: full-range 64-bit counters, IPv4 by octets, object
    // identifiers by component with a prefix first, and time ticks with days. Other text sorts
    // case-insensitively, so "port10" comes before "Port2". Every value comes before every text,
    // including "" and "(NULL)", and hex byte strings sort as text.
    const Case cases[] = {
        {"numbers", {"10", "9", "100", "-3", "0", "-20"}, {"-20", "-3", "0", "9", "10", "100"}},
        {"counters beyond 64 bits' halves",
         {"18446744073709551615", "4294967296", "7", "18446744073709551614"},
         {"7", "4294967296", "18446744073709551614", "18446744073709551615"}},
        {"IP addresses",
         {"10.0.0.2", "9.255.255.255", "10.0.0.10", "192.168.1.1", "10.0.0.1"},
         {"9.255.255.255", "10.0.0.1", "10.0.0.2", "10.0.0.10", "192.168.1.1"}},
        {"object identifiers", {"1.3.6.1.10", "1.3.6.1.9", "1.3.6"}, {"1.3.6", "1.3.6.1.9", "1.3.6.1.10"}},
        {"time ticks",
         {"2 days, 0:00:00.00", "1 day 23:00:00.00", "23:59:59.99", "0:00:01.00", "10:00:00.00"},
         {"0:00:01.00", "10:00:00.00", "23:59:59.99", "1 day 23:00:00.00", "2 days, 0:00:00.00"}},
        {"texts, case aside",
         {"port10", "Port2", "port1", "alpha", "Beta"},
         {"alpha", "Beta", "port1", "port10", "Port2"}},
        {"values before texts",
         {"abc", "10", "(NULL)", "9", "", "1.2.3.4"},
         {"1.2.3.4", "9", "10", "", "(NULL)", "abc"}},
        {"hexadecimal texts",
         {"ff ff ff f0", "0F 00 00 00", "0e 00 00 00"},
         {"0e 00 00 00", "0F 00 00 00", "ff ff ff f0"}},
    };
    for (const Case& c : cases) {
        ListView view;
        view.AddColumn("Value", -2);
        for (const QString& cell : c.cells) view.AddRow({cell});
        view.SortRows(0, Qt::AscendingOrder);
        EXPECT_EQ(Column(view, 0), c.ascending) << c.what;
        view.SortRows(0, Qt::DescendingOrder);
        QStringList descending = c.ascending;
        std::reverse(descending.begin(), descending.end());
        // Descending must be the exact reverse of ascending for these cases, because none has
        // equal cells.
        EXPECT_EQ(Column(view, 0), descending) << c.what;
    }
}

// Equal cells keep their arrival order in both directions. So descending gives c, then b's rows 0
// and 2, then a's rows 1 and 3, which is not the ascending order reversed. Column -1 restores
// arrival order and hides the indicator.
TEST(ListViewTest, SortingIsStableBothWaysAndNoColumnRestoresTheOrderOfArrival) {
    ListView view;
    view.AddColumn("Status", -2);
    view.AddColumn("Arrived", -2);
    const QStringList statuses = {"b", "a", "b", "a", "c"};
    for (int i = 0; i < statuses.size(); ++i) view.AddRow({statuses[i], QString::number(i)});
    view.SortRows(0, Qt::AscendingOrder);
    EXPECT_EQ(Column(view, 1), QStringList({"1", "3", "0", "2", "4"}));
    view.SortRows(0, Qt::DescendingOrder);
    EXPECT_EQ(Column(view, 1), QStringList({"4", "0", "2", "1", "3"}));
    view.SortRows(-1, Qt::AscendingOrder);
    EXPECT_EQ(Column(view, 1), QStringList({"0", "1", "2", "3", "4"}));
    EXPECT_EQ(view.SortColumn(), -1);
    EXPECT_FALSE(view.header()->isSortIndicatorShown());
}

TEST(ListViewTest, AClickOnATitleSortsAndASecondClickReverses) {
    ListView view;
    view.resize(300, 200);
    view.AddColumn("Index", 60);
    view.AddColumn("Name", 80);
    for (const char* row : {"9", "10", "1"}) view.AddRow({row, QString("port") + row});
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    EXPECT_FALSE(view.header()->isSortIndicatorShown()) << "the rows come unsorted";

    // "Index" values sort as numbers (1, 9, 10), while "Name" values below sort as text (port1,
    // port10, port9).
    ClickTitle(view, 0);
    EXPECT_EQ(Column(view, 0), QStringList({"1", "9", "10"}));
    EXPECT_TRUE(view.header()->isSortIndicatorShown());
    EXPECT_EQ(view.header()->sortIndicatorOrder(), Qt::AscendingOrder);
    ClickTitle(view, 0);
    EXPECT_EQ(Column(view, 0), QStringList({"10", "9", "1"}));
    EXPECT_EQ(view.header()->sortIndicatorOrder(), Qt::DescendingOrder);
    ClickTitle(view, 1);  // another column starts ascending
    EXPECT_EQ(Column(view, 1), QStringList({"port1", "port10", "port9"}));
    EXPECT_EQ(view.SortColumn(), 1);
}

TEST(ListViewTest, TheSelectionStaysWithItsRowAcrossASortAndNothingIsTold) {
    ListView view;
    view.AddColumn("Index", 60);
    view.AddColumn("Name", 80);
    for (const char* row : {"3", "1", "2"}) view.AddRow({row, QString("port") + row});
    view.SelectRow(0);
    const ListItem selected = view.Selected();
    SelectionLog log(view);
    // The selected row "3" moves from index 0 to 2 without any report.
    view.SortRows(0, Qt::AscendingOrder);
    EXPECT_EQ(view.Selected(), selected);
    EXPECT_EQ(view.SelectedIndex(), 2);
    EXPECT_EQ(view.RowCells(view.Selected()), QStringList({"3", "port3"}));
    EXPECT_TRUE(view.selectionModel()->isRowSelected(2, {}));
    EXPECT_TRUE(log.handled.empty());
    // The next selection tells the row that really lost it.
    view.SelectRow(0);
    EXPECT_EQ(log.handled, (std::vector<Event>{{2, false}, {0, true}}));
}

TEST(ListViewTest, RowsThatComeAfterASortTakeTheirPlaceInIt) {
    ListView view;
    view.AddColumn("Index", 60);
    view.AddColumn("Arrived", 60);
    view.AddRow({"5", "first"});
    view.SortRows(0, Qt::DescendingOrder);
    // Clearing rows keeps the sort. New rows, both in the shown batch and still pending, are
    // placed by it, and the two "12" rows keep arrival order: 1 before 4.
    view.ClearRows();  // as a refresh does: the sort stays
    int arrived = 0;
    for (const char* index : {"4", "12", "1"}) view.AddRow({index, QString::number(arrived++)});
    QTest::qWait(2 * ListViewModel::BatchMs);  // a first batch shown
    for (const char* index : {"7", "12", "30", "2"}) view.AddRow({index, QString::number(arrived++)});
    EXPECT_EQ(Column(view, 0), QStringList({"30", "12", "12", "7", "4", "2", "1"}));
    EXPECT_EQ(Column(view, 1), QStringList({"5", "1", "4", "3", "0", "6", "2"}));
}

TEST(ListViewTest, CtrlCCopiesTheSelectedRowsShownCellsTabSeparated) {
    ListView view;
    view.AddColumn("Key", 0);
    view.AddColumn("Name", 80);
    view.AddColumn("Address", 80);
    view.AddRow({"1", "port1", "10.0.0.1"});
    view.AddRow({"2", "tab\there, line\nbreak", "10.0.0.2"});
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QGuiApplication::clipboard()->setText("before");
    QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
    // With nothing selected, Ctrl+C leaves the clipboard as it was.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "before") << "nothing selected, nothing copied";

    view.SelectRow(1);
    QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
    // Only shown columns are copied, so the hidden "Key" is left out. A tab or line break inside a
    // cell becomes a space, cells are joined by tabs and the row ends with "\n".
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "tab here, line break\t10.0.0.2\n");
    view.SortRows(2, Qt::DescendingOrder);
    QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "tab here, line break\t10.0.0.2\n") << "the same row, sorted";
}

TEST(ListViewTest, ExportWritesTheShownColumnsAsCsvInTheOrderShown) {
    ListView view;
    view.resize(400, 200);
    view.AddColumn("Key", 0);
    view.AddColumn("Name", 80);
    view.AddColumn("Say \"hi\", please", 80);
    view.AddRow({"1", "plain", "a,b"});
    view.AddRow({"2", "quote \"x\"", "line\nbreak"});
    view.AddRow({"3", QString::fromUtf8("caf\xc3\xa9"), ""});
    view.SortRows(1, Qt::AscendingOrder);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    TempDir dir;
    const QString path = QString::fromStdString(dir.File("list.csv"));
    FileDialogAnswer answer(path);
    ExportThroughTheMenu(view);
    ASSERT_EQ(answer.requests.size(), 1u);
    EXPECT_EQ(answer.requests[0].defaultSuffix, "csv");
    // The hidden column is left out and the title row comes first, followed by rows in the sorted
    // "Name" order. Fields containing a comma, quote or line break are quoted, with inner quotes
    // doubled. An empty cell writes nothing, and each row ends with CRLF.
    EXPECT_EQ(dir.Read("list.csv"),
              "Name,\"Say \"\"hi\"\", please\"\r\n"
              "caf\xc3\xa9,\r\n"
              "plain,\"a,b\"\r\n"
              "\"quote \"\"x\"\"\",\"line\nbreak\"\r\n");
}

TEST(ListViewTest, ACancelledExportWritesNothingAndAFailedOneSaysSo) {
    ListView view;
    ThreeRows(view);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    TempDir dir;
    MessageBoxRecorder boxes;
    {
        // An empty answer counts as a cancel, so no file is written and no message box appears.
        FileDialogAnswer cancelled("");
        ExportThroughTheMenu(view);
        EXPECT_EQ(cancelled.requests.size(), 1u);
    }
    EXPECT_EQ(boxes.Count(), 0);
    // Pointing into a folder that does not exist makes the write fail, which must give exactly one
    // "Cannot write <path>" box and leave no file behind.
    const QString unwritable = QString::fromStdString(dir.File("no-such-folder/list.csv"));
    {
        FileDialogAnswer answer(unwritable);
        ExportThroughTheMenu(view);
    }
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_TRUE(boxes.Boxes()[0].text.startsWith("Cannot write " + unwritable)) << boxes.Boxes()[0].text.toStdString();
    EXPECT_FALSE(QFile::exists(unwritable));
}
