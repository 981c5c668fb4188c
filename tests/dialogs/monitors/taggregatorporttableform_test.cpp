/*
 * Drives the aggregator port dialog on the simulated switch. Opening reads the port table. A
 * selected row fills the three key edits and four pages of state check boxes. Edit sends that
 * port's keys, partner system id and both admin states in one SET, then reads the table again. The
 * fixture opens the form in SetUp, so each test starts with the table read and the journal empty;
 * a malformed system id stops the write with a box, and a second refresh during a walk starts no
 * second walk.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "listview.h"
#include "monitortest.h"
#include "ovsnmprequest2edits.h"
#include "taggregatorporttableform.h"

namespace {

using Form = TAggregatorPortTableForm;
using Writes = std::vector<std::vector<std::string>>;

// The OID of one table cell: the column, then the port as index; Cell(4, 3) ends in
// .12.4.1.2.1.1.4.3.
std::string Cell(int column, int port) {
    return SimSwitch::VendorOid(".12.4.1.2.1.1." + std::to_string(column) + "." + std::to_string(port));
}

class AggregatorPorts : public MonitorTest {
protected:
    void SetUp() override {
        MonitorTest::SetUp();
        form_ = &Open<Form>();
    }
    // The bits a page shows, as the octet they stand for.
    int Octet(Form::StatePage page) const {
        // Box 0 is the top bit: boxes 0, 1 and 2 checked give 0x80 | 0x40 | 0x20 = 0xE0.
        int octet = 0;
        for (int bit = 0; bit < Form::StateBits; ++bit)
            if (form_->StateBoxes[page][bit]->isChecked()) octet |= 0x80 >> bit;
        return octet;
    }
    void ClickBit(Form::StatePage page, int bit) {
        // The page is brought to the front first, so the box is shown when it is clicked as a user
        // would.
        form_->PageControl1->setCurrentIndex(page);
        Click(form_->StateBoxes[page][bit]);
    }

    Form* form_ = nullptr;
};

using AggregatorPortsOpening = MonitorTest;

TEST_F(AggregatorPortsOpening, TheStatesAndKeysAreEnabledOnceTheTableHasBeenRead) {
    auto* form = new Form(nullptr);
    // Built twice, before and after the reads: the three key edits and every box of every state
    // page.
    const auto entries = [form] {
        QList<QWidget*> entries{form->edtActorAdminKey, form->edtPartnerAdminSystemId, form->edtPartnerAdminKey};
        for (const auto& page : form->StateBoxes) entries.append(QList<QWidget*>(page.begin(), page.end()));
        return entries;
    };
    for (QWidget* entry : entries()) EXPECT_FALSE(entry->isEnabled()) << entry->objectName().toStdString();
    Open(form);
    for (QWidget* entry : entries()) EXPECT_TRUE(entry->isEnabled());
}

TEST_F(AggregatorPorts, ASelectedPortShowsItsKeysAndItsFourStates) {
    EXPECT_EQ(form_->ListView1->RowCount(), 28);
    EXPECT_EQ(form_->ListView1->ColumnCount(), 24);
    EXPECT_FALSE(form_->btnEdit->isEnabled());
    QStringList tabs;
    for (int page = 0; page < form_->PageControl1->count(); ++page) tabs << form_->PageControl1->tabText(page);
    EXPECT_EQ(tabs,
              (QStringList{"Actor Admin State", "Actor Oper State", "Partner Admin State", "Partner Oper State"}));
    EXPECT_EQ(form_->StateBoxes[Form::ActorAdmin][3]->text(), "synchronisation");

    ClickRow(form_->ListView1, {"1"});
    EXPECT_TRUE(form_->btnEdit->isEnabled());
    EXPECT_EQ(form_->edtActorAdminKey->text(), "1");
    EXPECT_EQ(form_->edtPartnerAdminSystemId->text(), "000000000000");
    EXPECT_EQ(form_->edtPartnerAdminKey->text(), "0");
    EXPECT_EQ(Octet(Form::ActorAdmin), 0xE0);
    EXPECT_EQ(Octet(Form::ActorOper), 0xFC);
    EXPECT_EQ(Octet(Form::PartnerAdmin), 0x20);
    EXPECT_EQ(Octet(Form::PartnerOper), 0x3C);
}

TEST_F(AggregatorPorts, EditWritesTheKeysTheSystemIdAndTheAdminStatesOfTheSelectedPort) {
    ClickRow(form_->ListView1, {"3"});
    Type(form_->edtActorAdminKey, "300");
    Type(form_->edtPartnerAdminSystemId, "001e58c00100");
    Type(form_->edtPartnerAdminKey, "7");
    ClickBit(Form::ActorAdmin, 0);    // lacpActivity on
    // Port 3's partner admin octet goes from 0x20 to 0x20 | (0x80 >> 7) = 0x21, the STRING 21
    // written below.
    ClickBit(Form::PartnerAdmin, 7);  // expired on
    // The switch's own states do not change by a click.
    form_->PageControl1->setCurrentIndex(Form::ActorOper);
    QTest::mouseClick(form_->StateBoxes[Form::ActorOper][0], Qt::LeftButton);
    EXPECT_EQ(Octet(Form::ActorOper), 0x62);
    Click(form_->btnEdit);
    ASSERT_TRUE(Idle());
    // One SET with five varbinds in OID column order; each admin state goes out as the hex string
    // of its octet.
    EXPECT_EQ(Written(),
              (Writes{{Cell(4, 3) + " INTEGER 300", Cell(8, 3) + " STRING 001e58c00100", Cell(10, 3) + " INTEGER 7",
                       Cell(20, 3) + " STRING e0", Cell(22, 3) + " STRING 21"}}));
    // Read again: nothing selected, the written values listed.
    EXPECT_TRUE(form_->Ready.IsReady());
    EXPECT_FALSE(form_->btnEdit->isEnabled());
    EXPECT_EQ(form_->edtActorAdminKey->text(), "");
    // Row(2) is port 3; list columns sit one below the OID columns, so OID column 4 shows in list
    // column 3 and column 20 in 19, in upper case.
    EXPECT_EQ(form_->ListView1->Cell(form_->ListView1->Row(2), 3), "300");
    EXPECT_EQ(form_->ListView1->Cell(form_->ListView1->Row(2), 19), "E0");
}

TEST_F(AggregatorPorts, APartnerSystemIdOfOtherThanTwelveHexDigitsIsRefused) {
    ClickRow(form_->ListView1, {"4"});
    // Empty, eleven digits, a non-hex digit, and twelve characters that include separators.
    for (const char* id : {"", "00112233445", "00112233445G", "0011-2233-44"}) {
        SCOPED_TRACE(id);
        Type(form_->edtPartnerAdminSystemId, id);
        // A fresh recorder each round, so each click must raise exactly its own box.
        MessageBoxRecorder boxes;
        Click(form_->btnEdit);
        ASSERT_EQ(boxes.Count(), 1);
        EXPECT_EQ(boxes.Boxes()[0].text, Form::InvalidMac);
        EXPECT_EQ(QApplication::focusWidget(), form_->edtPartnerAdminSystemId);
    }
    EXPECT_TRUE(Written().empty());
}

TEST_F(AggregatorPorts, ARefusedEditIsToldAndClearsWhatWasNotTaken) {
    ClickRow(form_->ListView1, {"5"});
    switch_.SetErrorFor(Cell(4, 5), 10);  // wrongValue
    Type(form_->edtActorAdminKey, "65535");
    Click(form_->btnEdit);
    ASSERT_TRUE(Idle());
    // The SET went out once and was refused.
    EXPECT_EQ(Written().size(), 1u);
    EXPECT_TRUE(LastLine(form_->Memo1).startsWith("Set: ")) << LastLine(form_->Memo1).toStdString();
    EXPECT_FALSE(LastLine(form_->Memo1).startsWith("Set: Ok"));
    EXPECT_FALSE(form_->btnEdit->isEnabled());
    // After the refusal nothing is selected: the edit is empty and no actor admin box is checked.
    EXPECT_EQ(form_->edtActorAdminKey->text(), "");
    EXPECT_EQ(Octet(Form::ActorAdmin), 0);
    EXPECT_TRUE(form_->Ready.IsReady());
}

TEST_F(AggregatorPorts, RefreshDuringARefreshReadsOnce) {
    // Slows each answer so that the second click lands while the first walk still runs.
    switch_.SetDelay(200);
    Click(form_->GetBtn);
    EXPECT_FALSE(form_->Ready.IsReady());
    Click(form_->GetBtn);
    ASSERT_TRUE(Idle());
    int starts = 0;
    // A walk starts with a PDU whose first varbind is column 2 itself, with no port index; two
    // walks would count 2.
    for (const SimJournalEntry& entry : switch_.Journal())
        starts += !entry.varbinds.empty() && entry.varbinds[0].oid == SimSwitch::VendorOid(".12.4.1.2.1.1.2");
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(form_->Ready.IsReady());
    EXPECT_EQ(form_->ListView1->RowCount(), 28);
}

}  // namespace
