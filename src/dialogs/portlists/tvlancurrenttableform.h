#pragma once

#include <array>

#include "ttabledialog.h"

class QLabel;

// The VLANs of 802.1Q as they are now, static and learned, read only: each
// with its egress and untagged ports, and the bridge's VLAN figures beside.
class TVLanCurrentTableForm : public TTableDialog {
    Q_OBJECT
public:
    enum Item { TimeMark, VlanIndex, FdbId, EgressPorts, UntaggedPorts, Status, CreationTime };
    static constexpr int FigureCount = 4;

    explicit TVLanCurrentTableForm(QWidget* owner);

    OvSNMPRequest2Edits* Figures;
    // Deletes, next free index, constraint set and type defaults.
    std::array<QLabel*, FigureCount> FigureLabels;

    void AddButtonClick() override {}
};
