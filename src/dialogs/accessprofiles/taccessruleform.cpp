/*
 * Runs the add and edit buttons of an access-rule dialog from a single AccessRuleTable, which
 * supplies columns, entries, checks, messages and write rules. Add checks entries, refuses a
 * duplicate key pair and applies the row-status policy before writing. Edit either writes a
 * checked destroy with only keys and row status, or writes the full rule.
 */
#include "taccessruleform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "inputchecks.h"
#include "ovaccessguard.h"
#include "tportpage.h"

namespace {

// KeyCount is fixed at 2, matching the two messages CheckKeys uses: profile first, then access.
constexpr TTableDialog::Layout LayoutOf(const AccessRuleTable& table) {
    return {.Table = table.Columns,
            .KeyCount = 2,
            .HasEdit = table.HasEdit,
            .HasCountLabel = true,
            .HasCheckButtons = true,
            .RowStatusItem = table.RowStatusItem};
}

}  // namespace

TAccessRuleForm::TAccessRuleForm(QWidget* owner, const AccessRuleTable& table)
    : TAccessProfileForm(owner, LayoutOf(table)), table_(table) {
    AddEntries(table.Entries, table.EntryColumns);
    AddPortPage(table.PortItem);
    FormCreate();
}

// Each refusal returns early, so a missing key is reported before a duplicate, and a duplicate
// before the row-status policy.
void TAccessRuleForm::AddButtonClick() {
    if (!CheckEntries()) return;
    if (HasRowWithKeys(KeyTexts())) return Refuse(QString::fromLatin1(table_.Duplicate), KeyEdit);
    if (!RowStatusAccepted()) return;
    WriteRule();
}

// Unlike Add, there is no duplicate lookup and no row-status policy here.
void TAccessRuleForm::EditButtonClick() {
    if (!CheckEntries()) return;
    // A checked destroy deletes the selected rule.
    if (RowStatusAt(DestroyIndex) && Includes.IsChecked(RowStatusItem()))
        return WriteRow([this](OvAccessGuard& guard) { SkipAllButKeysAndRowStatus(guard); });
    WriteRule();
}

void TAccessRuleForm::ListView1Click() {
    TAccessProfileForm::ListView1Click();
    if (table_.LockProtocolWhileSelected) LockProtocol(HasSelection());
}

// With ChecksBeforeWrite set, field checks move into WriteRule. On Add they then run only after
// the duplicate and row-status checks pass.
bool TAccessRuleForm::CheckEntries() {
    if (!CheckKeys()) return false;
    if (table_.CheckedEmpty) {
        if (QWidget* empty = Includes.FirstCheckedEmpty()) {
            Refuse(QString::fromLatin1(table_.CheckedEmpty), empty);
            return false;
        }
    }
    return table_.ChecksBeforeWrite || CheckFields();
}

bool TAccessRuleForm::CheckFields() {
    for (const RuleCheck& check : table_.Checks)
        if (Includes.IsChecked(check.Item) && !CheckField(check)) return false;
    return true;
}

bool TAccessRuleForm::CheckKeys() {
    const char* const missing[] = {table_.ProfileMissing, table_.AccessMissing};
    for (size_t key = 0; key < KeyEdits.size(); ++key) {
        if (KeyEdits[key]->text().isEmpty()) {
            Refuse(QString::fromLatin1(missing[key]), KeyEdits[key]);
            return false;
        }
    }
    return true;
}

// A null Refusal becomes an empty message, and the Ip case takes neither size nor message. Any
// kind outside the four cases passes.
bool TAccessRuleForm::CheckField(const RuleCheck& check) {
    QLineEdit* edit = EntryEdit(check.Item);
    const QString refusal = QString::fromLatin1(check.Refusal ? check.Refusal : "");
    switch (check.Check) {
        case RuleCheck::Hex:
            return CheckHexEdit(edit, check.Size, refusal);
        case RuleCheck::Ip:
            return CheckIpEdit(edit);
        case RuleCheck::Number:
            return CheckNumberEdit(edit, 0, check.Size, refusal);
        case RuleCheck::Segment:
            return CheckHexSegmentEdit(edit, check.Size, refusal);
    }
    return true;
}

// CheckedCreateAndGo demands a checked status set to createAndGo. CreateAndGoWhenChecked only
// refuses a checked status with another choice. For example, a checked status with destroy
// selected fails under both policies.
bool TAccessRuleForm::RowStatusAccepted() {
    const bool checked = Includes.IsChecked(RowStatusItem());
    const bool createAndGo = RowStatusAt(CreateAndGoIndex);
    if (table_.RowStatusCheck == AccessRuleTable::CheckedCreateAndGo && !(checked && createAndGo)) {
        Refuse(QString::fromLatin1(NotCheckedCreateAndGo), RowStatusBox);
        return false;
    }
    if (table_.RowStatusCheck == AccessRuleTable::CreateAndGoWhenChecked && checked && !createAndGo) {
        Refuse(QString::fromLatin1(NotCreateAndGo), RowStatusBox);
        return false;
    }
    return true;
}

// The lambda drops unchecked items, drops the protocol rule skips when protocol is checked and,
// where the table asks, drops the port item when no port is ticked. front() needs at least one
// port page.
void TAccessRuleForm::WriteRule() {
    if (table_.ChecksBeforeWrite && !CheckFields()) return;
    WriteRow([this](OvAccessGuard& guard) {
        Includes.SkipUnchecked(guard);
        if (table_.ProtocolItem >= 0 && Includes.IsChecked(table_.ProtocolItem))
            SkipByRules(guard, table_.ProtocolSkips);
        if (table_.PortsOnlyWhenChecked && !PortPages.front()->AnyChecked()) guard.Skip(table_.PortItem);
    });
}

// Locking unchecks the box before disabling it and its combo. Unlocking only re-enables them and
// leaves the box unchecked.
void TAccessRuleForm::LockProtocol(bool locked) {
    QCheckBox* box = Includes.Box(table_.ProtocolItem);
    if (locked) box->setChecked(false);
    box->setEnabled(!locked);
    EntryCombo(table_.ProtocolItem)->setEnabled(!locked);
}
