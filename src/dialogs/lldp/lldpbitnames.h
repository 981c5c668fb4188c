#pragma once

#include <array>
#include <string>

// The names of the bits of an LLDP bit string (BITS) of one octet, shown as
// a list: a blank, then the names of the set bits from the most
// significant down, joined by ",". 0x28 of the system capabilities reads
// " bridge,router"; an octet without a set bit reads " ".
class LldpBitNames {
public:
    // Bit 0 (the most significant) first; nullptr for a bit without a name.
    using Names = std::array<const char*, 8>;

    static const LldpBitNames SystemCapabilities;     // remote and local capabilities
    static const LldpBitNames BasicTlvs;              // the basic TLVs a port sends
    static const LldpBitNames Dot3Tlvs;               // the IEEE 802.3 TLVs a port sends
    static const LldpBitNames LinkAggregationStatus;  // aggregation of a port

    constexpr explicit LldpBitNames(const Names& names) : names_(names) {}

    // The list of the first octet of a value's hex text ("28", "2800"). The
    // markers of no value, "(NULL)" and "(NOTDONE)", stay as they are.
    std::string TextOf(const std::string& hex) const;
    // The hex text of the octet whose bits the names in text stand for,
    // without leading zeros ("50", "0"); each name found anywhere in the
    // text sets its bit. The markers stay as they are.
    std::string HexOf(const std::string& text) const;

    // The name of bit n (0 to 7), nullptr when it has none.
    const char* Name(int bit) const { return names_[static_cast<size_t>(bit)]; }

private:
    Names names_;
};
