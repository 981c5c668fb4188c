/*
 * Checks the port-security delete dialog, which clears one MAC address from a VLAN's port in a
 * single SET of name, port, MAC and an activity value. The port typed into PortEdit is checked
 * before anything is sent, and a refused entry raises one OK box and writes nothing. The dialog
 * shows the port it reads as a unit and a port. The second fixture sets this up by giving the
 * switch its own value of the port variable at start.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "dialogtest.h"
#include "tprtsecdelctrlform.h"

namespace {

std::string Scalar(int n) { return ".11.63.11.2.15.3." + std::to_string(n) + ".0"; }

class PortSecurityDelete : public DialogTest {
protected:
    using DialogTest::DialogTest;
    using Item = TPrtSecDelCtrlForm::Item;

    void SetUp() override {
        DialogTest::SetUp();
        form_ = &Open(new TPrtSecDelCtrlForm(nullptr));
    }
    void Fill(const QString& vlan, const QString& port, const QString& mac) const {
        Type(form_->EntryEdit(Item::VlanNameItem), vlan);
        Type(form_->PortEdit, port);
        Type(form_->EntryEdit(Item::MacItem), mac);
    }

    TPrtSecDelCtrlForm* form_ = nullptr;
};

TEST_F(PortSecurityDelete, SetClearsTheAddressOfTheUnitsPort) {
    EXPECT_EQ(form_->EntryText(Item::VlanNameItem), "default");
    EXPECT_EQ(form_->UnitEdit->text(), "0");
    EXPECT_EQ(form_->PortEdit->text(), "0");
    // The MAC mixes cases, and it is written in lowercase as 00112233aabb.
    Fill("office", "28", "00112233aaBB");
    Click(form_->SetButton);
    const Writes expected = {
        {Text(Scalar(1), "office"), Integer(Scalar(2), 28), Octets(Scalar(3), "00112233aabb"), Integer(Scalar(4), 2)}};
    EXPECT_EQ(Written(), expected);
    // After the Set the unit edit shows 1 for the port written, and the activity field shows
    // start.
    EXPECT_EQ(form_->UnitEdit->text(), "1");
    EXPECT_EQ(form_->EntryText(Item::ActivityItem), "start");
}

TEST_F(PortSecurityDelete, RefusalsWriteNothing) {
    // Ports 29 and 0 are out of range, and a MAC must be exactly twelve hex digits, so ten digits
    // or a G are refused.
    const struct {
        const char* vlan;
        const char* port;
        const char* mac;
        const char* refusal;
    } cases[] = {
        {"", "5", "001122334455", "You should input VLAN name."},
        {"office", "29", "001122334455", "You should input valid port."},
        {"office", "0", "001122334455", "You should input valid port."},
        {"office", "5", "0011223344", "You should input valid MAC address."},
        {"office", "5", "00112233445G", "You should input valid MAC address."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refusal);
        Fill(QString::fromLatin1(c.vlan), QString::fromLatin1(c.port), QString::fromLatin1(c.mac));
        ExpectRefusal(form_->SetButton, QString::fromLatin1(c.refusal));
    }
}

TEST_F(PortSecurityDelete, ARefusedPortShowsZeroAndTakesTheFocus) {
    Fill("office", "29", "001122334455");
    ExpectRefusal(form_->SetButton, "You should input valid port.", form_->PortEdit);
    // A refused port resets both edits to 0 instead of keeping the typed 29.
    EXPECT_EQ(form_->UnitEdit->text(), "0");
    EXPECT_EQ(form_->PortEdit->text(), "0");
}

class PortSecurityDeleteOfASecondUnit : public PortSecurityDelete {
protected:
    // The extra line gives the port variable the value 70 at start, which the dialog shows as unit
    // 2, port 6.
    PortSecurityDeleteOfASecondUnit() : PortSecurityDelete("{vendor}.11.63.11.2.15.3.2.0 integer rw 70\n") {}
};

TEST_F(PortSecurityDeleteOfASecondUnit, ShowsThePortNumberAsUnitAndPort) {
    EXPECT_EQ(form_->UnitEdit->text(), "2");
    EXPECT_EQ(form_->PortEdit->text(), "6");
}

}  // namespace
