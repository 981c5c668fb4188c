#pragma once

#include "taccessruleform.h"

// The rules of packet-content access profiles of the CPU filter, edited in
// place: the data to match in five segments of 16 bytes, and the action.
class TCPUUserMaskRuleForm : public TAccessRuleForm {
    Q_OBJECT
public:
    enum Item { ProfileId, AccessId, Segment1, Segment2, Segment3, Segment4, Segment5, Permit, RowStatus, Port };

    explicit TCPUUserMaskRuleForm(QWidget* owner);
};
