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

    QPushButton* SetButton;
    QPushButton* StopButton;
    QComboBox* TxComboBox;

    void GetButtonClick() override { RefreshButtonClick(); }
    void ListView1Click() override;
    void RefreshButtonClick();
    // Writes the selected row's choice, then reads the table again.
    void SetButtonClick();
    void StopButtonClick();
    // No read or write of the table runs.
    bool Ready() const;

protected:
    // columns: the port number, the second key, the true/false column.
    TLldpDot1ConfigForm(QWidget* owner, const OvSNMPVarDef* columns);

private:
    void SetDone(bool written);
};
