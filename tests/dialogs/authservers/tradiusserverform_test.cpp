/*
 * Exercises the RADIUS server list and its entry dialog, which the list form reuses for Add and
 * for Edit. The fixture opens the list form, sets its title so the dialog's derived title can be
 * checked, and keeps a pointer to the form's own EditForm. Each test selects rows, opens the
 * dialog, fills its edits and clicks Set, then compares the batches sent to the simulated switch
 * with the expected column writes. It also checks the list contents, the count label, the enabled
 * buttons and the memo log.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "dialogtest.h"
#include "listview.h"
#include "tradiusservereditform.h"
#include "tradiusserverform.h"

namespace {

// Column c of RADIUS server n.
std::string Cell(int column, int server) {
    // Builds the instance as the table prefix, then the column, then the server number, for
    // example Cell(4, 3) gives ".12.3.2.4.1.4.3".
    return ".12.3.2.4.1." + std::to_string(column) + "." + std::to_string(server);
}

class RadiusServer : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        form_ = &Open(new TRadiusServerForm(nullptr));
        form_->setWindowTitle(QStringLiteral("RADIUS Server: 127.0.0.1"));
        // The same dialog object is shown for every Add and Edit, so what one opening leaves in it
        // is what the next opening finds until the form refills it.
        edit_ = form_->EditForm;
    }
    QStringList Indexes() const { return Column(form_->ListView1, 0); }
    // Opens the entry dialog as Add or as Edit of the server at index.
    void OpenAdd() {
        Click(form_->AddButton);
        ASSERT_TRUE(edit_->isVisible());
    }
    void OpenEdit(const QString& index) {
        // The row is selected first because Edit stays disabled while nothing is selected.
        ClickRow(form_->ListView1, {index});
        Click(form_->EditButton);
        ASSERT_TRUE(edit_->isVisible());
    }
    void Fill(const QString& address, const QString& key, const QString& auth, const QString& accounting) {
        Type(edit_->AddressEdit, address);
        Type(edit_->KeyEdit, key);
        Type(edit_->AuthPortEdit, auth);
        Type(edit_->AccountingPortEdit, accounting);
    }
    QString LastMemoLine() const {
        const QStringList lines = form_->Memo1->toPlainText().split(u'\n');
        return lines.isEmpty() ? QString() : lines.last();
    }

    TRadiusServerForm* form_ = nullptr;
    TRadiusServerEditForm* edit_ = nullptr;
};

TEST_F(RadiusServer, ListsTheServersWithNothingSelected) {
    EXPECT_EQ(Indexes(), (QStringList{"swRadiusServerIndex-first", "swRadiusServerIndex-second"}));
    EXPECT_EQ(Column(form_->ListView1, 1), (QStringList{"10.90.90.5", "10.90.90.6"}));
    EXPECT_EQ(form_->CountLabel->text(), "2");
    EXPECT_TRUE(LastMemoLine().startsWith("Get: Ok")) << LastMemoLine().toStdString();
    EXPECT_TRUE(form_->AddButton->isEnabled());
    EXPECT_FALSE(form_->EditButton->isEnabled());
    EXPECT_FALSE(form_->DeleteButton->isEnabled());
    EXPECT_FALSE(edit_->isVisible());
}

TEST_F(RadiusServer, AddWritesTheDefaultPortsForEmptyEditsAndCreatesTheServer) {
    OpenAdd();
    // In Add mode the dialog's title is the list's title plus " (Add)". The index can be chosen,
    // and the status is fixed at createAndGo.
    EXPECT_EQ(edit_->windowTitle(), "RADIUS Server: 127.0.0.1 (Add)");
    EXPECT_TRUE(edit_->IndexComboBox->isEnabled());
    EXPECT_EQ(edit_->IndexComboBox->currentIndex(), 0);
    EXPECT_FALSE(edit_->StatusComboBox->isEnabled());
    EXPECT_EQ(edit_->StatusComboBox->currentText(), "createAndGo");
    Choose(edit_->IndexComboBox, "swRadiusServerIndex-third");
    Fill("10.90.90.7", "third-key", "", "");
    Click(edit_->SetButton);

    // All five columns go out in one batch in column order, and the two empty port edits become
    // 1812 and 1813.
    const Writes expected = {{Ip(Cell(2, 3), "10.90.90.7"), Text(Cell(3, 3), "third-key"), Gauge(Cell(4, 3), 1812),
                              Gauge(Cell(5, 3), 1813), Integer(Cell(6, 3), 4)}};
    EXPECT_EQ(Written(), expected);
    EXPECT_FALSE(edit_->isVisible());
    EXPECT_EQ(Indexes().size(), 3);
    EXPECT_EQ(form_->CountLabel->text(), "3");
    // After a successful Add, the selection is cleared and Edit is disabled again.
    EXPECT_EQ(form_->ListView1->SelectedIndex(), -1);
    EXPECT_FALSE(form_->EditButton->isEnabled());
}

TEST_F(RadiusServer, AddWithoutAnAddressLeavesTheSwitchsOwn) {
    OpenAdd();
    Choose(edit_->IndexComboBox, "swRadiusServerIndex-third");
    Fill("", "k3", "1645", "1646");
    Click(edit_->SetButton);
    // With the address edit empty, column 2 is left out of the write, and the new row then shows
    // 0.0.0.0.
    const Writes expected = {
        {Text(Cell(3, 3), "k3"), Gauge(Cell(4, 3), 1645), Gauge(Cell(5, 3), 1646), Integer(Cell(6, 3), 4)}};
    EXPECT_EQ(Written(), expected);
    EXPECT_TRUE(Column(form_->ListView1, 1).contains("0.0.0.0"));
}

TEST_F(RadiusServer, AddRefusesWithoutWriting) {
    const struct {
        const char* index;
        const char* address;
        const char* key;
        const char* auth;
        const char* refusal;
    } cases[] = {
        {"", "10.1.1.1", "", "", "Index is needed!"},
        {"swRadiusServerIndex-first", "10.1.1.1", "", "", "Index is already exist!"},
        {"swRadiusServerIndex-third", "224.0.0.5", "", "", "Ip address can not in class d"},
        {"swRadiusServerIndex-third", "240.1.1.1", "", "", "Ip address can not in class e"},
        {"swRadiusServerIndex-third", "127.0.0.1", "", "", "you can't input ip address like 127.*.*.*"},
        {"swRadiusServerIndex-third", "255.255.255.255", "", "", "you can't input this ip address"},
        {"swRadiusServerIndex-third", "10.0.0", "", "", "Please input a valid ip"},
        // The first server again, its ports left to their defaults.
        {"swRadiusServerIndex-third", "10.90.90.5", "radsecret", "", "the variable is already exist"},
        {"swRadiusServerIndex-third", "10.90.90.5", "radsecret", "1812", "the variable is already exist"},
    };
    // The last two rows repeat the first server's address and key, once with the auth port empty
    // and once with 1812, and both are refused as duplicates. An empty auth port is therefore
    // compared as 1812.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refusal);
        OpenAdd();
        Choose(edit_->IndexComboBox, QString::fromLatin1(c.index));
        Fill(QString::fromLatin1(c.address), QString::fromLatin1(c.key), QString::fromLatin1(c.auth), "");
        ExpectRefusal(edit_->SetButton, QString::fromLatin1(c.refusal));
        // The entry dialog stays open with what was typed.
        EXPECT_TRUE(edit_->isVisible());
        // The refusal leaves the dialog open with the typed address still in its edit.
        EXPECT_EQ(edit_->AddressEdit->text(), c.address);
        // Closes the dialog without a write, so the next pass's OpenAdd starts from a hidden
        // dialog.
        edit_->reject();
    }
}

TEST_F(RadiusServer, EditWritesOnlyWhatChangedAndRefusesAnUnchangedServer) {
    OpenEdit("swRadiusServerIndex-second");
    // In Edit mode the title gets no suffix, and neither the index nor the status can be changed.
    EXPECT_EQ(edit_->windowTitle(), "RADIUS Server: 127.0.0.1");
    EXPECT_FALSE(edit_->IndexComboBox->isEnabled());
    EXPECT_FALSE(edit_->StatusComboBox->isEnabled());
    EXPECT_EQ(edit_->AddressEdit->text(), "10.90.90.6");
    EXPECT_EQ(edit_->AuthPortEdit->text(), "1645");
    // Setting a server exactly as loaded is refused as a duplicate and writes nothing.
    ExpectRefusal(edit_->SetButton, "the variable is already exist");

    Type(edit_->KeyEdit, "rotated");
    Type(edit_->AccountingPortEdit, "");
    Click(edit_->SetButton);
    // The address and the auth port are as they were, the empty port is left alone.
    const Writes expected = {{Text(Cell(3, 2), "rotated"), Integer(Cell(6, 2), 1)}};
    EXPECT_EQ(Written(), expected);
    EXPECT_FALSE(edit_->isVisible());
    EXPECT_EQ(form_->ListView1->SelectedIndex(), -1);
    EXPECT_FALSE(form_->EditButton->isEnabled());
    EXPECT_FALSE(form_->DeleteButton->isEnabled());
    EXPECT_TRUE(form_->AddButton->isEnabled());
    EXPECT_EQ(Column(form_->ListView1, 2), (QStringList{"radsecret", "rotated"}));
}

TEST_F(RadiusServer, EditFailureGoesToTheMemoOfTheList) {
    // Makes the switch answer a write to the first server's address column with error 10.
    switch_.SetErrorFor(Vendor(Cell(2, 1)), 10);  // wrongValue
    OpenEdit("swRadiusServerIndex-first");
    Type(edit_->AddressEdit, "10.90.90.9");
    Click(edit_->SetButton);
    ASSERT_EQ(Written().size(), 1u);
    const QStringList lines = form_->Memo1->toPlainText().split(u'\n');
    ASSERT_GE(lines.size(), 3);
    // The failed Set line sits second to last in the memo, with one more line after it.
    EXPECT_TRUE(lines[lines.size() - 2].startsWith("Set: ")) << lines[lines.size() - 2].toStdString();
    EXPECT_FALSE(lines[lines.size() - 2].startsWith("Set: Ok"));
    switch_.ClearFaults();
    // Once the fault is cleared, a refresh shows the address the failed write did not change.
    Click(form_->RefreshButton);
    EXPECT_EQ(Column(form_->ListView1, 1), (QStringList{"10.90.90.5", "10.90.90.6"}));
}

TEST_F(RadiusServer, DeleteWritesDestroyAlone) {
    ClickRow(form_->ListView1, {"swRadiusServerIndex-second"});
    // Selecting a row disables Add.
    EXPECT_FALSE(form_->AddButton->isEnabled());
    EXPECT_TRUE(form_->DeleteButton->isEnabled());
    Click(form_->DeleteButton);
    // Delete sends only the row status, with the value 6.
    const Writes expected = {{Integer(Cell(6, 2), 6)}};
    EXPECT_EQ(Written(), expected);
    EXPECT_EQ(Indexes(), (QStringList{"swRadiusServerIndex-first"}));
    EXPECT_EQ(form_->CountLabel->text(), "1");
    EXPECT_FALSE(form_->DeleteButton->isEnabled());
}

TEST_F(RadiusServer, DeleteWithoutASelectedServerAsksForOne) {
    MessageBoxRecorder boxes;
    // The slot is called directly because the Delete button is disabled while nothing is selected.
    form_->DeleteButtonClick();
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Boxes()[0].text, "Choose the item first.");
    EXPECT_TRUE(Written().empty());
}

TEST_F(RadiusServer, DoubleClickOnARowEditsIt) {
    ListView* list = form_->ListView1;
    ClickRow(list, {"swRadiusServerIndex-first"});
    const QRect area = list->RowRect(0);
    // Double-clicks 5 pixels inside the left edge of row 0, at its vertical centre.
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, QPoint(area.left() + 5, area.center().y()));
    EXPECT_TRUE(edit_->isVisible());
    EXPECT_EQ(edit_->Mode, TRadiusServerEditForm::EditMode);
    EXPECT_EQ(edit_->KeyEdit->text(), "radsecret");
}

}  // namespace
