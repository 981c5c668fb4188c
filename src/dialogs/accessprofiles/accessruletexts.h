/*
 * Holds compile-time limits and refusal messages as static constexpr members. These are implicitly
 * inline, so the header needs no separate definitions.
 */
#pragma once

// The messages and limits that the rule dialogs of a kind share with their
// CPU-filter twin.
struct AccessRuleTexts {
    static constexpr int PermitIndex = 1;  // "permit" in the permit combo
    // A MAC address is six bytes, written as 12 hex digits. Four hex digits cover a 16-bit
    // Ethernet type.
    static constexpr int MacDigits = 12;
    static constexpr int EthernetTypeDigits = 4;
    static constexpr int UserMaskDigits = 8;
    // The messages below repeat 7 and 156249 in their text, so changing either limit means
    // changing its message as well.
    static constexpr int MaxPriority = 7;
    static constexpr int MaxRxRate = 156249;

    static constexpr const char* InvalidMac = "Invalid MAC Address";
    static constexpr const char* InvalidEthernetType = "Invalid Ethernet Type";
    static constexpr const char* InvalidUserMask = "Invalid User Mask";
    static constexpr const char* InvalidPriority = "Priority value should between 0-7";
    static constexpr const char* InvalidRxRate = "Rx Rate should between 0-156249";

    // Each group of messages names its keys in order: the profile or rule ID first, then the
    // access ID.
    static constexpr const char* EthernetProfileMissing = "Mask ID must be set.";
    static constexpr const char* EthernetCheckedEmpty = "Some check field is empty";
    static constexpr const char* EthernetDuplicate =
        "Has already a record with the same Mask ID and Access ID. Please change eithor of them.";
    static constexpr const char* IpProfileMissing = "IP Rule ID must be set.";
    static constexpr const char* IpAccessMissing = "IP Rule Access ID must be set.";
    static constexpr const char* IpCheckedEmpty = "Some checked field is empty";
    static constexpr const char* IpDuplicate =
        "Has already a record with the same IP Rule ID and Access ID. Please change eithor of them.";
    static constexpr const char* ContentProfileMissing = "Profile ID must be set.";
    static constexpr const char* AccessMissing = "Access ID must be set.";
};
