/*
 * Tests the login and enable method-list dialogs, which share TMethodListForm, as one
 * parameterized suite. A list is indexed by its name in length-prefixed character form and has
 * four methods, each with a type column and a server-group column, plus a row status; the helpers
 * build expected journal cells in that shape. The tests cover the opening state, refusals, the
 * prompt when a local or none method is followed by others, which columns each kind of method
 * writes, editing, deleting, the protected default list and a failed set.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "listview.h"
#include "messageboxrecorder.h"
#include "statusbar.h"
#include "tabledialogtest.h"
#include "tenablemethodform.h"
#include "tloginmethodlistform.h"

namespace {

// The twins, each with what tells it apart.
struct Twin {
    // Used both for printing a parameter and for the test names.
    const char* name;
    // SetUp opens what this makes, and List() casts to TMethodListForm on the strength of it.
    std::function<TMethodListForm*()> create;
    std::string table;  // the entry under {vendor}
    int local;          // the value of its local method
    // The text of the local option in the type combo; the default list also shows it for its first
    // method.
    const char* localText;
    // The refusal texts for an empty name and for a name already listed.
    QString nameMissing;
    QString nameTaken;
};

const Twin kTwins[] = {
    {"Login", [] { return new TLoginMethodListForm(nullptr); }, ".12.5.3.1", 6, "local",
     "AAC Login Method List Name must be set.",
     "Has already a record with the same Login Method List Name. Please Change Login Method List Name."},
    {"Enable", [] { return new TEnableMethodForm(nullptr); }, ".12.5.4.1", 7, "local-enable",
     "Enable MethodList Name must be set.",
     "Has already a record with the same Enable MethodList Name. Please Change Enable MethodList Name."},
};

void PrintTo(const Twin& twin, std::ostream* os) { *os << twin.name; }

// The index arcs of a list's name: its length, then its characters.
std::string NameIndex(const std::string& name) {
    std::string index = std::to_string(name.size());
    for (unsigned char c : name) index += "." + std::to_string(c);
    return index;
}

class MethodList : public TableDialogTest, public ::testing::WithParamInterface<Twin> {
protected:
    void SetUp() override {
        TableDialogTest::SetUp();
        Open(GetParam().create());
    }
    TMethodListForm& List() const { return static_cast<TMethodListForm&>(Form()); }

    // Column c of the list named name: "OID TYPE VALUE" as the journal has it.
    std::string Integer(int column, const std::string& name, int value) const {
        // Going by the tests below, method m's type is column 2 + 2m, its server group 3 + 2m, and
        // the row status column 10.
        return DialogTest::Integer(GetParam().table, column, NameIndex(name), value);
    }
    std::string String(int column, const std::string& name, const std::string& value) const {
        return DialogTest::Text(GetParam().table, column, NameIndex(name), value);
    }
    QStringList ListNames() const { return Column(0); }
    void SelectList(const QString& name) { ClickRow({name}); }
    void TypeName(const QString& name) { Type(List().NameEdit, name); }
    // Method m (0 to 3) becomes type, "" leaving its combo empty.
    void ChooseType(int method, const QString& type) { Choose(List().TypeComboBoxes[method], type); }
    void TypeGroup(int method, const QString& group) { Type(List().ServerGroupEdits[method], group); }
    void ChooseRowStatus(const QString& status) { Choose(List().RowStatusBox, status); }
};

TEST_P(MethodList, OpensWithEveryListReadAndNothingSelected) {
    // The test switch holds two lists, staff and default, in this order.
    EXPECT_EQ(ListNames(), (QStringList{"staff", "default"}));
    EXPECT_EQ(List().CountLabel->text(), "2");
    EXPECT_TRUE(Status().startsWith("Get: Ok")) << Status().toStdString();
    EXPECT_TRUE(List().AddButton->isEnabled());
    EXPECT_FALSE(List().EditButton->isEnabled());
    EXPECT_FALSE(List().DeleteButton->isEnabled());
    EXPECT_TRUE(List().NameEdit->isEnabled());
    EXPECT_EQ(List().RowStatusBox->currentText(), "createAndGo");
    for (int method = 0; method < TMethodListForm::MethodCount; ++method) {
        // Index -1: no type is chosen for any method until the user picks one.
        EXPECT_EQ(List().TypeComboBoxes[method]->currentIndex(), -1);
        EXPECT_FALSE(List().ServerGroupEdits[method]->isEnabled());
    }
    // The type options in their order, the local one the twin's own.
    QStringList types;
    for (int i = 0; i < List().TypeComboBoxes[0]->count(); ++i) types << List().TypeComboBoxes[0]->itemText(i);
    EXPECT_EQ(types, (QStringList{"tacacs", "xtacacs", "tacacs-plus", "radius", "server-group", GetParam().localText,
                                  "none", "other"}));
}

TEST_P(MethodList, AddRefusesWithoutWriting) {
    const struct {
        QString name;
        QString rowStatus;
        QString message;
    } cases[] = {
        {"", "createAndGo", GetParam().nameMissing},
        {"staff", "createAndGo", GetParam().nameTaken},
        {"new", "active", "Row State must be createAndGo."},
    };
    // Each case overwrites the previous case's name, type and row state, so it fails on its own
    // entry only.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        TypeName(c.name);
        ChooseType(0, "radius");
        ChooseRowStatus(c.rowStatus);
        MessageBoxRecorder boxes;
        Click(List().AddButton);
        ASSERT_EQ(boxes.Count(), 1);
        EXPECT_EQ(boxes.Boxes()[0].text, c.message);
        EXPECT_TRUE(Written().empty());
    }
}

TEST_P(MethodList, MethodsAfterALocalOneAreDroppedWhenTheUserKeepsTheList) {
    TypeName("new");
    // A local method at position 0 followed by radius makes the later method ineffective and
    // raises the prompt.
    ChooseType(0, GetParam().localText);
    ChooseType(1, "radius");
    {
        MessageBoxRecorder boxes(MessageBox::Answer::Yes);
        Click(List().AddButton);
        ASSERT_EQ(boxes.Count(), 1);
        EXPECT_EQ(boxes.Boxes()[0].text,
                  "Method(s) after method local and none is(are) ineffective. Do you want to "
                  "change your configurations?");
        EXPECT_EQ(boxes.Boxes()[0].buttons, MessageBox::Buttons::YesNo);
    }
    // Yes: the user goes back to the list; nothing is written.
    EXPECT_TRUE(Written().empty());
    EXPECT_EQ(List().NameEdit->text(), "new");
    {
        MessageBoxRecorder boxes(MessageBox::Answer::No);
        Click(List().AddButton);
        EXPECT_EQ(boxes.Count(), 1);
    }
    // No keeps the list as it is: only the local method and the row status go out, radius after
    // local is dropped, and createAndGo sends 4.
    const std::vector<std::vector<std::string>> expected = {
        {Integer(2, "new", GetParam().local), Integer(10, "new", 4)}};
    EXPECT_EQ(Written(), expected);
    // The new list is listed first and the count goes to 3.
    EXPECT_EQ(ListNames(), (QStringList{"new", "staff", "default"}));
    EXPECT_EQ(List().CountLabel->text(), "3");
}

TEST_P(MethodList, NoneEndsTheListAsLocalDoes) {
    TypeName("new");
    ChooseType(0, "radius");
    ChooseType(1, "none");
    ChooseType(3, "tacacs");
    MessageBoxRecorder boxes(MessageBox::Answer::No);
    Click(List().AddButton);
    EXPECT_EQ(boxes.Count(), 1);
    const std::vector<std::vector<std::string>> expected = {
        {Integer(2, "new", 4), Integer(4, "new", 8), Integer(10, "new", 4)}};
    EXPECT_EQ(Written(), expected);
}

TEST_P(MethodList, AServerGroupIsWrittenOnlyForTheServerGroupType) {
    TypeName("group");
    ChooseType(0, "server-group");
    EXPECT_TRUE(List().ServerGroupEdits[0]->isEnabled());
    TypeGroup(0, "admins");
    // The group is written in column 3 along with type 5 for server-group.
    Click(List().AddButton);
    TypeName("plain");
    ChooseType(0, "server-group");
    TypeGroup(0, "lost");
    ChooseType(0, "radius");
    // Leaving the server-group type empties the group and locks its edit.
    EXPECT_FALSE(List().ServerGroupEdits[0]->isEnabled());
    EXPECT_EQ(List().ServerGroupEdits[0]->text(), "");
    Click(List().AddButton);
    // The "plain" list writes no group column even though a group was typed before its type
    // changed.
    const std::vector<std::vector<std::string>> expected = {
        {Integer(2, "group", 5), String(3, "group", "admins"), Integer(10, "group", 4)},
        {Integer(2, "plain", 4), Integer(10, "plain", 4)},
    };
    EXPECT_EQ(Written(), expected);
}

TEST_P(MethodList, AnEmptyOrOtherMethodWritesNeitherTypeNorGroup) {
    TypeName("gaps");
    ChooseType(0, "");
    ChooseType(1, "radius");
    ChooseType(2, "other");
    ChooseType(3, "tacacs-plus");
    MessageBoxRecorder boxes;
    Click(List().AddButton);
    // An empty method before others and a trailing other raise no prompt; only local and none do.
    EXPECT_EQ(boxes.Count(), 0);
    // Radius in method 1 sends 4 in column 4, and tacacs-plus in method 3 sends 3 in column 8.
    const std::vector<std::vector<std::string>> expected = {
        {Integer(4, "gaps", 4), Integer(8, "gaps", 3), Integer(10, "gaps", 4)}};
    EXPECT_EQ(Written(), expected);
}

TEST_P(MethodList, SelectingAListShowsItAndEditWritesItBack) {
    SelectList("staff");
    EXPECT_EQ(List().NameEdit->text(), "staff");
    EXPECT_FALSE(List().NameEdit->isEnabled());
    EXPECT_FALSE(List().AddButton->isEnabled());
    EXPECT_TRUE(List().EditButton->isEnabled());
    EXPECT_TRUE(List().DeleteButton->isEnabled());
    EXPECT_EQ(List().TypeComboBoxes[0]->currentText(), "server-group");
    EXPECT_EQ(List().ServerGroupEdits[0]->text(), "admins");
    EXPECT_TRUE(List().ServerGroupEdits[0]->isEnabled());
    EXPECT_FALSE(List().ServerGroupEdits[1]->isEnabled());
    EXPECT_EQ(List().RowStatusBox->currentText(), "active");

    TypeGroup(0, "ops");
    ChooseType(1, "tacacs");
    ChooseType(2, GetParam().localText);
    ChooseType(3, "other");
    MessageBoxRecorder boxes;
    // Edit writes each method whose type is chosen, including the unchanged server-group type of
    // method 0.
    Click(List().EditButton);
    EXPECT_EQ(boxes.Count(), 0);
    // Tacacs in method 1 gives 1, local in method 2 the twin's local value, other in method 3
    // nothing, and the row state active goes back as 1.
    const std::vector<std::vector<std::string>> expected = {
        {Integer(2, "staff", 5), String(3, "staff", "ops"), Integer(4, "staff", 1),
         Integer(6, "staff", GetParam().local), Integer(10, "staff", 1)}};
    EXPECT_EQ(Written(), expected);
    // Read again, nothing selected.
    EXPECT_TRUE(List().ListView1->Selected().IsNull());
    EXPECT_TRUE(List().AddButton->isEnabled());
    EXPECT_EQ(List().NameEdit->text(), "");
    // Reselected, the row shows the edited values.
    SelectList("staff");
    EXPECT_EQ(List().ServerGroupEdits[0]->text(), "ops");
    EXPECT_EQ(List().TypeComboBoxes[1]->currentText(), "tacacs");
}

TEST_P(MethodList, EditWithoutANameIsRefused) {
    SelectList("staff");
    // Clearing the name edit directly, though selection disabled it, still trips the empty-name
    // check on Edit.
    List().NameEdit->clear();
    MessageBoxRecorder boxes;
    Click(List().EditButton);
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Boxes()[0].text, GetParam().nameMissing);
    EXPECT_TRUE(Written().empty());
}

TEST_P(MethodList, EditWithDestroyAndDeleteSendOnlyTheRowStatus) {
    SelectList("staff");
    ChooseRowStatus("destroy");
    // Edit with destroy removes the list just as Delete does.
    Click(List().EditButton);
    EXPECT_EQ(ListNames(), (QStringList{"default"}));
    // The combo boxes kept the deleted list's choices: the user sets every method.
    TypeName("brief");
    ChooseType(0, "radius");
    // Other in methods 1 to 3 writes nothing, so brief's add sends only method 0 and the row
    // status.
    for (int method = 1; method < TMethodListForm::MethodCount; ++method) ChooseType(method, "other");
    ChooseRowStatus("createAndGo");
    Click(List().AddButton);
    SelectList("brief");
    Click(List().DeleteButton);
    EXPECT_EQ(ListNames(), (QStringList{"default"}));
    EXPECT_EQ(List().CountLabel->text(), "1");
    // Destroy sends 6 in the row status column, both from Edit and from Delete.
    const std::vector<std::vector<std::string>> expected = {
        {Integer(10, "staff", 6)},
        {Integer(2, "brief", 4), Integer(10, "brief", 4)},
        {Integer(10, "brief", 6)},
    };
    EXPECT_EQ(Written(), expected);
}

TEST_P(MethodList, TheDefaultListCanBeEditedButNotDeleted) {
    SelectList("default");
    EXPECT_TRUE(List().EditButton->isEnabled());
    // The default list's delete button is disabled, while staff's is enabled.
    EXPECT_FALSE(List().DeleteButton->isEnabled());
    EXPECT_EQ(List().TypeComboBoxes[0]->currentText(), GetParam().localText);
    ChooseType(0, "radius");
    Click(List().EditButton);
    const std::vector<std::vector<std::string>> expected = {{Integer(2, "default", 4), Integer(10, "default", 1)}};
    EXPECT_EQ(Written(), expected);
    SelectList("staff");
    EXPECT_TRUE(List().DeleteButton->isEnabled());
    // Nor can Edit destroy it.
    SelectList("default");
    ChooseRowStatus("destroy");
    MessageBoxRecorder boxes;
    Click(List().EditButton);
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Boxes()[0].text, "The default method list can not be deleted.");
    // The refused destroy writes nothing new: the journal still holds only the first edit.
    EXPECT_EQ(Written(), expected);
    EXPECT_TRUE(ListNames().contains("default"));
}

TEST_P(MethodList, AFailedWriteIsShownAndLeavesNoColumnOut) {
    // The set that writes method 0's type fails, so the whole add fails and no list is added.
    switch_.SetErrorFor(Vendor(GetParam().table + ".2"), 5);  // genErr
    TypeName("new");
    ChooseType(0, "radius");
    Click(List().AddButton);
    EXPECT_FALSE(Status().startsWith("Set: Ok")) << Status().toStdString();
    EXPECT_FALSE(Status().isEmpty());
    EXPECT_EQ(ListNames(), (QStringList{"staff", "default"}));
    // Faults and journal are cleared so the retry is judged alone.
    switch_.ClearFaults();
    switch_.ClearJournal();
    // The columns left out last time are written again when they are wanted.
    TypeName("new");
    ChooseType(0, "server-group");
    TypeGroup(0, "admins");
    ChooseType(1, "radius");
    Click(List().AddButton);
    // Server-group with group admins for method 0, radius for method 1 and createAndGo, all four
    // cells in one set.
    const std::vector<std::vector<std::string>> expected = {
        {Integer(2, "new", 5), String(3, "new", "admins"), Integer(4, "new", 4), Integer(10, "new", 4)}};
    EXPECT_EQ(Written(), expected);
}

// Test names end in Login or Enable.
INSTANTIATE_TEST_SUITE_P(Twins, MethodList, ::testing::ValuesIn(kTwins),
                         [](const ::testing::TestParamInfo<Twin>& info) { return std::string(info.param.name); });

}  // namespace
