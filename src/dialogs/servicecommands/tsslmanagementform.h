#pragma once

#include <array>

#include "ciphersuites.h"
#include "tscalardialog.h"

class QComboBox;
class QPushButton;
struct OvSNMPError;

// The switch's SSL service: on or off, its session cache timeout and which
// of its four cipher suites it offers, each chosen in a combo box of its own
// and written as the bits of one octet that a hidden edit holds in hex.
// Reads and writes run in the background.
class TSSLManagementForm : public TScalarDialog {
    Q_OBJECT
public:
    enum Item { StatusItem, CipherSuitesItem, CacheTimeoutItem };
    // The choices of a suite's combo box.
    static constexpr int DisabledChoice = 0;
    static constexpr int EnabledChoice = 1;

    explicit TSSLManagementForm(QWidget* owner);

    std::array<QComboBox*, CipherSuiteCount> SuiteComboBoxes;
    QPushButton* RefreshButton;
    QPushButton* SetButton;

    void RefreshButtonClick() { RefreshWhenIdle(); }
    void SetButtonClick();

private:
    // After a read that went well: the suites from the octet.
    void GetDone(const OvSNMPError& record);
};
