/*
 * Describes the CPU filter's packet-content rule dialog to TAccessRuleForm: five payload segments,
 * the action, the row status and the port list. Unlike the Ethernet and IP rule dialogs, a checked
 * segment may stay empty. The port list is written only when a port is checked. The segment checks
 * run last, just before the write.
 */
#include "tcpuusermaskruleform.h"

#include "accessprofileoptions.h"
#include "accessruletexts.h"
#include "ovsnmpcodes.h"
#include "ovsnmpvardef.h"
#include "ovvendor.h"
#include "pagedefinitions.h"

namespace {

using Form = TCPUUserMaskRuleForm;
using Entry = TTableDialog::Entry;

// Ten columns, whose positions match the Item enum from ProfileId at 0 to Port at 9.
constexpr OvSNMPVarDef kCpuUserMaskRules[] = {
    {VENDOR_ARC ".12.9.5.3.1.1", "Profile ID", SYN_INTEGER, ACC_NOTACCESS},
    {VENDOR_ARC ".12.9.5.3.1.2", "Access ID", SYN_INTEGER, ACC_NOTACCESS},
    {VENDOR_ARC ".12.9.5.3.1.3", "Payload Offset [1-15]", SYN_OCTETSTR, ACC_READWRITE},
    {VENDOR_ARC ".12.9.5.3.1.4", "Payload Offset [16-31]", SYN_OCTETSTR, ACC_READWRITE},
    {VENDOR_ARC ".12.9.5.3.1.5", "Payload Offset [32-47]", SYN_OCTETSTR, ACC_READWRITE},
    {VENDOR_ARC ".12.9.5.3.1.6", "Payload Offset [48-63]", SYN_OCTETSTR, ACC_READWRITE},
    {VENDOR_ARC ".12.9.5.3.1.7", "Payload Offset [64-79]", SYN_OCTETSTR, ACC_READWRITE},
    {VENDOR_ARC ".12.9.5.3.1.8", "Permit", SYN_INTEGER, ACC_READWRITE, &OptDenyPermit},
    {VENDOR_ARC ".12.9.5.3.1.9", "Row Status", SYN_INTEGER, ACC_READWRITE, &OptActiveCreateAndGoDestroy},
    {VENDOR_ARC ".12.9.5.3.1.10", "Port", SYN_BITSTR, ACC_READWRITE},
    {},
};

// One format shared by all five segment entries, so their limits change together.
constexpr const char* kSegmentFormat = "%s{l32}";

// There is no entry for item -1: with EntryColumns at 2, the two keys already fill a row.
constexpr Entry kEntries[] = {
    {Form::ProfileId, Entry::Edit, "%i{n1x3}"},
    {Form::AccessId, Entry::Edit, "%i{n0x5}"},
    {Form::Segment1, Entry::Edit, kSegmentFormat, -1, true},
    {Form::Segment2, Entry::Edit, kSegmentFormat, -1, true},
    {Form::Segment3, Entry::Edit, kSegmentFormat, -1, true},
    {Form::Segment4, Entry::Edit, kSegmentFormat, -1, true},
    {Form::Segment5, Entry::Edit, kSegmentFormat, -1, true},
    {Form::Permit, Entry::Combo, "", AccessRuleTexts::PermitIndex, true},
    {Form::RowStatus, Entry::Combo, "", TAccessProfileForm::CreateAndGoIndex, true},
};

// 32 hex digits make the 16 bytes of one segment.
constexpr int kSegmentDigits = 32;
// A Segment check passes an empty text, which agrees with CheckedEmpty being nullptr. Each segment
// refuses with its own message naming its offsets.
constexpr RuleCheck kChecks[] = {
    {Form::Segment1, RuleCheck::Segment, kSegmentDigits,
     "Packet(s) Offset [0 to 15] can not contain invalid character(s)."},
    {Form::Segment2, RuleCheck::Segment, kSegmentDigits,
     "Packet(s) Offset [16 to 31] can not contain invalid character(s)."},
    {Form::Segment3, RuleCheck::Segment, kSegmentDigits,
     "Packet(s) Offset [32 to 47] can not contain invalid character(s)."},
    {Form::Segment4, RuleCheck::Segment, kSegmentDigits,
     "Packet(s) Offset [48 to 63] can not contain invalid character(s)."},
    {Form::Segment5, RuleCheck::Segment, kSegmentDigits,
     "Packet(s) Offset [64 to 79] can not contain invalid character(s)."},
};

// With both flags set, bad segment text is refused only after the duplicate and row-status tests
// pass, and never on a delete. An Add with no port checked leaves the port list unwritten.
constexpr AccessRuleTable kTable = {
    .Columns = kCpuUserMaskRules,
    .Entries = kEntries,
    .EntryColumns = 2,
    .RowStatusItem = Form::RowStatus,
    .PortItem = Form::Port,
    .HasEdit = true,
    .ProfileMissing = AccessRuleTexts::ContentProfileMissing,
    .AccessMissing = AccessRuleTexts::AccessMissing,
    .CheckedEmpty = nullptr,
    .Checks = kChecks,
    .Duplicate = "Has already a record with the same Profile Rule ID and Access ID. Please change eithor of them.",
    .RowStatusCheck = AccessRuleTable::CheckedCreateAndGo,
    .PortsOnlyWhenChecked = true,
    .ChecksBeforeWrite = true,
};

}  // namespace

// table_ holds only a reference, so kTable's static storage keeps it valid.
TCPUUserMaskRuleForm::TCPUUserMaskRuleForm(QWidget* owner) : TAccessRuleForm(owner, kTable) {}
