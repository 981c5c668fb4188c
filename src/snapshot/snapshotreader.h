#pragma once

#include "snapshotdocument.h"
#include "snapshotpageselection.h"

// Reads one page from the switch the way the page itself reads it: a request
// over the page's definition table with the default settings, a scalar group
// with one get, a table row by row; values are the display texts the page
// shows (option texts, not stored numbers).
class SnapshotReader {
public:
    // A failure leaves the page without values and with its error's text.
    static SnapshotPageValues Read(const SnapshotPage& page);
};
