#pragma once

#include "taccessruleform.h"

// The rules of IP access profiles of the CPU filter, edited in place.
class TCPUIPRuleForm : public TAccessRuleForm {
    Q_OBJECT
public:
    enum Item {
        ProfileId,
        AccessId,
        Vlan,
        SourceIp,
        DestinationIp,
        Dscp,
        Protocol,
        IcmpType,
        IcmpCode,
        SourcePort,
        DestinationPort,
        FlagBits,
        ProtocolId,
        UserMask,
        Permit,
        RowStatus,
        Port,
    };

    explicit TCPUIPRuleForm(QWidget* owner);
};
