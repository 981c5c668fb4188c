#pragma once

#include "ttabledialog.h"

// What the mask and rule dialogs of the access profiles share: a table
// dialog whose row-status combo offers active, createAndGo and destroy, and
// whose entries empty once no row is selected.
class TAccessProfileForm : public TTableDialog {
    Q_OBJECT
public:
    // Indexes in the row-status combo.
    static constexpr int CreateAndGoIndex = 1;
    static constexpr int DestroyIndex = 2;

    void ListView1Click() override;

protected:
    using TTableDialog::TTableDialog;

    bool RowStatusAt(int index) const;
};
