#pragma once

#include <QString>

// The address of the switch the module was started for, as the main
// window's caption shows it: what a dialog's own caption ends with. ""
// while there is no main window.
QString AddressText();
