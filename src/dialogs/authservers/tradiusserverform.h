#pragma once

#include "ttabledialog.h"

class TRadiusServerEditForm;

// The RADIUS servers of the switch, at most three, listed with their
// address, key and ports. The list dialog owns the binding and the list;
// the entry controls live on its entry dialog, which adds a server or
// changes the selected one.
class TRadiusServerForm : public TTableDialog {
    Q_OBJECT
public:
    // The columns, in the order of the list view.
    enum Column { IndexColumn, AddressColumn, KeyColumn, AuthPortColumn, AccountingPortColumn, StatusColumn };

    explicit TRadiusServerForm(QWidget* owner);

    QPushButton* RefreshButton;  // the Refresh command
    // Created with the list dialog and kept until it closes.
    TRadiusServerEditForm* EditForm;

    // Refresh: the list read again, nothing selected, the entry dialog emptied.
    void GetButtonClick() override;
    void AddButtonClick() override;
    // Also a double click on a row.
    void EditButtonClick() override;
    void DeleteButtonClick() override;

    // A listed server's row whose index column reads index; -1 for none.
    int RowOfIndex(const QString& index) const;
    // A listed server has this address, key and ports.
    bool HasServer(const QStringList& addressKeyPorts) const;

private:
    void EditFormClosed();
};
