#pragma once

#include <QWidget>

#include <vector>

class OvSNMPRequest2Edits;
class QCheckBox;
class TPortUitForm;

// The page of a dialog that shows one port-list column: a port selection
// panel of one unit of the module's model (64 boxes, those of the model's
// ports shown, 12 a line), whose box n shows and sets port n of the list,
// that is bit 7 - ((n - 1) mod 8) of octet (n - 1) div 8.
class TPortPage : public QWidget {
    Q_OBJECT
public:
    // The bit positions of the 64 boxes, in box order.
    static constexpr const char* PortPositions =
        "0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31,"
        "32,33,34,35,36,37,38,39,40,41,42,43,44,45,46,47,48,49,50,51,52,53,54,55,56,57,58,59,60,61,62,63";
    static constexpr int Columns = 12;

    // Embeds the panel in the page and binds its boxes to the port list of item.
    TPortPage(QWidget* parent, OvSNMPRequest2Edits& binding, int item);

    TPortUitForm* PortPanel;

    void ClearAll();
    bool AnyChecked() const;
    // The box of port n (1 to 64).
    QCheckBox* PortBox(int n) const;
    // The ports whose boxes are checked, in port order.
    std::vector<int> CheckedPorts() const;
    // A list that the switch keeps itself: shown, not changed by the user.
    void SetReadOnly(bool readOnly);
};
