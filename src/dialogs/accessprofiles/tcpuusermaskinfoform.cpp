/*
 * Gives the CPU filter's packet-content mask dialog its columns and profile ID format, and hands
 * them unchanged to TUserMaskForm. The five offset masks are octet-string columns covering the
 * ranges their names give.
 */
#include "tcpuusermaskinfoform.h"

#include "ovsnmpcodes.h"
#include "ovsnmpvardef.h"
#include "ovvendor.h"
#include "pagedefinitions.h"

namespace {

constexpr OvSNMPVarDef kCpuUserMasks[] = {
    {VENDOR_ARC ".12.9.4.3.1.1", "Profile ID", SYN_INTEGER, ACC_NOTACCESS},
    {VENDOR_ARC ".12.9.4.3.1.2", "Packet Content Offset Mask[1-15]", SYN_OCTETSTR, ACC_READWRITE},
    {VENDOR_ARC ".12.9.4.3.1.3", "Packet Content Offset Mask[16-31]", SYN_OCTETSTR, ACC_READWRITE},
    {VENDOR_ARC ".12.9.4.3.1.4", "Packet Content Offset Mask[32-47]", SYN_OCTETSTR, ACC_READWRITE},
    {VENDOR_ARC ".12.9.4.3.1.5", "Packet Content Offset Mask[48-63]", SYN_OCTETSTR, ACC_READWRITE},
    {VENDOR_ARC ".12.9.4.3.1.6", "Packet Content Offset Mask[64-79]", SYN_OCTETSTR, ACC_READWRITE},
    {VENDOR_ARC ".12.9.4.3.1.7", "Row Status", SYN_INTEGER, ACC_READWRITE, &OptActiveCreateAndGoDestroy},
    {},
};

// Unlike the CPU Ethernet mask table, no InitialRowStatus is set here.
constexpr UserMaskTable kTable = {.Columns = kCpuUserMasks, .IdFormat = "%i{n1x3}"};

}  // namespace

TCPUUserMaskInfoForm::TCPUUserMaskInfoForm(QWidget* owner) : TUserMaskForm(owner, kTable) {}
