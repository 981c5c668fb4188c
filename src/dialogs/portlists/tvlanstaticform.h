#pragma once

#include "ttabledialog.h"

class QLabel;
class QLineEdit;

// The static VLANs of 802.1Q: each with its name and its egress, forbidden
// and untagged ports, added, changed and deleted; beside them the next VLAN
// index the switch has free.
class TVlanStaticForm : public TTableDialog {
    Q_OBJECT
public:
    enum Item { VlanIndex, Name, EgressPorts, ForbiddenEgressPorts, UntaggedPorts, RowStatus };
    // Index of createAndGo in the status combo.
    static constexpr int CreateAndGoIndex = 1;
    // The VLAN IDs of 802.1Q.
    static constexpr int FirstVlanId = 1;
    static constexpr int LastVlanId = 4094;

    explicit TVlanStaticForm(QWidget* owner);

    QLineEdit* VlanIdEdit;
    QLineEdit* NameEdit;
    QLabel* NextFreeIndexLabel;
    OvSNMPRequest2Edits* NextFreeIndex;

    void AddButtonClick() override;
    // "Set": the chosen VLAN, changed.
    void EditButtonClick() override;
};
