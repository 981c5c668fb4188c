#pragma once

#include "taccessruleform.h"

// The rules of Ethernet access profiles of the CPU filter, edited in place.
class TCPUEthernetInformationRuleForm : public TAccessRuleForm {
    Q_OBJECT
public:
    enum Item {
        ProfileId,
        AccessId,
        Vlan,
        SourceMac,
        DestinationMac,
        Priority8021p,
        EthernetType,
        Permit,
        RowStatus,
        Port
    };

    explicit TCPUEthernetInformationRuleForm(QWidget* owner);
};
