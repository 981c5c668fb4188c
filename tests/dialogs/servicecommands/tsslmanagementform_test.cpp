/*
 * Checks the SSL management dialog. It shows the cipher-suite octet as four enabled or disabled
 * combo boxes in place of its raw edit, and writes status, suite octet and cache timeout in one
 * SET. The boxes map onto the high hex digit of the octet, the first box on the top bit. An empty
 * choice in any combo is refused with a warning box before anything goes out, and Refresh pressed
 * during a write reads nothing. The second fixture starts the switch with a two-octet suite value,
 * which the dialog cannot map onto the boxes.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "dialogtest.h"
#include "ovsnmprequest2edits.h"
#include "tsslmanagementform.h"

namespace {

std::string Scalar(int n) { return ".12.7.1." + std::to_string(n) + ".0"; }

class SslManagement : public DialogTest {
protected:
    using DialogTest::DialogTest;
    using Item = TSSLManagementForm::Item;

    void SetUp() override {
        DialogTest::SetUp();
        form_ = &Open(new TSSLManagementForm(nullptr));
    }
    QStringList Suites() const {
        QStringList suites;
        for (const QComboBox* box : form_->SuiteComboBoxes) suites << box->currentText();
        return suites;
    }

    TSSLManagementForm* form_ = nullptr;
};

TEST_F(SslManagement, ShowsEachSuiteOfTheOctet) {
    EXPECT_EQ(form_->EntryText(Item::StatusItem), "enabled");
    EXPECT_EQ(form_->EntryText(Item::CacheTimeoutItem), "600");
    EXPECT_EQ(Suites(), (QStringList{"enabled", "disabled", "enabled", "disabled"}));
    EXPECT_FALSE(form_->EntryEdit(Item::CipherSuitesItem)->isVisible());
}

TEST_F(SslManagement, SetWritesTheSuitesAsTheHighNibble) {
    Choose(form_->SuiteComboBoxes[1], "enabled");
    Choose(form_->SuiteComboBoxes[2], "disabled");
    Choose(form_->SuiteComboBoxes[3], "enabled");
    Type(form_->EntryEdit(Item::CacheTimeoutItem), "300");
    Click(form_->SetButton);
    ASSERT_TRUE(Idle());
    // Boxes enabled, enabled, disabled and enabled read as 1101, which is d, so the octet goes out
    // as d0; the timeout is written as a Gauge.
    const Writes expected = {{Integer(Scalar(1), 3), Octets(Scalar(2), "d0"), Gauge(Scalar(3), 300)}};
    EXPECT_EQ(Written(), expected);
    Click(form_->RefreshButton);
    ASSERT_TRUE(Idle());
    // Reading back shows the boxes as they were written.
    EXPECT_EQ(Suites(), (QStringList{"enabled", "enabled", "disabled", "enabled"}));
}

TEST_F(SslManagement, RefreshWhileAWriteRunsReadsNothing) {
    switch_.SetDelay(400);
    Click(form_->SetButton);
    ASSERT_TRUE(form_->Binding->Busy);
    Click(form_->RefreshButton);
    ASSERT_TRUE(Idle());
    // Only the SET is in the journal: the refresh during the write adds no GET.
    EXPECT_EQ(Operations(), std::vector<std::string>{"SET"});
}

TEST_F(SslManagement, AnEmptyChoiceIsRefusedWithAWarning) {
    for (QComboBox* empty : {form_->SuiteComboBoxes[2], form_->EntryCombo(Item::StatusItem)}) {
        const QString kept = empty->currentText();
        // An empty option leaves the box with no entry chosen.
        Choose(empty, "");
        MessageBoxRecorder boxes;
        Click(form_->SetButton);
        ASSERT_EQ(boxes.Count(), 1);
        EXPECT_EQ(boxes.Boxes()[0].text, "Some items are empty.");
        EXPECT_EQ(boxes.Boxes()[0].icon, MessageBox::Icon::Warning);
        // After the warning the focus stays on Set and does not move to the empty box.
        EXPECT_EQ(QApplication::focusWidget(), form_->SetButton);
        Choose(empty, kept);
    }
    EXPECT_TRUE(Operations().empty());
}

// An octet string of two octets is no suite octet the dialog knows.
class SslManagementOfALongOctet : public SslManagement {
protected:
    SslManagementOfALongOctet() : SslManagement("{vendor}.12.7.1.2.0 hex rw A0B0\n") {}
};

TEST_F(SslManagementOfALongOctet, LeavesTheSuitesUnchosen) {
    // Every suite box stays empty, while the other fields still show their values.
    EXPECT_EQ(Suites(), (QStringList{"", "", "", ""}));
    EXPECT_EQ(form_->EntryText(Item::StatusItem), "enabled");
}

}  // namespace
