#pragma once

#include "ttableviewerform.h"

// The 802.1Q capabilities of each bridge port.
class TPortCapabilities8021dForm : public TTableViewerForm {
    Q_OBJECT
public:
    explicit TPortCapabilities8021dForm(QWidget* owner);
};
