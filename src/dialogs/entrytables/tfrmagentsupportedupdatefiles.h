#pragma once

#include "ttabledialog.h"

// The firmware and configuration files the switch can load or save: where
// each comes from, how it travels and what to do with it. The rows are the
// switch's own; the selected one is changed with "Set" (asynchronously).
class TfrmAgentSupportedUpdateFiles : public TTableDialog {
    Q_OBJECT
public:
    enum Item {
        FileIndex,
        Description,
        Address,
        TransferType,
        File,
        LocateId,
        LoadType,
        Control,
        BIncrement,
        MultipleImageControlId
    };

    explicit TfrmAgentSupportedUpdateFiles(QWidget* owner);

    // The table has no rows to add.
    void AddButtonClick() override {}
    // "Set": the selected file.
    void EditButtonClick() override;
    // Without a selection every entry is empty, the combo boxes too.
    void ListView1Click() override;
};
