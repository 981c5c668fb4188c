/*
 * Declares the Ethernet rule form for forwarded traffic, which is built from its owner widget
 * alone; Item numbers its fields in order from MaskId to RxRate.
 */
#pragma once

#include "taccessruleform.h"

// The rules of Ethernet access profiles for forwarded traffic.
class TEthernetInformationRuleForm : public TAccessRuleForm {
    Q_OBJECT
public:
    enum Item {
        MaskId,
        AccessId,
        Vlan,
        SourceMac,
        DestinationMac,
        Priority8021p,
        EthernetType,
        EnablePriority,
        Priority,
        ReplacePriority,
        Permit,
        Port,
        RowStatus,
        RxRate,
    };

    explicit TEthernetInformationRuleForm(QWidget* owner);
};
