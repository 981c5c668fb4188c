/*
 * Checks the certificate file dialog. Only the fields whose include box is ticked go into one SET,
 * and a ticked server must be a full IPv4 address. A failed SET is written to the memo. After a
 * Set, sent or failed, the ticks are cleared, and after a sent one the dialog reads again, which
 * shows as a final GET. Scalar builds the suffix of each scalar variable, which tests pass to
 * Vendor or to the Ip and Integer helpers.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "dialogtest.h"
#include "tcertificatefileform.h"

namespace {

// Scalar(4) gives .12.7.2.4.0.
std::string Scalar(int n) { return ".12.7.2." + std::to_string(n) + ".0"; }

class CertificateFile : public DialogTest {
protected:
    using Item = TCertificateFileForm::Item;

    void SetUp() override {
        DialogTest::SetUp();
        form_ = &Open(new TCertificateFileForm(nullptr));
    }
    void Include(Item item) const { Click(form_->Includes.Box(item)); }

    TCertificateFileForm* form_ = nullptr;
};

TEST_F(CertificateFile, SetCheckedStartsTheTransferOfTheCheckedFields) {
    EXPECT_EQ(form_->EntryText(Item::ShowStatusItem), "rsa");
    EXPECT_EQ(form_->EntryText(Item::ControlItem), "inactive");
    Include(Item::ServerItem);
    Include(Item::ControlItem);
    Type(form_->EntryEdit(Item::ServerItem), "10.90.90.31");
    Choose(form_->EntryCombo(Item::ControlItem), "start");
    Click(form_->SetCheckedButton);
    // Choosing start writes 3 to variable 4, and server and control travel together in one SET.
    const Writes expected = {{Ip(Scalar(1), "10.90.90.31"), Integer(Scalar(4), 3)}};
    EXPECT_EQ(Written(), expected);
    EXPECT_FALSE(form_->Includes.AnyChecked());
    EXPECT_EQ(Operations().back(), "GET");
}

TEST_F(CertificateFile, ACheckedServerMustBeAnAddress) {
    Click(form_->CheckAllButton);
    // Three octets are not an address, so the refusal puts the focus on the server edit.
    Type(form_->EntryEdit(Item::ServerItem), "10.90.90");
    ExpectRefusal(form_->SetCheckedButton, "Please input a valid ip", form_->EntryEdit(Item::ServerItem));
}

TEST_F(CertificateFile, AFailedWriteGoesToTheMemo) {
    // The switch answers an error for variable 2, the file path, so the single SET sent comes back
    // failed.
    switch_.SetErrorFor(Vendor(Scalar(2)), 10);
    Include(Item::FilePathItem);
    Type(form_->EntryEdit(Item::FilePathItem), "certs/new.der");
    Click(form_->SetCheckedButton);
    EXPECT_EQ(Written().size(), 1u);
    const QString last = form_->Memo1->toPlainText().split(u'\n').last();
    EXPECT_TRUE(last.startsWith("Set: ") && !last.startsWith("Set: Ok")) << last.toStdString();
    EXPECT_FALSE(form_->Includes.AnyChecked());
}

}  // namespace
