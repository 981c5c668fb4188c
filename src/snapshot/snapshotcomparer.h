#pragma once

#include <string>
#include <vector>

#include "snapshotdocument.h"

// What changed between two snapshots, page by page: for scalars the values
// that differ (matched by OID), for tables the rows added, removed or
// changed (matched by their index, cells by column caption). Pages are
// matched by their menu path. A page that failed in one snapshot and not in
// the other, or failed differently, differs too.
class SnapshotComparer {
public:
    // Lines of text: a page's menu path, then its differences indented;
    // nothing when the snapshots agree.
    static std::vector<std::string> Compare(const SnapshotDocument& first, const SnapshotDocument& second);
};
