#pragma once

#include <QMainWindow>

#include <memory>
#include <string>

#include <QDialog>

#include "dialogtest.h"

// An LLDP dialog open on the simulated switch beside a main window
// captioned with the switch's address, which the TLV dialogs name.
class LldpTest : public DialogTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // "OID TYPE VALUE" of the LLDP-MIB object below 1.0.8802.1.1.2.1 ("1.6.1.2.12").
    static std::string Lldp(const std::string& suffix, const std::string& typeAndValue);

    std::unique_ptr<QMainWindow> main_;
};
