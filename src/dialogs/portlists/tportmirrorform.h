#pragma once

#include "tscalarportlistform.h"

class ListView;
class QCheckBox;
class QLineEdit;
class TPortPage;

// Port mirroring: the ports whose received (RX) and sent (TX) traffic is
// copied, the target port that gets the copy and whether mirroring is on.
// Beside them, read-only, the trunk groups with the members of the one
// chosen, so that the user sees which ports a trunk binds together.
class TPortMirrorForm : public TScalarPortListForm {
    Q_OBJECT
public:
    enum Item { RxPortList, TxPortList, TargetPort, State };

    explicit TPortMirrorForm(QWidget* owner);

    OvSNMPRequest2Edits* Mirror;
    OvSNMPRequest2Edits* Trunks;
    QLineEdit* TargetPortEdit;
    QCheckBox* MirroringStatusBox;
    TPortPage* RxPage;
    TPortPage* TxPage;
    TPortPage* TrunkMemberPage;
    ListView* TrunkListView;
    QPushButton* SetMemberButton;
    QPushButton* RefreshButton;

    // Three writes: every setting, then the RX list alone, then the TX list alone.
    void SetMemberButtonClick();
    // Reads the mirror settings and the trunk groups.
    void RefreshButtonClick();
    // A chosen trunk shows its members.
    void TrunkListViewClick();
};
