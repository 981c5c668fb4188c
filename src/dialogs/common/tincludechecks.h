#pragma once

#include <vector>

class OvAccessGuard;
class QCheckBox;
class QWidget;

// The include check boxes of a dialog that writes only the fields the user
// chose: one box beside each writable field's control, which decides
// whether the field's item goes into the next write. "Check All" and
// "Clear Checks" act on them all.
class TIncludeChecks {
public:
    // box decides whether item, shown in control (an edit or a combo box), is written.
    void Add(QCheckBox* box, int item, QWidget* control);

    // Checks every box the user can change (a disabled box keeps its state).
    void CheckAll();
    void ClearChecks();

    // nullptr for an item without a box.
    QCheckBox* Box(int item) const;
    bool IsChecked(int item) const;
    bool AnyChecked() const;
    bool Empty() const { return includes_.empty(); }
    // The control of the first checked box (in the order added) whose edit
    // text or combo text is empty; nullptr when every checked field is filled.
    QWidget* FirstCheckedEmpty() const;
    // Leaves every item whose box is not checked out of the write.
    void SkipUnchecked(OvAccessGuard& guard) const;

private:
    struct Include {
        QCheckBox* Box;
        int Item;
        QWidget* Control;
    };
    std::vector<Include> includes_;
};
