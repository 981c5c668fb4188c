/*
 * Edits the switch's SMTP settings and can make it send a test mail. Reads and writes run in the
 * background with a longer timeout for writes, and OnSetDone hands each finished write to SetDone.
 * A plain Set writes the group without the send-test variable. Only when the send choice is picked
 * and SMTP is not disabled does it ask the user, then write that variable too while a modal
 * progress window waits. SetDone closes the window through progress_ and reads again after a write
 * that went well.
 */
#include "tsmtpcontrolform.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "messagebox.h"
#include "ovaccessguard.h"
#include "ovexception.h"
#include "ovlatin1.h"
#include "ovoptionlist.h"
#include "ovsnmpcodes.h"
#include "ovsnmprequest2edits.h"
#include "ovsnmpsettings.h"
#include "ovsnmpvardef.h"
#include "ovvendor.h"
#include "pagedefinitions.h"
#include "tprogressform.h"

namespace {

const OvOptionDef kSendNoActionOptions[] = {{1, "send"}, {2, "noAction"}, {}};
const OvOptionList kSendNoAction(kSendNoActionOptions, OvOptionList::IntegerValues);

constexpr OvSNMPVarDef kSmtpControl[] = {
    {VENDOR_ARC ".12.29.1.1", "SMTP Status", SYN_INTEGER, ACC_READWRITE, &OptDisabled2Enabled3},
    {VENDOR_ARC ".12.29.1.2", "SMTP Server Address", SYN_IPADDRESS, ACC_READWRITE},
    {VENDOR_ARC ".12.29.1.3", "SMTP Server Port", SYN_INTEGER, ACC_READWRITE},
    {VENDOR_ARC ".12.29.1.4", "SMTP Self Mail Address", SYN_DISPLAYSTR, ACC_READWRITE},
    {VENDOR_ARC ".12.29.1.5", "SMTP Test Messsage Subject", SYN_DISPLAYSTR, ACC_READWRITE},
    {VENDOR_ARC ".12.29.1.6", "SMTP Test Message Content", SYN_DISPLAYSTR, ACC_READWRITE},
    {VENDOR_ARC ".12.29.1.7", "SMTP Send Test Message", SYN_INTEGER, ACC_READWRITE, &kSendNoAction},
    {},
};

using Entry = TScalarDialog::Entry;
// One entry per variable, in the order of the table rows and the Item enum; only the port entry
// carries a format.
constexpr Entry kEntries[] = {
    {TSMTPControlForm::StatusItem, Entry::Combo},
    {TSMTPControlForm::ServerItem, Entry::Edit},
    {TSMTPControlForm::PortItem, Entry::Edit, "%i{n0x65535l5a}"},
    {TSMTPControlForm::SelfMailItem, Entry::Edit},
    {TSMTPControlForm::SubjectItem, Entry::Edit},
    {TSMTPControlForm::ContentItem, Entry::Edit},
    {TSMTPControlForm::SendTestItem, Entry::Combo},
};

constexpr TScalarDialog::Layout kLayout = {.Table = kSmtpControl, .Status = TScalarDialog::StatusPlace::Panel};

const char* const kCaption = "SMTP Control Table :";
const char* const kValueMissing = "Please Input Value!";
const char* const kEnableFirst = "Enable SMTP first if you want send a mail";
const char* const kMayTakeLong = "To Send the mail may take a long time. Do you want to go on?";
const char* const kProgressCaption = "Send the mail Progress";
const char* const kProgressPrompt = "Send the mail is doing...";
// Index 0 of the status combo is taken as the disabled choice.
constexpr int kDisabledChoice = 0;

}  // namespace

TSMTPControlForm::TSMTPControlForm(QWidget* owner) : TScalarDialog(owner, kLayout) {
    // The title ends with the device address from the default settings.
    setWindowTitle(QString::fromLatin1(kCaption) + ToQt(DefaultSettings().Device.Address));
    AddEntries(kEntries);
    RefreshButton = AddCommand(QStringLiteral("Refresh"), [this] { RefreshButtonClick(); });
    SetButton = AddCommand(QStringLiteral("Set"), [this] { SetButtonClick(); });
    CloseButton = AddCommand(QStringLiteral("Close"), [this] { close(); });
    // In asynchronous mode a write finishes later through OnSetDone, which is why SetDone closes
    // the progress window and reads again.
    Binding->Mode = OvSNMPRequest2Controls::Asynchronous;
    Binding->Request.Timeout = WriteTimeout;
    Binding->OnSetDone = [this](OvSNMPRequest2Controls&, const OvSNMPError& record) { SetDone(record); };
    Refresh();
}

void TSMTPControlForm::SetButtonClick() {
    // The server and the port must both hold text before any write, whether or not a mail is sent.
    if (EntryText(ServerItem).isEmpty() || EntryText(PortItem).isEmpty())
        return ShowMessage(QString::fromLatin1(kValueMissing));
    if (Binding->Busy) return;
    // Any choice other than send writes the settings alone and leaves the send-test variable out.
    if (EntryCombo(SendTestItem)->currentIndex() != SendChoice) {
        StartWrite(false);
        return;
    }
    if (EntryCombo(StatusItem)->currentIndex() == kDisabledChoice)
        return MessageBox::Inform(this, QString::fromLatin1(kEnableFirst));
    // Sending is confirmed first. On Cancel the dialog reads again, so the fields show the
    // switch's values instead of the unsent choices.
    const auto answer = MessageBox::Show(this, MessageBox::ExecutableName(), QString::fromLatin1(kMayTakeLong),
                                         MessageBox::Buttons::OkCancel, MessageBox::Icon::Question);
    if (answer == MessageBox::Answer::Ok)
        SendTestMail();
    else
        Refresh();
}

void TSMTPControlForm::SendTestMail() {
    // A write that could not start has already shown its failure, and no progress window opens.
    if (!StartWrite(true)) return;
    TProgressForm progress(this);
    progress.setWindowTitle(QString::fromLatin1(kProgressCaption));
    progress.LB_Prompt->setText(QString::fromLatin1(kProgressPrompt));
    // The window closes when the switch answers (SetDone) or, at the
    // latest, when its bar reaches its end.
    progress_ = &progress;
    // A write that is no longer busy has already reached SetDone, which found no window to close,
    // so the window is not opened at all.
    if (Binding->Busy) progress.exec();
    progress_ = nullptr;
}

bool TSMTPControlForm::StartWrite(bool sendTest) {
    try {
        OvAccessGuard guard(Binding->Request.List);
        // Without a test mail, the send-test variable is skipped for this write only.
        if (!sendTest) guard.Skip(SendTestItem);
        Binding->Set(true, true);
        return true;
    } catch (const OvException& e) {
        ShowFailure(e);
        return false;
    }
}

void TSMTPControlForm::SetDone(const OvSNMPError& record) {
    // Closing the waiting progress window ends its exec in SendTestMail.
    if (progress_) progress_->close();
    // After a failure its message stays in sight: no read replaces it.
    if (record.Code == 0) Refresh();
}
