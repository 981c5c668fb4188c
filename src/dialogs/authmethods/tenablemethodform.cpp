/*
 * Configures TMethodListForm for the enable method lists by passing it the type options, the
 * table's columns and the refusal texts. It then connects each of the four type combos to the
 * handler of its own position. A change of type therefore enables or clears only that method's
 * server-group edit.
 */
#include "tenablemethodform.h"

#include <QComboBox>

#include "ovoptionlist.h"
#include "ovsnmpcodes.h"
#include "ovsnmpvardef.h"
#include "ovvendor.h"
#include "pagedefinitions.h"

namespace {

// The combos work by position, not by value. Server-group sits at index 4, local-enable at index 5
// although its value is 7, none at 6 and other at 7. These are the indexes that ServerGroupType,
// LocalType, NoneType and OtherType expect. The empty entry ends the list.
const OvOptionDef kEnableMethodTypeOptions[] = {{1, "tacacs"}, {2, "xtacacs"},      {3, "tacacs-plus"},
                                                {4, "radius"}, {5, "server-group"}, {7, "local-enable"},
                                                {8, "none"},   {9, "other"},        {}};
const OvOptionList kEnableMethodTypes(kEnableMethodTypeOptions, OvOptionList::IntegerValues);

// Column order is the name, four pairs of type and server group, then row status. This matches
// TypeItem and ServerGroupItem: method 2 uses columns 5 and 6, and row status is column 9.
constexpr OvSNMPVarDef kEnableMethodLists[] = {
    {VENDOR_ARC ".12.5.4.1.1", "Method List Name", SYN_DISPLAYSTR, ACC_NOTACCESS},
    {VENDOR_ARC ".12.5.4.1.2", "Method1 Type", SYN_INTEGER, ACC_READWRITE, &kEnableMethodTypes},
    {VENDOR_ARC ".12.5.4.1.3", "Method1 Server Group", SYN_DISPLAYSTR, ACC_READWRITE},
    {VENDOR_ARC ".12.5.4.1.4", "Method2 Type", SYN_INTEGER, ACC_READWRITE, &kEnableMethodTypes},
    {VENDOR_ARC ".12.5.4.1.5", "Method2 Server Group", SYN_DISPLAYSTR, ACC_READWRITE},
    {VENDOR_ARC ".12.5.4.1.6", "Method3 Type", SYN_INTEGER, ACC_READWRITE, &kEnableMethodTypes},
    {VENDOR_ARC ".12.5.4.1.7", "Method3 Server Group", SYN_DISPLAYSTR, ACC_READWRITE},
    {VENDOR_ARC ".12.5.4.1.8", "Method4 Type", SYN_INTEGER, ACC_READWRITE, &kEnableMethodTypes},
    {VENDOR_ARC ".12.5.4.1.9", "Method4 Server Group", SYN_DISPLAYSTR, ACC_READWRITE},
    {VENDOR_ARC ".12.5.4.1.10", "Method List Row Status", SYN_INTEGER, ACC_READWRITE, &OptActiveCreateAndGoDestroy},
    {},
};

// Only the table and the texts differ from the login lists; the dialog's behaviour is shared.
constexpr MethodListTexts kEnableTexts = {
    .Table = kEnableMethodLists,
    .NameCaption = "Enable MethodList Name",
    .NameMissing = "Enable MethodList Name must be set.",
    .NameTaken = "Has already a record with the same Enable MethodList Name. Please Change Enable MethodList Name.",
};

}  // namespace

TEnableMethodForm::TEnableMethodForm(QWidget* owner) : TMethodListForm(owner, kEnableTexts) {
    // The base constructor has already built the combos, so TypeComboBoxes is filled when these
    // connections are made.
    connect(TypeComboBoxes[0], &QComboBox::currentIndexChanged, this, &TEnableMethodForm::Type1ComboBoxChange);
    connect(TypeComboBoxes[1], &QComboBox::currentIndexChanged, this, &TEnableMethodForm::Type2ComboBoxChange);
    connect(TypeComboBoxes[2], &QComboBox::currentIndexChanged, this, &TEnableMethodForm::Type3ComboBoxChange);
    connect(TypeComboBoxes[3], &QComboBox::currentIndexChanged, this, &TEnableMethodForm::Type4ComboBoxChange);
}
