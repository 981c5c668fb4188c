#pragma once

#include "trouterportsform.h"

// The router ports of the VLANs of MLD snooping; status lines in the status
// bar, and a read that can be stopped.
class TMLD_SnoopingRouterPortsForm : public TRouterPortsForm {
    Q_OBJECT
public:
    explicit TMLD_SnoopingRouterPortsForm(QWidget* owner);
};
