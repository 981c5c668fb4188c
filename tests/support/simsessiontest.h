#pragma once

#include "simswitchtest.h"

// A test against the simulated switch over UDP: the process's one session,
// created in the scratch working directory, and default settings that reach
// the switch with SNMPv2c, reading with the read community and writing with
// the write community. A test that wants another version or timeout changes
// the defaults after this SetUp.
class SimSessionTest : public SimSwitchTest {
protected:
    using SimSwitchTest::SimSwitchTest;

    void SetUp() override;
};
