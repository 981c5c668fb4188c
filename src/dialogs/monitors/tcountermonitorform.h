#pragma once

#include <string>

#include "treadyflag.h"
#include "tstatusdialog.h"

class ListView;
struct OvSNMPError;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QTimer;
class ListItem;

// The ports of an 802.3 table, and the counters of the port chosen, read
// again at the interval chosen ("none", "2s" ... "1m") until the dialog
// closes. Choosing a port reads its counters and polls them every five
// seconds; a read of the counters starts only once the one before it has
// ended, and a read that brings no values says "Get data not completed!"
// and stops the polling.
//
// A dialog of this kind names its table and its counters in a Layout, binds
// its entry controls to TableBinding in Entries, and calls FormCreate as the
// last step of its constructor.
class TCounterMonitorForm : public TStatusDialog {
    Q_OBJECT
public:
    struct Layout {
        const OvSNMPVarDef* Table;     // the port index, then the columns shown
        const OvSNMPVarDef* Counters;  // columns of the same entry, read at the chosen port
    };
    // The interval control's choices, in its order.
    struct Interval {
        const char* Text;
        int Milliseconds;  // 0: no polling
    };
    static const Interval Intervals[];
    static constexpr int IntervalNone = 0;
    static constexpr int IntervalOnChoice = 2;  // "5s"
    static constexpr const char* NotCompleted = "Get data not completed!";

    ListView* ListView1;  // the ports
    ListView* ListView2;  // "Name" and "Value" of the chosen port's counters
    QComboBox* cbxInterval;
    QPushButton* btnGet;
    QPushButton* btnClose;
    QTimer* Timer1;
    QGridLayout* Entries;
    // The table, walked in the background; the counters of the chosen port.
    OvSNMPRequest2Edits* TableBinding;
    OvSNMPRequest2Edits* CounterBinding;

    // Over the table: it has been read and no other read or write of it runs.
    TReadyFlag Ready{this};
    // The port whose counters are read; "" before one is chosen.
    const std::string& Port() const { return port_; }

    void btnGetClick();
    void ListView1Click(ListItem item, bool selected);
    void cbxIntervalChange(int index);
    void Timer1Timer();

protected:
    TCounterMonitorForm(QWidget* owner, const Layout& layout);

    // Reads the table: the last step of a derived dialog's constructor,
    // once its own handlers are on the table's binding.
    void FormCreate();
    // Back to rest: no polling, no values, the check boxes cleared.
    void Reset();
    // Starts a read of the table; the dialog is ready again once it has ended.
    void ReadTable();
    void OnFormClose() override;

private:
    void TableRead();
    void ChoosePort();
    void ForgetPort();
    void ReadCounters();
    void CountersRead(const OvSNMPError& record);
    void ShowCounters();
    void SelectInterval(int index);
    QList<QCheckBox*> CheckBoxes() const;

    const Layout& layout_;
    std::string port_;
    // A port chosen while the counters of the one before were being read.
    bool portPending_ = false;
};
