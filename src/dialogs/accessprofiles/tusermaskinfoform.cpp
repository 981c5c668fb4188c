/*
 * Supplies the forwarded-traffic mask table to TUserMaskForm: the column definitions in Item order
 * and the input rule of the entry ID.
 */
#include "tusermaskinfoform.h"

#include "ovsnmpcodes.h"
#include "ovsnmpvardef.h"
#include "ovvendor.h"
#include "pagedefinitions.h"

namespace {

// The entry ID is the row's index and no column of its own.
constexpr OvSNMPVarDef kUserMasks[] = {
    {" ", "Mask Entry ID", SYN_INTEGER, ACC_NOTACCESS},
    {VENDOR_ARC ".12.9.2.3.1.2", "Filtered Port(s) [0 to 15]", SYN_OCTETSTR, ACC_READWRITE},
    {VENDOR_ARC ".12.9.2.3.1.3", "Filtered Port(s) [16 to 31]", SYN_OCTETSTR, ACC_READWRITE},
    {VENDOR_ARC ".12.9.2.3.1.4", "Filtered Port(s) [32 to 47]", SYN_OCTETSTR, ACC_READWRITE},
    {VENDOR_ARC ".12.9.2.3.1.5", "Filtered Port(s) [48 to 63]", SYN_OCTETSTR, ACC_READWRITE},
    {VENDOR_ARC ".12.9.2.3.1.6", "Filtered Port(s) [64 to 79]", SYN_OCTETSTR, ACC_READWRITE},
    {VENDOR_ARC ".12.9.2.3.1.7", "Mask Row Status", SYN_INTEGER, ACC_READWRITE, &OptActiveCreateAndGoDestroy},
    {},
};

// The table and the ID rule are all this subclass adds to the shared mask form.
constexpr UserMaskTable kTable = {.Columns = kUserMasks, .IdFormat = "%i{n1x256l3}"};

}  // namespace

TUserMaskInfoForm::TUserMaskInfoForm(QWidget* owner) : TUserMaskForm(owner, kTable) {}
