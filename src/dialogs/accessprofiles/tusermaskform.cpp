/*
 * Adds rows to a packet-content mask table. The constructor lays out an ID edit, five hex segment
 * edits and a row-status combo over the table a subclass passes in. AddButtonClick checks them in
 * a fixed order and stops at the first failure: a missing ID, an ID already listed, a row status
 * other than createAndGo, then each segment in turn. Only after every check passes does it write
 * one row, with empty segments left out by kSkips.
 */
#include "tusermaskform.h"

#include <QComboBox>
#include <QLineEdit>

#include "inputchecks.h"

namespace {

// One key column, the entry ID. Rows can be added but there is no Edit button, and a row count is
// shown.
constexpr TTableDialog::Layout LayoutOf(const UserMaskTable& table) {
    return {.Table = table.Columns, .KeyCount = 1, .HasEdit = false, .HasCountLabel = true};
}

using Item = TUserMaskForm::Item;

// An empty segment is not written.
constexpr SkipRule kSkips[] = {
    {.When = {Item::Segment1, ""}, .Items = {Item::Segment1}},
    {.When = {Item::Segment2, ""}, .Items = {Item::Segment2}},
    {.When = {Item::Segment3, ""}, .Items = {Item::Segment3}},
    {.When = {Item::Segment4, ""}, .Items = {Item::Segment4}},
    {.When = {Item::Segment5, ""}, .Items = {Item::Segment5}},
};

constexpr int kEntryColumns = 1;
// 32 hex digits make the 16 bytes of one segment.
constexpr int kSegmentDigits = 32;
constexpr const char* kSegmentFormat = "%s{l32}";
const char* const kIdMissing = "Payload Entry ID must be set.";
const char* const kIdTaken = "Payload Entry ID must be different.";
const char* const kNotCreateAndGo = "Row State must be createAndGo.";
// Indexed like the segments: message 0 goes with Segment1, message 4 with Segment5.
const char* const kInvalidSegment[TUserMaskForm::SegmentCount] = {
    "Filtered Port(s) [0 to 15] can not contain invalid character(s).",
    "Filtered Port(s) [16 to 31] can not contain invalid character(s).",
    "Filtered Port(s) [32 to 47] can not contain invalid character(s).",
    "Filtered Port(s) [48 to 63] can not contain invalid character(s).",
    "Filtered Port(s) [64 to 79] can not contain invalid character(s).",
};

}  // namespace

TUserMaskForm::TUserMaskForm(QWidget* owner, const UserMaskTable& table) : TAccessProfileForm(owner, LayoutOf(table)) {
    // Entries are listed in Item order. The row-status combo starts at CreateAndGoIndex, the only
    // status AddButtonClick accepts.
    const Entry entries[] = {
        {EntryId, Entry::Edit, table.IdFormat},          {Segment1, Entry::Edit, kSegmentFormat},
        {Segment2, Entry::Edit, kSegmentFormat},         {Segment3, Entry::Edit, kSegmentFormat},
        {Segment4, Entry::Edit, kSegmentFormat},         {Segment5, Entry::Edit, kSegmentFormat},
        {RowStatus, Entry::Combo, "", CreateAndGoIndex},
    };
    AddEntries(entries, kEntryColumns);
    FormCreate();
}

void TUserMaskForm::AddButtonClick() {
    if (KeyEdit->text().isEmpty()) return Refuse(QString::fromLatin1(kIdMissing), KeyEdit);
    if (HasRowCaptioned(KeyEdit->text())) return Refuse(QString::fromLatin1(kIdTaken), KeyEdit);
    if (!RowStatusAt(CreateAndGoIndex)) return Refuse(QString::fromLatin1(kNotCreateAndGo), RowStatusBox);
    if (!CheckSegments()) return;
    // Reached only after every check has passed. The skip rules drop each empty segment from the
    // row written, so only typed segments are sent.
    WriteRow([this](OvAccessGuard& guard) { SkipByRules(guard, kSkips); });
}

bool TUserMaskForm::CheckSegments() {
    // Segment1 + segment maps the loop onto Item. For example, segment 2 is Segment3; if its text
    // is refused, kInvalidSegment[2] is shown and the later segments are not checked.
    for (int segment = 0; segment < SegmentCount; ++segment)
        if (!CheckHexSegmentEdit(EntryEdit(Segment1 + segment), kSegmentDigits,
                                 QString::fromLatin1(kInvalidSegment[segment])))
            return false;
    return true;
}
