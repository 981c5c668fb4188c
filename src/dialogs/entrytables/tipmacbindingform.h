#pragma once

#include "itemset.h"
#include "ttabledialog.h"

// The IP-MAC bindings: which MAC address may use an IP address, on which
// ports and how the switch enforces it. Added, edited and deleted; read and
// written synchronously.
class TIPMACBindingForm : public TTableDialog {
    Q_OBJECT
public:
    enum Item { IpIndex, Mac, Status, Ports, Action, Mode };

    explicit TIPMACBindingForm(QWidget* owner);

    // Reads the bindings again and empties the entries.
    void AddButtonClick() override;
    void EditButtonClick() override;
    void DeleteButtonClick() override;
    // Without a selection the entries are empty, as after Refresh.
    void ListView1Click() override;

private:
    bool CheckEntries();
    // Writes the row but the items left; afterwards, and also when the write
    // failed, the bindings are read again.
    void WriteBinding(ItemSet left);
};
