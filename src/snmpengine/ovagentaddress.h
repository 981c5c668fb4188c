#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The address of an agent in the form the SNMP library's UDP transports
// take: a numeric IPv4 address, or a numeric IPv6 address with its zone
// ("fe80::1%eth0").
struct OvAgentAddress {
    std::string Numeric;
    bool Ipv6 = false;

    // The library's transport for this address and port:
    // "udp:10.90.90.90:161", "udp6:[fe80::1%eth0]:161".
    std::string Transport(uint16_t port) const;
};

// Resolves a device address as an administrator gives it: an IPv4 address,
// an IPv6 address with or without brackets and with or without a zone, or a
// host name, which goes to its IPv4 address when it has one and to its IPv6
// address otherwise. Empty for anything else, an unknown zone included.
std::optional<OvAgentAddress> ResolveAgentAddress(const std::string& address);

// The numeric addresses (IPv4 or IPv6 texts) that a host name has, in the
// order of the system's resolver; empty when the name is unknown.
using OvHostLookup = std::function<std::vector<std::string>(const std::string& name)>;

// Replaces the host-name lookup, e.g. with names a test needs that the
// machine does not know; returns the lookup it replaced.
OvHostLookup SetHostLookup(OvHostLookup lookup);
