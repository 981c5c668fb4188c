#include "ovaccessguard.h"

#include <algorithm>

#include "ovsnmpvarlist.h"

OvAccessGuard::OvAccessGuard(OvSNMPVarList& list) : list_(list) {
    saved_.reserve(static_cast<size_t>(list.Count()));
    for (int i = 0; i < list.Count(); ++i) saved_.push_back(list.Item(i).Access);
}

OvAccessGuard::~OvAccessGuard() { Restore(); }

void OvAccessGuard::Skip(int index) { list_.Item(index).Access |= ACC_INVALID; }

void OvAccessGuard::Restore(int index) { list_.Item(index).Access = SavedAccess(index); }

void OvAccessGuard::Restore() {
    // A list that lost items meanwhile keeps the bits of those it still has.
    const int count = std::min(list_.Count(), static_cast<int>(saved_.size()));
    for (int i = 0; i < count; ++i) list_.Item(i).Access = saved_[static_cast<size_t>(i)];
}

int32_t OvAccessGuard::SavedAccess(int index) const {
    // Raises as the list does for an index it does not have.
    list_.Item(index);
    return index < static_cast<int>(saved_.size()) ? saved_[static_cast<size_t>(index)] : list_.Item(index).Access;
}
