#pragma once

#include "ttabledialog.h"

// Named time ranges that access rules may refer to: the days of the week
// and the daily start and end of each. The table is read and written in
// the background; a command that comes while it is busy does nothing.
class TTimeRangeForm : public TTableDialog {
    Q_OBJECT
public:
    enum Item { NameItem, DaysItem, StartItem, EndItem, StatusItem };

    explicit TTimeRangeForm(QWidget* owner);

    void AddButtonClick() override;
    void EditButtonClick() override;
    void DeleteButtonClick() override;
    void ListView1Click() override;

private:
    // The days, start and end must be filled.
    bool CheckEntries();
    // Writes the row the controls show, leaving out the items of skip, and
    // reads the table again once the switch has answered.
    void Write(ItemSet skip);
};
