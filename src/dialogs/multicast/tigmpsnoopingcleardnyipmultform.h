#pragma once

#include "tbindingdialog.h"

class OvSNMPRequest2Edits;
class QComboBox;
class QLineEdit;
class QPushButton;
class StatusBar;

// The command that clears the multicast groups IGMP snooping learned: all
// of them, those of one VLAN or one group. Read and written asynchronously,
// the status lines in status panel 0.
class TIGMPSnoopingClearDnyIpMultForm : public TBindingDialog {
    Q_OBJECT
public:
    enum Item { Vid, Ip, Action };

    explicit TIGMPSnoopingClearDnyIpMultForm(QWidget* owner);

    QLineEdit* VidEdit;
    QLineEdit* IpEdit;
    QComboBox* ActionBox;
    QPushButton* RefreshButton;
    QPushButton* SetButton;
    QPushButton* CloseButton;
    StatusBar* StatusBar1;
    OvSNMPRequest2Edits* Binding;

    void btnGetClick();
    void SetBtnClick();

private:
    void BuildWindow();
};
