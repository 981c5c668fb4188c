/*
 * Checks the port tables whose TLV column is edited through a separate choice dialog of check
 * boxes. Twin runs the basic LLDP TLVs and the IEEE 802.3 TLVs through the same steps. Selecting a
 * port fills the TLV text. Clicking the text opens the choice dialog modally, and InChoiceForm
 * acts on it from a zero-delay timer. Set copies the choice back into the text, and only Edit
 * writes it to the switch as hex bits. PortConfiguration checks that Edit sends the port's other
 * columns in the same PDU.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "listview.h"
#include "lldptest.h"
#include "ovsnmprequest2edits.h"
#include "statusbar.h"
#include "tlldpdot3portconfigform.h"
#include "tlldpportconfigform.h"
#include "tlldptlvchoiceform.h"

namespace {

// The basic and the IEEE 802.3 TLVs of the ports, each with a port and what it sends.
struct Twin {
    // Names the instance in test names and output.
    const char* name;
    std::function<TLldpTlvPortForm*()> create;
    // The TLV column. TlvVarbind and the failure setup append the port to it.
    const char* tlvColumn;  // below 1.0.8802.1.1.2.1
    const char* caption;    // of the TLV dialog, before the address
    // The key of the row that is edited.
    QString port;
    // For Basic, " Port Description,System Name,System Capabilities" is "D0", so boxes reads true,
    // true, false, true, with System Description unchecked.
    QString tlvs;             // the port's TLVs as the switch has them
    std::vector<bool> boxes;  // the TLV dialog's boxes over them
    // For Basic, System Name and System Capabilities give 0x40 plus 0x10, which is "50". For Dot3,
    // linkAggregation alone is "20".
    QStringList chosen;       // the TLVs the user chooses instead
    QString chosenText;       // what the TLV text then reads
    std::string chosenHex;    // and what is written
};

void PrintTo(const Twin& twin, std::ostream* os) { *os << twin.name; }

const Twin kTwins[] = {
    {"Basic",
     [] { return new TLLDPPortConfigForm(nullptr); },
     "1.6.1.4",
     "Port Configuration Table Setting: ",
     "12",
     " Port Description,System Name,System Capabilities",
     {true, true, false, true},
     {"System Name", "System Capabilities"},
     " System Name,System Capabilities",
     "50"},
    {"Dot3",
     [] { return new TLLDPDot3PortConfigForm(nullptr); },
     "5.4623.1.1.1.1.1",
     "LLDP Dot3 Port Configuration Table Setting: ",
     "1",
     " macPhyConfigStatus,linkAggregation,maxFrameSize",
     {true, false, true, true},
     {"linkAggregation"},
     " linkAggregation",
     "20"},
};

class TlvPort : public LldpTest, public ::testing::WithParamInterface<Twin> {
protected:
    void SetUp() override {
        LldpTest::SetUp();
        form = &Open(GetParam().create());
    }

    // Clicks the TLV text and, once the TLV dialog is up, runs step on it;
    // a dialog the step left open is closed.
    void InChoiceForm(const std::function<void(TLldpTlvChoiceForm&)>& step) {
        bool opened = false;
        // The timer is queued before the click. It fires inside the event loop the modal dialog
        // runs, so the dialog is then the active modal widget. If no choice dialog is up, opened
        // stays false and the check below fails.
        QTimer::singleShot(0, form, [&] {
            auto* choice = qobject_cast<TLldpTlvChoiceForm*>(QApplication::activeModalWidget());
            if (!choice) return;
            opened = true;
            step(*choice);
            // Rejecting a dialog the step left open ends its loop, so Click returns.
            if (choice->isVisible()) choice->reject();
        });
        Click(form->TLVsEdit);
        EXPECT_TRUE(opened);
    }
    static std::vector<bool> Checked(const TLldpTlvChoiceForm& choice) {
        std::vector<bool> checked;
        // The box states, in the order of TlvBoxes.
        for (const QCheckBox* box : choice.TlvBoxes) checked.push_back(box->isChecked());
        return checked;
    }
    static void CheckOnly(TLldpTlvChoiceForm& choice, const QStringList& names) {
        for (QCheckBox* box : choice.TlvBoxes)
            if (box->isChecked() != names.contains(box->text())) Click(box);
    }
    std::string TlvVarbind(const std::string& hex) const {
        // For Basic with chosenHex "50", this gives "1.0.8802.1.1.2.1.1.6.1.4.12 STRING 50".
        return Lldp(std::string(GetParam().tlvColumn) + "." + GetParam().port.toStdString(), "STRING " + hex);
    }
    // The TLV cell comes after the key and the Entries columns. For Basic, the request lists 4
    // columns, so Entries is 2 and the TLVs are cell 3.
    QString PortTlvs() const { return RowCells(form->ListView1, {GetParam().port}).value(1 + Entries()); }
    // The columns between the port number and the TLVs.
    int Entries() const { return form->Binding->Request.List.Count() - 2; }

    TLldpTlvPortForm* form = nullptr;
};

TEST_P(TlvPort, APortIsEditedOnlyOnceSelectedAndShowsItsTlvsByName) {
    EXPECT_EQ(form->ListView1->RowCount(), 28);
    EXPECT_EQ(PortTlvs(), GetParam().tlvs);
    EXPECT_FALSE(form->EditButton->isEnabled());
    // Until a port is selected, the TLV text is empty and disabled, and Edit is disabled too.
    EXPECT_FALSE(form->TLVsEdit->isEnabled());
    EXPECT_TRUE(form->TLVsEdit->text().isEmpty());
    ClickRow(form->ListView1, {GetParam().port});
    EXPECT_EQ(form->KeyEdit->text(), GetParam().port);
    // The port key can be seen but not changed.
    EXPECT_TRUE(form->KeyEdit->isReadOnly());
    EXPECT_EQ(form->TLVsEdit->text(), GetParam().tlvs);
    EXPECT_TRUE(form->TLVsEdit->isEnabled());
    EXPECT_TRUE(form->EditButton->isEnabled());
}

TEST_P(TlvPort, TheCheckedTlvsAreWrittenAsBits) {
    ClickRow(form->ListView1, {GetParam().port});
    InChoiceForm([](TLldpTlvChoiceForm& choice) {
        EXPECT_EQ(choice.windowTitle(), QString(GetParam().caption) + "127.0.0.1");
        EXPECT_EQ(Checked(choice), GetParam().boxes);
        CheckOnly(choice, GetParam().chosen);
        Click(choice.SetButton);
        EXPECT_FALSE(choice.isVisible());
        // Cleared for the next port.
        EXPECT_EQ(Checked(choice), std::vector<bool>(GetParam().boxes.size(), false));
    });
    // Set in the choice dialog changes only the text. The switch is not written until Edit.
    EXPECT_EQ(form->TLVsEdit->text(), GetParam().chosenText);
    EXPECT_TRUE(Written().empty());
    // Opened again, the dialog follows the text.
    InChoiceForm([](TLldpTlvChoiceForm& choice) {
        for (const QCheckBox* box : choice.TlvBoxes)
            EXPECT_EQ(box->isChecked(), GetParam().chosen.contains(box->text())) << box->text().toStdString();
        Click(choice.CloseButton);
    });
    Click(form->EditButton);
    ASSERT_EQ(Written().size(), 1u);
    // The TLVs are the last varbind of the PDU, after any other columns Edit sends with them.
    EXPECT_EQ(Written()[0].back(), TlvVarbind(GetParam().chosenHex));
    EXPECT_EQ(PortTlvs(), GetParam().chosenText);
    EXPECT_FALSE(form->EditButton->isEnabled());
}

TEST_P(TlvPort, CloseLeavesTheTlvsAsTheyWere) {
    ClickRow(form->ListView1, {GetParam().port});
    InChoiceForm([](TLldpTlvChoiceForm& choice) {
        // One box is changed and then discarded by Close.
        Click(choice.TlvBoxes[0]);
        Click(choice.CloseButton);
        EXPECT_FALSE(choice.isVisible());
    });
    EXPECT_EQ(form->TLVsEdit->text(), GetParam().tlvs);
    EXPECT_TRUE(Written().empty());
}

TEST_P(TlvPort, WithoutASelectedPortTheTlvDialogStaysShut) {
    // The text is enabled here only so that the click reaches it.
    form->TLVsEdit->setEnabled(true);  // even if the text could be reached
    Click(form->TLVsEdit);
    // No choice dialog was created as a child of the form.
    EXPECT_TRUE(form->findChildren<TLldpTlvChoiceForm*>().isEmpty());
    EXPECT_TRUE(Written().empty());
}

TEST_P(TlvPort, AWriteThatFailsIsToldAndThePortKeepsItsTlvs) {
    // SETs on this port's TLV instance get error status 5.
    switch_.SetErrorFor("1.0.8802.1.1.2.1." + std::string(GetParam().tlvColumn) + "." + GetParam().port.toStdString(),
                        5);
    ClickRow(form->ListView1, {GetParam().port});
    InChoiceForm([](TLldpTlvChoiceForm& choice) {
        CheckOnly(choice, GetParam().chosen);
        Click(choice.SetButton);
    });
    Click(form->EditButton);
    // A failed write shows the SNMP error alone in the status bar.
    EXPECT_EQ(form->StatusBar1->PanelText(0), "(SNMP) Cannot perform operation, General Error!");
    switch_.ClearFaults();
    Click(form->GetButton);
    // After the faults are cleared, a Get shows the TLVs the switch kept, not the choice that
    // failed.
    EXPECT_EQ(PortTlvs(), GetParam().tlvs);
}

INSTANTIATE_TEST_SUITE_P(Twins, TlvPort, ::testing::ValuesIn(kTwins),
                         [](const auto& info) { return std::string(info.param.name); });

// The port's other columns go with the TLVs in one write.
class PortConfiguration : public LldpTest {};

TEST_F(PortConfiguration, EditWritesTheAdministrationStatusTheNotificationAndTheTlvsOfThePort) {
    auto& form = Open(new TLLDPPortConfigForm(nullptr));
    ClickRow(form.ListView1, {"12"});
    // Entry combos 1 and 2 show the port's administration status and its notification flag.
    EXPECT_EQ(form.EntryCombo(1)->currentText(), "txAndRx");
    EXPECT_EQ(form.EntryCombo(2)->currentText(), "false");
    Choose(form.EntryCombo(1), "rxOnly");
    Choose(form.EntryCombo(2), "true");
    Click(form.EditButton);
    // The three columns go in one PDU: rxOnly as 2, true as 1, and the unchanged TLVs as their
    // hex, in lower case here.
    EXPECT_EQ(
        Written(),
        (Writes{{Lldp("1.6.1.2.12", "INTEGER 2"), Lldp("1.6.1.3.12", "INTEGER 1"), Lldp("1.6.1.4.12", "STRING d0")}}));
    EXPECT_EQ(RowCells(form.ListView1, {"12"}),
              (QStringList{"12", "rxOnly", "true", " Port Description,System Name,System Capabilities"}));
}

}  // namespace
