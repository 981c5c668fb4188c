/*
 * Converts between a stack port as unit and port and its single number, and checks that a port
 * exists in the stack.
 */
#include "portnumbering.h"

int PortNumberOf(UnitPort port) { return (port.Unit - 1) * PortsPerUnit + port.Port; }

// Number 69 gives (68 / 64 + 1, 68 % 64 + 1) = unit 2, port 5. Number 64 gives unit 1, port 64.
UnitPort UnitPortOf(int number) {
    if (number == 0) return {0, 0};
    return {(number - 1) / PortsPerUnit + 1, (number - 1) % PortsPerUnit + 1};
}

bool IsPortOfStack(UnitPort port, const UnitPortCounts& counts) {
    if (port.Unit < 1 || port.Unit > MaxUnits) return false;
    const auto unit = counts.find(port.Unit);
    // A unit missing from counts is taken to have 50 ports.
    const int ports = unit == counts.end() ? UnknownUnitPorts : unit->second;
    return port.Port >= 1 && port.Port <= ports;
}
