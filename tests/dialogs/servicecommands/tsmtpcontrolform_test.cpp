/*
 * Checks the SMTP control dialog, which writes its six settings in one SET. When send test is
 * chosen, it asks OK or Cancel first, adds the send-test variable to that SET and shows a modal
 * progress window while it runs. After a write the dialog reads the settings back. A Refresh
 * pressed while the write is busy reads nothing of its own. Tests wait on a GET coming after the
 * last SET, not on plain idleness. An empty server or port is refused by a status bar line, and
 * sending a mail while SMTP is disabled is refused by a box.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include "dialogtest.h"
#include "ovsnmprequest2edits.h"
#include "statusbar.h"
#include "tprogressform.h"
#include "tsmtpcontrolform.h"

namespace {

std::string Scalar(int n) { return ".12.29.1." + std::to_string(n) + ".0"; }

class SmtpControl : public DialogTest {
protected:
    using Item = TSMTPControlForm::Item;

    void SetUp() override {
        DialogTest::SetUp();
        form_ = &Open(new TSMTPControlForm(nullptr));
    }
    QString Status() const { return form_->StatusBar1->PanelText(0); }
    // The settings as the dialog read them, without the send-test variable.
    static std::vector<std::string> Settings() {
        // The order of this list is the order of the varbinds in the SET; tests replace one entry
        // or append the send-test variable.
        return {Integer(Scalar(1), 3),   Ip(Scalar(2), "10.90.90.25"),
                Integer(Scalar(3), 25),  Text(Scalar(4), "switch@example.com"),
                Text(Scalar(5), "Test"), Text(Scalar(6), "A test mail of the switch")};
    }
    // The SETs and the reads after the last of them.
    bool ReadAfterLastWrite() const {
        const std::vector<std::string> operations = Operations();
        // Searching from the end finds the last SET, and a GET must lie between it and the end of
        // the journal. With no SET at all, any GET is enough, and an empty journal gives false.
        const auto set = std::find(operations.rbegin(), operations.rend(), "SET");
        return set != operations.rbegin() && std::find(operations.rbegin(), set, "GET") != set;
    }
    // What the progress window showed while it was up.
    struct Progress {
        QString caption;
        QString prompt;
        int closedAt = -1;  // the bar's position when the window closed
    };
    void WatchForProgress(Progress& seen) const {
        // The 100 ms timer fires inside the modal loop that Set opens, so it finds the progress
        // window as the active modal widget; if none is up by then, nothing is recorded.
        QTimer::singleShot(100, form_, [&seen] {
            auto* window = qobject_cast<TProgressForm*>(QApplication::activeModalWidget());
            if (!window) return;
            seen.caption = window->windowTitle();
            seen.prompt = window->LB_Prompt->text();
            // The bar's value is taken when the window finishes, so closedAt stays -1 if it never
            // closes.
            QObject::connect(window, &QDialog::finished, window,
                             [&seen, window] { seen.closedAt = window->ProgressBar->value(); });
        });
    }

    TSMTPControlForm* form_ = nullptr;
};

TEST_F(SmtpControl, CaptionsItselfAndShowsTheSettings) {
    EXPECT_EQ(form_->windowTitle(), "SMTP Control Table :127.0.0.1");
    EXPECT_EQ(form_->EntryText(Item::StatusItem), "enabled");
    EXPECT_EQ(form_->EntryText(Item::ServerItem), "10.90.90.25");
    EXPECT_EQ(form_->EntryText(Item::SendTestItem), "noAction");
    EXPECT_TRUE(Status().startsWith("Get: Ok")) << Status().toStdString();
}

TEST_F(SmtpControl, SetWithoutTheTestMailWritesTheSettingsThenReadsThem) {
    Type(form_->EntryEdit(Item::SubjectItem), "Hello");
    Click(form_->SetButton);
    // Polls until the read after the write has run and the binding is no longer busy.
    ASSERT_TRUE(WaitFor([this] { return ReadAfterLastWrite() && !form_->Binding->Busy; }));
    std::vector<std::string> settings = Settings();
    // Entry 4 is the subject, at Scalar(5).
    settings[4] = Text(Scalar(5), "Hello");
    EXPECT_EQ(Written(), Writes{settings});
    EXPECT_TRUE(Status().startsWith("Get: Ok")) << Status().toStdString();
}

TEST_F(SmtpControl, RefreshWhileAWriteRunsReadsNothing) {
    switch_.SetDelay(400);
    Click(form_->SetButton);
    // The 400 ms delay keeps the SET running while Refresh is pressed.
    ASSERT_TRUE(form_->Binding->Busy);
    Click(form_->RefreshButton);
    ASSERT_TRUE(WaitFor([this] { return ReadAfterLastWrite() && !form_->Binding->Busy; }));
    // The one read that follows the write.
    EXPECT_EQ(Operations(), (std::vector<std::string>{"SET", "GET"}));
}

TEST_F(SmtpControl, TheTestMailIsSentOnceConfirmedWhileItsProgressShows) {
    Choose(form_->EntryCombo(Item::SendTestItem), "send");
    switch_.SetDelay(400);
    Progress seen;
    WatchForProgress(seen);
    MessageBoxRecorder boxes(MessageBox::Answer::Ok);
    // The confirmation and the progress window both run inside this click, so when it returns the
    // recorder and seen hold what they showed.
    Click(form_->SetButton);
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Boxes()[0].text, "To Send the mail may take a long time. Do you want to go on?");
    EXPECT_EQ(boxes.Boxes()[0].buttons, MessageBox::Buttons::OkCancel);
    EXPECT_EQ(seen.caption, "Send the mail Progress");
    EXPECT_EQ(seen.prompt, "Send the mail is doing...");
    // The answer closed the window, long before the bar reached its end.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_GE(seen.closedAt, 0);
    EXPECT_LT(seen.closedAt, 30);
    std::vector<std::string> settings = Settings();
    // The send-test variable is written as 1 after the six settings, in the same SET.
    settings.push_back(Integer(Scalar(7), 1));
    EXPECT_EQ(Written(), Writes{settings});
    EXPECT_TRUE(WaitFor([this] { return ReadAfterLastWrite() && !form_->Binding->Busy; }));
}

TEST_F(SmtpControl, ATestMailThatGetsNoAnswerEndsItsProgressAndSaysSo) {
    // A 30 ms timeout on a silent switch makes the SET fail fast, so no read follows it.
    form_->Binding->Request.Timeout = 30;
    switch_.SetSilent(true);
    Choose(form_->EntryCombo(Item::SendTestItem), "send");
    Progress seen;
    WatchForProgress(seen);
    MessageBoxRecorder boxes(MessageBox::Answer::Ok);
    Click(form_->SetButton);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(seen.caption, "Send the mail Progress");
    EXPECT_GE(seen.closedAt, 0);
    EXPECT_LT(seen.closedAt, 30);
    EXPECT_FALSE(form_->Binding->Busy);
    ASSERT_EQ(Written().size(), 2u);  // sent again once unanswered
    EXPECT_FALSE(Status().isEmpty());
    EXPECT_FALSE(Status().startsWith("Set: Ok")) << Status().toStdString();
    EXPECT_FALSE(Status().startsWith("Get: Ok")) << Status().toStdString();
    EXPECT_FALSE(ReadAfterLastWrite());
}

TEST_F(SmtpControl, CancellingTheTestMailWritesNothingAndReadsAgain) {
    Choose(form_->EntryCombo(Item::SendTestItem), "send");
    MessageBoxRecorder boxes(MessageBox::Answer::Cancel);
    Click(form_->SetButton);
    EXPECT_EQ(boxes.Count(), 1);
    // Cancel writes nothing, yet the dialog still reads, which is the lone GET.
    ASSERT_TRUE(Idle());
    EXPECT_TRUE(Written().empty());
    EXPECT_EQ(Operations(), std::vector<std::string>{"GET"});
}

TEST_F(SmtpControl, RefusalsWriteNothing) {
    Choose(form_->EntryCombo(Item::SendTestItem), "send");
    Choose(form_->EntryCombo(Item::StatusItem), "disabled");
    // SMTP disabled with send chosen draws a box.
    ExpectRefusal(form_->SetButton, "Enable SMTP first if you want send a mail");
    for (const Item empty : {Item::ServerItem, Item::PortItem}) {
        const QString kept = form_->EntryText(empty);
        Type(form_->EntryEdit(empty), "");
        Click(form_->SetButton);
        // An empty server or port is reported in the status bar with no box, and the value is
        // typed back before the next case.
        EXPECT_EQ(Status(), "Please Input Value!");
        Type(form_->EntryEdit(empty), kept);
    }
    EXPECT_TRUE(Operations().empty());
}

}  // namespace
