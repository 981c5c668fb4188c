/*
 * Sets up the shared router ports form for MLD snooping. Its columns are the VLAN key and the
 * static, dynamic and forbidden router port lists; no VLAN name column is shown.
 */
#include "tmld_snoopingrouterportsform.h"

#include "ovsnmpcodes.h"
#include "ovsnmpvardef.h"
#include "ovvendor.h"

namespace {

constexpr OvSNMPVarDef kMldRouterPorts[] = {
    {VENDOR_ARC ".12.34.3.4.1.1", "Router Ports VLAN ID", SYN_INTEGER, ACC_NOTACCESS},
    {VENDOR_ARC ".12.34.3.4.1.2", "Router Static Port List", SYN_BITSTR, ACC_READWRITE},
    {VENDOR_ARC ".12.34.3.4.1.3", "Dynamic Port List", SYN_BITSTR, ACC_READONLY},
    {VENDOR_ARC ".12.34.3.4.1.4", "Router Forbidden Port List", SYN_BITSTR, ACC_READWRITE},
    {},
};

// With no memo, status goes to the status bar.
constexpr RouterPortsTable kTable = {.Columns = kMldRouterPorts, .HasName = false, .HasMemo = false, .HasStop = true};

}  // namespace

TMLD_SnoopingRouterPortsForm::TMLD_SnoopingRouterPortsForm(QWidget* owner) : TRouterPortsForm(owner, kTable) {}
