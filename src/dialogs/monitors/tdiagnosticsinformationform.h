#pragma once

#include "ttableviewerform.h"

// How the 802.1X authenticator's state machines have gone for each
// supplicant, by its MAC address and port.
class TDiagnosticsInformationForm : public TTableViewerForm {
    Q_OBJECT
public:
    explicit TDiagnosticsInformationForm(QWidget* owner);
};
