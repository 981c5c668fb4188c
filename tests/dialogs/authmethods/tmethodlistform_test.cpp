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
#include "simsessiontest.h"
#include "statusbar.h"
#include "tenablemethodform.h"
#include "tloginmethodlistform.h"

namespace {

// The twins, each with what tells it apart.
struct Twin {
    const char* name;
    std::function<TMethodListForm*()> create;
    std::string table;  // the entry under {vendor}
    int local;          // the value of its local method
    const char* localText;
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

std::string Hex(const std::string& text) {
    static const char* const digits = "0123456789abcdef";
    std::string hex;
    for (unsigned char c : text) hex += std::string{digits[c >> 4], digits[c & 15]};
    return hex;
}

class MethodList : public SimSessionTest, public ::testing::WithParamInterface<Twin> {
protected:
    void SetUp() override {
        SimSessionTest::SetUp();
        form_.reset(GetParam().create());
        form_->show();
        switch_.ClearJournal();
    }
    void TearDown() override {
        form_.reset();
        SimSessionTest::TearDown();
    }

    // Column c of the list named name: "OID TYPE VALUE" as the journal has it.
    std::string Integer(int column, const std::string& name, int value) const {
        return Column(column, name) + " INTEGER " + std::to_string(value);
    }
    std::string String(int column, const std::string& name, const std::string& value) const {
        return Column(column, name) + " STRING " + Hex(value);
    }
    std::string Column(int column, const std::string& name) const {
        return Vendor(GetParam().table + "." + std::to_string(column) + "." + NameIndex(name));
    }
    // The varbinds of every SET since the journal was cleared, one list per PDU.
    std::vector<std::vector<std::string>> Writes() const {
        std::vector<std::vector<std::string>> writes;
        for (const SimJournalEntry& set : Sets()) {
            std::vector<std::string> varbinds;
            for (const SimVarbind& vb : set.varbinds) varbinds.push_back(vb.oid + " " + vb.type + " " + vb.value);
            writes.push_back(varbinds);
        }
        return writes;
    }

    QStringList ListNames() const {
        QStringList names;
        for (int row = 0; row < form_->ListView1->RowCount(); ++row)
            names << form_->ListView1->Cell(form_->ListView1->Row(row), 0);
        return names;
    }
    void SelectList(const QString& name) {
        ListView* list = form_->ListView1;
        for (int row = 0; row < list->RowCount(); ++row) {
            if (list->Cell(list->Row(row), 0) != name) continue;
            list->scrollTo(list->model()->index(row, 0));
            const QRect area = list->RowRect(row);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(area.left() + 5, area.center().y()));
            return;
        }
        FAIL() << "no list " << name.toStdString();
    }
    void TypeName(const QString& name) {
        form_->NameEdit->clear();
        QTest::keyClicks(form_->NameEdit, name);
    }
    // Method m (0 to 3) becomes type, "" leaving its combo empty.
    void ChooseType(int method, const QString& type) {
        QComboBox* box = form_->TypeComboBoxes[method];
        box->setCurrentIndex(type.isEmpty() ? -1 : box->findText(type));
        ASSERT_EQ(box->currentText(), type);
    }
    void TypeGroup(int method, const QString& group) {
        form_->ServerGroupEdits[method]->clear();
        QTest::keyClicks(form_->ServerGroupEdits[method], group);
    }
    void ChooseRowStatus(const QString& status) {
        form_->RowStatusBox->setCurrentIndex(form_->RowStatusBox->findText(status));
    }
    static void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    QString Status() const { return form_->StatusBar1->PanelText(0); }

    std::unique_ptr<TMethodListForm> form_;
};

TEST_P(MethodList, OpensWithEveryListReadAndNothingSelected) {
    EXPECT_EQ(ListNames(), (QStringList{"staff", "default"}));
    EXPECT_EQ(form_->CountLabel->text(), "2");
    EXPECT_TRUE(Status().startsWith("Get: Ok")) << Status().toStdString();
    EXPECT_TRUE(form_->AddButton->isEnabled());
    EXPECT_FALSE(form_->EditButton->isEnabled());
    EXPECT_FALSE(form_->DeleteButton->isEnabled());
    EXPECT_TRUE(form_->NameEdit->isEnabled());
    EXPECT_EQ(form_->RowStatusBox->currentText(), "createAndGo");
    for (int method = 0; method < TMethodListForm::MethodCount; ++method) {
        EXPECT_EQ(form_->TypeComboBoxes[method]->currentIndex(), -1);
        EXPECT_FALSE(form_->ServerGroupEdits[method]->isEnabled());
    }
    // The type options in their order, the local one the twin's own.
    QStringList types;
    for (int i = 0; i < form_->TypeComboBoxes[0]->count(); ++i) types << form_->TypeComboBoxes[0]->itemText(i);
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
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        TypeName(c.name);
        ChooseType(0, "radius");
        ChooseRowStatus(c.rowStatus);
        MessageBoxRecorder boxes;
        Click(form_->AddButton);
        ASSERT_EQ(boxes.Count(), 1);
        EXPECT_EQ(boxes.Boxes()[0].text, c.message);
        EXPECT_TRUE(Writes().empty());
    }
}

TEST_P(MethodList, MethodsAfterALocalOneAreDroppedWhenTheUserKeepsTheList) {
    TypeName("new");
    ChooseType(0, GetParam().localText);
    ChooseType(1, "radius");
    {
        MessageBoxRecorder boxes(MessageBox::Answer::Yes);
        Click(form_->AddButton);
        ASSERT_EQ(boxes.Count(), 1);
        EXPECT_EQ(boxes.Boxes()[0].text,
                  "Method(s) after method local and none is(are) ineffective. Do you want to "
                  "change your configurations?");
        EXPECT_EQ(boxes.Boxes()[0].buttons, MessageBox::Buttons::YesNo);
    }
    // Yes: the user goes back to the list; nothing is written.
    EXPECT_TRUE(Writes().empty());
    EXPECT_EQ(form_->NameEdit->text(), "new");
    {
        MessageBoxRecorder boxes(MessageBox::Answer::No);
        Click(form_->AddButton);
        EXPECT_EQ(boxes.Count(), 1);
    }
    const std::vector<std::vector<std::string>> expected = {
        {Integer(2, "new", GetParam().local), Integer(10, "new", 4)}};
    EXPECT_EQ(Writes(), expected);
    EXPECT_EQ(ListNames(), (QStringList{"new", "staff", "default"}));
    EXPECT_EQ(form_->CountLabel->text(), "3");
}

TEST_P(MethodList, NoneEndsTheListAsLocalDoes) {
    TypeName("new");
    ChooseType(0, "radius");
    ChooseType(1, "none");
    ChooseType(3, "tacacs");
    MessageBoxRecorder boxes(MessageBox::Answer::No);
    Click(form_->AddButton);
    EXPECT_EQ(boxes.Count(), 1);
    const std::vector<std::vector<std::string>> expected = {
        {Integer(2, "new", 4), Integer(4, "new", 8), Integer(10, "new", 4)}};
    EXPECT_EQ(Writes(), expected);
}

TEST_P(MethodList, AServerGroupIsWrittenOnlyForTheServerGroupType) {
    TypeName("group");
    ChooseType(0, "server-group");
    EXPECT_TRUE(form_->ServerGroupEdits[0]->isEnabled());
    TypeGroup(0, "admins");
    Click(form_->AddButton);
    TypeName("plain");
    ChooseType(0, "server-group");
    TypeGroup(0, "lost");
    ChooseType(0, "radius");
    // Leaving the server-group type empties the group and locks its edit.
    EXPECT_FALSE(form_->ServerGroupEdits[0]->isEnabled());
    EXPECT_EQ(form_->ServerGroupEdits[0]->text(), "");
    Click(form_->AddButton);
    const std::vector<std::vector<std::string>> expected = {
        {Integer(2, "group", 5), String(3, "group", "admins"), Integer(10, "group", 4)},
        {Integer(2, "plain", 4), Integer(10, "plain", 4)},
    };
    EXPECT_EQ(Writes(), expected);
}

TEST_P(MethodList, AnEmptyOrOtherMethodWritesNeitherTypeNorGroup) {
    TypeName("gaps");
    ChooseType(0, "");
    ChooseType(1, "radius");
    ChooseType(2, "other");
    ChooseType(3, "tacacs-plus");
    MessageBoxRecorder boxes;
    Click(form_->AddButton);
    EXPECT_EQ(boxes.Count(), 0);
    const std::vector<std::vector<std::string>> expected = {
        {Integer(4, "gaps", 4), Integer(8, "gaps", 3), Integer(10, "gaps", 4)}};
    EXPECT_EQ(Writes(), expected);
}

TEST_P(MethodList, SelectingAListShowsItAndEditWritesItBack) {
    SelectList("staff");
    EXPECT_EQ(form_->NameEdit->text(), "staff");
    EXPECT_FALSE(form_->NameEdit->isEnabled());
    EXPECT_FALSE(form_->AddButton->isEnabled());
    EXPECT_TRUE(form_->EditButton->isEnabled());
    EXPECT_TRUE(form_->DeleteButton->isEnabled());
    EXPECT_EQ(form_->TypeComboBoxes[0]->currentText(), "server-group");
    EXPECT_EQ(form_->ServerGroupEdits[0]->text(), "admins");
    EXPECT_TRUE(form_->ServerGroupEdits[0]->isEnabled());
    EXPECT_FALSE(form_->ServerGroupEdits[1]->isEnabled());
    EXPECT_EQ(form_->RowStatusBox->currentText(), "active");

    TypeGroup(0, "ops");
    ChooseType(1, "tacacs");
    ChooseType(2, GetParam().localText);
    ChooseType(3, "other");
    MessageBoxRecorder boxes;
    Click(form_->EditButton);
    EXPECT_EQ(boxes.Count(), 0);
    const std::vector<std::vector<std::string>> expected = {
        {Integer(2, "staff", 5), String(3, "staff", "ops"), Integer(4, "staff", 1),
         Integer(6, "staff", GetParam().local), Integer(10, "staff", 1)}};
    EXPECT_EQ(Writes(), expected);
    // Read again, nothing selected.
    EXPECT_TRUE(form_->ListView1->Selected().IsNull());
    EXPECT_TRUE(form_->AddButton->isEnabled());
    EXPECT_EQ(form_->NameEdit->text(), "");
    SelectList("staff");
    EXPECT_EQ(form_->ServerGroupEdits[0]->text(), "ops");
    EXPECT_EQ(form_->TypeComboBoxes[1]->currentText(), "tacacs");
}

TEST_P(MethodList, EditWithoutANameIsRefused) {
    SelectList("staff");
    form_->NameEdit->clear();
    MessageBoxRecorder boxes;
    Click(form_->EditButton);
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Boxes()[0].text, GetParam().nameMissing);
    EXPECT_TRUE(Writes().empty());
}

TEST_P(MethodList, EditWithDestroyAndDeleteSendOnlyTheRowStatus) {
    SelectList("staff");
    ChooseRowStatus("destroy");
    Click(form_->EditButton);
    EXPECT_EQ(ListNames(), (QStringList{"default"}));
    // The combo boxes kept the deleted list's choices: the user sets every method.
    TypeName("brief");
    ChooseType(0, "radius");
    for (int method = 1; method < TMethodListForm::MethodCount; ++method) ChooseType(method, "other");
    ChooseRowStatus("createAndGo");
    Click(form_->AddButton);
    SelectList("brief");
    Click(form_->DeleteButton);
    EXPECT_EQ(ListNames(), (QStringList{"default"}));
    EXPECT_EQ(form_->CountLabel->text(), "1");
    const std::vector<std::vector<std::string>> expected = {
        {Integer(10, "staff", 6)},
        {Integer(2, "brief", 4), Integer(10, "brief", 4)},
        {Integer(10, "brief", 6)},
    };
    EXPECT_EQ(Writes(), expected);
}

TEST_P(MethodList, TheDefaultListCanBeEditedButNotDeleted) {
    SelectList("default");
    EXPECT_TRUE(form_->EditButton->isEnabled());
    EXPECT_FALSE(form_->DeleteButton->isEnabled());
    EXPECT_EQ(form_->TypeComboBoxes[0]->currentText(), GetParam().localText);
    ChooseType(0, "radius");
    Click(form_->EditButton);
    const std::vector<std::vector<std::string>> expected = {{Integer(2, "default", 4), Integer(10, "default", 1)}};
    EXPECT_EQ(Writes(), expected);
    SelectList("staff");
    EXPECT_TRUE(form_->DeleteButton->isEnabled());
    // Nor can Edit destroy it.
    SelectList("default");
    ChooseRowStatus("destroy");
    MessageBoxRecorder boxes;
    Click(form_->EditButton);
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Boxes()[0].text, "The default method list can not be deleted.");
    EXPECT_EQ(Writes(), expected);
    EXPECT_TRUE(ListNames().contains("default"));
}

TEST_P(MethodList, AFailedWriteIsShownAndLeavesNoColumnOut) {
    switch_.SetErrorFor(Vendor(GetParam().table + ".2"), 5);  // genErr
    TypeName("new");
    ChooseType(0, "radius");
    Click(form_->AddButton);
    EXPECT_FALSE(Status().startsWith("Set: Ok")) << Status().toStdString();
    EXPECT_FALSE(Status().isEmpty());
    EXPECT_EQ(ListNames(), (QStringList{"staff", "default"}));
    switch_.ClearFaults();
    switch_.ClearJournal();
    // The columns left out last time are written again when they are wanted.
    TypeName("new");
    ChooseType(0, "server-group");
    TypeGroup(0, "admins");
    ChooseType(1, "radius");
    Click(form_->AddButton);
    const std::vector<std::vector<std::string>> expected = {
        {Integer(2, "new", 5), String(3, "new", "admins"), Integer(4, "new", 4), Integer(10, "new", 4)}};
    EXPECT_EQ(Writes(), expected);
}

INSTANTIATE_TEST_SUITE_P(Twins, MethodList, ::testing::ValuesIn(kTwins),
                         [](const ::testing::TestParamInfo<Twin>& info) { return std::string(info.param.name); });

}  // namespace
