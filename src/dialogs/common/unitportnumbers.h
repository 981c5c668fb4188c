#pragma once

#include <map>
#include <vector>

// Ports of stacked switches are numbered across the stack: port p of unit u
// is (u - 1) x 64 + p, the position of its bit in a port list counted from 1.
struct UnitPort {
    int Unit;
    int Port;

    bool operator==(const UnitPort&) const = default;
};

// The most units a stack has, and the highest number across it.
inline constexpr int MaxStackUnits = 12;
inline constexpr int MaxStackPortNumber = MaxStackUnits * 64;

// The number across the stack of port of unit: port + 64 x unit - 64.
int StackPortNumber(int unit, int port);
inline int StackPortNumber(UnitPort port) { return StackPortNumber(port.Unit, port.Port); }
// The unit and port of a number across the stack: 64 is port 64 of unit 1,
// 65 port 1 of unit 2; 0, no port, is port 0 of unit 0.
UnitPort UnitPortOf(int number);

// A unit of the stack as the dialogs know it.
struct StackUnit {
    int Number;
    int PortCount;
    const char* ModelName;
};

// The units of the switch this module manages: one, of the module's model.
const std::vector<StackUnit>& ModuleStackUnits();
// The unit numbered number; nullptr when the stack has none.
const StackUnit* FindStackUnit(int number);

// Unit number to its port count, for a stack that a dialog was told about;
// a unit the map lacks has UnknownUnitPorts ports.
using UnitPortCounts = std::map<int, int>;
inline constexpr int UnknownUnitPorts = 50;
// A unit of the stack, and a port that unit has.
bool IsPortOfStack(UnitPort port, const UnitPortCounts& counts);
