/*
 * Tests which catalog pages SnapshotPageSelection::Select picks for a menu path and an SNMPv3
 * flag. Selected runs Select over a fresh PageCatalog and checks that every picked page has a
 * definition. It returns the paths made by Joined, so assertions compare slash-separated strings
 * in selection order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "pagecatalog.h"
#include "snapshotpageselection.h"

namespace {

std::vector<std::string> Selected(const std::string& menu, bool snmpV3 = false) {
    std::vector<std::string> paths;
    for (const SnapshotPage& page : SnapshotPageSelection::Select(PageCatalog(), menu, snmpV3)) {
        EXPECT_NE(page.Entry->Definition, nullptr);
        paths.push_back(SnapshotPageSelection::Joined(page.Path));
    }
    return paths;
}

bool Has(const std::vector<std::string>& paths, const std::string& path) {
    return std::find(paths.begin(), paths.end(), path) != paths.end();
}

// A full path selects just that page, a trailing slash is accepted, and a shorter path selects
// every page beneath it in the order shown.
TEST(SnapshotPageSelection, AMenuPathOrAPrefixOfItSelectsThePagesBelowIt) {
    EXPECT_EQ(Selected("VLAN/VLAN Multiply Management"), std::vector<std::string>{"VLAN/VLAN Multiply Management"});
    EXPECT_EQ(Selected("Basic Configuration/Agent Management/Trust Host/"),
              (std::vector<std::string>{"Basic Configuration/Agent Management/Trust Host/Trust Host Table",
                                        "Basic Configuration/Agent Management/Trust Host/Delete All State"}));
    const std::vector<std::string> vlan = Selected("VLAN");
    EXPECT_TRUE(Has(vlan, "VLAN/QinQ/QinQ Port Table"));
    for (const std::string& path : vlan) EXPECT_EQ(path.rfind("VLAN/", 0), 0u) << path;
    // A caption may hold the separator itself.
    EXPECT_EQ(Selected("VLAN/802.1Q/Forwarding/Filtering"),
              (std::vector<std::string>{"VLAN/802.1Q/Forwarding/Filtering/Unicast Forwarding Information",
                                        "VLAN/802.1Q/Forwarding/Filtering/Filtering Database"}));
    // Levels are whole captions.
    EXPECT_TRUE(Selected("VLA").empty());
    // A path that stops mid-caption selects nothing, even though its text is a prefix of a real
    // path.
    EXPECT_TRUE(Selected("VLAN/VLAN Multiply").empty());
}

// An empty menu selects every open page. More than a hundred confirms that no whole menu was
// dropped.
TEST(SnapshotPageSelection, OnlyPagesWithValuesThatTheMenusOpen) {
    const std::vector<std::string> all = Selected("");
    EXPECT_GT(all.size(), 100u);
    // Dedicated dialogs and tool pages are not read; the RMON state page is.
    EXPECT_FALSE(Has(all, "Basic Configuration/Time Management/Network Time"));
    EXPECT_FALSE(Has(all, "Basic Configuration/MIB II/IF Table"));
    EXPECT_TRUE(Has(all, "RMON/RMON Control"));
    // Hidden entries, hidden menus, and the menu the main window hides.
    EXPECT_FALSE(Has(all, "Basic Configuration/EtherLike-MIB/Dot3 Collisions"));
    EXPECT_FALSE(Has(all, "VLAN/802.1P/Priority Information/Regenerated User Priorities"));
    EXPECT_TRUE(Has(all, "VLAN/802.1P/Priority Information/User Priorities To Traffic Class"));
    EXPECT_TRUE(Selected("RMON/Probe Config").empty());
    EXPECT_TRUE(Selected("Layer 2 Management/PoE").empty());
    // "SNMP V3" is open with SNMPv3 only.
    EXPECT_TRUE(Selected("SNMP V3").empty());
    EXPECT_TRUE(Has(Selected("SNMP V3", true), "SNMP V3/SNMP Engine"));
    // With SNMPv3 the full selection grows by exactly the SNMP V3 pages, so the flag opens no
    // other page.
    EXPECT_EQ(Selected("", true).size(), all.size() + Selected("SNMP V3", true).size());
}

}  // namespace
