#pragma once

#include "ttabledialog.h"

class OvOptionList;
class QComboBox;
class QLabel;
class QLineEdit;

// What tells the static unicast and multicast filters apart: their table,
// texts, and how their entries are written.
struct StaticFilterTable {
    const OvSNMPVarDef* Columns;  // VLAN, MAC address and receive port (the keys), the ports, the status
    const char* PortsTitle;
    bool HasSet;       // the chosen entry's ports can be changed
    bool OnePortOnly;  // an address is allowed to go to one port at most
    const char* NotPermanent;
    bool DeleteWritesPorts;  // a delete writes the whole entry, its ports too
};

// The static filters of 802.1Q: frames to a MAC address in a VLAN go only
// to the ports of the entry. Entries are added with the state "permanent"
// and removed by writing the state "invalid".
class TStaticFilterForm : public TTableDialog {
    Q_OBJECT
public:
    enum Item { VlanId, MacAddress, ReceivePort, Ports, Status };
    // Indexes in the status combo.
    static constexpr int InvalidIndex = 0;
    static constexpr int PermanentIndex = 1;
    static constexpr int MacDigits = 12;
    // The states an entry is written with.
    static const OvOptionList StatusOptions;

    QLineEdit* VlanIdEdit;
    QLineEdit* MacEdit;
    // 0: the entry holds for frames received on any port.
    QLabel* ReceivePortLabel;
    QComboBox* StatusComboBox;
    TPortPage* PortPage;

    void AddButtonClick() override;
    // "Set": the chosen entry's ports.
    void EditButtonClick() override;
    void DeleteButtonClick() override;
    // The keys and the state of a chosen entry stay as they are.
    void ListView1Click() override;

protected:
    TStaticFilterForm(QWidget* owner, const StaticFilterTable& table);

private:
    bool CheckEntries();

    const StaticFilterTable& table_;
};
