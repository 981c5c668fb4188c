/*
 * Reads both remote capability columns, the supported and the enabled, through the system
 * capability bit names, so each shows as names.
 */
#include "newrequest2edits3.h"

#include "lldpbitnames.h"
#include "lldpoids.h"

namespace {

constexpr LldpBitNamesRequest2Edits::CodedColumn kColumns[] = {
    {kLldpRemSysCapSupported, &LldpBitNames::SystemCapabilities},
    {kLldpRemSysCapEnabled, &LldpBitNames::SystemCapabilities},
};

}  // namespace

NewRequest2Edits3::NewRequest2Edits3(QWidget* owner) : LldpBitNamesRequest2Edits(owner, kColumns) {}
