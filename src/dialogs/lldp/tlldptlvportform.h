#pragma once

#include <span>

#include "tlldptableform.h"

class TLldpTlvChoiceForm;

// The LLDP configuration of each port, with the TLVs it sends as a list of
// names: selecting a port shows its row, a click on the TLV text opens the
// dialog of the TLV check boxes, and Edit writes the port's row with the
// names turned back into bits. The basic and the IEEE 802.3 TLVs are the
// same dialog over different tables; a TlvPortTable names what differs.
struct TlvPortTable {
    // The port number (the key), the columns of Entries, the TLVs last.
    const OvSNMPVarDef* Columns;
    OvSNMPRequest2Edits* (*NewBinding)(QWidget* owner);  // its TLV column read as names
    // The key's edit and the entry controls above the TLV text, one a line.
    std::span<const TTableDialog::Entry> Entries;
    TLldpTlvChoiceForm* (*NewChoiceForm)(QWidget* owner, QLineEdit* target);
};

class TLldpTlvPortForm : public TLldpTableForm {
    Q_OBJECT
public:
    QLineEdit* TLVsEdit;

    void EditButtonClick() override;
    void ListView1Click() override;
    // With a port selected: its TLVs in the check-box dialog.
    void TLVsEditClick();

protected:
    TLldpTlvPortForm(QWidget* owner, const TlvPortTable& table);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const TlvPortTable& table_;
};
