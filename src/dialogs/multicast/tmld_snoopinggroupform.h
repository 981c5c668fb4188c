#pragma once

#include "ttabledialog.h"

// The groups MLD snooping learned: VLAN, group and source address of each,
// and the ports that include or exclude the source, on two port pages.
// Read only, asynchronously.
class TMLD_SnoopingGroupForm : public TTableDialog {
    Q_OBJECT
public:
    enum Item { VlanId, GroupAddress, SourceAddress, IncludePortMap, ExcludePortMap };

    explicit TMLD_SnoopingGroupForm(QWidget* owner);

    // The table takes no rows.
    void AddButtonClick() override {}
};
