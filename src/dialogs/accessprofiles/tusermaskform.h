#pragma once

#include "taccessprofileform.h"

// What tells the packet-content mask tables of forwarded traffic and of the
// CPU filter apart: the same columns (see Item) under other captions.
struct UserMaskTable {
    const OvSNMPVarDef* Columns;
    const char* IdFormat;  // the input rule of the entry ID
};

// The masks of packet-content access profiles: which bits of the first 80
// bytes of a frame a profile looks at, as five segments of 16 bytes in
// hex. Listed, added and deleted, with a count of the rows.
class TUserMaskForm : public TAccessProfileForm {
    Q_OBJECT
public:
    enum Item { EntryId, Segment1, Segment2, Segment3, Segment4, Segment5, RowStatus };
    static constexpr int SegmentCount = 5;

    void AddButtonClick() override;

protected:
    TUserMaskForm(QWidget* owner, const UserMaskTable& table);

private:
    // Every segment typed is hex of at most 16 bytes.
    bool CheckSegments();
};
