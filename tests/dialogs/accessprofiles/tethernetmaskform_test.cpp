/*
 * Runs one parameterized suite against two table dialogs that share the Ethernet mask form. Each
 * twin supplies its own table entry, the mask IDs present at open, a free ID and the row status
 * shown before any selection. Each test opens a fresh dialog in SetUp and drives the form through
 * Fill, ChooseItem and clicks. It then checks the SNMP writes journaled by the test switch and the
 * dialog's status text. switch_.ClearJournal is called between steps so that Written shows only
 * the latest action.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <ostream>

#include "tabledialogtest.h"
#include "tcpuethernetinformationform.h"
#include "tethernetmaskinformationform.h"

namespace {

using Item = TEthernetMaskForm::Item;

// The twins, each with what tells it apart.
struct Twin {
    const char* name;
    std::function<TTableDialog*()> create;
    std::string entry;
    QStringList ids;  // listed when the dialog opens
    QString freeId;
    QString initialRowStatus;
};

// Both twins already hold mask 1, so the duplicate-ID refusal applies to each. freeId is absent
// from ids and is the row that every add and delete here uses.
const Twin kTwins[] = {
    {"Forwarding", [] { return new TEthernetMaskInformationForm(nullptr); }, ".12.9.2.1.1", {"1", "2"}, "9", "active"},
    {"CpuFilter", [] { return new TCPUEthernetInformationForm(nullptr); }, ".12.9.4.1.1", {"1"}, "3", "createAndGo"},
};

// gtest calls this to print a parameter, so failure messages name the twin instead of dumping its
// bytes.
void PrintTo(const Twin& twin, std::ostream* os) { *os << twin.name; }

class EthernetMask : public TableDialogTest, public ::testing::WithParamInterface<Twin> {
public:
    // Varbinds of the row being added.
    std::string Int(int column, int value) const { return Integer(GetParam().entry, column, Id(), value); }
    // Expectations give MAC hex in lowercase even when it was typed in mixed case, as 0a1B2c3D4e5F
    // expected as 0a1b2c3d4e5f.
    std::string Mac(int column, const std::string& hex) const { return Octets(GetParam().entry, column, Id(), hex); }
    std::string Id() const { return GetParam().freeId.toStdString(); }

protected:
    // The base fixture must be set up before Open shows the twin's newly created dialog, so each
    // test starts from a dialog that has just read its table.
    void SetUp() override {
        TableDialogTest::SetUp();
        Open(GetParam().create());
    }

    // Every field of a mask to add; the row status createAndGo.
    void Fill(const QString& id, const QString& state, const QString& source, const QString& destination) {
        Type(Form().KeyEdit, id);
        ChooseItem(Item::UseVlan, "enabled");
        ChooseItem(Item::State, state);
        TypeItem(Item::SourceMac, source);
        TypeItem(Item::DestinationMac, destination);
        ChooseItem(Item::Use8021p, "disabled");
        ChooseItem(Item::UseEthernetType, "enabled");
        // Cases that test another row status choose it again after Fill, as the refusal loop does.
        ChooseItem(Item::RowStatus, "createAndGo");
    }
};

// With nothing selected, the key is editable and empty, only Add is usable and the combos show
// defaults. The last check also fixes the order of the State choices.
TEST_P(EthernetMask, OpensWithEveryMaskReadAndNothingSelected) {
    EXPECT_EQ(Column(0), GetParam().ids);
    EXPECT_TRUE(Status().startsWith("Get: Ok")) << Status().toStdString();
    EXPECT_TRUE(Form().AddButton->isEnabled());
    EXPECT_FALSE(Form().DeleteButton->isEnabled());
    EXPECT_TRUE(Form().EditButton->isHidden());
    EXPECT_TRUE(Form().CountLabel->isHidden());
    EXPECT_TRUE(Form().KeyEdit->isEnabled());
    EXPECT_EQ(Form().KeyEdit->text(), "");
    EXPECT_EQ(Form().EntryText(Item::UseVlan), "enabled");
    EXPECT_EQ(Form().EntryText(Item::State), "other");
    EXPECT_EQ(Form().EntryText(Item::RowStatus), GetParam().initialRowStatus);
    QStringList states;
    for (int i = 0; i < Form().EntryCombo(Item::State)->count(); ++i)
        states << Form().EntryCombo(Item::State)->itemText(i);
    EXPECT_EQ(states, (QStringList{"other", "dst-mac-addr", "src-mac-addr", "dst-src-mac-addr"}));
}

// Once a mask is shown, its ID is locked, so a selected mask can be deleted but not added again.
TEST_P(EthernetMask, SelectingAMaskShowsItAndOffersOnlyDelete) {
    ClickRow({"1"});
    EXPECT_EQ(Form().KeyEdit->text(), "1");
    EXPECT_FALSE(Form().KeyEdit->isEnabled());
    EXPECT_FALSE(Form().AddButton->isEnabled());
    EXPECT_TRUE(Form().DeleteButton->isEnabled());
    EXPECT_EQ(Form().EntryText(Item::SourceMac), "FFFFFFFFFFFF");
    EXPECT_EQ(Form().EntryText(Item::RowStatus), "active");
}

// Each case refills the whole form, so values from the previous case cannot leak, and a refusal
// must show its message and focus the offending widget. A MAC must be exactly twelve hex digits:
// eleven digits, thirteen digits or a g are refused, while mixed case passes.
TEST_P(EthernetMask, AddRefusesEachBadEntryAndFocusesIt) {
    const QString taken = "There is already a record with the same Ethernet Mask ID. Please modified it.";
    const struct {
        QString id, state, source, destination, rowStatus;
        QString refusal;
        QWidget* focus;
    } cases[] = {
        {"1", "other", "", "", "createAndGo", taken, Form().KeyEdit},
        {"", "other", "", "", "createAndGo", "Mask ID must be set", Form().KeyEdit},
        {Id().c_str(), "dst-mac-addr", "", "0a1b2c3d4e5", "createAndGo", "Invalid MAC Address",
         Form().EntryEdit(Item::DestinationMac)},
        {Id().c_str(), "src-mac-addr", "0a1b2c3d4e5fa", "", "createAndGo", "Invalid MAC Address",
         Form().EntryEdit(Item::SourceMac)},
        {Id().c_str(), "dst-src-mac-addr", "0a1B2c3D4e5F", "0a1b2c3d4e5g", "createAndGo", "Invalid MAC Address",
         Form().EntryEdit(Item::DestinationMac)},
        {Id().c_str(), "dst-mac-addr", "", "FFFFFFFFFFFF", "active", "Row Status must be createAndGo.",
         Form().RowStatusBox},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refusal.toStdString() + " " + c.state.toStdString());
        Fill(c.id, c.state, c.source, c.destination);
        ChooseItem(Item::RowStatus, c.rowStatus);
        ExpectRefusal(Form().AddButton, c.refusal, c.focus);
    }
    // A mask that the state does not use is not looked at.
    Fill(Id().c_str(), "dst-mac-addr", "not a mac", "");
    MessageBoxRecorder boxes;
    Click(Form().AddButton);
    // No message box and a single write show that the unused source field was neither checked nor
    // allowed to block the add.
    EXPECT_EQ(boxes.Count(), 0);
    EXPECT_EQ(Written().size(), 1u);
}

// State picks the MAC columns: dst writes 5, src writes 4, dst-src writes both, and other writes
// neither and omits column 3 too. An empty MAC is skipped rather than refused. Columns 2, 6, 7 and
// 8 carry the Fill choices enabled=1, disabled=2, enabled=1 and createAndGo=4.
TEST_P(EthernetMask, AddWritesOnlyTheFieldsOfItsMaskStateAndDeleteOnlyTheRowStatus) {
    const struct {
        QString state, source, destination;
        std::vector<std::string> (*varbinds)(const EthernetMask&);
    } cases[] = {
        {"dst-mac-addr", "111111111111", "FFFFFFFFFFFF",
         [](const EthernetMask& t) -> std::vector<std::string> {
             return {t.Int(2, 1), t.Int(3, 2), t.Mac(5, "ffffffffffff"), t.Int(6, 2), t.Int(7, 1), t.Int(8, 4)};
         }},
        {"dst-mac-addr", "111111111111", "",
         [](const EthernetMask& t) -> std::vector<std::string> {
             return {t.Int(2, 1), t.Int(3, 2), t.Int(6, 2), t.Int(7, 1), t.Int(8, 4)};
         }},
        {"src-mac-addr", "0a1B2c3D4e5F", "FFFFFFFFFFFF",
         [](const EthernetMask& t) -> std::vector<std::string> {
             return {t.Int(2, 1), t.Int(3, 3), t.Mac(4, "0a1b2c3d4e5f"), t.Int(6, 2), t.Int(7, 1), t.Int(8, 4)};
         }},
        {"dst-src-mac-addr", "FFFFFF000000", "000000FFFFFF",
         [](const EthernetMask& t) -> std::vector<std::string> {
             return {t.Int(2, 1), t.Int(3, 4), t.Mac(4, "ffffff000000"), t.Mac(5, "000000ffffff"), t.Int(6, 2),
                     t.Int(7, 1), t.Int(8, 4)};
         }},
        {"other", "FFFFFF000000", "000000FFFFFF",
         [](const EthernetMask& t) -> std::vector<std::string> {
             return {t.Int(2, 1), t.Int(6, 2), t.Int(7, 1), t.Int(8, 4)};
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state.toStdString() + " " + c.destination.toStdString());
        Fill(GetParam().freeId, c.state, c.source, c.destination);
        Click(Form().AddButton);
        // Each Add is one write carrying all of that case's varbinds.
        EXPECT_EQ(Written(), Writes{c.varbinds(*this)});
        EXPECT_TRUE(Column(0).contains(GetParam().freeId));
        EXPECT_EQ(Form().KeyEdit->text(), "") << "back to no selection";
        // Clearing the journal here makes the next check see only the delete.
        switch_.ClearJournal();
        ClickRow({GetParam().freeId});
        Click(Form().DeleteButton);
        EXPECT_EQ(Written(), Writes{{Int(8, 6)}});
        // After the delete, the list is back to the twin's opening IDs, so the next case can reuse
        // freeId.
        EXPECT_EQ(Column(0), GetParam().ids);
        switch_.ClearJournal();
    }
}

// State, UseVlan and UseEthernetType are blank and both MACs are empty, so only Use8021p and
// RowStatus, the combos still holding a choice, are expected in the write.
TEST_P(EthernetMask, AnEmptyComboIsNotWritten) {
    Fill(GetParam().freeId, "", "", "");
    ChooseItem(Item::UseVlan, "");
    ChooseItem(Item::UseEthernetType, "");
    Click(Form().AddButton);
    EXPECT_EQ(Written(), (Writes{{Int(6, 2), Int(8, 4)}}));
}

TEST_P(EthernetMask, AMaskThatAnotherManagerAddedMeanwhileIsRefusedByTheSwitchAndNothingStaysLeftOut) {
    // Created behind the dialog's back: the list does not know it.
    switch_.Tool("snmpset", "-v2c -c private", Vendor(GetParam().entry + ".8." + Id()) + " i 4");
    switch_.ClearJournal();
    Fill(GetParam().freeId, "dst-mac-addr", "", "FFFFFFFFFFFF");
    Click(Form().AddButton);
    EXPECT_FALSE(Status().startsWith("Set: Ok")) << Status().toStdString();
    EXPECT_FALSE(Status().isEmpty());
    // Exactly one write was attempted, and the steps below depend on that.
    ASSERT_EQ(Written().size(), 1u);
    // The columns the state left out then go out again when wanted.
    switch_.Tool("snmpset", "-v2c -c private", Vendor(GetParam().entry + ".8." + Id()) + " i 6");
    // Destroying the row with 6 and pressing Get brings the list back in step with the switch
    // before the retry.
    Click(Form().GetButton);
    switch_.ClearJournal();
    Fill(GetParam().freeId, "src-mac-addr", "FFFFFFFFFFFF", "");
    Click(Form().AddButton);
    EXPECT_EQ(Written(), (Writes{{Int(2, 1), Int(3, 3), Mac(4, "ffffffffffff"), Int(6, 2), Int(7, 1), Int(8, 4)}}));
    // After a successful set, the status ends on a read of the table.
    EXPECT_TRUE(Status().startsWith("Get: Ok")) << Status().toStdString();
}

// Test names end in the twin's name, Forwarding or CpuFilter.
INSTANTIATE_TEST_SUITE_P(Twins, EthernetMask, ::testing::ValuesIn(kTwins),
                         [](const ::testing::TestParamInfo<Twin>& info) { return std::string(info.param.name); });

}  // namespace
