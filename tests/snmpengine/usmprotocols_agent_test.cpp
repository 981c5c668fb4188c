/*
 * Checks each SHA-2 auth code and each AES key size against an agent that holds one user per hash
 * and cipher combination. A success reads "Test rack" from sysLocation, synchronously and, in the
 * first test, also through the event pump. A request with a protocol other than the user's must
 * fail, which shows each code selects the protocol it names. AES-192 and AES-256 cases are skipped
 * when the library lacks them. A Set through SHA-512 with AES-256 is checked by reading the value
 * back with an outside tool.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <filesystem>
#include <memory>

#include "ovexception.h"
#include "ovsnmpsession.h"
#include "ovsnmpsettings.h"
#include "ovsnmptarget.h"
#include "ovusmprotocols.h"
#include "snmpdagent.h"
#include "tempdir.h"

namespace {

const char* kSysLocation = "1.3.6.1.2.1.1.6.0";
const char* kSysName = "1.3.6.1.2.1.1.5.0";

// Codes of the security switches.
enum Auth : int32_t { Md5 = 2, Sha = 3, Sha224 = 4, Sha256 = 5, Sha384 = 6, Sha512 = 7 };
// Codes as the settings' PrivProtocol field takes them; NoPriv marks an auth-only user.
enum Priv : int32_t { NoPriv = 1, Des = 2, Aes128 = 4, Aes192 = 20, Aes256 = 21 };

struct UserCase {
    const char* user;
    int32_t auth;
    int32_t priv;
};

// Net-SNMP's agent with a user for every hash and AES key size: whatever
// the module sends has to be what that agent expects of the user.
class UsmProtocolsAgent : public ::testing::Test {
protected:
    static void TearDownTestSuite() { agent_.reset(); }
    void SetUp() override {
        // Started once by the first test's SetUp, so a start failure fails that test; later tests
        // reuse it.
        if (!agent_) agent_ = std::make_unique<SnmpdAgent>(SnmpdAgent::Options{false, true});
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_.Path());
        CreateGlobalSession("");
    }
    void TearDown() override {
        OvSNMPSession::DestroyGlobal();
        std::filesystem::current_path(previous_);
    }

    static OvSNMPRequestSettings User(const UserCase& c) {
        OvSNMPRequestSettings s;
        s.Device = {"127.0.0.1", static_cast<uint16_t>(agent_->Port())};
        s.Timeout = 50;
        s.Security.Version = 3;
        s.Security.SecurityModel = 3;
        s.Security.SecurityName = c.user;
        // Auth-only users are requested at level 2, users with a cipher at level 3.
        s.Security.SecurityLevel = c.priv == NoPriv ? 2 : 3;
        s.Security.AuthProtocol = c.auth;
        s.Security.PrivProtocol = c.priv;
        s.Security.AuthPassword = SnmpdAgent::AuthPassword;
        s.Security.PrivPassword = SnmpdAgent::PrivPassword;
        return s;
    }
    static OvPdu Pdu(OvPdu::Kind kind, const char* oid, int securityLevel) {
        OvPdu pdu;
        pdu.Type = kind;
        pdu.SecurityLevel = securityLevel;
        OvVb vb;
        vb.Oid = oid;
        pdu.Vbs.push_back(vb);
        return pdu;
    }
    // The location the agent was configured with, read synchronously; the
    // result code when the read fails.
    static std::string ReadLocation(const UserCase& c) {
        const OvSNMPRequestSettings s = User(c);
        OvPdu pdu = Pdu(OvPdu::Kind::Get, kSysLocation, s.Security.SecurityLevel);
        const int32_t result = OvSNMPSession::Global()->SendSync(BuildTarget(s), pdu);
        // Failures become text, so a mismatch shows the result code or the binding count in the
        // message.
        if (result != 0) return "result " + std::to_string(result);
        return pdu.Vbs.size() == 1 ? pdu.Vbs[0].Bytes : "bindings: " + std::to_string(pdu.Vbs.size());
    }
    static std::string ReadLocationAsynchronously(const UserCase& c) {
        const OvSNMPRequestSettings s = User(c);
        // The sentinel stays until the completion runs; the loop below gives up after 5 seconds
        // and returns it.
        std::string outcome = "no completion";
        OvSNMPSession::RequestId id = 0;
        const int32_t sent = OvSNMPSession::Global()->SendAsync(
            BuildTarget(s), Pdu(OvPdu::Kind::Get, kSysLocation, s.Security.SecurityLevel),
            [&](int32_t status, const OvPdu* response) {
                // The value is taken only when the status is 0 and a response exists; otherwise
                // the status is reported.
                outcome = status == 0 && response ? response->Vbs.at(0).Bytes : "result " + std::to_string(status);
            },
            id);
        // When sending fails, no completion is awaited.
        if (sent != 0) return "not sent: " + std::to_string(sent);
        QElapsedTimer clock;
        clock.start();
        while (outcome == "no completion" && clock.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        return outcome;
    }

    static std::unique_ptr<SnmpdAgent> agent_;
    TempDir dir_;
    std::filesystem::path previous_;
};

std::unique_ptr<SnmpdAgent> UsmProtocolsAgent::agent_;

TEST_F(UsmProtocolsAgent, EverySha2HashAuthenticatesAloneAndWithAes128) {
    const UserCase cases[] = {
        {"sha224user", Sha224, NoPriv}, {"sha256user", Sha256, NoPriv}, {"sha384user", Sha384, NoPriv},
        {"sha512user", Sha512, NoPriv}, {"md5aes", Md5, Aes128},        {"shaaes", Sha, Aes128},
        {"sha224aes", Sha224, Aes128},  {"sha256aes", Sha256, Aes128},  {"sha384aes", Sha384, Aes128},
        {"sha512aes", Sha512, Aes128},
    };
    for (const UserCase& c : cases) {
        EXPECT_EQ(ReadLocation(c), "Test rack") << c.user;
        EXPECT_EQ(ReadLocationAsynchronously(c), "Test rack") << c.user << ", asynchronously";
    }
}

// MD5 and SHA-1 give fewer key bytes than AES-192 and AES-256 need, so those users depend on the
// key being extended; the SHA-256 and SHA-512 users already have enough.
TEST_F(UsmProtocolsAgent, Aes192And256WithKeysLongEnoughAndWithKeysExtended) {
    if (!OvUsmProtocols::PrivSupported(Aes192) || !OvUsmProtocols::PrivSupported(Aes256))
        GTEST_SKIP() << "this SNMP library was built without AES-192 and AES-256";
    const UserCase cases[] = {
        {"sha256aes192", Sha256, Aes192}, {"shaaes192", Sha, Aes192}, {"sha256aes256", Sha256, Aes256},
        {"sha512aes256", Sha512, Aes256}, {"md5aes256", Md5, Aes256},
    };
    for (const UserCase& c : cases) EXPECT_EQ(ReadLocation(c), "Test rack") << c.user;
}

// The agent knows which protocols its user has; a request made with any
// other fails there. So each success above proves the protocol of its code.
TEST_F(UsmProtocolsAgent, AnotherHashOrCipherThanTheUsersFails) {
    const UserCase otherHash[] = {
        {"sha256user", Sha, NoPriv},    {"sha256user", Sha224, NoPriv}, {"sha256user", Sha384, NoPriv},
        {"sha512user", Sha384, NoPriv}, {"sha256aes", Sha512, Aes128},
    };
    // A hash the user does not have gives result 1408 from the synchronous call.
    for (const UserCase& c : otherHash)
        EXPECT_EQ(ReadLocation(c), "result 1408") << "authentication failure: " << c.user << " " << c.auth;
    // A message the agent cannot decrypt goes unanswered.
    const UserCase otherCipher[] = {{"sha256aes", Sha256, Des}, {"sha512aes256", Sha512, Aes128}};
    // With the right hash but the wrong cipher, the agent drops the request, so the call times out
    // with -5.
    for (const UserCase& c : otherCipher) EXPECT_EQ(ReadLocation(c), "result -5") << c.user << " " << c.priv;
}

TEST_F(UsmProtocolsAgent, WritesGoThroughSha512AndAes256) {
    if (!OvUsmProtocols::PrivSupported(Aes256)) GTEST_SKIP() << "this SNMP library was built without AES-256";
    const UserCase user{"sha512aes256", Sha512, Aes256};
    // Level 3, because this user has both a hash and a cipher.
    OvPdu set = Pdu(OvPdu::Kind::Set, kSysName, 3);
    set.Vbs[0].Syntax = 0x04;
    set.Vbs[0].Bytes = "tq-2400g-aes256";
    EXPECT_EQ(OvSNMPSession::Global()->SendSync(BuildTarget(User(user)), set), 0);
    // The new name must show up when read back over v2c with the "public" community, outside this
    // session.
    EXPECT_NE(agent_->Tool("snmpget", "-v2c -c public", kSysName).find("tq-2400g-aes256"), std::string::npos);
}

}  // namespace
