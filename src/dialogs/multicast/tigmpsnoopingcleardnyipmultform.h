#pragma once

#include "tstatusdialog.h"

class QComboBox;
class QLineEdit;

// The command that clears the multicast groups IGMP snooping learned: all
// of them, those of one VLAN or one group. Read and written asynchronously,
// the status lines in status panel 0.
class TIGMPSnoopingClearDnyIpMultForm : public TStatusDialog {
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
    OvSNMPRequest2Edits* Binding;

    void btnGetClick();
    void SetBtnClick();

private:
    void BuildWindow();
};
