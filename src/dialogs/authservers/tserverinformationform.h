#pragma once

#include "ttabledialog.h"

class QComboBox;
class QLineEdit;

// The authentication servers of the TACACS family and RADIUS, each told by
// its address and protocol, with its port, key, timeout and retry count.
// A TACACS or XTACACS server has no key, a TACACS+ server no retry count.
class TServerInformationForm : public TTableDialog {
    Q_OBJECT
public:
    enum Item { AddressItem, ProtocolItem, PortItem, KeyItem, TimeoutItem, RetryItem, StatusItem };

    explicit TServerInformationForm(QWidget* owner);

    QLineEdit* AddressEdit;
    QComboBox* ProtocolComboBox;

    void AddButtonClick() override;
    void EditButtonClick() override;
    void ListView1Click() override;
    // The key and retry count follow the protocol.
    void ProtocolComboBoxChange();

private:
    void SkipEmptySettings(OvAccessGuard& guard) const;
};
