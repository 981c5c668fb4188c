#pragma once

#include "itemset.h"
#include "tentrydialog.h"

class OvSNMPRequest2Edits;
class QComboBox;
class QLineEdit;
class QPushButton;
class TMSInformationForm;

// The entry dialog of the member switches: adds a member (the candidate
// that becomes it and its password) or changes the password of one. It
// writes one row of the member table with a binding of its own,
// synchronously; the status lines go to the table dialog's memo.
class TMSEditForm : public TEntryDialog {
    Q_OBJECT
public:
    enum Item { Id, CandidateId, Password, RowStatus };

    explicit TMSEditForm(TMSInformationForm* table);

    QLineEdit* SwitchIdEdit;
    QLineEdit* CandidateIdEdit;
    QLineEdit* PasswordEdit;
    QComboBox* RowStatusBox;
    QPushButton* SetButton;
    QPushButton* CloseButton;
    OvSNMPRequest2Edits* Binding;

    // The member to edit, before the dialog opens in EditMode.
    void ShowMember(const QString& id, const QString& candidateId, const QString& password);
    // Writes destroy to the member's row.
    void DeleteMember(const QString& id);
    void SetButtonClick();

protected:
    void FormActivate() override;

private:
    // The entries of a new member; a refused one gets a box and the focus.
    bool CheckNewMember();
    // The row of the member id with every item but those left.
    void WriteMember(const QString& id, ItemSet left);

    TMSInformationForm* table_;
};
