#pragma once

#include "ttabledialog.h"

class QLabel;

// What tells the router-port dialogs of IGMP and MLD snooping apart: their
// table, whether the VLAN's name is shown, where the status lines go and
// whether a read can be stopped.
struct RouterPortsTable {
    const OvSNMPVarDef* Columns;  // the VLAN, its name where shown, then the static, dynamic and forbidden ports
    bool HasName;
    bool HasMemo;  // the status lines in a memo, or in the status bar
    bool HasStop;
};

// The router ports of each VLAN of a multicast snooping: the ports set as
// router ports, those learned, read only, and those that may never become
// one. The port pages take the user's ticks once a read has ended.
class TRouterPortsForm : public TTableDialog {
    Q_OBJECT
public:
    QLabel* VlanIdLabel;
    QLabel* VlanNameLabel = nullptr;
    TPortPage* StaticPage;
    TPortPage* DynamicPage;
    TPortPage* ForbiddenPage;

    void AddButtonClick() override {}
    // "Set": the chosen VLAN's static and forbidden ports.
    void EditButtonClick() override;
    // The pages wait for the read.
    void GetButtonClick() override;

protected:
    TRouterPortsForm(QWidget* owner, const RouterPortsTable& table);

    void GetDone(OvSNMPRequest2Controls& binding, const OvSNMPError& record) override;

private:
    void EnablePortPages(bool enabled);
};
