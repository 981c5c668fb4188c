#pragma once

#include "ttabledialog.h"

class TIGMPMulticastVLANGroupAddForm;

// The multicast address ranges (groups) of the IGMP multicast VLANs, each
// from one address to another. A range is added through the entry dialog
// and deleted here; read and written asynchronously.
class TIGMPMulticastVlanForm : public TTableDialog {
    Q_OBJECT
public:
    enum Item { VlanId, FromIp, ToIp, Status };

    explicit TIGMPMulticastVlanForm(QWidget* owner);

    // Created with the dialog; its controls show and give a row.
    TIGMPMulticastVLANGroupAddForm* GroupAdd;

    void AddButtonClick() override;
    // Add stays open whatever is selected.
    void ListView1Click() override;

    // Writes the range the entry dialog shows as a new row.
    void AddGroup();
};
