#pragma once

#include "tscalardialog.h"

class QPushButton;

// The transfer of the SSL certificate and its key file from a file server
// to the switch: the server, the two paths and the command that starts
// or deletes; the kind of certificate the switch holds is shown.
class TCertificateFileForm : public TScalarDialog {
    Q_OBJECT
public:
    enum Item { ServerItem, FilePathItem, KeyFilePathItem, ControlItem, ShowStatusItem };

    explicit TCertificateFileForm(QWidget* owner);

    QPushButton* RefreshButton;
    QPushButton* CheckAllButton;
    QPushButton* ClearAllButton;
    QPushButton* SetCheckedButton;
    QPushButton* CloseButton;
};
