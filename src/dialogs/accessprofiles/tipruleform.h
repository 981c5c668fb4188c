/*
 * Declares the forwarded-traffic IP rule form. Item numbers each column of its table in order,
 * from ProfileId to RxRate, and the entries, checks and skip rules use those numbers.
 */
#pragma once

#include "taccessruleform.h"

// The rules of IP access profiles for forwarded traffic.
class TIPRuleForm : public TAccessRuleForm {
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
        SourcePort,
        DestinationPort,
        FlagBits,
        ProtocolId,
        EnablePriority,
        Priority,
        ReplacePriority,
        Permit,
        Port,
        RowStatus,
        RxRate,
    };

    explicit TIPRuleForm(QWidget* owner);
};
