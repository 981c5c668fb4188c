#pragma once

#include <span>

#include "taccessprofileform.h"

// A check of a field that the user chose to write (its include box checked).
struct RuleCheck {
    enum Kind : uint8_t {
        Hex,      // exactly Size hex digits
        Ip,       // a dotted quad
        Number,   // a number from 0 to Size
        Segment,  // empty, or at most Size hex digits
    };
    int Item;
    Kind Check;
    int Size = 0;
    const char* Refusal = nullptr;  // the message of a text that fails (Ip: its own)
};

// Everything in which the six rule dialogs differ: their table, entries,
// texts and checks, and the few ways a write is shaped.
struct AccessRuleTable {
    enum RowStatusRule : uint8_t {
        CheckedCreateAndGo,      // Add writes the row status, and it must be createAndGo
        CreateAndGoWhenChecked,  // a row status that Add writes must be createAndGo
    };

    const OvSNMPVarDef* Columns;  // two keys (profile, access) first
    std::span<const TTableDialog::Entry> Entries;
    int EntryColumns;
    int RowStatusItem;
    int PortItem;
    bool HasEdit;  // the CPU filter's rules are edited in place
    const char* ProfileMissing;
    const char* AccessMissing;
    const char* CheckedEmpty;  // nullptr: a checked field may be left empty
    std::span<const RuleCheck> Checks;
    const char* Duplicate;
    RowStatusRule RowStatusCheck;
    // A checked protocol (ProtocolItem >= 0) leaves out the fields it has no use for.
    int ProtocolItem = -1;
    std::span<const SkipRule> ProtocolSkips = {};
    // While a row is selected its protocol is neither written nor changed.
    bool LockProtocolWhileSelected = false;
    // With no port checked, the port list is not written.
    bool PortsOnlyWhenChecked = false;
    // The fields are checked last, just before a write that carries them:
    // once the duplicate and the row status have passed, and not for a delete.
    bool ChecksBeforeWrite = false;
};

// The rules of an access profile: the values that packets must match in
// the fields the profile's mask declared, the ports the rule applies to
// (a port page), and its action. Each field the user can write has an
// include box; Add (and, for the CPU filter, Edit) writes the checked
// fields and the port list, Delete destroys the selected rule.
class TAccessRuleForm : public TAccessProfileForm {
    Q_OBJECT
public:
    static constexpr const char* NotCheckedCreateAndGo = "Row State must be checked and set to createAndGo.";
    static constexpr const char* NotCreateAndGo = "Row State must be createAndGo.";

    void AddButtonClick() override;
    void EditButtonClick() override;
    void ListView1Click() override;

protected:
    TAccessRuleForm(QWidget* owner, const AccessRuleTable& table);

    const AccessRuleTable& Table() const { return table_; }

private:
    bool CheckEntries();
    bool CheckKeys();
    // The checks of the fields whose include boxes are checked.
    bool CheckFields();
    bool CheckField(const RuleCheck& check);
    bool RowStatusAccepted();
    void WriteRule();
    void LockProtocol(bool locked);

    const AccessRuleTable& table_;
};
