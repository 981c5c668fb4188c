#pragma once

#include "tstatusdialog.h"

class ListView;
class QComboBox;
class QLineEdit;
struct OvSNMPError;

// The 802.1Q settings of each port: its VLAN ID, the frames it admits,
// ingress filtering and GVRP. A write keeps the port selected once the
// table has been read again.
class TVLanPortInfomationForm : public TStatusDialog {
    Q_OBJECT
public:
    static constexpr const char* NotComplete = "Refresh Not Complete";

    explicit TVLanPortInfomationForm(QWidget* owner);

    ListView* ListView1;
    QLineEdit* edtPvid;
    QComboBox* cbxAcceptableFrameTypes;
    QComboBox* cbxIngressFiltering;
    QComboBox* cbxGvrpStatus;
    QPushButton* RefreshBtn;
    QPushButton* SetBtn;
    OvSNMPRequest2Edits* Binding;

    void RefreshBtnClick();
    void SetBtnClick();
    void ListView1Click();

private:
    void TableRead();
    void Written(const OvSNMPError& record);

    // The port to select again once the table written has been read.
    QString writtenPort_;
};
