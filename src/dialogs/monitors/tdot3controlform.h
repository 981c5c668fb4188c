#pragma once

#include <array>

#include "tcountermonitorform.h"

// The MAC-control functions of the 802.3 ports and the unknown opcodes
// each has received.
class Tdot3ControlForm : public TCounterMonitorForm {
    Q_OBJECT
public:
    explicit Tdot3ControlForm(QWidget* owner);

    // The octet of functions supported: "pause" shows bit 0, the other
    // boxes, hidden, hold the bits no function has yet.
    std::array<QCheckBox*, 8> FunctionBoxes;
};
