#pragma once

#include <QPointer>

#include <span>
#include <utility>
#include <vector>

#include "ovsnmprequest2edits.h"

class LldpBitNames;
class QLineEdit;

// An edits binding whose bit-string columns read as lists of names: each
// value set or row is shown with the names of the set bits (" bridge,router"
// for 0x28) in place of the hex text, in the list view as in the controls,
// and names collected for a write go back to the switch as hex. A derived
// binding names its coded columns by their OIDs; the items of the list
// with those OIDs are the coded ones.
class LldpBitNamesRequest2Edits : public OvSNMPRequest2Edits {
public:
    struct CodedColumn {
        const char* Oid;
        const LldpBitNames* Names;
    };

    // The edit that shows a coded item's names and gives them back for a
    // write; it takes the place of any association the item had.
    void AssociateNames(int index, QLineEdit* edit);

    void ShowValues() override;
    void CollectValues() override;
    void SelectItem(::ListView* sender, ListItem item, bool selected) override;

protected:
    LldpBitNamesRequest2Edits(QWidget* owner, std::span<const CodedColumn> columns);

private:
    // The names of item index's bits; nullptr for an item that is not coded.
    const LldpBitNames* NamesOf(int index) const;
    void ShowNamesInEdits();

    std::span<const CodedColumn> columns_;
    std::vector<std::pair<int, QPointer<QLineEdit>>> namesEdits_;
};
