#pragma once

#include "oidtext.h"

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Faults a test switches on through a small control file in the state dir,
// read again for every request:
//
//   silent                 drop every request unanswered
//   delay MS               answer each request MS milliseconds late
//   error OID STATUS       answer a varbind at or under OID with error STATUS
//   cycle OID N            a get-next whose answer is the N-th object under
//                          OID or a later one answers the first one instead
//   backwards OID          a get-next from an object under OID answers the
//                          object before the one asked, when there is one
//   endless OID            a get-next at or under OID answers the name asked
//                          with its last arc one higher (OID itself: OID.1)
//   bigvalue OID BYTES     objects at or under OID answer an OCTET STRING of
//                          BYTES bytes
//   wrongtype OID          objects at or under OID answer with another type
//   nobindings             v1/v2c responses carry no variable bindings
//   wrongid                v1/v2c responses carry another request id
//   truncated              v1/v2c responses lose their second half
//   garbage                v1/v2c responses are 0xff after their outer header
//   nobulk STATUS          a GetBulk is answered with error STATUS (v1/v2c;
//                          0, or any SNMPv3 GetBulk: dropped unanswered)
class FaultSwitches {
public:
    // What the raw responder does to a v1/v2c response it encodes itself.
    enum class Damage { None, NoBindings, WrongId, Truncated, Garbage };

    void Load(const std::string& path);
    void Parse(const std::string& text);

    bool Silent() const { return silent_; }
    int DelayMs() const { return delayMs_; }
    // The error status for a varbind at `oid`, 0 when none is set.
    int ErrorFor(const Oid& oid) const;

    // The OID of the first switch of its kind at or above `oid`, if any.
    const Oid* EndlessAt(const Oid& oid) const { return Covering(endless_, oid); }
    const Oid* BackwardsAt(const Oid& oid) const { return Covering(backwards_, oid); }
    const Oid* WrongTypeAt(const Oid& oid) const { return Covering(wrongTypes_, oid); }
    // The cycle covering `oid`: its OID and the position that goes back.
    const std::pair<Oid, int>* CycleAt(const Oid& oid) const;
    // The size of the big value of `oid`, 0 for none.
    std::size_t BigValueAt(const Oid& oid) const;

    Damage ResponseDamage() const { return damage_; }
    // The error status a GetBulk is refused with (0: dropped); empty when
    // GetBulk is served.
    std::optional<int> BulkRefusal() const { return bulkRefusal_; }

private:
    static const Oid* Covering(const std::vector<Oid>& prefixes, const Oid& oid);

    bool silent_ = false;
    int delayMs_ = 0;
    std::vector<std::pair<Oid, int>> errors_;
    std::vector<std::pair<Oid, int>> cycles_;
    std::vector<Oid> backwards_;
    std::vector<Oid> endless_;
    std::vector<std::pair<Oid, std::size_t>> bigValues_;
    std::vector<Oid> wrongTypes_;
    Damage damage_ = Damage::None;
    std::optional<int> bulkRefusal_;
};
