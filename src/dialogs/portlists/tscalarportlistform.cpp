/*
 * A base dialog for groups of scalars that include port lists. It lays out an entry grid, then the
 * port pages under tabs, then any extra parts and the commands. Subclasses add synchronous
 * bindings, place their controls with AddEntry and insert parts under the tabs.
 */
#include "tscalarportlistform.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "ovsnmprequest2edits.h"
#include "tportpagetabs.h"

TScalarPortListForm::TScalarPortListForm(QWidget* owner) : TStatusDialog(owner, StatusPlace::Panel, CommandsAt::Left) {
    EntryPanel = new QWidget(this);
    entryGrid_ = new QGridLayout(EntryPanel);
    // A small bottom margin separates the entries from the tabs.
    entryGrid_->setContentsMargins(0, 0, 0, 4);
    Content->addWidget(EntryPanel);
    PortTabs = new TPortPageTabs(this);
    Content->addWidget(PortTabs);
}

OvSNMPRequest2Edits* TScalarPortListForm::AddBinding(const OvSNMPVarDef* table, uint8_t itemType, int keyCount) {
    return NewBinding(table, itemType, keyCount, OvSNMPRequest2Controls::Synchronous);
}

// Each entry column takes two grid columns: the label in the even one and the control in the odd
// one. For example, column 1 puts its label in grid column 2 and its control in grid column 3.
void TScalarPortListForm::AddEntry(QWidget* control, int row, int column, const QString& caption) {
    control->setParent(EntryPanel);
    if (!caption.isEmpty()) {
        auto* label = new QLabel(caption, EntryPanel);
        label->setBuddy(control);
        entryGrid_->addWidget(label, row, 2 * column);
    }
    entryGrid_->addWidget(control, row, 2 * column + 1);
}

void TScalarPortListForm::AddBelowPortPages(QWidget* part) {
    part->setParent(this);
    // Each part is inserted directly after the tabs, so a part added later sits above one added
    // earlier.
    Content->insertWidget(Content->indexOf(PortTabs) + 1, part);
}
