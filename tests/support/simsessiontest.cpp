/*
 * Readies each test to reach the simulated switch through the process's one session, created only
 * after the base SetUp has entered the scratch directory.
 */
#include "simsessiontest.h"

#include "ovsnmpsession.h"
#include "ovsnmpsettings.h"

void SimSessionTest::SetUp() {
    SimSwitchTest::SetUp();
    CreateGlobalSession("");
    DefaultSettings().Device = {"127.0.0.1", static_cast<uint16_t>(switch_.Port())};
    DefaultSettings().Security.Version = 1;
    DefaultSettings().Security.ReadCommunity = SimSwitch::ReadCommunity;
    DefaultSettings().Security.WriteCommunity = SimSwitch::WriteCommunity;
}
