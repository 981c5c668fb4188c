#pragma once

#include <cstdint>

#include "tstatusdialog.h"

class QGridLayout;
class TPortPageTabs;

// A dialog of a group of scalars among which are port lists (the mirrored
// ports, the ports of the guest VLAN): its entries above, the lists' port
// pages under tabs, the commands, and a status bar that shows the last
// status line of any of its bindings and the messages of failed commands.
// Its bindings read and write synchronously.
class TScalarPortListForm : public TStatusDialog {
    Q_OBJECT
public:
    QWidget* EntryPanel;
    TPortPageTabs* PortTabs;

protected:
    explicit TScalarPortListForm(QWidget* owner);

    // A binding of table read as itemType with keyCount key columns,
    // synchronous, status in the bar.
    OvSNMPRequest2Edits* AddBinding(const OvSNMPVarDef* table, uint8_t itemType, int keyCount);
    // A control at (row, column) of the entry grid with a label of caption
    // to its left (no label for an empty caption).
    void AddEntry(QWidget* control, int row, int column, const QString& caption);
    // A part of the dialog between the port pages and the commands.
    void AddBelowPortPages(QWidget* part);

private:
    QGridLayout* entryGrid_;
};
