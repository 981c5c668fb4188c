/*
 * Drives the three dialogs that set whether ports send IEEE 802.1 data: the protocol,
 * protocol-VLAN and VLAN-name tables. Each Table entry gives a factory for its form, the row count
 * the simulated switch serves, the column OID that is written, and the keys of a row whose flag
 * reads false. Dot1Config runs the shared select, choose and Set flow on all three. Dot1Protocol
 * runs the busy, stop and failure cases on the protocol table only. Each test waits on the form's
 * Ready state after a Set or Get before it checks the journal or the list.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <ostream>
#include <string>

#include "listview.h"
#include "lldptest.h"
#include "ovsnmpsettings.h"
#include "statusbar.h"
#include "tlldpconfigprotocolform.h"
#include "tlldpconfigprotocolvlanform.h"
#include "tlldpconfigvlannameform.h"

namespace {

// The three tables of what the ports send of IEEE 802.1, each with a row the user changes.
struct Table {
    // Names the test instance and is what PrintTo shows.
    const char* name;
    std::function<TLldpDot1ConfigForm*()> create;
    // The rows the list and CountLabel must show after a full read.
    int rows;
    // The writable column, which Varbind joins with the keys to form the instance OID.
    const char* column;  // below 1.0.8802.1.1.2.1
    // Two keys, matching the form's two KeyEdits.
    QStringList keys;    // of a row that reads false
};

void PrintTo(const Table& table, std::ostream* os) { *os << table.name; }

// Each factory returns a new form with no parent. Open takes ownership of it.
const Table kTables[] = {
    {"Protocol", [] { return new TLLDPConfigProtocolForm(nullptr); }, 30, "5.32962.1.1.4.1.1", {"3", "1"}},
    {"ProtocolVlan", [] { return new TLLDPConfigProtocolVLANForm(nullptr); }, 8, "5.32962.1.1.3.1.1", {"3", "100"}},
    {"VlanName", [] { return new TLLDPConfigVLANNameForm(nullptr); }, 32, "5.32962.1.1.2.1.1", {"2", "20"}},
};

class Dot1Config : public LldpTest, public ::testing::WithParamInterface<Table> {
protected:
    void SetUp() override {
        LldpTest::SetUp();
        form = &Open(GetParam().create());
    }
    // Drops the open dialog and opens a new one, so settings changed in a test take effect before
    // the form's first read.
    void Reopen() {
        dialog_.reset();
        form = &Open(GetParam().create());
    }
    bool WaitReady() const {
        return WaitFor([this] { return form->Ready.IsReady(); });
    }
    // For Protocol, Varbind(1) is "1.0.8802.1.1.2.1.5.32962.1.1.4.1.1.3.1 INTEGER 1". The true
    // choice is expected to be written as 1.
    std::string Varbind(int value) const {
        return Lldp(std::string(GetParam().column) + "." + GetParam().keys.join(".").toStdString(),
                    "INTEGER " + std::to_string(value));
    }
    // The third cell of the row is its flag. value(2) gives an empty string when the row or the
    // cell is missing.
    QString Tx() const { return RowCells(form->ListView1, GetParam().keys).value(2); }

    TLldpDot1ConfigForm* form = nullptr;
};

TEST_P(Dot1Config, SetWritesTheSelectedRowsChoiceAndReadsTheTableAgain) {
    EXPECT_EQ(form->ListView1->RowCount(), GetParam().rows);
    EXPECT_EQ(form->CountLabel->text(), QString::number(GetParam().rows));
    // Nothing can be written until a row is selected.
    EXPECT_FALSE(form->SetButton->isEnabled());
    EXPECT_FALSE(form->TxComboBox->isEnabled());
    ClickRow(form->ListView1, GetParam().keys);
    EXPECT_EQ(form->KeyEdits[0]->text(), GetParam().keys[0]);
    EXPECT_EQ(form->KeyEdits[1]->text(), GetParam().keys[1]);
    // Selecting the row copies its keys and its false flag into the edits.
    EXPECT_EQ(form->TxComboBox->currentText(), "false");
    ASSERT_TRUE(form->SetButton->isEnabled());
    Choose(form->TxComboBox, "true");
    Click(form->SetButton);
    ASSERT_TRUE(WaitReady());
    // A single PDU holding a single varbind shows that only the changed column of the selected row
    // was written.
    EXPECT_EQ(Written(), (Writes{{Varbind(1)}}));
    EXPECT_EQ(Tx(), "true");
    // The table is read again after the write, with the same row count, and Set is disabled once
    // more.
    EXPECT_EQ(form->ListView1->RowCount(), GetParam().rows);
    EXPECT_FALSE(form->SetButton->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Tables, Dot1Config, ::testing::ValuesIn(kTables),
                         [](const auto& info) { return std::string(info.param.name); });

// What the three share, on one of them.
class Dot1Protocol : public Dot1Config {};

TEST_P(Dot1Protocol, NothingStartsWhileAWriteOrAReadRuns) {
    ClickRow(form->ListView1, GetParam().keys);
    Choose(form->TxComboBox, "true");
    // A delay of 500 keeps the write running while the next clicks arrive.
    switch_.SetDelay(500);
    Click(form->SetButton);
    ASSERT_FALSE(form->Ready.IsReady());
    {
        MessageBoxRecorder boxes;
        Click(form->SetButton);
        Click(form->GetButton);
        ASSERT_EQ(boxes.Count(), 2);
        // The two refusals differ: Set's text has no exclamation mark and Get's has one.
        EXPECT_EQ(boxes.Boxes()[0].text, "Get data not complete");
        EXPECT_EQ(boxes.Boxes()[1].text, "Get data not complete!");
    }
    ASSERT_TRUE(WaitReady());
    // The refused Set added no second write.
    EXPECT_EQ(Written(), (Writes{{Varbind(1)}}));

    Click(form->GetButton);
    ASSERT_FALSE(form->Ready.IsReady());
    {
        MessageBoxRecorder boxes;
        Click(form->GetButton);
        ASSERT_EQ(boxes.Count(), 1);
        EXPECT_EQ(boxes.Boxes()[0].text, "Get data not complete!");
    }
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(form->ListView1->RowCount(), GetParam().rows);
}

TEST_P(Dot1Protocol, StopEndsARunningReadAndRefreshReadsAllAgain) {
    // Row by row, one request each.
    DefaultSettings().Security.Version = 0;
    Reopen();
    switch_.SetDelay(300);
    Click(form->GetButton);
    // Stop arrives while the first request is pending, so the read ends after one row and one
    // request.
    Click(form->StopButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(form->ListView1->RowCount(), 1);
    EXPECT_EQ(Reads(), 1);
    switch_.SetDelay(0);
    Click(form->GetButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(form->ListView1->RowCount(), GetParam().rows);
}

TEST_P(Dot1Protocol, AWriteThatFailsIsToldAndTheRowCanBeWrittenAgain) {
    // The simulated switch answers SETs on this column with error status 5.
    switch_.SetErrorFor("1.0.8802.1.1.2.1." + std::string(GetParam().column), 5);  // genErr
    ClickRow(form->ListView1, GetParam().keys);
    Choose(form->TxComboBox, "true");
    Click(form->SetButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_TRUE(
        form->StatusBar1->PanelText(0).startsWith("Set: (SNMP) Cannot perform operation, General Error!. Receive at "))
        << form->StatusBar1->PanelText(0).toStdString();
    // The failed write leaves the row's flag false in the list.
    EXPECT_EQ(Tx(), "false");
    switch_.ClearFaults();
    // Set stays enabled after the failure, so the same row and choice can be sent again.
    ASSERT_TRUE(form->SetButton->isEnabled());
    Click(form->SetButton);
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(Tx(), "true");
    // The journal holds both SETs, the failed one and the one that succeeded.
    EXPECT_EQ(Written().size(), 2u);
}

// Only the protocol table runs these shared cases.
INSTANTIATE_TEST_SUITE_P(Protocol, Dot1Protocol, ::testing::Values(kTables[0]),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
