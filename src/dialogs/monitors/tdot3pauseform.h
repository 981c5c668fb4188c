#pragma once

#include "tcountermonitorform.h"

class QLabel;

// The pause modes of the 802.3 ports, the pause frames each has received
// and sent, and the change of a port's admin mode.
class Tdot3PauseForm : public TCounterMonitorForm {
    Q_OBJECT
public:
    explicit Tdot3PauseForm(QWidget* owner);

    QComboBox* cbxAdminMode;
    QLabel* lblOperateMode;
    QPushButton* btnSet;

    // Writes the chosen admin mode of the selected port, then reads the table again.
    void btnSetClick();

private:
    void Written(const OvSNMPError& record);
};
