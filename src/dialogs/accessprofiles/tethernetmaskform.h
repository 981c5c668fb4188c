#pragma once

#include "taccessprofileform.h"

// What tells the Ethernet mask tables of forwarded traffic and of the CPU
// filter apart: the same columns in the same order (see Item).
struct EthernetMaskTable {
    const OvSNMPVarDef* Columns;
    const char* IdFormat;  // the input rule of the mask ID
    int InitialRowStatus;  // the row-status combo's first choice
};

// The masks of Ethernet access profiles: which of VLAN, MAC addresses
// (under a mask each), 802.1p priority and Ethernet type a profile looks at.
// Listed, added and deleted.
class TEthernetMaskForm : public TAccessProfileForm {
    Q_OBJECT
public:
    enum Item { MaskId, UseVlan, State, SourceMac, DestinationMac, Use8021p, UseEthernetType, RowStatus };

    void AddButtonClick() override;

protected:
    TEthernetMaskForm(QWidget* owner, const EthernetMaskTable& table);

private:
    bool CheckEntries();
    bool CheckMacMask(int item);
};
