/*
 * Describes the Ethernet rule dialog outside the CPU filter to TAccessRuleForm. Its rules have the
 * CPU filter's Ethernet fields plus priority settings and an RX rate. With HasEdit false, a rule
 * can only be added or deleted, not rewritten in place. Checked fields go through hex checks for
 * the MACs and the type, and range checks for the priority and the RX rate.
 */
#include "tethernetinformationruleform.h"

#include "accessprofileoptions.h"
#include "accessruletexts.h"
#include "ovsnmpcodes.h"
#include "ovsnmpvardef.h"
#include "ovvendor.h"
#include "pagedefinitions.h"

namespace {

using Form = TEthernetInformationRuleForm;
using Entry = TTableDialog::Entry;

// Fourteen columns, keyed by the mask ID and the access ID. The identifier endings skip 11, 12 and
// 16, and Port (.14) comes before Row Status (.15). So a column's position is not the last number
// of its identifier.
constexpr OvSNMPVarDef kEthernetRules[] = {
    {VENDOR_ARC ".12.9.3.1.1.1", "Mask ID", SYN_INTEGER, ACC_NOTACCESS},
    {VENDOR_ARC ".12.9.3.1.1.2", "Access ID", SYN_INTEGER, ACC_NOTACCESS},
    {VENDOR_ARC ".12.9.3.1.1.3", "Rule VLAN", SYN_DISPLAYSTR, ACC_READWRITE},
    {VENDOR_ARC ".12.9.3.1.1.4", "Rule Source MAC Address", SYN_MACADDRESS, ACC_READWRITE},
    {VENDOR_ARC ".12.9.3.1.1.5", "Rule Destination MAC Address", SYN_MACADDRESS, ACC_READWRITE},
    {VENDOR_ARC ".12.9.3.1.1.6", "Rule 8021P", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".12.9.3.1.1.7", "Rule Ethernet Type", SYN_OCTETSTR, ACC_READWRITE},
    {VENDOR_ARC ".12.9.3.1.1.8", "Rule Enable Priority", SYN_INTEGER, ACC_READWRITE, &OptEnabledDisabled},
    {VENDOR_ARC ".12.9.3.1.1.9", "Rule Priority", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".12.9.3.1.1.10", "Rule Replace Priority", SYN_INTEGER, ACC_READWRITE, &OptEnabledDisabled},
    {VENDOR_ARC ".12.9.3.1.1.13", "Permit Rule", SYN_INTEGER, ACC_READWRITE, &OptDenyPermit},
    {VENDOR_ARC ".12.9.3.1.1.14", "Rule Port", SYN_BITSTR, ACC_READWRITE},
    {VENDOR_ARC ".12.9.3.1.1.15", "Row Status", SYN_INTEGER, ACC_READWRITE, &OptActiveCreateAndGoDestroy},
    {VENDOR_ARC ".12.9.3.1.1.17", "Rule RX Rate", SYN_INTEGER, ACC_READWRITE},
    {},
};

// The entries end with Permit, RowStatus and RxRate, while the columns put Port between Permit and
// Row Status. The port list has no entry. The two priority combos start at index -1, unlike Permit
// and RowStatus.
constexpr Entry kEntries[] = {
    {Form::MaskId, Entry::Edit, "%i{n1x256l3}"},
    {Form::AccessId, Entry::Edit, "%i{n0x65535l5}"},
    {-1, Entry::Edit},
    {Form::Vlan, Entry::Edit, "%s{l32}", -1, true},
    {Form::SourceMac, Entry::Edit, "%s{l12}", -1, true},
    {Form::DestinationMac, Entry::Edit, "%s{l12}", -1, true},
    {Form::Priority8021p, Entry::Edit, "%i{n0x7}", -1, true},
    {Form::EthernetType, Entry::Edit, "%s{l4}", -1, true},
    {Form::EnablePriority, Entry::Combo, "", -1, true},
    {Form::Priority, Entry::Edit, "%i{n0x7}", -1, true},
    {Form::ReplacePriority, Entry::Combo, "", -1, true},
    {Form::Permit, Entry::Combo, "", AccessRuleTexts::PermitIndex, true},
    {Form::RowStatus, Entry::Combo, "", TAccessProfileForm::CreateAndGoIndex, true},
    {Form::RxRate, Entry::Edit, "%i{n64x1024000}", -1, true},
};

// Priority must lie from 0 to MaxPriority, and the RX rate from 0 to MaxRxRate. A text outside its
// range is refused with the matching Invalid text.
constexpr RuleCheck kChecks[] = {
    {Form::SourceMac, RuleCheck::Hex, AccessRuleTexts::MacDigits, AccessRuleTexts::InvalidMac},
    {Form::DestinationMac, RuleCheck::Hex, AccessRuleTexts::MacDigits, AccessRuleTexts::InvalidMac},
    {Form::EthernetType, RuleCheck::Hex, AccessRuleTexts::EthernetTypeDigits, AccessRuleTexts::InvalidEthernetType},
    {Form::Priority, RuleCheck::Number, AccessRuleTexts::MaxPriority, AccessRuleTexts::InvalidPriority},
    {Form::RxRate, RuleCheck::Number, AccessRuleTexts::MaxRxRate, AccessRuleTexts::InvalidRxRate},
};

// Reuses the CPU Ethernet rule dialog's texts for a missing profile, a checked empty field and a
// duplicate rule.
constexpr AccessRuleTable kTable = {
    .Columns = kEthernetRules,
    .Entries = kEntries,
    .EntryColumns = 3,
    .RowStatusItem = Form::RowStatus,
    .PortItem = Form::Port,
    .HasEdit = false,
    .ProfileMissing = AccessRuleTexts::EthernetProfileMissing,
    .AccessMissing = AccessRuleTexts::AccessMissing,
    .CheckedEmpty = AccessRuleTexts::EthernetCheckedEmpty,
    .Checks = kChecks,
    .Duplicate = AccessRuleTexts::EthernetDuplicate,
    .RowStatusCheck = AccessRuleTable::CheckedCreateAndGo,
};

}  // namespace

// kTable has static storage, which table_ needs because it holds only a reference.
TEthernetInformationRuleForm::TEthernetInformationRuleForm(QWidget* owner) : TAccessRuleForm(owner, kTable) {}
