/*
 * Walks the catalogue in order, keeping the caption path and a per-level "shut" flag as stacks
 * indexed by depth. It keeps each entry that has a definition, is not shut and lies at or below
 * the requested menu path.
 */
#include "snapshotpageselection.h"

#include "pagecatalog.h"

namespace {

// The main window hides this menu at creation.
const char* const kHiddenAtCreation = "Layer 2 Management/PoE";
// Enabled only when SNMPv3 was chosen at start-up.
const char* const kSnmpV3Menu = "SNMP V3";

// With menu "VLAN", "VLAN" and "VLAN/QinQ" match, but "VLANs" does not, because the next character
// must be the separator.
bool AtOrBelow(const std::string& joined, const std::string& menu) {
    if (menu.empty() || joined == menu) return true;
    return joined.size() > menu.size() && joined.compare(0, menu.size(), menu) == 0 &&
           joined[menu.size()] == SnapshotPageSelection::LevelSeparator;
}

std::string WithoutTrailingSeparators(std::string menu) {
    while (!menu.empty() && menu.back() == SnapshotPageSelection::LevelSeparator) menu.pop_back();
    return menu;
}

}  // namespace

std::string SnapshotPageSelection::Joined(const std::vector<std::string>& path) {
    std::string joined;
    for (const std::string& caption : path) {
        if (!joined.empty()) joined += LevelSeparator;
        joined += caption;
    }
    return joined;
}

std::vector<SnapshotPage> SnapshotPageSelection::Select(std::span<const PageEntry> catalog, const std::string& menu,
                                                        bool snmpV3Selected) {
    const std::string wanted = WithoutTrailingSeparators(menu);
    std::vector<SnapshotPage> pages;
    std::vector<std::string> path;
    std::vector<bool> shut;  // per level: that entry or a menu above it cannot be opened
    for (const PageEntry& entry : catalog) {
        if (entry.Form == PageForm::Separator) continue;
        // Cutting both stacks to this entry's depth drops the deeper levels left by earlier
        // entries before this level is pushed.
        path.resize(entry.Depth);
        shut.resize(entry.Depth);
        path.emplace_back(entry.Caption);
        const std::string joined = Joined(path);
        // A level inherits its parent's flag, so a hidden or shut menu shuts every page beneath
        // it.
        shut.push_back((!shut.empty() && shut.back()) || entry.Hidden || joined == kHiddenAtCreation ||
                       (joined == kSnmpV3Menu && !snmpV3Selected));
        if (!shut.back() && entry.Definition && AtOrBelow(joined, wanted)) pages.push_back({path, &entry});
    }
    return pages;
}
