#pragma once

#include "ttabledialog.h"

class TMSEditForm;

// The member switches of the cluster this switch commands: what each is,
// and which candidate became it with which password. Members are added and
// edited through the entry dialog "MS Add" and deleted here; the table is
// read asynchronously, the status lines in the memo.
class TMSInformationForm : public TTableDialog {
    Q_OBJECT
public:
    enum Item {
        Id,
        DeviceName,
        MacAddress,
        FirmwareVersion,
        Capability,
        Platform,
        HoldTime,
        CandidateId,
        Password,
        RowStatus
    };
    // A member answers slowly while it relays through the commander.
    static constexpr int32_t RequestTimeout = 500;

    explicit TMSInformationForm(QWidget* owner);

    // Created with the dialog, with a binding of its own.
    TMSEditForm* MSEdit;

    void AddButtonClick() override;
    void EditButtonClick() override;
    void DeleteButtonClick() override;

    // A member of this ID is listed.
    bool HasMember(const QString& id) const { return HasRowCaptioned(id); }
};
