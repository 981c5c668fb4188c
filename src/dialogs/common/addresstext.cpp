#include "addresstext.h"

#include "ovlatin1.h"
#include "ovsnmpsettings.h"

// Start-up sets the default device address to the address text of the
// command line, unchanged.
QString AddressText() { return ToQt(DefaultSettings().Device.Address); }
