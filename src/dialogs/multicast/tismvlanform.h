#pragma once

#include "itemset.h"
#include "ttabledialog.h"

// The IGMP multicast VLANs: name, state, the address that replaces the
// source of reports, and the source, member and tagged member ports, each
// on a port page. Read and written asynchronously, the status lines in the
// memo; no command starts while a read or write is under way ("Stop" ends
// a read).
class TISMVLANForm : public TTableDialog {
    Q_OBJECT
public:
    enum Item { VlanId, VlanName, SourcePort, MemberPort, TagMemberPort, State, ReplaceSourceIp, RowStatus };

    explicit TISMVLANForm(QWidget* owner);

    void AddButtonClick() override;
    // "Set": the selected VLAN.
    void EditButtonClick() override;
    // The port pages are open while a VLAN is selected; without one the
    // entries are empty.
    void ListView1Click() override;

private:
    // An address typed must be one.
    bool CheckReplaceSourceIp();
    // Writes the row but the items left and an empty state or address.
    void WriteVlan(ItemSet left);
};
