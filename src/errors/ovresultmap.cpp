/*
 * Translates SNMP library results into the library's own codes by range, and takes each code's
 * text from the matching message table. Result 0, 1400 and -1401 all count as success, and
 * anything outside the listed ranges maps to OvUnknownCode.
 */
#include "ovresultmap.h"

#include "ovmessagetables.h"
#include "overrorcode.h"

namespace {

OvMappedResult From(int32_t code, OvMessageTable table, int entry) {
    return {code, OvMessageTables::Text(table, entry)};
}

}  // namespace

OvMappedResult MapSnmpResult(int32_t r) {
    if (r == 0 || r == 1400 || r == -1401) return From(0, OvMessageTable::Library, 0);
    if (r >= 1 && r <= 18) return From(-100 - r, OvMessageTable::AgentStatus, r - 1);
    // For example, 1401 gives code -301 with entry 0, and 1414 gives code -314 with entry 13.
    if (r >= 1401 && r <= 1414) return From(1100 - r, OvMessageTable::UserSecurity, r - 1401);
    if (r >= -1418 && r <= -1402) return From(r + 1201, OvMessageTable::MessageProcessing, -r - 1402);
    if (r >= -23 && r <= -1) return From(r - 400, OvMessageTable::SnmpLibrary, -r - 1);
    return From(OvUnknownCode, OvMessageTable::Library, 28);
}
