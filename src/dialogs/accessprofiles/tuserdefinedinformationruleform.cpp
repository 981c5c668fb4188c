/*
 * Describes the packet-content rule table to TAccessRuleForm and adjusts the form when a row is
 * clicked. Five offset, mask and data groups get their Item numbers from OffsetItem, MaskItem and
 * DataItem, so group g sits at 2 + 3g to 4 + 3g; group 4 ends at 16, just before EnablePriority at
 * 17. Each data field is checked as a segment. On a click the base handler runs first. The masks
 * are then locked while a row is selected, and the priority fields are disabled for a selected
 * rule that denies.
 */
#include "tuserdefinedinformationruleform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "accessprofileoptions.h"
#include "accessruletexts.h"
#include "ovsnmpcodes.h"
#include "ovsnmpvardef.h"
#include "ovvendor.h"
#include "pagedefinitions.h"

namespace {

using Form = TUserDefinedInformationRuleForm;
using Entry = TTableDialog::Entry;

// Group n (from 1) of offset, mask and data lies in columns 3n + 5 to 3n + 7.
constexpr OvSNMPVarDef kUserDefinedRules[] = {
    {VENDOR_ARC ".12.9.3.9.1.1", "Profile ID", SYN_INTEGER, ACC_NOTACCESS},
    {VENDOR_ARC ".12.9.3.9.1.2", "Access ID", SYN_INTEGER, ACC_NOTACCESS},
    {VENDOR_ARC ".12.9.3.9.1.8", "Offset Index1", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".12.9.3.9.1.9", "Mask1", SYN_OCTETSTR, ACC_READONLY},
    {VENDOR_ARC ".12.9.3.9.1.10", "Data1", SYN_OCTETSTR, ACC_READWRITE},
    {VENDOR_ARC ".12.9.3.9.1.11", "Offset Index2", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".12.9.3.9.1.12", "Mask2", SYN_OCTETSTR, ACC_READONLY},
    {VENDOR_ARC ".12.9.3.9.1.13", "Data2", SYN_OCTETSTR, ACC_READWRITE},
    {VENDOR_ARC ".12.9.3.9.1.14", "Offset Index3", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".12.9.3.9.1.15", "Mask3", SYN_OCTETSTR, ACC_READONLY},
    {VENDOR_ARC ".12.9.3.9.1.16", "Data3", SYN_OCTETSTR, ACC_READWRITE},
    {VENDOR_ARC ".12.9.3.9.1.17", "Offset Index4", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".12.9.3.9.1.18", "Mask4", SYN_OCTETSTR, ACC_READONLY},
    {VENDOR_ARC ".12.9.3.9.1.19", "Data4", SYN_OCTETSTR, ACC_READWRITE},
    {VENDOR_ARC ".12.9.3.9.1.20", "Offset Index5", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".12.9.3.9.1.21", "Mask5", SYN_OCTETSTR, ACC_READONLY},
    {VENDOR_ARC ".12.9.3.9.1.22", "Data5", SYN_OCTETSTR, ACC_READWRITE},
    {VENDOR_ARC ".12.9.3.9.1.23", "Enable Priority", SYN_INTEGER, ACC_READWRITE, &OptEnabledDisabled},
    {VENDOR_ARC ".12.9.3.9.1.24", "Priority", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".12.9.3.9.1.25", "Replace Priority", SYN_INTEGER, ACC_READWRITE, &OptEnabledDisabled},
    {VENDOR_ARC ".12.9.3.9.1.28", "RX Rate", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".12.9.3.9.1.29", "Permit", SYN_INTEGER, ACC_READWRITE, &OptDenyPermit},
    {VENDOR_ARC ".12.9.3.9.1.30", "Port", SYN_BITSTR, ACC_READWRITE},
    {VENDOR_ARC ".12.9.3.9.1.33", "Row Status", SYN_INTEGER, ACC_READWRITE, &OptActiveCreateAndGoDestroy},
    {},
};

// The three input rules are shared by all five groups, so the groups stay alike.
constexpr const char* kOffsetFormat = "%i{n0x76}";
constexpr const char* kMaskFormat = "%s{l32}";
constexpr const char* kDataFormat = "%s{l8}";

// One group a line of the grid: offset, mask, data.
constexpr Entry kEntries[] = {
    {Form::ProfileId, Entry::Edit, "%i{n1x256l3}"},
    {Form::AccessId, Entry::Edit, "%i{n0x65535l5}"},
    {-1, Entry::Edit},
    {Form::OffsetItem(0), Entry::Edit, kOffsetFormat, -1, true},
    {Form::MaskItem(0), Entry::Edit, kMaskFormat},
    {Form::DataItem(0), Entry::Edit, kDataFormat, -1, true},
    {Form::OffsetItem(1), Entry::Edit, kOffsetFormat, -1, true},
    {Form::MaskItem(1), Entry::Edit, kMaskFormat},
    {Form::DataItem(1), Entry::Edit, kDataFormat, -1, true},
    {Form::OffsetItem(2), Entry::Edit, kOffsetFormat, -1, true},
    {Form::MaskItem(2), Entry::Edit, kMaskFormat},
    {Form::DataItem(2), Entry::Edit, kDataFormat, -1, true},
    {Form::OffsetItem(3), Entry::Edit, kOffsetFormat, -1, true},
    {Form::MaskItem(3), Entry::Edit, kMaskFormat},
    {Form::DataItem(3), Entry::Edit, kDataFormat, -1, true},
    {Form::OffsetItem(4), Entry::Edit, kOffsetFormat, -1, true},
    {Form::MaskItem(4), Entry::Edit, kMaskFormat},
    {Form::DataItem(4), Entry::Edit, kDataFormat, -1, true},
    {Form::EnablePriority, Entry::Combo, "", -1, true},
    {Form::Priority, Entry::Edit, "%i{n0x7}", -1, true},
    {Form::ReplacePriority, Entry::Combo, "", -1, true},
    {Form::RxRate, Entry::Edit, "%i{n64x1024000}", -1, true},
    {Form::Permit, Entry::Combo, "", AccessRuleTexts::PermitIndex, true},
    {Form::RowStatus, Entry::Combo, "", TAccessProfileForm::CreateAndGoIndex, true},
};

// All five data fields are checked as segments with the same limit and message.
constexpr int kDataDigits = 9;
constexpr const char* kInvalidData = "Packet(s) Offset can not contain invalid character(s).";
constexpr RuleCheck kChecks[] = {
    {Form::DataItem(0), RuleCheck::Segment, kDataDigits, kInvalidData},
    {Form::DataItem(1), RuleCheck::Segment, kDataDigits, kInvalidData},
    {Form::DataItem(2), RuleCheck::Segment, kDataDigits, kInvalidData},
    {Form::DataItem(3), RuleCheck::Segment, kDataDigits, kInvalidData},
    {Form::DataItem(4), RuleCheck::Segment, kDataDigits, kInvalidData},
};

// Unlike the IP rule table, this one sets ChecksBeforeWrite, checks the row status with
// CreateAndGoWhenChecked, leaves CheckedEmpty null, and names no protocol item or protocol skips.
constexpr AccessRuleTable kTable = {
    .Columns = kUserDefinedRules,
    .Entries = kEntries,
    .EntryColumns = 3,
    .RowStatusItem = Form::RowStatus,
    .PortItem = Form::Port,
    .HasEdit = false,
    .ProfileMissing = AccessRuleTexts::ContentProfileMissing,
    .AccessMissing = AccessRuleTexts::AccessMissing,
    .CheckedEmpty = nullptr,
    .Checks = kChecks,
    .Duplicate = "There is already a record with the same Profile ID and Access ID. Please modified eithor of them.",
    .RowStatusCheck = AccessRuleTable::CreateAndGoWhenChecked,
    .ChecksBeforeWrite = true,
};

}  // namespace

TUserDefinedInformationRuleForm::TUserDefinedInformationRuleForm(QWidget* owner) : TAccessRuleForm(owner, kTable) {}

// After the base handler has run, only what can be edited changes, and it depends on whether a row
// is selected.
void TUserDefinedInformationRuleForm::ListView1Click() {
    TAccessRuleForm::ListView1Click();
    const bool selected = HasSelection();
    // The first group's mask stays enabled but read-only, while the other four are disabled
    // outright. Both follow the selection, so clearing it makes all five editable again.
    EntryEdit(MaskItem(0))->setReadOnly(selected);
    for (int group = 1; group < GroupCount; ++group) EntryEdit(MaskItem(group))->setEnabled(!selected);
    // The comparison ignores case; with no selection the value is false, so the priority fields
    // are enabled again.
    const bool denies = selected && EntryText(Permit).toLower() == QLatin1String("deny");
    for (int item : {Priority, ReplacePriority}) {
        // The field and its box in Includes are switched together, so a deny rule can neither set
        // nor include a priority.
        EntryControl(item)->setEnabled(!denies);
        Includes.Box(item)->setEnabled(!denies);
    }
}
