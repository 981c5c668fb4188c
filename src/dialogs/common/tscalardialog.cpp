#include "tscalardialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "inputchecks.h"
#include "mainwindowcentre.h"
#include "ovaccessguard.h"
#include "ovexception.h"
#include "ovlatin1.h"
#include "ovsnmprequest2edits.h"
#include "statusbar.h"
#include "statuspanel.h"

namespace {

constexpr int kStatusBarHeight = 20;
constexpr int kStatusPanelWidth = 50;
constexpr int kMemoHeight = 72;
constexpr int kMinimumWidth = 420;

}  // namespace

TScalarDialog::TScalarDialog(QWidget* owner, const Layout& layout) : TBindingDialog(owner) {
    BuildWindow(layout.Status);
    Binding = Adopt(new OvSNMPRequest2Edits(this));
    Binding->Request.List.Assign(OvSNMPVarList(layout.Table, layout.ItemType, layout.KeyCount));
    controls_.assign(static_cast<size_t>(Binding->Request.List.Count()), nullptr);
    Binding->Mode = OvSNMPRequest2Controls::Synchronous;
    if (Memo)
        Binding->SetStatusTarget(Memo);
    else
        Binding->SetStatusTarget(StatusBar1->Panel(0));
    CentreOnMainWindow(this);
}

void TScalarDialog::BuildWindow(StatusPlace status) {
    setMinimumWidth(kMinimumWidth);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 8, status == StatusPlace::Memo ? 8 : 0);
    EntryPanel = new QWidget(this);
    entryGrid_ = new QGridLayout(EntryPanel);
    entryGrid_->setContentsMargins(0, 0, 0, 4);
    entryGrid_->setColumnStretch(1, 1);
    column->addWidget(EntryPanel);
    commands_ = new QHBoxLayout;
    commands_->addStretch(1);
    column->addLayout(commands_);
    if (status == StatusPlace::Memo) {
        Memo = new QPlainTextEdit(this);
        Memo->setReadOnly(true);
        Memo->setFixedHeight(kMemoHeight);
        column->addWidget(Memo);
        return;
    }
    StatusBar1 = new StatusBar(this);
    StatusBar1->setFixedHeight(kStatusBarHeight);
    StatusBar1->setSizeGripEnabled(false);
    // Messages are long: the one panel takes the whole bar.
    StatusPanel* panel = StatusBar1->AddPanel(kStatusPanelWidth);
    panel->setMaximumWidth(QWIDGETSIZE_MAX);
    StatusBar1->removeWidget(panel);
    StatusBar1->addWidget(panel, 1);
    panel->show();
    column->addWidget(StatusBar1);
}

void TScalarDialog::AddEntries(std::span<const Entry> entries) {
    for (const Entry& entry : entries) AddEntry(entry);
}

QWidget* TScalarDialog::AddEntry(const Entry& entry) {
    QWidget* control = nullptr;
    if (entry.Control == Entry::Combo) {
        auto* box = new QComboBox(EntryPanel);
        Binding->Associate(entry.Item, box);
        box->setCurrentIndex(-1);
        control = box;
    } else {
        auto* edit = new QLineEdit(EntryPanel);
        if (*entry.Format)
            Binding->AssociateFormatted(entry.Item, entry.Format, edit);
        else
            Binding->Associate(entry.Item, edit);
        edit->setReadOnly(entry.Control == Entry::ReadOnly);
        control = edit;
    }
    Remember(entry.Item, control);
    if (entry.Control == Entry::Hidden) {
        control->hide();
        return control;
    }
    const QString caption =
        entry.Caption ? QString::fromLatin1(entry.Caption) : ToQt(Binding->Request.List.Item(entry.Item).Caption);
    if (entry.Included) {
        auto* box = new QCheckBox(caption, EntryPanel);
        AddLine(box, control);
        Includes.Add(box, entry.Item, control);
    } else {
        AddLine(caption, control);
    }
    return control;
}

QLabel* TScalarDialog::AddLine(const QString& caption, QWidget* control) {
    auto* label = new QLabel(caption, EntryPanel);
    label->setBuddy(control);
    AddLine(label, control);
    return label;
}

void TScalarDialog::AddLine(QWidget* caption, QWidget* control) {
    const int row = entryGrid_->rowCount();
    entryGrid_->addWidget(caption, row, 0);
    entryGrid_->addWidget(control, row, 1);
}

QPushButton* TScalarDialog::AddCommand(const QString& caption, const std::function<void()>& handler) {
    auto* button = new QPushButton(caption, this);
    button->setAutoDefault(false);
    commands_->addWidget(button);
    connect(button, &QPushButton::clicked, this, handler);
    return button;
}

void TScalarDialog::Remember(int item, QWidget* control) {
    if (item >= 0 && item < static_cast<int>(controls_.size())) controls_[static_cast<size_t>(item)] = control;
}

QWidget* TScalarDialog::EntryControl(int item) const {
    return item >= 0 && item < static_cast<int>(controls_.size()) ? controls_[static_cast<size_t>(item)] : nullptr;
}

QLineEdit* TScalarDialog::EntryEdit(int item) const { return qobject_cast<QLineEdit*>(EntryControl(item)); }

QComboBox* TScalarDialog::EntryCombo(int item) const { return qobject_cast<QComboBox*>(EntryControl(item)); }

QString TScalarDialog::EntryText(int item) const {
    if (const QLineEdit* edit = EntryEdit(item)) return edit->text();
    if (const QComboBox* box = EntryCombo(item)) return box->currentText();
    return {};
}

bool TScalarDialog::Refresh() {
    try {
        Binding->Get();
        return true;
    } catch (const OvException& e) {
        ShowFailure(e);
        return false;
    }
}

void TScalarDialog::ShowFailure(const std::exception& e) {
    if (Memo)
        Binding->ShowStatus(e.what());
    else
        StatusBar1->SetPanelText(0, ToQt(e.what()));
}

void TScalarDialog::ShowMessage(const QString& text) {
    if (Memo)
        Memo->appendPlainText(text);
    else
        StatusBar1->SetPanelText(0, text);
}

bool TScalarDialog::WriteIncluded() {
    try {
        OvAccessGuard guard(Binding->Request.List);
        Includes.SkipUnchecked(guard);
        Binding->Set(true, true);
        return true;
    } catch (const OvException& e) {
        ShowFailure(e);
        return false;
    }
}

void TScalarDialog::SetCheckedAddresses(ItemSet addresses) {
    for (int item = 0; item < static_cast<int>(controls_.size()); ++item)
        if (addresses.Contains(item) && Includes.IsChecked(item) && !CheckIpEdit(EntryEdit(item))) return;
    if (!Includes.AnyChecked()) return;
    if (WriteIncluded()) Refresh();
    Includes.ClearChecks();
}

void TScalarDialog::EmptyEntries() {
    for (QWidget* control : controls_) {
        if (auto* edit = qobject_cast<QLineEdit*>(control)) edit->clear();
        if (auto* box = qobject_cast<QComboBox*>(control)) box->setCurrentIndex(-1);
    }
}
