/*
 * Configures TMethodListForm for the login method lists by passing it the type options, the
 * table's columns and the refusal texts. It then connects each type combo to the handler of its
 * own position. A change of type therefore enables or clears only that method's server-group edit.
 */
#include "tloginmethodlistform.h"

#include <QComboBox>

#include "ovoptionlist.h"
#include "ovsnmpcodes.h"
#include "ovsnmpvardef.h"
#include "ovvendor.h"
#include "pagedefinitions.h"

namespace {

// Positions, not values, must line up with TMethodListForm's constants. "local" has value 6 but
// sits at index 5 (LocalType); none is value 8 at index 6 and other is value 9 at index 7. The
// empty entry ends the list.
const OvOptionDef kLoginMethodTypeOptions[] = {{1, "tacacs"}, {2, "xtacacs"},      {3, "tacacs-plus"},
                                               {4, "radius"}, {5, "server-group"}, {6, "local"},
                                               {8, "none"},   {9, "other"},        {}};
const OvOptionList kLoginMethodTypes(kLoginMethodTypeOptions, OvOptionList::IntegerValues);

// Column order is the name, four (type, server group) pairs, then row status. TypeItem and
// ServerGroupItem depend on it; for example, method 0 is columns 1 and 2.
constexpr OvSNMPVarDef kLoginMethodLists[] = {
    {VENDOR_ARC ".12.5.3.1.1", "Method List Name", SYN_DISPLAYSTR, ACC_NOTACCESS},
    {VENDOR_ARC ".12.5.3.1.2", "Method1 Type", SYN_INTEGER, ACC_READWRITE, &kLoginMethodTypes},
    {VENDOR_ARC ".12.5.3.1.3", "Method1 Server Group", SYN_DISPLAYSTR, ACC_READWRITE},
    {VENDOR_ARC ".12.5.3.1.4", "Method2 Type", SYN_INTEGER, ACC_READWRITE, &kLoginMethodTypes},
    {VENDOR_ARC ".12.5.3.1.5", "Method2 Server Group", SYN_DISPLAYSTR, ACC_READWRITE},
    {VENDOR_ARC ".12.5.3.1.6", "Method3 Type", SYN_INTEGER, ACC_READWRITE, &kLoginMethodTypes},
    {VENDOR_ARC ".12.5.3.1.7", "Method3 Server Group", SYN_DISPLAYSTR, ACC_READWRITE},
    {VENDOR_ARC ".12.5.3.1.8", "Method4 Type", SYN_INTEGER, ACC_READWRITE, &kLoginMethodTypes},
    {VENDOR_ARC ".12.5.3.1.9", "Method4 Server Group", SYN_DISPLAYSTR, ACC_READWRITE},
    {VENDOR_ARC ".12.5.3.1.10", "Row Status", SYN_INTEGER, ACC_READWRITE, &OptActiveCreateAndGoDestroy},
    {},
};

// These captions and refusal texts are what set the login dialog apart from the enable dialog.
constexpr MethodListTexts kLoginTexts = {
    .Table = kLoginMethodLists,
    .NameCaption = "AAC Login Method List Name",
    .NameMissing = "AAC Login Method List Name must be set.",
    .NameTaken = "Has already a record with the same Login Method List Name. Please Change Login Method List Name.",
};

}  // namespace

TLoginMethodListForm::TLoginMethodListForm(QWidget* owner) : TMethodListForm(owner, kLoginTexts) {
    // Each handler forwards its fixed position, 0 to 3, to TypeComboBoxChange.
    connect(TypeComboBoxes[0], &QComboBox::currentIndexChanged, this, &TLoginMethodListForm::ComboBoxType1Change);
    connect(TypeComboBoxes[1], &QComboBox::currentIndexChanged, this, &TLoginMethodListForm::ComboBoxType2Change);
    connect(TypeComboBoxes[2], &QComboBox::currentIndexChanged, this, &TLoginMethodListForm::ComboBoxType3Change);
    connect(TypeComboBoxes[3], &QComboBox::currentIndexChanged, this, &TLoginMethodListForm::ComboBoxType4Change);
}
