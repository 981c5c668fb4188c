#pragma once

#include "tscalardialog.h"

class QPushButton;
class TProgressForm;
struct OvSNMPError;

// The switch's mail client: on or off, the server, the sender and a test
// mail. Reads and writes run in the background. Sending the test mail
// asks first and shows a progress window until the switch has answered.
class TSMTPControlForm : public TScalarDialog {
    Q_OBJECT
public:
    enum Item { StatusItem, ServerItem, PortItem, SelfMailItem, SubjectItem, ContentItem, SendTestItem };
    // The choices of the send-test combo box.
    static constexpr int SendChoice = 0;
    // Five seconds for the switch to answer a write.
    static constexpr int WriteTimeout = 500;

    explicit TSMTPControlForm(QWidget* owner);

    QPushButton* RefreshButton;
    QPushButton* SetButton;
    QPushButton* CloseButton;

    void RefreshButtonClick() { RefreshWhenIdle(); }
    void SetButtonClick();

private:
    void SendTestMail();
    // Starts the write of the group (without the send-test variable when
    // sendTest is false); false, with the failure shown, when it could not start.
    bool StartWrite(bool sendTest);
    // The switch has answered a write, or it never will.
    void SetDone(const OvSNMPError& record);

    TProgressForm* progress_ = nullptr;
};
