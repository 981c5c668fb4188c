/*
 * Converts between a port's unit and port and its single number across the stack, lists the units
 * this module knows, and checks a unit and port against known port counts. Every conversion uses
 * one stride per unit.
 */
#include "unitportnumbers.h"

#include <algorithm>

#include "portcountofmodel.h"
#include "tportuitform.h"

namespace {

constexpr int kStride = TPortUitForm::PortsPerUnit;

}  // namespace

// Unit u starts its ports at stride × (u − 1). With a stride of 64, unit 2 port 1 gives 1 + 128 −
// 64 = 65.
int StackPortNumber(int unit, int port) { return port + kStride * unit - kStride; }

UnitPort UnitPortOf(int number) {
    // A remainder means a unit below the next multiple. With 64, 130 gives unit 3, port 2. An
    // exact multiple is the last port of the unit below: 128 gives unit 2, port 64.
    if (number % kStride != 0) return {number / kStride + 1, number % kStride};
    if (number == 0) return {0, 0};
    return {number / kStride, kStride};
}

const std::vector<StackUnit>& ModuleStackUnits() {
    // Built once, on the first call. The returned reference and the pointers that FindStackUnit
    // hands out stay valid for the rest of the run.
    static const std::vector<StackUnit> units = {{1, PortCountOfModel(kModuleModelName), kModuleModelName}};
    return units;
}

const StackUnit* FindStackUnit(int number) {
    const std::vector<StackUnit>& units = ModuleStackUnits();
    const auto found =
        std::find_if(units.begin(), units.end(), [number](const StackUnit& u) { return u.Number == number; });
    return found == units.end() ? nullptr : &*found;
}

bool IsPortOfStack(UnitPort port, const UnitPortCounts& counts) {
    if (port.Unit < 1 || port.Unit > MaxStackUnits) return false;
    const auto unit = counts.find(port.Unit);
    // A unit the counts lack is checked against UnknownUnitPorts. For example, unit 3 absent from
    // the map accepts ports 1 to 50.
    const int ports = unit == counts.end() ? UnknownUnitPorts : unit->second;
    return port.Port >= 1 && port.Port <= ports;
}
