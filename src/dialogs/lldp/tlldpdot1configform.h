#pragma once

#include "tlldptableform.h"

class QComboBox;

// Whether each port sends one kind of IEEE 802.1 data (its protocols, its
// protocol VLANs, its VLAN names) in its LLDP frames: a table of two keys
// and one true/false column, read and written in the background. Refresh
// and Set start only once the last read or write has ended; Stop ends a
// read that runs.
class TLldpDot1ConfigForm : public TLldpTableForm {
    Q_OBJECT
public:
    static constexpr const char* RefreshRefusal = "Get data not complete!";
    static constexpr const char* SetRefusal = "Get data not complete";

    // The Edit command, captioned "Set".
    QPushButton* SetButton;
    QComboBox* TxComboBox;

    // Writes the selected row's choice, then reads the table again.
    void EditButtonClick() override;

protected:
    // columns: the port number, the second key, the true/false column.
    TLldpDot1ConfigForm(QWidget* owner, const OvSNMPVarDef* columns);

    // The rows are about to be read again after a write that went well: none stays selected.
    void SetDone(OvSNMPRequest2Controls& binding, const OvSNMPError& record) override;
};
