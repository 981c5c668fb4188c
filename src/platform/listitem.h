#pragma once

#include <QtGlobal>

// A row of a list view as the view hands it out. It stays with its row when
// the rows are sorted, and names no row once the rows are cleared; the null
// item names none at all.
class ListItem {
public:
    ListItem() = default;

    bool IsNull() const { return id_ == 0; }
    explicit operator bool() const { return id_ != 0; }
    friend bool operator==(const ListItem&, const ListItem&) = default;

private:
    friend class ListViewModel;
    explicit ListItem(quint64 id) : id_(id) {}

    quint64 id_ = 0;
};
