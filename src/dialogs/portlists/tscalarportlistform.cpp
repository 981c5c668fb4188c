#include "tscalarportlistform.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "mainwindowcentre.h"
#include "ovlatin1.h"
#include "ovsnmprequest2edits.h"
#include "statusbar.h"
#include "tportpagetabs.h"

namespace {

constexpr int kStatusBarHeight = 20;

}  // namespace

TScalarPortListForm::TScalarPortListForm(QWidget* owner) : TBindingDialog(owner) {
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(6, 6, 6, 0);
    EntryPanel = new QWidget(this);
    entryGrid_ = new QGridLayout(EntryPanel);
    entryGrid_->setContentsMargins(0, 0, 0, 4);
    column_->addWidget(EntryPanel);
    PortTabs = new TPortPageTabs(this);
    column_->addWidget(PortTabs);
    commands_ = new QHBoxLayout;
    commands_->addStretch(1);
    column_->addLayout(commands_);
    // Without panels the bar shows one text across its width.
    StatusBar1 = new StatusBar(this);
    StatusBar1->setFixedHeight(kStatusBarHeight);
    StatusBar1->setSizeGripEnabled(false);
    column_->addWidget(StatusBar1);
    CentreOnMainWindow(this);
}

OvSNMPRequest2Edits* TScalarPortListForm::AddBinding(const OvSNMPVarDef* table, uint8_t itemType, int keyCount) {
    auto* binding = Adopt(new OvSNMPRequest2Edits(this));
    binding->Request.List.Assign(OvSNMPVarList(table, itemType, keyCount));
    binding->Mode = OvSNMPRequest2Controls::Synchronous;
    binding->SetStatusTarget(StatusBar1);
    return binding;
}

void TScalarPortListForm::AddEntry(QWidget* control, int row, int column, const QString& caption) {
    control->setParent(EntryPanel);
    if (!caption.isEmpty()) {
        auto* label = new QLabel(caption, EntryPanel);
        label->setBuddy(control);
        entryGrid_->addWidget(label, row, 2 * column);
    }
    entryGrid_->addWidget(control, row, 2 * column + 1);
}

QPushButton* TScalarPortListForm::AddCommand(const QString& caption) {
    auto* button = new QPushButton(caption, this);
    button->setAutoDefault(false);
    commands_->insertWidget(commands_->count() - 1, button);
    return button;
}

void TScalarPortListForm::AddBelowPortPages(QWidget* part) {
    part->setParent(this);
    column_->insertWidget(column_->indexOf(PortTabs) + 1, part);
}

void TScalarPortListForm::ShowFailure(const std::exception& e) { StatusBar1->SetSimpleText(ToQt(e.what())); }
