#pragma once

#include "trouterportsform.h"

// The router ports of the VLANs of IGMP snooping, with each VLAN's name;
// status lines in the memo.
class TIGMPRouterPortsForm : public TRouterPortsForm {
    Q_OBJECT
public:
    explicit TIGMPRouterPortsForm(QWidget* owner);
};
