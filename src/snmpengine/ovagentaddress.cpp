#include "ovagentaddress.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <utility>

namespace {

// The address as numeric text: zones come out as interface names where the
// system has them, so the library's transport finds the same interface.
std::string NumericText(const sockaddr* address, socklen_t length) {
    char text[NI_MAXHOST] = {};
    if (getnameinfo(address, length, text, sizeof text, nullptr, 0, NI_NUMERICHOST) != 0) return {};
    return text;
}

std::vector<std::string> SystemLookup(const std::string& name) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    std::vector<std::string> addresses;
    if (getaddrinfo(name.c_str(), nullptr, &hints, &found) != 0) return addresses;
    for (const addrinfo* a = found; a; a = a->ai_next)
        if (a->ai_family == AF_INET || a->ai_family == AF_INET6)
            if (std::string text = NumericText(a->ai_addr, a->ai_addrlen); !text.empty())
                addresses.push_back(std::move(text));
    freeaddrinfo(found);
    return addresses;
}

OvHostLookup& CurrentLookup() {
    static OvHostLookup lookup = SystemLookup;
    return lookup;
}

std::optional<OvAgentAddress> NumericIpv4(const std::string& text) {
    in_addr parsed{};
    if (inet_pton(AF_INET, text.c_str(), &parsed) != 1) return std::nullopt;
    return OvAgentAddress{text, false};
}

// The resolver parses the zone: an interface it does not know makes the
// whole address invalid.
std::optional<OvAgentAddress> NumericIpv6(const std::string& text) {
    addrinfo hints{};
    hints.ai_family = AF_INET6;
    hints.ai_socktype = SOCK_DGRAM;
    hints.ai_flags = AI_NUMERICHOST;
    addrinfo* found = nullptr;
    if (getaddrinfo(text.c_str(), nullptr, &hints, &found) != 0) return std::nullopt;
    std::string numeric = NumericText(found->ai_addr, found->ai_addrlen);
    freeaddrinfo(found);
    if (numeric.empty()) return std::nullopt;
    return OvAgentAddress{std::move(numeric), true};
}

std::optional<OvAgentAddress> Numeric(const std::string& text) {
    if (auto v4 = NumericIpv4(text)) return v4;
    if (text.find(':') != std::string::npos) return NumericIpv6(text);
    return std::nullopt;
}

bool IsIpv4Text(const std::string& text) { return NumericIpv4(text).has_value(); }

std::optional<OvAgentAddress> ByName(const std::string& name) {
    const std::vector<std::string> found = CurrentLookup()(name);
    // IPv4 first, as before IPv6 came: a name with both keeps its old address.
    auto chosen = std::find_if(found.begin(), found.end(), IsIpv4Text);
    if (chosen == found.end()) chosen = found.begin();
    if (chosen == found.end()) return std::nullopt;
    return Numeric(*chosen);
}

}  // namespace

std::string OvAgentAddress::Transport(uint16_t port) const {
    const std::string p = std::to_string(port);
    return Ipv6 ? "udp6:[" + Numeric + "]:" + p : "udp:" + Numeric + ":" + p;
}

std::optional<OvAgentAddress> ResolveAgentAddress(const std::string& address) {
    if (address.empty()) return std::nullopt;
    if (address.front() == '[') {
        if (address.size() < 3 || address.back() != ']') return std::nullopt;
        return NumericIpv6(address.substr(1, address.size() - 2));
    }
    if (auto numeric = Numeric(address)) return numeric;
    // Only a name is left; a colon would make it an IPv6 address that failed.
    if (address.find(':') != std::string::npos) return std::nullopt;
    return ByName(address);
}

OvHostLookup SetHostLookup(OvHostLookup lookup) { return std::exchange(CurrentLookup(), std::move(lookup)); }
