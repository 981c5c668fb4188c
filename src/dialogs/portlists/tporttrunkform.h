#pragma once

#include <vector>

#include "ttabledialog.h"
#include "unitportnumbers.h"

class QComboBox;
class QLabel;
class QLineEdit;

// The trunk groups of the switch: the list of groups; for the group chosen
// or the one to add, its index, its master port given as unit and port, its
// type and state, its member ports and the ports active in it. Add, Set and
// Delete check the group before they write it: two to eight members, the
// master port among them and no other group's master.
class TPortTrunkForm : public TTableDialog {
    Q_OBJECT
public:
    // A trunk has at least two and at most eight members.
    static constexpr int MinimumMembers = 2;
    static constexpr int MaximumMembers = 8;
    // Indexes in the state combo.
    static constexpr int CreateAndGoIndex = 2;
    static constexpr int DestroyIndex = 3;

    explicit TPortTrunkForm(QWidget* owner);

    QLineEdit* IndexEdit;
    QLineEdit* UnitEdit;
    QLineEdit* PortEdit;
    // Not shown: the master port's number across the stack, which is what the switch keeps.
    QLineEdit* MasterPortEdit;
    QComboBox* TypeComboBox;
    QComboBox* StateComboBox;
    QLabel* FloodingPortLabel;
    TPortPage* MemberPage;
    TPortPage* ActivePage;
    // The units of the stack, each with its port count and model.
    std::vector<StackUnit> Units;

    void AddButtonClick() override;
    // "Set": the selected group, changed.
    void EditButtonClick() override;
    void DeleteButtonClick() override;
    // A chosen group shows its master port as unit and port.
    void ListView1Click() override;

private:
    // The unit and port name a port of a unit of the stack: its number, or 0 after a refusal.
    int CheckedMasterPort();
    bool MasterPortTaken(int master) const;
    bool MasterPortIsMember(int master);
    // Two to eight members; a ninth box checked is unchecked again.
    bool MembersAccepted();
    void ShowMasterPort();
};
