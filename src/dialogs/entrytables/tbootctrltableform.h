#pragma once

#include "ttabledialog.h"

class TNewBootpCtrlForm;

// The DHCP (BOOTP) servers to which the switch relays the requests of each
// IP interface, at most four an interface. A server is added through the
// entry dialog "New DHCP Ctrl" and deleted here; read and written
// asynchronously, the status lines in the memo.
class TBOOTCtrlTableForm : public TTableDialog {
    Q_OBJECT
public:
    enum Item { InterfaceName, ServerIp, RowStatus };
    // Servers one interface may have.
    static constexpr int MaxServersPerInterface = 4;

    explicit TBOOTCtrlTableForm(QWidget* owner);

    // Created with the dialog; its edits show and give the keys of a row.
    TNewBootpCtrlForm* NewBootpCtrl;

    void AddButtonClick() override;

    // The servers listed for the interface.
    int ServerCount(const QString& interfaceName) const;
    // Writes the server the entry dialog names as a new row.
    void AddServer();
};
