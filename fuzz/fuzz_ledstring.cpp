#include <QWidget>

#include <cstdint>
#include <string>

#include "fuzzapp.h"
#include "fuzzcheck.h"
#include "ovexception.h"
#include "ovsnmprequest2leds.h"
#include "ovsnmpvalueconverter.h"
#include "ovvendor.h"
#include "shape.h"
#include "tpaneltq2400gform.h"

namespace {

const OvSNMPVarDef kLedSource[] = {
    {VENDOR_ARC ".11.63.11.2.1.1.5", "Led Status", SYN_OCTETSTR, ACC_READONLY},
    {},
};

const OvSNMPLedColorMapList* const kMaps[] = {
    &TPanelTQ2400GForm::PowerConsoleColours(),
    &TPanelTQ2400GForm::CopperPortColours(),
    &TPanelTQ2400GForm::ComboPortColours(),
};

bool IsColourOf(const OvSNMPLedColorMapList& map, int32_t colour) {
    if (colour == map.OffColour || colour == map.NoDataColour) return true;
    for (int i = 0; i < map.Count(); ++i)
        if (map.Entry(i).Colour == colour) return true;
    return false;
}

}  // namespace

// First byte: the LED mode (1 or 2) and how many single-byte LEDs lead;
// second: how many LEDs; the rest is the status string the switch sends,
// which the front panel's colour maps turn into LEDs.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    FuzzEnsureApplication();
    QWidget panel;
    OvSNMPRequest2Leds binding(&panel);
    binding.Request.List.Assign(OvSNMPVarList(kLedSource, MVT_SV, 0));
    binding.SetLedMode(1 + (data[0] & 1), data[0] >> 1);
    const int leds = data[1] % 64;
    for (int i = 0; i < leds; ++i) {
        auto* shape = new Shape(&panel);
        binding.AddLed(0, i, kMaps[i % 3], shape);
    }
    OvVb received;
    received.Syntax = 0x04;
    received.Bytes.assign(reinterpret_cast<const char*>(data + 2), size - 2);
    OvSNMPValueConverter::ValueFromVb(binding.Request.List, 0, received);
    for (const auto& led : binding.Leds) {
        try {
            binding.EvaluateLed(*led);
        } catch (const OvException& e) {
            // A LED whose byte is missing and whose map has no colour for that.
            OV_FUZZ_CHECK(e.Code() == OvPartOutOfRange);
            continue;
        }
        OV_FUZZ_CHECK(IsColourOf(*led->ColourMap, led->Colour));
    }
    binding.PaintLeds();
    return 0;
}
