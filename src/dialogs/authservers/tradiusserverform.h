#pragma once

#include "tbindingdialog.h"

class ListView;
class OvSNMPRequest2Edits;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class TRadiusServerEditForm;

// The RADIUS servers of the switch, at most three, listed with their
// address, key and ports. The list dialog owns the binding and the list;
// the entry controls live on its entry dialog, which adds a server or
// changes the selected one.
class TRadiusServerForm : public TBindingDialog {
    Q_OBJECT
public:
    // The columns, in the order of the list view.
    enum Column { IndexColumn, AddressColumn, KeyColumn, AuthPortColumn, AccountingPortColumn, StatusColumn };

    explicit TRadiusServerForm(QWidget* owner);

    ListView* ListView1;
    QPlainTextEdit* Memo1;
    QPushButton* RefreshButton;
    QPushButton* AddButton;
    QPushButton* EditButton;
    QPushButton* DeleteButton;
    QLabel* CountLabel;
    // Synchronous, status lines in the memo.
    OvSNMPRequest2Edits* Binding;
    // Created with the list dialog and kept until it closes.
    TRadiusServerEditForm* EditForm;

    void RefreshButtonClick();
    void AddButtonClick();
    // Also a double click on a row.
    void EditButtonClick();
    void DeleteButtonClick();
    void ListView1Click();

    // A listed server's row whose index column reads index; -1 for none.
    int RowOfIndex(const QString& index) const;
    // A listed server has this address, key and ports.
    bool HasServer(const QStringList& addressKeyPorts) const;
    // Reads the list again; a failure goes to the memo.
    void ReadServers();

private:
    void BuildWindow();
    void NoSelectionState();
    void EditFormClosed();
};
