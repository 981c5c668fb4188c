#pragma once

#include "ttableviewerform.h"

// The EAPOL frames that the 802.1X authenticator has counted for each
// supplicant, by its MAC address and port.
class TMacStatisticTableForm : public TTableViewerForm {
    Q_OBJECT
public:
    explicit TMacStatisticTableForm(QWidget* owner);
};
