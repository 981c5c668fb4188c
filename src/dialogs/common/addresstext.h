#pragma once

#include <QString>

// The address of the switch as the module was started for it (as the main
// window's caption shows it): what a dialog's own caption ends with.
QString AddressText();
