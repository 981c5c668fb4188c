#pragma once

#include <map>

// A port of a stack of switches as one number: (unit - 1) x 64 + port, so
// that every unit has 64 numbers whatever its port count; 0 is no port.
inline constexpr int PortsPerUnit = 64;
inline constexpr int MaxUnits = 12;
inline constexpr int MaxPortNumber = MaxUnits * PortsPerUnit;
// The ports of a unit the dialog does not know.
inline constexpr int UnknownUnitPorts = 50;

struct UnitPort {
    int Unit;
    int Port;
    bool operator==(const UnitPort&) const = default;
};

// Unit number to its port count.
using UnitPortCounts = std::map<int, int>;

int PortNumberOf(UnitPort port);
// 0 gives unit 0, port 0.
UnitPort UnitPortOf(int number);
// A unit of the stack, and a port that unit has.
bool IsPortOfStack(UnitPort port, const UnitPortCounts& counts);
