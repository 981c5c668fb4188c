/*
 * Builds the option lists declared in accessprofileoptions.h. Each OvOptionDef array maps integers
 * from 1 upward to labels, closes with an empty entry and stays private to this file. The
 * OvOptionList objects built from those arrays at namespace scope are the names that other files
 * use.
 */
#include "accessprofileoptions.h"

#include "ovoptionlist.h"

namespace {

const OvOptionDef kMacMaskStateOptions[] = {
    {1, "other"}, {2, "dst-mac-addr"}, {3, "src-mac-addr"}, {4, "dst-src-mac-addr"}, {}};
const OvOptionDef kIpMaskStateOptions[] = {
    {1, "other"}, {2, "dst-ip-addr"}, {3, "src-ip-addr"}, {4, "dst-src-ip-addr"}, {}};
const OvOptionDef kProtocolOptions[] = {{1, "none"}, {2, "icmp"},       {3, "igmp"}, {4, "tcp"},
                                        {5, "udp"},  {6, "protocolId"}, {}};
const OvOptionDef kPortMaskOptions[] = {{1, "other"}, {2, "dst-addr"}, {3, "src-addr"}, {4, "dst-src-addr"}, {}};
const OvOptionDef kIcmpOptions[] = {{1, "none"}, {2, "type"}, {3, "code"}, {4, "type-code"}, {}};
// Deny comes first, so permit sits at zero-based position 1, which is the value of
// AccessRuleTexts::PermitIndex.
const OvOptionDef kDenyPermitOptions[] = {{1, "deny"}, {2, "permit"}, {}};

}  // namespace

const OvOptionList OptMacMaskState(kMacMaskStateOptions, OvOptionList::IntegerValues);
const OvOptionList OptIpMaskState(kIpMaskStateOptions, OvOptionList::IntegerValues);
const OvOptionList OptProtocol(kProtocolOptions, OvOptionList::IntegerValues);
const OvOptionList OptPortMaskOption(kPortMaskOptions, OvOptionList::IntegerValues);
const OvOptionList OptIcmpOption(kIcmpOptions, OvOptionList::IntegerValues);
const OvOptionList OptDenyPermit(kDenyPermitOptions, OvOptionList::IntegerValues);
