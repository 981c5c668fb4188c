/*
 * Picks the definition a section reads the agent with, from the SNMP version in the default
 * settings and, when the section needs an object, from one probe of the agent.
 */
#include "sectiondefinition.h"

#include <cstring>

#include "mibtoolpage.h"
#include "ovexception.h"
#include "ovsnmprequest.h"
#include "ovsnmpsettings.h"

namespace {

// Compared with the default settings' security version to detect an SNMPv1 session.
constexpr uint8_t kSnmpV1 = 0;

bool HasCounter64(const PageDefinition& definition) {
    for (const OvSNMPVarDef* def = definition.Vars; def->Oid; ++def)
        if (def->Syntax == SYN_COUNTER64) return true;
    return false;
}

// Returns nullptr when the definition has no entry with that OID; Choose then keeps the section's
// own definition without probing.
const OvSNMPVarDef* DefinitionOf(const PageDefinition& definition, const char* oid) {
    for (const OvSNMPVarDef* def = definition.Vars; def->Oid; ++def)
        if (std::strcmp(def->Oid, oid) == 0) return def;
    return nullptr;
}

// One get-next at the object: whether the agent has an instance of it.
bool AgentHas(const OvSNMPVarDef& object) {
    OvSNMPRequest probe;
    // A single plain get-next is enough to see whether any instance exists.
    probe.Walk.BulkWalks = false;
    const OvSNMPVarDef table[] = {{object.Oid, object.Caption, object.Syntax, ACC_READONLY}, {}};
    probe.List.Assign(OvSNMPVarList(table, MVT_UMV, 0));
    return probe.FetchRow(true);
}

}  // namespace

const PageDefinition& SectionDefinition::Choose(const MibToolSection& section) {
    if (!section.Fallback) return section.Definition;
    // This check comes before the probe, so over SNMPv1 no request is sent for a definition that
    // has Counter64 items.
    if (DefaultSettings().Security.Version == kSnmpV1 && HasCounter64(section.Definition)) return *section.Fallback;
    const OvSNMPVarDef* needed = section.Needs ? DefinitionOf(section.Definition, section.Needs) : nullptr;
    if (!needed) return section.Definition;
    try {
        return AgentHas(*needed) ? section.Definition : *section.Fallback;
    } catch (const OvException&) {
        return section.Definition;
    }
}
