#include "tabledialogtest.h"

#include <QDialog>
#include <QPlainTextEdit>
#include <QTimer>

#include "ovsnmprequest2edits.h"

void TableDialogTest::OpenRead(const std::function<TTableDialog*()>& create) {
    Open(create);
    ASSERT_TRUE(Settled());
    switch_.ClearJournal();
}

bool TableDialogTest::Settled() const {
    return WaitFor([this] { return !form_->Binding->Busy; });
}

void TableDialogTest::Run(QWidget* command) const {
    Click(command);
    EXPECT_TRUE(Settled());
}

void TableDialogTest::WhileOpen(QDialog* dialog, std::function<void()> action) {
    auto* timer = new QTimer(dialog);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, dialog, [timer, dialog, action = std::move(action)] {
        if (!dialog->isVisible()) return;
        timer->stop();
        timer->deleteLater();
        action();
        if (dialog->isVisible()) dialog->reject();
    });
    timer->start();
}

QString TableDialogTest::Memo() const { return form_->Memo1 ? form_->Memo1->toPlainText() : QString(); }

QString TableDialogTest::LastStatus() const { return form_->Memo1 ? Memo().section(u'\n', -1) : Status(); }
