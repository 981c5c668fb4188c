#pragma once

#include <array>

#include "ttabledialog.h"

class QComboBox;
class QLineEdit;

// A named, ordered list of up to four authentication methods, each a type
// and, for the type "server-group", the name of a server group. The login
// lists and the enable lists are the same dialog over different tables and
// texts; a MethodListTexts names what differs.
struct MethodListTexts {
    const OvSNMPVarDef* Table;  // name, four (type, server group), row status
    const char* NameCaption;    // beside the name edit
    const char* NameMissing;    // Add or Edit without a name
    const char* NameTaken;      // Add of a name that is listed already
};

class TMethodListForm : public TTableDialog {
    Q_OBJECT
public:
    static constexpr int MethodCount = 4;
    // Indexes of the type combos, in the order of the type options.
    static constexpr int ServerGroupType = 4;
    static constexpr int LocalType = 5;
    static constexpr int NoneType = 6;
    static constexpr int OtherType = 7;
    // The type of a method left out: its combo is empty or shows "other".
    static constexpr int NoType = -1;

    using MethodTypes = std::array<int, MethodCount>;

    QLineEdit* NameEdit;
    std::array<QComboBox*, MethodCount> TypeComboBoxes;
    std::array<QLineEdit*, MethodCount> ServerGroupEdits;

    void AddButtonClick() override;
    void EditButtonClick() override;
    void ListView1Click() override;
    // A server group is named only for the type "server-group".
    void TypeComboBoxChange(int method);

protected:
    TMethodListForm(QWidget* owner, const MethodListTexts& texts);
    // The list "default" always exists.
    bool CanDeleteSelected() const override;

private:
    static int TypeItem(int method) { return 1 + 2 * method; }
    static int ServerGroupItem(int method) { return 2 + 2 * method; }
    MethodTypes SelectedTypes() const;
    // Methods after a local or a none method are never tried: the user
    // either goes back to change the list (false) or writes it without them.
    bool OrderAccepted(MethodTypes& types);
    void WriteMethods();

    const MethodListTexts& texts_;
};
