#pragma once

#include <functional>

#include "tentrydialog.h"

class OvAccessGuard;
class QComboBox;
class QLineEdit;
class QPushButton;
class TRadiusServerForm;

// The entry dialog of the RADIUS servers, opened over the list dialog to
// add a server or to change the selected one. Its controls are bound to the
// list dialog's binding, so that selecting a row shows it here, and what it
// writes goes through that binding; its failures go to the list dialog's memo.
class TRadiusServerEditForm : public TEntryDialog {
    Q_OBJECT
public:
    // The choices of the status combo box.
    static constexpr int CreateAndGoStatus = 3;
    static constexpr int DestroyStatus = 5;

    explicit TRadiusServerEditForm(TRadiusServerForm& list);

    QComboBox* IndexComboBox;
    QLineEdit* AddressEdit;
    QLineEdit* KeyEdit;
    QLineEdit* AuthPortEdit;
    QLineEdit* AccountingPortEdit;
    QComboBox* StatusComboBox;
    QPushButton* SetButton;
    QPushButton* CloseButton;

    // Shows the dialog window-modal over the list in the mode, captioned
    // after the list dialog (with " (Add)" to add), and returns at once.
    void OpenOverList(EntryMode mode);
    void SetButtonClick();
    // Every edit emptied, both combo boxes without a choice.
    void Clear();

protected:
    void FormActivate() override;

private:
    // A typed address must be one a server can have.
    bool CheckAddress();
    // A listed server has what the edits show (the defaults for empty ones).
    bool IsDuplicate();
    void AddServer();
    void ChangeServer();
    void Write(const std::function<void(OvAccessGuard& guard)>& skip);

    TRadiusServerForm& list_;
};
