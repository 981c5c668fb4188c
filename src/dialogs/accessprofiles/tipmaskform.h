#pragma once

#include <functional>
#include <initializer_list>
#include <span>

#include "taccessprofileform.h"

// Where the columns that the checks of an IP mask read lie in its table.
struct IPMaskItems {
    int State;
    int SourceMask;
    int DestinationMask;
    int Protocol;
    int TcpOption;
    int UdpOption;
    int SourcePortMask;
    int DestinationPortMask;
    int FlagBit;
    int FlagMask;
    int ProtocolIdOption;
    int ProtocolIdMask;  // the hex digits that a protocolId profile matches under
};

// What tells the IP mask tables of forwarded traffic and of the CPU filter
// apart: their columns, entry controls, what a write leaves out, and how
// the protocol ID is masked.
struct IPMaskTable {
    const OvSNMPVarDef* Columns;
    std::span<const TTableDialog::Entry> Entries;
    std::span<const SkipRule> Skips;
    IPMaskItems Items;
    int ProtocolIdMaskDigits;
    // The protocol-ID mask is an integer column: its hex digits are written as the number they denote.
    bool ProtocolIdMaskIsNumber;
    int ProtocolIdNumber;  // an item that must read as 0 to 255 for a protocolId profile; -1 for none
};

// The masks of IP access profiles: which of VLAN, IP addresses (under a
// mask each), DSCP, the protocol and its options a profile looks at.
// Listed, added and deleted.
class TIPMaskForm : public TAccessProfileForm {
    Q_OBJECT
public:
    void AddButtonClick() override;

protected:
    TIPMaskForm(QWidget* owner, const IPMaskTable& table);

private:
    bool CheckEntries();
    bool CheckAddressMasks();
    bool CheckProtocolIdMasks();
    bool CheckPortMasks();
    bool CheckFlagMask();
    // A non-empty edit whose text fails the check is refused.
    bool CheckFilled(int item, const std::function<bool(QLineEdit*)>& check);
    bool OptionIs(int item, std::initializer_list<const char*> options) const;
    void WriteProtocolIdAsNumber();

    const IPMaskTable& table_;
};
