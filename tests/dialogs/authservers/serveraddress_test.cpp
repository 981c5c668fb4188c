/*
 * Checks ServerAddressRefusal against a table that pairs each address with the refusal it should
 * return, where an empty text means the address is accepted. Ordinary unicast addresses pass,
 * while the limited broadcast, the 127 block, class D and all of class E are refused.
 */
#include <gtest/gtest.h>

#include "serveraddress.h"

namespace {

TEST(ServerAddress, RefusesBroadcastLoopbackMulticastAndReservedAddresses) {
    const struct {
        const char* address;
        const char* refusal;
    } cases[] = {
        {"10.90.90.5", ""},
        {"223.255.255.254", ""},
        {"12.7.0.1", ""},
        {"255.255.255.255", "you can't input this ip address"},
        {"127.0.0.1", "you can't input ip address like 127.*.*.*"},
        {"127.255.1.1", "you can't input ip address like 127.*.*.*"},
        {"224.0.0.5", "Ip address can not in class d"},
        {"239.255.255.255", "Ip address can not in class d"},
        {"240.1.1.1", "Ip address can not in class e"},
        {"247.0.0.1", "Ip address can not in class e"},
        // The whole of class E, not only its first half.
        {"250.1.1.1", "Ip address can not in class e"},
        {"255.0.0.1", "Ip address can not in class e"},
    };
    for (const auto& c : cases) EXPECT_EQ(ServerAddressRefusal(QString::fromLatin1(c.address)), c.refusal) << c.address;
}

}  // namespace
