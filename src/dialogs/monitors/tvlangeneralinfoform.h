#pragma once

#include "tstatusdialog.h"

class QComboBox;
class StaticText;

// The 802.1Q bridge's own values, and GVRP on or off for the whole bridge.
class TVLanGeneralInfoForm : public TStatusDialog {
    Q_OBJECT
public:
    explicit TVLanGeneralInfoForm(QWidget* owner);

    StaticText* stVersionNumber;
    StaticText* stMaxVlanId;
    StaticText* stMaxSupportedVlans;
    StaticText* stNumVlans;
    QComboBox* cbxGvrpStatus;
    QPushButton* RefreshBtn;
    QPushButton* SetBtn;
    OvSNMPRequest2Edits* Binding;

    void RefreshBtnClick();
    void SetBtnClick();
};
