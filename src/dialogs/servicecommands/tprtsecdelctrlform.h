#pragma once

#include "tscalardialog.h"
#include "unitportnumbers.h"

class QLineEdit;
class QPushButton;

// Clears one address that port security has learned: the VLAN, the port
// (one number for a unit and a port of the stack, shown as the two) and
// the MAC address, written with the activity "start".
class TPrtSecDelCtrlForm : public TScalarDialog {
    Q_OBJECT
public:
    enum Item { VlanNameItem, PortItem, MacItem, ActivityItem };

    explicit TPrtSecDelCtrlForm(QWidget* owner);

    QLineEdit* UnitEdit;
    QLineEdit* PortEdit;
    QPushButton* RefreshButton;
    QPushButton* SetButton;
    // The units of the stack and their port counts.
    UnitPortCounts Units;

    void RefreshButtonClick();
    void SetButtonClick();

private:
    bool CheckPort();
    bool CheckMac();
};
