#pragma once

struct OvSNMPVarDef;

// The trunk groups of the switch: up to six groups of two to eight member
// ports, each led by a master port. The trunk dialog edits them; the mirror
// dialog shows them, since a mirror should not cross a trunk.
enum PortTrunkItem {
    TrunkIndex,
    TrunkMasterPort,
    TrunkPortList,
    TrunkType,
    TrunkActivePort,
    TrunkState,
    TrunkFloodingPort
};

// The table's columns, read as item type "MVT_UMV" with one key column.
extern const OvSNMPVarDef PortTrunkColumns[];
