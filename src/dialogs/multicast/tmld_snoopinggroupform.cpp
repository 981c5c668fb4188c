/*
 * Shows the groups MLD snooping has learned, each row keyed by three columns: VLAN, group address
 * and source address. The form only reads. Add and Delete are hidden, and there is no Edit button.
 * The key values appear in read-only edits, and the two port maps appear on disabled port pages.
 */
#include "tmld_snoopinggroupform.h"

#include <QLineEdit>
#include <QPushButton>

#include "ovsnmprequest2edits.h"
#include "ovsnmpvardef.h"
#include "ovvendor.h"
#include "tportpage.h"

namespace {

constexpr OvSNMPVarDef kMldGroups[] = {
    {VENDOR_ARC ".12.34.3.5.1.1", "MLD Snooping Group VLAN ID", SYN_INTEGER, ACC_NOTACCESS},
    {VENDOR_ARC ".12.34.3.5.1.2", "MLD Snooping Group Group Address", SYN_IPV6ADDRESS, ACC_NOTACCESS},
    {VENDOR_ARC ".12.34.3.5.1.3", "MLD Snooping Group Source Address", SYN_IPV6ADDRESS, ACC_NOTACCESS},
    {VENDOR_ARC ".12.34.3.5.1.4", "MLD Snooping Group Include Port Map", SYN_OCTETSTR, ACC_READONLY},
    {VENDOR_ARC ".12.34.3.5.1.5", "MLD Snooping Group Exclude Port Map", SYN_OCTETSTR, ACC_READONLY},
    {},
};

// KeyCount 3: VLAN, group and source address together identify a row.
constexpr TTableDialog::Layout kLayout = {.Table = kMldGroups,
                                          .KeyCount = 3,
                                          .HasEdit = false,
                                          .HasCountLabel = true,
                                          .InBackground = true,
                                          .EmptyWithoutSelection = true};

using Item = TMLD_SnoopingGroupForm::Item;
constexpr Item kTexts[] = {Item::VlanId, Item::GroupAddress, Item::SourceAddress};
constexpr Item kPortMaps[] = {Item::IncludePortMap, Item::ExcludePortMap};

}  // namespace

TMLD_SnoopingGroupForm::TMLD_SnoopingGroupForm(QWidget* owner) : TTableDialog(owner, kLayout) {
    AddButton->hide();
    DeleteButton->hide();
    // Row counts up from 0, placing the three key edits one under another in column 0.
    for (int row = 0; Item item : kTexts) AddEntryEdit(item, "", row++, 0)->setReadOnly(true);
    // Disabled, since both maps are read-only columns.
    for (Item map : kPortMaps) AddPortPage(map, ColumnCaption(map))->setEnabled(false);
    FormCreate();
}
