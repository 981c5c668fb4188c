#pragma once

#include <array>

#include "treadyflag.h"
#include "tstatusdialog.h"

class ListView;
class QCheckBox;
class QLineEdit;
class QTabWidget;

// The LACP settings and states of each port. The admin keys, the partner's
// admin system ID and the two admin states of the selected port are
// written with "Edit"; the operational states are shown beside them.
class TAggregatorPortTableForm : public TStatusDialog {
    Q_OBJECT
public:
    static constexpr int StateBits = 8;
    enum StatePage { ActorAdmin, ActorOper, PartnerAdmin, PartnerOper, StatePageCount };
    static constexpr const char* InvalidMac = "Invalid MAC address";

    explicit TAggregatorPortTableForm(QWidget* owner);

    ListView* ListView1;
    QTabWidget* PageControl1;
    // By page, then bit: lacpActivity (bit 0, the octet's top bit) to expired.
    std::array<std::array<QCheckBox*, StateBits>, StatePageCount> StateBoxes;
    QLineEdit* edtActorAdminKey;
    QLineEdit* edtPartnerAdminSystemId;
    QLineEdit* edtPartnerAdminKey;
    QPushButton* GetBtn;
    QPushButton* btnEdit;
    QPushButton* btnClose;
    OvSNMPRequest2Edits* Binding;

    // The table has been read and no read or write of it runs.
    TReadyFlag Ready{this};

    void GetBtnClick();
    void ListView1Click();
    void btnEditClick();

private:
    QWidget* NewStatePage(StatePage page, int item, bool writable);
    void TableRead();
    void Written(bool accepted);
    void ClearEntries();
    void EnableEntries(bool enabled);

    QObject* showOnly_;
};
