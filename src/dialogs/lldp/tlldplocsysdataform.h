#pragma once

#include "tstatusdialog.h"

class QLineEdit;

// The switch's own LLDP data: its chassis, name and description, and the
// capabilities it supports and has enabled, shown by name. The capability
// octets arrive in two hidden texts; each read that ends well names them in
// the two shown ones.
class TLLDPLocSysDataForm : public TStatusDialog {
    Q_OBJECT
public:
    // The items of the list, in the order of the switch's objects.
    enum Item { ChassisIdSubtype, ChassisId, SysName, SysDesc, CapSupported, CapEnabled, ItemCount };

    OvSNMPRequest2Edits* Binding;
    QLineEdit* Edits[ItemCount];  // read-only; those of the capabilities show names
    QLineEdit* CapabilityHex[2];  // hidden: the supported and the enabled octets
    QPushButton* GetButton;       // "Refresh"
    QPushButton* CloseButton;

    explicit TLLDPLocSysDataForm(QWidget* owner);

    void FormCreate();
    // Reads the data again, unless a read still runs.
    void GetButtonClick();
    void CloseButtonClick();
    // The OnGetDone hook: the capability octets by name.
    void ShowCapabilities();
};
