#pragma once

#include <cstdint>
#include <initializer_list>

// A set of item indexes of a variable list (0 to 63), written as data:
// ItemSet{3, 4} or ItemSet::Range(7, 14). The tables of which columns a
// write leaves out are made of them.
class ItemSet {
public:
    static constexpr int Capacity = 64;

    constexpr ItemSet() = default;
    constexpr ItemSet(std::initializer_list<int> items) {
        for (int item : items) bits_ |= Bit(item);
    }
    // first to last, both included.
    static constexpr ItemSet Range(int first, int last) {
        ItemSet set;
        for (int item = first; item <= last; ++item) set.bits_ |= Bit(item);
        return set;
    }

    constexpr bool Contains(int item) const { return item >= 0 && item < Capacity && (bits_ & Bit(item)) != 0; }
    constexpr bool Empty() const { return bits_ == 0; }
    constexpr ItemSet operator|(ItemSet other) const { return FromBits(bits_ | other.bits_); }
    constexpr bool operator==(const ItemSet&) const = default;

private:
    static constexpr uint64_t Bit(int item) { return uint64_t{1} << item; }
    static constexpr ItemSet FromBits(uint64_t bits) {
        ItemSet set;
        set.bits_ = bits;
        return set;
    }

    uint64_t bits_ = 0;
};
