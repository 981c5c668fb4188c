#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "simswitch.h"
#include "tempdir.h"

// A test beside the simulated switch: the switch on a free port of
// 127.0.0.1 and a scratch working directory for whatever the module writes
// there (the boots file, the station's files). Afterwards the process's
// session is gone, whoever created it, the default settings are back and
// the working directory is the one before.
class SimSwitchTest : public ::testing::Test {
protected:
    // extraData: data-file lines that the switch loads after its own files,
    // refining them ("{vendor}.11.63.11.2.1.1.5.0 hex rw ...").
    explicit SimSwitchTest(const std::string& extraData = "");

    void SetUp() override;
    void TearDown() override;

    // The SET PDUs the switch received since its journal was last cleared.
    std::vector<SimJournalEntry> Sets() const;
    // Runs the event loop until done holds or 15 s have passed; done's last answer.
    static bool WaitFor(const std::function<bool()>& done);
    static std::string Vendor(const std::string& suffix) { return SimSwitch::VendorOid(suffix); }

private:
    TempDir data_;  // before the switch, which reads it as it starts

protected:
    SimSwitch switch_;
    TempDir dir_;

private:
    std::filesystem::path previous_;
};
