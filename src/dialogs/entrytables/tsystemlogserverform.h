#pragma once

#include "ttabledialog.h"

// The hosts the switch sends its log to (at most four): address, facility,
// lowest severity, UDP port and state of each. Added, changed ("Set") and
// deleted; read and written asynchronously.
class TSystemLogServerForm : public TTableDialog {
    Q_OBJECT
public:
    enum Item { ServerIndex, ServerIp, Facility, Severity, UdpPort, State, RowStatus };

    explicit TSystemLogServerForm(QWidget* owner);

    void AddButtonClick() override;
    // "Set": the selected host.
    void EditButtonClick() override;

    // A port a syslog host can listen on: 514 or 6000 to 65535.
    static bool IsSyslogPort(const QString& text);

private:
    // An empty port is left out; any other must be a syslog port.
    bool CheckPort();
    void WriteHost();
};
