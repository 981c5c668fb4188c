/*
 * Builds the page widgets directly on hand-made variable tables, without a switch or catalogue,
 * and checks their layout arithmetic, which rows and buttons each table gives and the errors for
 * wrong setups. The tables and option lists each end in an empty entry, and Binding wraps one
 * table in an OvSNMPRequest2Edits. Editor panel, button column, port-list dialog, list-view panel
 * and config form are created on window_ or a local host and inspected in place. Dialogs that need
 * a modal loop are driven by a queued call that rejects them.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <chrono>
#include <filesystem>
#include <memory>

#include "listview.h"
#include "messageboxrecorder.h"
#include "ovexception.h"
#include "ovoptionlist.h"
#include "ovsnmprequest2edits.h"
#include "ovsnmpvardef.h"
#include "tag.h"
#include "tconfigform.h"
#include "tctrlbtnpanel.h"
#include "teditspanel.h"
#include "tempdir.h"
#include "tlistviewpanel.h"
#include "tmsgpanel.h"
#include "toctetitemdialog.h"
#include "tsnmpeditorpanel.h"
#include "tsnmplistviewpanel.h"
#include "watchdog.h"

namespace {

// Each option list maps integer values to captions and ends with an empty entry.
const OvOptionDef kStates[] = {{2, "disabled"}, {3, "enabled"}, {}};
const OvOptionList kStateList(kStates, OvOptionList::IntegerValues);
const OvOptionDef kRowStatus[] = {{1, "active"}, {4, "createAndGo"}, {6, "destroy"}, {}};
const OvOptionList kRowStatusList(kRowStatus, OvOptionList::IntegerValues);
const OvOptionDef kOnlyCreate[] = {{4, "createAndGo"}, {}};
const OvOptionList kOnlyCreateList(kOnlyCreate, OvOptionList::IntegerValues);

// One row of each kind: read-only edit, writable edit, combo box, read-only option text.
const OvSNMPVarDef kFourKinds[] = {
    {"1.3.6.1.4.1.99.1", "Read Only", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.4.1.99.2", "A Much Longer Caption", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.99.3", "State", SYN_INTEGER, ACC_READWRITE, &kStateList},
    {"1.3.6.1.4.1.99.4", "Shown State", SYN_INTEGER, ACC_READONLY, &kStateList},
    {},
};
// Exactly one writable row, which gives a plain Set button and no check boxes.
const OvSNMPVarDef kOneWritable[] = {
    {"1.3.6.1.4.1.99.1", "Name", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.4.1.99.2", "Speed", SYN_INTEGER, ACC_READWRITE},
    {},
};
const OvSNMPVarDef kAllReadOnly[] = {
    {"1.3.6.1.4.1.99.1", "Name", SYN_DISPLAYSTR, ACC_READONLY},
    {"1.3.6.1.4.1.99.2", "Speed", SYN_INTEGER, ACC_READONLY},
    {},
};
// A one-key table: column 1 is the index, column 3 the row status with active, createAndGo and
// destroy.
const OvSNMPVarDef kHostTable[] = {
    {"1.3.6.1.4.1.99.5.1", "Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.99.5.2", "Address", SYN_IPADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.99.5.3", "Status", SYN_INTEGER, ACC_READWRITE, &kRowStatusList},
    {"1.3.6.1.4.1.99.5.4", "Ports", SYN_OCTETSTR, ACC_READONLY},
    {},
};
// The status column offers createAndGo alone, so nothing is left for the Edit dialog.
const OvSNMPVarDef kCreateOnlyTable[] = {
    {"1.3.6.1.4.1.99.6.1", "Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.99.6.2", "Status", SYN_INTEGER, ACC_READWRITE, &kOnlyCreateList},
    {},
};

// Defaults to a scalar list with no key columns.
std::unique_ptr<OvSNMPRequest2Edits> Binding(QWidget* owner, const OvSNMPVarDef* table, uint8_t itemType = SVT_SV,
                                             int keys = 0) {
    auto binding = std::make_unique<OvSNMPRequest2Edits>(owner);
    binding->Request.List.Assign(OvSNMPVarList(table, itemType, keys));
    return binding;
}

class PageWidgets : public ::testing::Test {
protected:
    QWidget window_;
};

TEST_F(PageWidgets, ButtonColumnStacksVisibleControlsOnly) {
    TCtrlBtnPanel buttons(&window_);
    // 116 wide: buttons 96 wide with 10 on each side.
    EXPECT_EQ(buttons.width(), 116);
    EXPECT_TRUE(buttons.AddButton->isHidden());
    EXPECT_TRUE(buttons.DeleteButton->isHidden());
    buttons.EditButton->hide();
    buttons.ArrangeButtons();
    int top = 10;
    // Visible controls stack from top 10 with a gap of 5; the hidden Edit, Add and Delete take no
    // space.
    for (QWidget* control : buttons.StackedControls()) {
        if (control->isHidden()) continue;
        EXPECT_EQ(control->geometry(), QRect(10, top, 96, control->height()));
        top += control->height() + 5;
    }
    EXPECT_EQ(buttons.CountText->text(), "0");
    EXPECT_EQ(buttons.SamplesLabel->text(), "Samples");
}

TEST_F(PageWidgets, ButtonPicturesInTheWorkingDirectoryReplaceCaptions) {
    TempDir dir;
    const QString previous = QDir::currentPath();
    // Pictures are looked for in the current directory, so the test moves into a temporary one and
    // restores the old one below.
    QDir::setCurrent(QString::fromStdString(dir.Path()));
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(Qt::green);
    // Get.bmp is a real picture, and it ends up on the Refresh button.
    ASSERT_TRUE(picture.save("Get.bmp", "BMP"));
    // What could never be read whole leaves the caption, without waiting.
    dir.MakeFifo("Set.bmp");
    // One byte over MaxPictureBytes, so it is refused without being read.
    dir.MakeHollowFile("Close.bmp", TCtrlBtnPanel::MaxPictureBytes + 1);
    std::unique_ptr<TCtrlBtnPanel> buttons;
    {
        // Opening the FIFO could block construction; the watchdog bounds it.
        Watchdog watchdog(std::chrono::seconds(20), "button pictures that are a FIFO");
        buttons = std::make_unique<TCtrlBtnPanel>(&window_);
    }
    QDir::setCurrent(previous);
    EXPECT_TRUE(buttons->RefreshButton->text().isEmpty());
    EXPECT_FALSE(buttons->RefreshButton->icon().isNull());
    // Edit has no file at all and Close's file is too large: both keep their captions.
    EXPECT_EQ(buttons->EditButton->text(), "Edit");
    EXPECT_EQ(buttons->CloseButton->text(), "Close");
}

TEST_F(PageWidgets, RowKindsFollowSettableAndOptions) {
    auto binding = Binding(&window_, kFourKinds);
    TEditsPanel editor(&window_, binding.get());
    ASSERT_EQ(editor.Rows.size(), 4);
    const int kinds[] = {TEditsPanel::ReadOnlyEdit, TEditsPanel::WritableEdit, TEditsPanel::WritableCombo,
                         TEditsPanel::ReadOnlyOptionEdit};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(editor.Rows[i].RowKind, kinds[i]) << i;
        // Each row's value control and check box are tagged with the row's index.
        EXPECT_EQ(GetTag(editor.Rows[i].ValueControl), i);
        EXPECT_EQ(GetTag(editor.Rows[i].CheckBox), i);
    }
    EXPECT_NE(qobject_cast<QComboBox*>(editor.Rows[2].ValueControl), nullptr);
    EXPECT_NE(qobject_cast<QLineEdit*>(editor.Rows[3].ValueControl), nullptr);
    // A read-only row: hidden unchecked box, value in the read-only colours.
    EXPECT_TRUE(editor.Rows[0].CheckBox->isHidden());
    EXPECT_FALSE(editor.Rows[0].CheckBox->isChecked());
    auto* readOnly = qobject_cast<QLineEdit*>(editor.Rows[0].ValueControl);
    EXPECT_TRUE(readOnly->isReadOnly());
    // Read-only rows paint their base in the button colour, writable ones in white.
    EXPECT_EQ(readOnly->palette().color(QPalette::Base), readOnly->palette().color(QPalette::Button));
    EXPECT_EQ(editor.Rows[1].ValueControl->palette().color(QPalette::Base), QColor(Qt::white));
}

TEST_F(PageWidgets, RowsFormOneValueColumnWithTheLayoutArithmetic) {
    auto binding = Binding(&window_, kFourKinds);
    TEditsPanel editor(&window_, binding.get());
    int widest = 0;
    for (const auto& row : editor.Rows) widest = std::max(widest, row.CaptionLabel->width());
    int top = 20;
    int right = 0, bottom = 0;
    for (int i = 0; i < editor.Rows.size(); ++i) {
        QWidget* value = editor.Rows[i].ValueControl;
        // Each next row moves down by its own height, taken as 21 when under 20, plus a gap of 5:
        // with rows 21 high the tops are 20, 46, 72 and 98.
        if (i) top += std::max(value->height() < 20 ? 21 : value->height(), 0) + 5;
        // Values line up 5 right of the widest caption, which starts at 45, after the check box at
        // 20.
        EXPECT_EQ(value->geometry().topLeft(), QPoint(45 + widest + 5, top)) << i;
        EXPECT_EQ(value->width(), 121);
        EXPECT_EQ(editor.Rows[i].CaptionLabel->x(), 45);
        EXPECT_EQ(editor.Rows[i].CheckBox->x(), 20);
        // Captions are centred vertically on their value control.
        EXPECT_EQ(editor.Rows[i].CaptionLabel->y(),
                  top + (value->height() - editor.Rows[i].CaptionLabel->height()) / 2);
        right = std::max(right, value->geometry().right() + 1);
        bottom = std::max(bottom, value->geometry().bottom() + 1);
    }
    // The panel adds a margin of 40 right of and below the last value.
    EXPECT_EQ(editor.size(), QSize(right + 40, bottom + 40));
    editor.SetValueWidth(150);
    EXPECT_EQ(editor.Rows[1].ValueControl->width(), 150);
    // Widening values from 121 to 150 widens the panel by 29.
    EXPECT_EQ(editor.width(), right + 29 + 40);
}

TEST_F(PageWidgets, ButtonsOfAnEditorFollowItsRows) {
    struct Case {
        const OvSNMPVarDef* table;
        bool setShown, checkAllShown;
        const char* setCaption;
        bool boxesShown;
    } cases[] = {
        {kFourKinds, true, true, "Set Checked", true},
        {kOneWritable, true, false, "Set", false},
        {kAllReadOnly, false, false, "Set Checked", false},
    };
    for (const Case& c : cases) {
        auto binding = Binding(&window_, c.table);
        TEditsPanel editor(&window_, binding.get());
        TCtrlBtnPanel buttons(&window_);
        // ArrangeCtrlBtn fits the button column to the editor's rows.
        editor.ArrangeCtrlBtn(&buttons);
        EXPECT_FALSE(buttons.RefreshButton->isHidden());
        EXPECT_FALSE(buttons.CloseButton->isHidden());
        EXPECT_TRUE(buttons.EditButton->isHidden());
        EXPECT_TRUE(buttons.CountText->isHidden());
        // Set is shown whenever a row is writable; Check All and Clear Checks, and the check
        // boxes, only when more than one row is.
        EXPECT_EQ(!buttons.SetCheckedButton->isHidden(), c.setShown) << c.setCaption;
        EXPECT_EQ(!buttons.CheckAllButton->isHidden(), c.checkAllShown);
        EXPECT_EQ(!buttons.ClearChecksButton->isHidden(), c.checkAllShown);
        // The caption becomes Set for a single writable row and otherwise stays Set Checked, even
        // while hidden.
        EXPECT_EQ(buttons.SetCheckedButton->text(), c.setCaption);
        bool anyBox = false;
        for (const auto& row : editor.Rows) anyBox |= !row.CheckBox->isHidden();
        EXPECT_EQ(anyBox, c.boxesShown);
    }
}

TEST_F(PageWidgets, SingleSettableRowIsWrittenWithoutABox) {
    auto binding = Binding(&window_, kOneWritable);
    TEditsPanel editor(&window_, binding.get());
    TCtrlBtnPanel buttons(&window_);
    editor.ArrangeCtrlBtn(&buttons);
    EXPECT_TRUE(buttons.SetCheckedButton->isEnabled());
    // The lone writable row's box is checked for it, so Set is enabled at once.
    EXPECT_TRUE(editor.Rows[1].CheckBox->isChecked());
}

TEST_F(PageWidgets, RowStatesAndTheirMessages) {
    // A table with one key column.
    auto binding = Binding(&window_, kHostTable, MVT_UMV, 1);
    TEditsPanel editor(&window_, binding.get());
    // A table's key column is read-only in the editor although it is settable.
    EXPECT_TRUE(binding->Request.List.IsSettable(0));
    EXPECT_TRUE(qobject_cast<QLineEdit*>(editor.Rows[0].ValueControl)->isReadOnly());
    EXPECT_TRUE(editor.Rows[0].CheckBox->isHidden());
    MessageBoxRecorder boxes;
    // 4 is past the last of four rows, so the editor reports it in a message box.
    editor.SetRowReadOnly(4);
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Boxes()[0].text, "aIdx is overtop!\n you may define < 4");
    editor.HideRow(1);
    // Hiding a row also sets ACC_HIDDEN in its variable's access; ShowRow clears it.
    EXPECT_TRUE(binding->Request.List.Item(1).Access & ACC_HIDDEN);
    EXPECT_TRUE(editor.Rows[1].ValueControl->isHidden());
    editor.ShowRow(1);
    EXPECT_FALSE(binding->Request.List.Item(1).Access & ACC_HIDDEN);
    EXPECT_FALSE(editor.Rows[1].CaptionLabel->isHidden());
    qobject_cast<QLineEdit*>(editor.Rows[1].ValueControl)->setText("1.2.3.4");
    binding->Request.List.Item(1).Value = "1.2.3.4";
    // ClearRows empties edits, unselects combo boxes and clears the binding's values as well.
    editor.ClearRows();
    EXPECT_TRUE(qobject_cast<QLineEdit*>(editor.Rows[1].ValueControl)->text().isEmpty());
    EXPECT_EQ(qobject_cast<QComboBox*>(editor.Rows[2].ValueControl)->currentIndex(), -1);
    EXPECT_TRUE(binding->Request.List.Item(1).Value.empty());
}

TEST_F(PageWidgets, PortListsBelongToEditsOnly) {
    auto binding = Binding(&window_, kFourKinds);
    TEditsPanel editor(&window_, binding.get());
    try {
        // Row 2 is a combo box, so this throws; row 1 is a line edit and becomes read-only.
        editor.SetOctetItem(2, 12, 28);
        FAIL() << "a combo box took a port list";
    } catch (const OvException& e) {
        EXPECT_EQ(e.Text(), "You can only assign Octet Item to a Edit!");
    }
    editor.SetOctetItem(1, 12, 28);
    EXPECT_TRUE(qobject_cast<QLineEdit*>(editor.Rows[1].ValueControl)->isReadOnly());
}

TEST_F(PageWidgets, PortListDialogGridAndReadOnlyForm) {
    // 12 boxes per row and 28 in all; the last argument makes the boxes settable.
    TOctetItemDialog settable(&window_, "Ports", 12, 28, true);
    ASSERT_EQ(settable.Boxes.size(), 28);
    const int rowHeight = settable.Boxes[0]->height() + settable.Numbers[0]->height();
    for (int n : {0, 11, 12, 27}) {
        // Box n sits in column n % 12 and row n / 12: for n = 27 that is x 70, with its number
        // label two row heights plus 10 from the top.
        EXPECT_EQ(settable.Boxes[n]->x(), (n % 12) * 20 + 10) << n;
        EXPECT_EQ(settable.Numbers[n]->y(), (n / 12) * rowHeight + 10) << n;
        EXPECT_EQ(settable.Boxes[n]->y(), settable.Numbers[n]->height() + (n / 12) * rowHeight + 10) << n;
        EXPECT_EQ(settable.Numbers[n]->text(), QString::number(n + 1));
    }
    // OK sits 10 below the last row of boxes, and the dialog ends 10 below OK.
    EXPECT_EQ(settable.OkButton->y(), settable.Boxes[27]->geometry().bottom() + 1 + 10);
    EXPECT_EQ(settable.height(), settable.OkButton->geometry().bottom() + 1 + 10);
    EXPECT_GE(settable.width(), settable.ClearChecksButton->geometry().right() + 1);
    settable.CheckAllButton->click();
    EXPECT_TRUE(settable.Boxes[27]->isChecked());
    settable.ClearChecksButton->click();
    EXPECT_FALSE(settable.Boxes[0]->isChecked());

    // Read-only: the boxes are disabled and only OK is shown.
    TOctetItemDialog readOnly(&window_, "Ports", 12, 28, false);
    EXPECT_FALSE(readOnly.Boxes[5]->isEnabled());
    EXPECT_FALSE(readOnly.OkButton->isHidden());
    EXPECT_TRUE(readOnly.CancelButton->isHidden());
    EXPECT_TRUE(readOnly.CheckAllButton->isHidden());
    EXPECT_TRUE(readOnly.ClearChecksButton->isHidden());
    // 12 columns of 20 plus 10 on each side gives 260.
    EXPECT_EQ(readOnly.width(), 12 * 20 + 10 + 10);
}

TEST_F(PageWidgets, StatusValuesMustBeOptionsOfTheRowStatusCombo) {
    QWidget host;
    auto binding = Binding(&host, kHostTable, MVT_UMV, 1);
    TSNMPListViewPanel page(&host, binding.get());
    // Add and Delete stay hidden until their statuses are set.
    EXPECT_TRUE(page.ButtonPanel->AddButton->isHidden());
    // createAndWait is not in the status list; createAndGo is refused on item 1, whose column has
    // no options; gone is no option at all.
    const struct {
        int item;
        const char* value;
        bool add;
        const char* text;
    } wrong[] = {
        {2, "createAndWait", true, "TSNMPListViewPanel::SetAddStatus - Wrong AddStatusValue:createAndWait"},
        {1, "createAndGo", true, "TSNMPListViewPanel::SetAddStatus - Wrong AddStatusValue:createAndGo"},
        {2, "gone", false, "TSNMPListViewPanel::SetDeleteStatus - Wrong DeleteStatusValue:gone"},
    };
    // Each wrong value must throw with the given text; ADD_FAILURE, unlike FAIL, lets the loop go
    // on to the next case.
    for (const auto& w : wrong) {
        try {
            w.add ? page.SetAddStatus(w.item, w.value) : page.SetDeleteStatus(w.item, w.value);
            ADD_FAILURE() << w.text;
        } catch (const OvException& e) {
            EXPECT_EQ(e.Text(), w.text);
        }
    }
    // Valid values on the status column show both buttons and record that column as
    // AddStatusIndex.
    page.SetAddStatus(2, "createAndGo");
    page.SetDeleteStatus(2, "destroy");
    EXPECT_FALSE(page.ButtonPanel->AddButton->isHidden());
    EXPECT_FALSE(page.ButtonPanel->DeleteButton->isHidden());
    EXPECT_EQ(page.ListPanel->AddStatusIndex, 2);
}

TEST_F(PageWidgets, EditDialogOffersNoCreateOrDestroyAndRestoresTheOrder) {
    TConfigForm form(nullptr);
    auto* binding = new OvSNMPRequest2Edits(&form);
    binding->Request.List.Assign(OvSNMPVarList(kHostTable, MVT_UMV, 1));
    binding->Mode = 0;
    // Add status createAndGo and delete status destroy, both on column 2.
    TSNMPListViewPanel* page = form.SetupListView(binding, 2, "createAndGo", 2, "destroy");
    auto* status = qobject_cast<QComboBox*>(page->Editor->Rows[2].ValueControl);
    QStringList seen;
    // Queued, so it runs inside the Edit dialog's modal loop; it spins until the dialog exists,
    // records the options and rejects it.
    QMetaObject::invokeMethod(
        &form,
        [&] {
            while (!page->RunningDialog()) QApplication::processEvents();
            for (int i = 0; i < status->count(); ++i) seen << status->itemText(i);
            page->RunningDialog()->reject();
        },
        Qt::QueuedConnection);
    page->EditDialog();
    // While editing only active is offered; afterwards createAndGo and destroy are back in their
    // order.
    EXPECT_EQ(seen, QStringList{"active"});
    QStringList after;
    for (int i = 0; i < status->count(); ++i) after << status->itemText(i);
    EXPECT_EQ(after, (QStringList{"active", "createAndGo", "destroy"}));
}

TEST_F(PageWidgets, AStatusRowLeftEmptyIsHiddenForTheEditDialog) {
    TConfigForm form(nullptr);
    auto* binding = new OvSNMPRequest2Edits(&form);
    binding->Request.List.Assign(OvSNMPVarList(kCreateOnlyTable, MVT_UMV, 1));
    binding->Mode = 0;
    // The only option, createAndGo, is taken out for editing, leaving the combo with nothing to
    // show.
    TSNMPListViewPanel* page = form.SetupListView(binding, 1, "createAndGo", -1, nullptr);
    bool hiddenDuring = false;
    QMetaObject::invokeMethod(
        &form,
        [&] {
            while (!page->RunningDialog()) QApplication::processEvents();
            hiddenDuring = page->Editor->Rows[1].ValueControl->isHidden();
            page->RunningDialog()->reject();
        },
        Qt::QueuedConnection);
    page->EditDialog();
    // Hidden during the dialog, yet ACC_HIDDEN is not left set and the option is back afterwards.
    EXPECT_TRUE(hiddenDuring);
    EXPECT_FALSE(binding->Request.List.Item(1).Access & ACC_HIDDEN);
    EXPECT_EQ(qobject_cast<QComboBox*>(page->Editor->Rows[1].ValueControl)->count(), 1);
}

TEST_F(PageWidgets, RowHintListsEveryColumnWithPaddedTitles) {
    QWidget host;
    auto binding = Binding(&host, kHostTable, MVT_UMV, 1);
    TSNMPListViewPanel page(&host, binding.get());
    ListView* list = page.ListPanel->List;
    const ListItem row = list->AddRow(QStringList{"7", "10.1.1.1", "active", "ff"});
    // Titles are padded with tabs and spaces so the values line up; an empty ListItem gives an
    // empty hint.
    EXPECT_EQ(page.RowHint(row).toStdString(), "Index\t\t  7\nAddress  10.1.1.1\nStatus\t  active\nPorts\t\t  ff\n");
    EXPECT_TRUE(page.RowHint(ListItem()).isEmpty());
}

TEST_F(PageWidgets, AConfigFormIsSetUpOnceAndReadOnlyWhenShown) {
    TConfigForm form(nullptr);
    EXPECT_EQ(form.windowTitle(), "ConfigForm");
    auto* binding = new OvSNMPRequest2Edits(&form);
    binding->Request.List.Assign(OvSNMPVarList(kOneWritable, SVT_SV, 0));
    TSNMPEditorPanel* editor = form.SetupEditor(binding);
    auto* other = new OvSNMPRequest2Edits(&form);
    other->Request.List.Assign(OvSNMPVarList(kHostTable, MVT_UMV, 1));
    // A form takes one type only: after SetupEditor, SetupListView throws.
    try {
        form.SetupListView(other, -1, nullptr, -1, nullptr);
        FAIL() << "set up twice";
    } catch (const OvException& e) {
        EXPECT_EQ(e.Text(), "Can not change Type of a Config Form!");
    }
    delete other;
    // The refused second setup leaves the editor page as it was.
    EXPECT_EQ(form.FormType, TConfigForm::EditorPage);
    EXPECT_EQ(form.findChild<TSNMPEditorPanel*>(), editor);
    // The form is never shown, so no read starts however long the loop runs.
    for (int i = 0; i < 10; ++i) QApplication::processEvents();
    // Never shown, never read: nothing reached the memo.
    EXPECT_TRUE(editor->Messages()->Memo->toPlainText().isEmpty());
    EXPECT_EQ(form.CurrentBinding, nullptr);
}

TEST_F(PageWidgets, TheSevenOptionListsOfTheConfigurationDialog) {
    const struct {
        int list;
        const char* value;
        const char* text;
    } cases[] = {{1, "1", "other"},   {2, "2", "disabled"},    {3, "3", "enabled"},
                 {4, "2", "querier"}, {4, "3", "non-querier"}, {5, "2", "disable"},
                 {6, "3", "enable"},  {7, "1", "version-1"},   {7, "2", "version-2"}};
    for (const auto& c : cases) {
        // Lists 1 to 7 all map integer values to their captions.
        const OvOptionList& list = TConfigForm::OptionList(c.list);
        EXPECT_EQ(list.ValueType(), OvOptionList::IntegerValues);
        EXPECT_EQ(list.ValueToText(c.value), c.text) << c.list;
    }
    // List 7 holds exactly its two versions; list 4 holds three entries, two of them checked
    // above.
    EXPECT_EQ(TConfigForm::OptionList(7).Count(), 2);
    EXPECT_EQ(TConfigForm::OptionList(4).Count(), 3);
}

}  // namespace
