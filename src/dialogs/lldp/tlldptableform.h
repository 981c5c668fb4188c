#pragma once

#include "ttabledialog.h"

// What the LLDP table dialogs share: the table's rows in the list view, the
// selected row's keys in read-only edits and its writable columns in entry
// controls that are enabled only while a row is selected. Rows are neither
// added nor deleted: the switch keeps one per port (or per neighbour).
class TLldpTableForm : public TTableDialog {
    Q_OBJECT
public:
    void AddButtonClick() override {}
    void ListView1Click() override;

protected:
    TLldpTableForm(QWidget* owner, const Layout& layout);

    // The key edits only show which row is chosen.
    void MakeKeysReadOnly();
};

// The binding of a table dialog's layout (TTableDialog::Layout::NewBinding).
template <typename BindingClass>
OvSNMPRequest2Edits* NewLldpBinding(QWidget* owner) {
    return new BindingClass(owner);
}
