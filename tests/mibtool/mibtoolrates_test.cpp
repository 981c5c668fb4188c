#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QScrollBar>
#include <QTimer>

#include <fstream>
#include <sstream>
#include <string>

#include "listview.h"
#include "mibtooltest.h"
#include "ovboundedwait.h"
#include "simswitchtest.h"
#include "teditspanel.h"
#include "tlistviewpanel.h"
#include "tmibtoolbinding.h"
#include "trefreshintervalbox.h"
#include "tsnmplistviewpanel.h"

namespace {

// Long enough between two reads for every moving counter of the data to move.
constexpr int kBetweenReadsMs = 1200;

std::string MovingCounters() {
    std::ifstream file(MIBTOOL_TEST_DATA "/movingcounters.txt");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

void Pause(int milliseconds) {
    OvBoundedWait::Until([] { return false; }, milliseconds);
}

double Rate(const QString& text) {
    bool number = false;
    const double rate = text.toDouble(&number);
    return number ? rate : -1;
}

// Counter pages on a switch whose counters move: the RMON statistics of the
// ports with a link, the interfaces' counters, and etherStatsOctets.4,
// which wraps once the switch has run 5 seconds.
class CounterRates : public SimSwitchTest {
protected:
    static constexpr unsigned long long kWrapStart = 4294962296ULL;

    CounterRates() : SimSwitchTest(MovingCounters()) {}
    Station MakeStation() const { return Station(dir_, switch_.Port(), SnmpVersion::V2c, {}); }
    unsigned long long AgentOctets4() const {
        const std::string answer = switch_.Tool("snmpget", "-v2c -c public -Oqv", "1.3.6.1.2.1.16.1.1.1.4.4");
        return std::stoull(answer);
    }
};

TEST_F(CounterRates, ATableShowsTheRatesSinceItsLastReadAndNoneForACounterThatWrapped) {
    const Station station = MakeStation();
    OpenedPage page(station, "/TRmon_Statistics");
    ASSERT_EQ(page.Status(), 0);
    ASSERT_TRUE(page.ReadAll());
    const TMibToolForm::Section& section = page.Section(0);
    // The first read has nothing to compare with.
    EXPECT_EQ(Cell(section, "Octets/s", 0), "");
    EXPECT_EQ(Cell(section, "Drop Events/s", 0), "");

    Pause(kBetweenReadsMs);
    ASSERT_TRUE(page.ReadAgain(0));
    ASSERT_TRUE(ReadOk(section));
    // Port 1: 5000 * 1 + 2100 octets a second.
    EXPECT_NEAR(Rate(Cell(section, "Octets/s", 0)), 7100, 1500);
    EXPECT_NEAR(Rate(Cell(section, "Packets/s", 0)), 15, 6);
    EXPECT_EQ(Cell(section, "Drop Events/s", 0), "0.0");
    EXPECT_EQ(Cell(section, "Octets/s", 6), "0.0") << "port 7 has no link";
    EXPECT_NEAR(Rate(Cell(section, "Octets/s", 3)), 1000, 300);

    // Port 4's octets wrap: how often cannot be told, so there is no rate
    // rather than a wrong one; the next read has one again.
    const unsigned long long beforeWrap = Cell(section, "Octets", 3).toULongLong();
    ASSERT_GE(beforeWrap, kWrapStart) << "read after the wrap already";
    ASSERT_TRUE(OvBoundedWait::Until([this] { return AgentOctets4() < kWrapStart; }, 10000));
    ASSERT_TRUE(page.ReadAgain(0));
    EXPECT_LT(Cell(section, "Octets", 3).toULongLong(), beforeWrap);
    EXPECT_EQ(Cell(section, "Octets/s", 3), "");
    EXPECT_NEAR(Rate(Cell(section, "Octets/s", 0)), 7100, 1500);
    Pause(kBetweenReadsMs);
    ASSERT_TRUE(page.ReadAgain(0));
    EXPECT_NEAR(Rate(Cell(section, "Octets/s", 3)), 1000, 300);
}

TEST_F(CounterRates, ATableReadAgainKeepsItsSelectedRowAndScrollPosition) {
    const Station station = MakeStation();
    OpenedPage page(station, "/TMIB_IFCounters");
    ASSERT_EQ(page.Status(), 0);
    ASSERT_TRUE(page.ReadAll());
    const TMibToolForm::Section& section = page.Section(0);
    ListView* list = qobject_cast<TSNMPListViewPanel*>(section.Panel)->ListPanel->List;
    list->SortRows(0, Qt::DescendingOrder);
    list->SelectRow(20);
    const QString selected = list->Cell(list->Selected(), 0);
    list->scrollToBottom();
    const int scroll = list->verticalScrollBar()->value();
    ASSERT_GT(scroll, 0);
    ASSERT_TRUE(page.ReadAgain(0));
    ASSERT_FALSE(list->Selected().IsNull());
    EXPECT_EQ(list->Cell(list->Selected(), 0), selected);
    EXPECT_EQ(list->verticalScrollBar()->value(), scroll);
    EXPECT_EQ(list->Cell(list->Row(0), 0), "28") << "still sorted";
    EXPECT_TRUE(list->updatesEnabled());
}

// A scalar group shows each rate in a second column beside its counter,
// and reads itself again every 5 s from the start.
TEST_F(CounterRates, AScalarGroupShowsEachRateBesideItsCounter) {
    const Station station = MakeStation();
    OpenedPage page(station, "/TMIB_IPCounters");
    ASSERT_EQ(page.Status(), 0);
    const TMibToolForm::Section& section = page.Section(0);
    EXPECT_EQ(section.Interval->Milliseconds(), TMibToolForm::ScalarRefreshMs);
    EXPECT_TRUE(section.Timer->isActive());
    ASSERT_TRUE(page.ReadAll());

    const QWidget* counter = ValueControl(section, "In Receives");
    ASSERT_NE(counter, nullptr);
    const TEditsPanel* editor = section.Panel->Editor;
    const int rateRow = editor->RowOf(counter) + 1;
    const TEditsPanel::Row& rate = editor->Rows[rateRow];
    EXPECT_EQ(rate.CaptionLabel->text(), "In Receives/s");
    EXPECT_FALSE(rate.CaptionLabel->isVisible());
    EXPECT_TRUE(rate.ValueControl->isVisible());
    EXPECT_EQ(rate.ValueControl->y(), counter->y());
    EXPECT_GT(rate.ValueControl->x(), counter->x() + counter->width());
    // Below a counter comes the next counter, not its rate.
    EXPECT_EQ(editor->Rows[rateRow + 1].ValueControl->y(), counter->y() + counter->height() + TEditsPanel::RowSpacing);
    // Values without a rate: nothing beside them.
    EXPECT_EQ(Value(section, "Default TTL"), "64");
    EXPECT_EQ(Value(section, "In Receives/s"), "");

    Pause(kBetweenReadsMs);
    ASSERT_TRUE(page.ReadAgain(0));
    EXPECT_NEAR(Rate(Value(section, "In Receives/s")), 42, 10);
    EXPECT_EQ(Value(section, "In Header Errors/s"), "0.0");
}

// Tables are read again only once an interval is chosen; "none" stops it.
TEST_F(CounterRates, ATableReadsAgainAtTheIntervalChosen) {
    const Station station = MakeStation();
    OpenedPage page(station, "/TBridge_TpPortInfo");
    ASSERT_EQ(page.Status(), 0);
    const TMibToolForm::Section& section = page.Section(0);
    EXPECT_EQ(section.Interval->Milliseconds(), 0);
    EXPECT_FALSE(section.Timer->isActive());
    QStringList offered;
    for (int i = 0; i < section.Interval->IntervalCombo->count(); ++i)
        offered << section.Interval->IntervalCombo->itemText(i);
    EXPECT_EQ(offered, (QStringList{"none", "2s", "5s", "10s", "30s", "1m"}));
    ASSERT_TRUE(page.ReadAll());
    EXPECT_EQ(Cell(section, "In Frames/s", 0), "");

    section.Interval->IntervalCombo->setCurrentIndex(1);
    EXPECT_TRUE(section.Timer->isActive());
    EXPECT_EQ(section.Timer->interval(), 2000);
    // Port 1 gains 8 * 1 + 5 frames a second.
    ASSERT_TRUE(OvBoundedWait::Until([&] { return !Cell(section, "In Frames/s", 0).isEmpty(); }, 6000));
    EXPECT_NEAR(Rate(Cell(section, "In Frames/s", 0)), 13, 4);

    section.Interval->IntervalCombo->setCurrentIndex(0);
    EXPECT_FALSE(section.Timer->isActive());
}

}  // namespace
