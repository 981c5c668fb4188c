/*
 * Shared dialog behind the login and enable method lists. The constructor builds a name edit, four
 * type combos each beside a server-group edit, and a row-status combo. Add and Edit check the name
 * and status, then WriteMethods reads the chosen types, asks about methods that can never be
 * reached, and writes the row without the columns of unused methods. Subclasses connect each combo
 * to TypeComboBoxChange, which keeps a server-group edit enabled only while its type is
 * server-group.
 */
#include "tmethodlistform.h"

#include <QComboBox>
#include <QLineEdit>

#include <algorithm>

#include "messagebox.h"
#include "ovaccessguard.h"

namespace {

// One key column, the list name. The Edit button and a row count are shown.
constexpr TTableDialog::Layout LayoutOf(const MethodListTexts& texts) {
    return {.Table = texts.Table, .KeyCount = 1, .HasEdit = true, .HasCountLabel = true};
}

const char* const kNameFormat = "%s{l15}";
const char* const kOrderQuestion =
    "Method(s) after method local and none is(are) ineffective. Do you want to change your configurations?";
const char* const kNotCreateAndGo = "Row State must be createAndGo.";
const char* const kDefaultKept = "The default method list can not be deleted.";

}  // namespace

TMethodListForm::TMethodListForm(QWidget* owner, const MethodListTexts& texts)
    : TTableDialog(owner, LayoutOf(texts)), texts_(texts) {
    // Grid placement: the name is at row 0. Method n's type goes at row n+1, column 0, with its
    // server group at column 1, and the row status goes below them at row 5.
    NameEdit = AddKeyEdit(kNameFormat, 0, 0, QString::fromLatin1(texts.NameCaption));
    for (int method = 0; method < MethodCount; ++method) {
        TypeComboBoxes[method] = AddEntryCombo(TypeItem(method), method + 1, 0);
        // NoType (-1) leaves the combo without a choice, so a new list starts with no methods.
        TypeComboBoxes[method]->setCurrentIndex(NoType);
        ServerGroupEdits[method] = AddEntryEdit(ServerGroupItem(method), kNameFormat, method + 1, 1);
    }
    AddEntryCombo(RowStatusItem(), MethodCount + 1, 0);
    SelectRowStatus(QStringLiteral("createAndGo"));
    FormCreate();
}

void TMethodListForm::TypeComboBoxChange(int method) {
    const bool serverGroup = TypeComboBoxes[method]->currentIndex() == ServerGroupType;
    ServerGroupEdits[method]->setEnabled(serverGroup);
    // Clearing the text keeps an old server-group name from being shown or written for another
    // type.
    if (!serverGroup) ServerGroupEdits[method]->clear();
}

void TMethodListForm::ListView1Click() {
    TTableDialog::ListView1Click();
    // The base fills the controls from the selected row. Running TypeComboBoxChange for each
    // method again sets the edits' enabling even where a combo's index did not change, since no
    // currentIndexChanged is emitted then.
    for (int method = 0; method < MethodCount; ++method) TypeComboBoxChange(method);
}

bool TMethodListForm::CanDeleteSelected() const {
    // Column 0 holds the list name.
    return HasSelection() && SelectedCell(0) != QLatin1String("default");
}

void TMethodListForm::AddButtonClick() {
    if (NameEdit->text().isEmpty()) return Refuse(QString::fromLatin1(texts_.NameMissing));
    if (HasRowCaptioned(NameEdit->text())) return Refuse(QString::fromLatin1(texts_.NameTaken));
    if (!RowStatusIs(QStringLiteral("createAndGo"))) return Refuse(QString::fromLatin1(kNotCreateAndGo));
    WriteMethods();
}

void TMethodListForm::EditButtonClick() {
    if (NameEdit->text().isEmpty()) return Refuse(QString::fromLatin1(texts_.NameMissing));
    // Selecting destroy and pressing Edit deletes the list, writing only the key and the row
    // status.
    if (RowStatusIs(QStringLiteral("destroy"))) {
        // Delete is not the only way to destroy a list: "default" stays here too.
        if (!CanDeleteSelected()) return Refuse(QString::fromLatin1(kDefaultKept));
        return WriteRow([this](OvAccessGuard& guard) { SkipAllButKeysAndRowStatus(guard); });
    }
    WriteMethods();
}

TMethodListForm::MethodTypes TMethodListForm::SelectedTypes() const {
    MethodTypes types;
    for (int method = 0; method < MethodCount; ++method) {
        const int index = TypeComboBoxes[method]->currentIndex();
        // Both an empty combo (-1) and "other" count as no method.
        types[method] = index == OtherType ? NoType : index;
    }
    return types;
}

bool TMethodListForm::OrderAccepted(MethodTypes& types) {
    // ending is the first local or none method. Example: types {3, 5, 0, -1} (radius, local,
    // tacacs, nothing) put ending at position 1 with tacacs after it, so the question is asked.
    // Answering No turns the types into {3, 5, -1, -1}.
    const auto ending =
        std::find_if(types.begin(), types.end(), [](int type) { return type == LocalType || type == NoneType; });
    if (ending == types.end() || std::all_of(ending + 1, types.end(), [](int type) { return type == NoType; }))
        return true;
    const auto answer = MessageBox::Show(this, MessageBox::ExecutableName(), QString::fromLatin1(kOrderQuestion),
                                         MessageBox::Buttons::YesNo, MessageBox::Icon::Question);
    // Yes means the user wants to change the configuration, so nothing is written.
    if (answer == MessageBox::Answer::Yes) return false;
    std::fill(ending + 1, types.end(), NoType);
    return true;
}

void TMethodListForm::WriteMethods() {
    MethodTypes types = SelectedTypes();
    if (!OrderAccepted(types)) return;
    // types is captured by reference; it is used only while WriteRow runs.
    WriteRow([&types](OvAccessGuard& guard) {
        for (int method = 0; method < MethodCount; ++method) {
            // Skipped columns are not sent. An unused method loses its type column, and any type
            // other than server-group loses its server-group column.
            if (types[method] == NoType) guard.Skip(TypeItem(method));
            if (types[method] != ServerGroupType) guard.Skip(ServerGroupItem(method));
        }
    });
}
