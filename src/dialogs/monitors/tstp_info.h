#pragma once

#include <QPointer>

#include "stpsettingschecks.h"
#include "tspanningtreedialog.h"

class ListView;
class QComboBox;
class QLineEdit;
class StaticText;
class TProgressForm;
struct OvSNMPError;

// The spanning-tree settings of the bridge: version, timers, hop and hold
// counts, BPDU forwarding and loop-back detection. They follow the version
// that the main window has read ("mstp" has no hello time of the bridge's
// own), refuse timers the bridge cannot run with, and tell the main window
// the version written.
class TSTP_Info : public TSpanningTreeDialog {
    Q_OBJECT
public:
    static constexpr const char* Mstp = "mstp";
    // The hello time a version that has one starts with.
    static constexpr const char* DefaultHelloTime = "200";

    explicit TSTP_Info(QWidget* owner);

    QComboBox* Combo_STPVersion;
    QLineEdit* edtMaxAge;
    QLineEdit* edtHelloTime;
    QLineEdit* edtForwardDelay;
    QLineEdit* edtMaxHops;
    QLineEdit* edtTxHoldCount;
    QComboBox* cbxForwardBpdu;
    QComboBox* cbxLoopbackDetection;
    QLineEdit* edtRecoverTime;
    // One row: what an "mstp" write sends.
    ListView* ListView1;
    QPushButton* BT_Get;
    QPushButton* BT_Set;
    // Every setting; every setting but the hello time, from ListView1.
    OvSNMPRequest2Edits* SettingsBinding;
    OvSNMPRequest2Edits* MstpBinding;

    void BT_GetClick();
    void BT_SetClick();
    void Combo_STPVersionChange();

    // The version the main window holds, or, without one, the version read.
    QString CurrentVersion() const;

private:
    StaticText* MainWindowVersion() const;
    StpSettingsTexts Texts() const;
    bool WriteAll();
    bool WriteWithoutHelloTime();
    void MstpWritten(const OvSNMPError& record);
    void ShowVersionChange();
    void SetMainWindowVersion(const QString& version);

    QPointer<TProgressForm> progress_;
};
