#pragma once

#include <span>

#include "pagecatalog.h"

// One table or scalar group of a tool page; a page of several shows each
// on a tab of its own.
struct MibToolSection {
    const char* Caption = nullptr;  // the tab's title
    PageDefinition Definition;
    // The column that adds and deletes rows with the two options named, or
    // -1; a null option: the page offers no Add, or no Delete.
    int RowStatus = -1;
    const char* AddValue = nullptr;
    const char* DeleteValue = nullptr;
    // What older agents are read with: Fallback, when the agent has no
    // instance of the object Needs, or cannot carry it (a Counter64 over
    // SNMPv1).
    const PageDefinition* Fallback = nullptr;
    const char* Needs = nullptr;
};

// A page of the station's MIB tools, named on the command line as
// "/T" + Tool + "_" + Name, e.g. "/TMIB_IFTable".
struct MibToolPage {
    const char* Tool = nullptr;
    const char* Name = nullptr;
    // The window's caption, before " : " and the address.
    const char* Caption = nullptr;
    std::span<const MibToolSection> Sections;
    // Shows beside each counter its rate, and reads again at an interval.
    bool Counters = false;
};
