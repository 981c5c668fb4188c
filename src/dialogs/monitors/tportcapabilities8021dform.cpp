/*
 * Shows each bridge port's capabilities octet string in a read-only table keyed by the port
 * number, read asynchronously through TTableViewerForm.
 */
#include "tportcapabilities8021dform.h"

#include "ovsnmpcodes.h"
#include "ovsnmprequest2controls.h"
#include "ovsnmpvardef.h"

namespace {

constexpr OvSNMPVarDef kPortCapabilities[] = {
    {" ", "Port", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.2.1.17.6.1.1.4.1.1", "Port Capabilities", SYN_OCTETSTR, ACC_READONLY},
    {},
};

}  // namespace

// The key count of 1 matches the single "Port" index item at the head of kPortCapabilities.
TPortCapabilities8021dForm::TPortCapabilities8021dForm(QWidget* owner)
    : TTableViewerForm(owner, kPortCapabilities, 1, OvSNMPRequest2Controls::Asynchronous) {
    FormCreate();
}
