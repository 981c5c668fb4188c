#pragma once

#include "tspanningtreedialog.h"

class QComboBox;

// The spanning tree of the whole bridge on or off: the state wanted in a
// combo box, the state the switch has in a label. Turning it on, which
// takes the switch a while, is confirmed first and followed by a progress
// window.
class TSpanningTreeAlgorithmForm : public TSpanningTreeDialog {
    Q_OBJECT
public:
    static constexpr const char* EnableQuestion = "To enable STP may take a long time. Do you want to go on?";

    explicit TSpanningTreeAlgorithmForm(QWidget* owner);

    QComboBox* cbxState;
    QPushButton* GetButton;
    QPushButton* SetButton;
    // The state wanted, into cbxState.
    OvSNMPRequest2Edits* WantedBinding;

    void GetButtonClick();
    void SetButtonClick();

private:
    bool EnablingConfirmed();
};
