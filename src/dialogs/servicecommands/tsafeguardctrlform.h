#pragma once

#include <optional>
#include <vector>

#include "ovexception.h"
#include "tscalardialog.h"

class QLabel;
class QPushButton;

// The protection of the switch's processor against floods ("safeguard"):
// the rising and falling thresholds of its load in percent, the mode and the
// alarm. Each checked field is written alone, in an order that keeps the
// rising threshold above the falling one at every step.
class TSafeguardCtrlForm : public TScalarDialog {
    Q_OBJECT
public:
    enum Item { RisingItem, FallingItem, ModeItem, AlarmItem, CurrentStatusItem, IntervalItem };

    explicit TSafeguardCtrlForm(QWidget* owner);

    QPushButton* RefreshButton;
    QPushButton* CheckAllButton;
    QPushButton* ClearChecksButton;
    QPushButton* SetCheckedButton;
    QPushButton* CloseButton;
    // The falling threshold as last read.
    QLabel* FallingLastRead;

    void RefreshButtonClick();
    void SetCheckedButtonClick();
    // "Set Chekced" can be pressed while a box is checked.
    void CheckBoxClick();

private:
    bool CheckThresholds();
    // The checked fields in the order they are written.
    std::vector<int> WriteOrder() const;
    // Writes the item alone; the failure when that failed.
    std::optional<OvException> WriteAlone(int item);
};
