/*
 * Defines the shared protocol option list, with the integer values 1 to 4.
 */
#include "authserveroptions.h"

#include "ovoptionlist.h"

namespace {

const OvOptionDef kServerAuthProtocolOptions[] = {{1, "tacacs"}, {2, "xtacacs"}, {3, "tacacs-plus"}, {4, "radius"}, {}};

}  // namespace

const OvOptionList OptServerAuthProtocol(kServerAuthProtocolOptions, OvOptionList::IntegerValues);
