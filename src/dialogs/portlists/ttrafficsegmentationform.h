#pragma once

#include "ttabledialog.h"

class QLabel;
class QLineEdit;

// Traffic segmentation: for every port, the ports it may forward to. The
// port chosen is shown with its unit and its port on that unit.
class TTrafficSegmentationForm : public TTableDialog {
    Q_OBJECT
public:
    enum Item { SegmentationPort, ForwardPorts };

    explicit TTrafficSegmentationForm(QWidget* owner);

    QLabel* PortLabel;
    QLineEdit* UnitEdit;
    QLineEdit* PortEdit;
    TPortPage* ForwardPortPage;

    void AddButtonClick() override {}
    // "Set": the forward ports of the chosen port.
    void EditButtonClick() override;
    void ListView1Click() override;
};
