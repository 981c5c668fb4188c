/*
 * Sets up the shared router ports form for IGMP snooping. Each row is a VLAN with its name, its
 * static and forbidden router ports, which can be written, and its dynamic ones, which are read
 * only.
 */
#include "tigmprouterportsform.h"

#include "ovsnmpcodes.h"
#include "ovsnmpvardef.h"
#include "ovvendor.h"

namespace {

constexpr OvSNMPVarDef kIgmpRouterPorts[] = {
    {VENDOR_ARC ".11.63.11.2.7.6.1.1", "Port VLAN ID", SYN_INTEGER, ACC_NOTACCESS},
    {VENDOR_ARC ".11.63.11.2.7.6.1.2", "Port VLAN Name", SYN_DISPLAYSTR, ACC_READONLY},
    {VENDOR_ARC ".11.63.11.2.7.6.1.3", "Port Static PortList", SYN_BITSTR, ACC_READWRITE},
    {VENDOR_ARC ".11.63.11.2.7.6.1.4", "Port Dynamic PortList", SYN_BITSTR, ACC_READONLY},
    {VENDOR_ARC ".11.63.11.2.7.6.1.5", "Port Forbidden PortList", SYN_BITSTR, ACC_READWRITE},
    {},
};

// No Stop button here, unlike the MLD form.
constexpr RouterPortsTable kTable = {.Columns = kIgmpRouterPorts, .HasName = true, .HasMemo = true, .HasStop = false};

}  // namespace

TIGMPRouterPortsForm::TIGMPRouterPortsForm(QWidget* owner) : TRouterPortsForm(owner, kTable) {}
