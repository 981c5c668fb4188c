#pragma once

#include <span>
#include <string>
#include <vector>

struct PageEntry;

// A page that a snapshot reads: its catalogue entry and the captions on its
// way down from the menu bar.
struct SnapshotPage {
    std::vector<std::string> Path;
    const PageEntry* Entry;
};

// The pages of the catalogue that show values of the switch (the entries
// with a definition table) and that the module's menus let the user open:
// not hidden, not in a hidden menu, not in the "PoE" menu that the main
// window hides, and not in the "SNMP V3" menu unless SNMPv3 was chosen.
class SnapshotPageSelection {
public:
    static constexpr char LevelSeparator = '/';

    // In menu order; with a menu path ("VLAN/QinQ", captions joined by "/",
    // a trailing "/" allowed), only the pages at or below it.
    static std::vector<SnapshotPage> Select(std::span<const PageEntry> catalog, const std::string& menu,
                                            bool snmpV3Selected);
    static std::string Joined(const std::vector<std::string>& path);
};
