#pragma once

#include <cstdint>
#include <vector>

class OvSNMPVarList;

// A write of some items only: the guard saves the access bits of every item
// of a list, the caller marks the items to leave out ("invalid", which no
// write sends), writes, and the guard puts every item's bits back when it
// goes, however the write ended (returned or raised).
//
//     OvAccessGuard guard(binding->Request.List);
//     guard.Skip(3);
//     binding->Set(false, true);
class OvAccessGuard {
public:
    explicit OvAccessGuard(OvSNMPVarList& list);
    ~OvAccessGuard();
    OvAccessGuard(const OvAccessGuard&) = delete;
    OvAccessGuard& operator=(const OvAccessGuard&) = delete;

    // Leaves the item out of the write.
    void Skip(int index);
    // The item's saved bits back, e.g. to take a skip back before the write.
    void Restore(int index);
    // Every item's saved bits back now (the guard does it again when it goes).
    void Restore();
    int32_t SavedAccess(int index) const;

private:
    OvSNMPVarList& list_;
    std::vector<int32_t> saved_;
};
