/*
 * Turns bytes of SNMP variables into coloured LED shapes: each Get leads to ShowValues, which
 * evaluates every LED's byte through its colour map into a colour and a blink flag and then paints
 * them all. Two timers share the LED list. PollTimer runs Get through Poll, and a failure there
 * paints every LED off and shows a status. BlinkTimer toggles blinking LEDs between their colour
 * and the off colour until BlinkTicks passes BlinkLimit, then rests until the next evaluation
 * restarts it. LEDs are added with AddLed or AddLeds; StopPolling, also run by the destructor,
 * stops both timers and paints the LEDs off.
 */
#include "ovsnmprequest2leds.h"

#include "ovexception.h"
#include "ovoptionlist.h"
#include "shape.h"

#include <QFrame>

#include <algorithm>
#include <sstream>

namespace {

// "2" or "0,1": the byte indexes of a list, each a decimal number.
std::vector<int> ByteIndexList(const std::string& text) {
    // Each comma-separated part must be a non-negative decimal number, e.g. "0, 1" gives {0, 1}
    // because stoi skips the leading space. An empty text gives no indexes, and a trailing comma
    // adds no part, but "1,,2" fails on its empty part.
    std::vector<int> indexes;
    std::istringstream parts(text);
    for (std::string part; std::getline(parts, part, ',');) {
        size_t used = 0;
        int index = -1;
        // stoi throws both for a part without digits and for one beyond the range of int; either
        // case falls through to the error below with used at 0.
        try {
            index = std::stoi(part, &used);
        } catch (const std::exception&) {
            used = 0;
        }
        // Only spaces and tabs may follow the digits: "3 " is accepted, "3x" stops at used 1 and
        // is rejected, and so is "-1".
        if (used == 0 || part.find_first_not_of(" \t", used) != std::string::npos || index < 0)
            throw OvException("'" + part + "' is not a valid integer value", OvConversionError);
        indexes.push_back(index);
    }
    return indexes;
}

}  // namespace

OvSNMPRequest2Leds::OvSNMPRequest2Leds(QWidget* owner) : OvSNMPRequest2Controls(owner) {
    // The timers serve as the connections' context objects; being members, they are destroyed with
    // the object, which ends the connections.
    QObject::connect(&PollTimer, &QTimer::timeout, &PollTimer, [this] { Poll(); });
    QObject::connect(&BlinkTimer, &QTimer::timeout, &BlinkTimer, [this] { BlinkTick(); });
    // The blink timer runs even before any LED exists; its first tick finds nothing blinking,
    // settles and rests until ShowValues restarts it.
    BlinkTimer.start(BlinkIntervalMs);
}

OvSNMPRequest2Leds::~OvSNMPRequest2Leds() { StopPolling(); }

// The value is read as 0x00BBGGRR, e.g. 0x00FF8000 gives red 0, green 0x80 and blue 0xFF.
QColor OvSNMPRequest2Leds::ToColour(int32_t colour) {
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

// Fill and outline take the same colour; an LED whose shape has already been freed is skipped,
// since the pointer then reads null.
void OvSNMPRequest2Leds::Paint(const OvSNMPLed& led, int32_t colour) {
    if (!led.Shape) return;
    led.Shape->SetFillColour(ToColour(colour));
    led.Shape->SetOutlineColour(ToColour(colour));
    led.Shape->show();
}

// The map must not be null: its off colour is read here, and every evaluation and reset reads it
// again. A new LED starts painted in that off colour.
void OvSNMPRequest2Leds::AddLed(int itemIndex, int byteIndex, const OvSNMPLedColorMapList* map, ::Shape* shape) {
    auto led = std::make_unique<OvSNMPLed>();
    led->VariableIndex = itemIndex;
    led->ByteIndex = byteIndex;
    led->ColourMap = map;
    led->Shape = shape;
    led->Colour = map->OffColour;
    Paint(*led, led->Colour);
    Leds.push_back(std::move(led));
}

void OvSNMPRequest2Leds::AddLeds(int itemIndex, const std::string& byteIndexes, const OvSNMPLedColorMapList* map,
                                 QWidget* panel, int left, int gap, int shapeKind, int width, int height) {
    // The whole list is parsed before any shape is made, so a bad index creates no shapes at all.
    const std::vector<int> indexes = ByteIndexList(byteIndexes);
    for (size_t i = 0; i < indexes.size(); ++i) {
        auto* shape = new ::Shape(panel);
        shape->SetKind(shapeKind);
        // LED i sits at left + i * (gap + width), e.g. left 4, gap 2, width 10 give x = 4, 16, 28.
        shape->setGeometry(left + static_cast<int>(i) * (gap + width), 1, width, height);
        shape->show();
        AddLed(itemIndex, indexes[i], map, shape);
    }
    if (auto* frame = qobject_cast<QFrame*>(panel)) frame->setFrameShape(QFrame::NoFrame);
}

void OvSNMPRequest2Leds::SetLedMode(int32_t mode, int32_t singleByteLeds) {
    // Zero or negative arguments fall back to mode 1 and 4 single-byte LEDs. EvaluateLed treats
    // every mode other than 2 as one byte per LED.
    LedMode = mode > 0 ? mode : 1;
    SingleByteLeds = singleByteLeds > 0 ? singleByteLeds : 4;
}

void OvSNMPRequest2Leds::Refresh() {
    try {
        Get();
    } catch (const OvException& e) {
        ResetLeds();
        throw OvException(e.Text(), e.Code());
    }
}

void OvSNMPRequest2Leds::ResetLeds() {
    for (const auto& led : Leds) {
        led->Blinking = false;
        led->Colour = led->ColourMap->OffColour;
        Paint(*led, led->Colour);
    }
}

void OvSNMPRequest2Leds::StartPolling(int interval) {
    // An interval of 0 would poll the agent as fast as the loop turns.
    PollTimer.start(std::max(interval, 1) * 10);
    Refresh();
}

void OvSNMPRequest2Leds::StopPolling() {
    PollTimer.stop();
    BlinkTimer.stop();
    blinkResting_ = false;
    // The LEDs are reset after both timers are stopped, so no tick repaints them afterwards.
    ResetLeds();
}

void OvSNMPRequest2Leds::Poll() {
    // This runs from the timer's signal, so a failure becomes a status message and is not thrown.
    try {
        Get();
    } catch (const OvException& e) {
        ResetLeds();
        ShowStatus(e.Text());
    }
}

void OvSNMPRequest2Leds::ShowValues() {
    if (blinkResting_) {
        blinkResting_ = false;
        BlinkTimer.start(BlinkIntervalMs);
    }
    // Zeroing the count gives blinking LEDs a fresh run of toggling paints after each evaluation,
    // beginning with the paint below.
    BlinkTicks = 0;
    for (const auto& led : Leds) EvaluateLed(*led);
    PaintLeds();
}

void OvSNMPRequest2Leds::SetNoData(OvSNMPLed& led) {
    // Without a no-data colour this throws out of EvaluateLed and ShowValues, and LEDs after this
    // one keep their old colours unpainted.
    if (led.ColourMap->NoDataColour == OvSNMPLedColorMapList::NoColour) throw OvException::Own(OvPartOutOfRange);
    led.Colour = led.ColourMap->NoDataColour;
    led.Blinking = false;
}

void OvSNMPRequest2Leds::EvaluateLed(OvSNMPLed& led) {
    const OvSNMPVarItem& item = Request.List.Item(led.VariableIndex);
    // The item's value is first turned back from option text into its value text, then into bytes
    // by the item's syntax.
    const std::string text = item.Options ? item.Options->TextToValue(item.Value) : item.Value;
    const std::string bytes = TextToBytes(text, item.Syntax);
    const auto byteAt = [&bytes](size_t index) { return static_cast<uint8_t>(bytes[index]); };
    const auto index = static_cast<size_t>(led.ByteIndex);
    // An index that is negative or past the end shows no data, e.g. ByteIndex 3 of a 3-byte value.
    if (led.ByteIndex < 0 || index >= bytes.size()) return SetNoData(led);
    const OvSNMPLedColorMapList& map = *led.ColourMap;
    const uint8_t status = byteAt(index);
    // One byte carries both the colour (ValueMask) and the blink bit. With mode 2 and
    // SingleByteLeds 4, LEDs at bytes 0 to 3 use this form, and an LED at byte 4 reads its status
    // there and its colour from byte 5.
    if (LedMode != 2 || led.ByteIndex < SingleByteLeds) {
        led.Colour = map.LookupColour(status & map.ValueMask);
        led.Blinking = (status & map.BlinkMask) != 0;
        return;
    }
    // A status of 1 is the switch saying it has no data for this LED. A map
    // without a no-data colour then shows the LED off.
    if (status == 1) {
        const bool hasNoDataColour = map.NoDataColour != OvSNMPLedColorMapList::NoColour;
        led.Colour = hasNoDataColour ? map.NoDataColour : map.OffColour;
        led.Blinking = false;
        return;
    }
    // A value that ends after the status byte lacks the colour: as good as
    // a missing status byte.
    if (index + 1 >= bytes.size()) return SetNoData(led);
    // In the two-byte form the status byte carries only the blink bit, and the colour comes from
    // the byte that follows it.
    led.Blinking = (status & map.BlinkMask) != 0;
    led.Colour = map.LookupColour(byteAt(index + 1) & map.ValueMask);
}

// Once no LED can change until the next evaluation, further ticks would only
// paint the same colours again: the timer rests until then, so an idle front
// panel does not wake the process sixteen times a second.
void OvSNMPRequest2Leds::BlinkTick() {
    const bool anyBlinking = std::any_of(Leds.begin(), Leds.end(), [](const auto& led) { return led->Blinking; });
    // This paint already shows every LED in its colour for good.
    const bool settles = !anyBlinking || BlinkTicks > BlinkLimit;
    PaintLeds();
    if (settles) {
        BlinkTimer.stop();
        blinkResting_ = true;
    }
}

void OvSNMPRequest2Leds::PaintLeds() {
    bool anyBlinking = false;
    for (const auto& led : Leds) {
        if (!led->Blinking) {
            Paint(*led, led->Colour);
            continue;
        }
        anyBlinking = true;
        const int32_t off = led->ColourMap->OffColour;
        // The toggle reads back the shape's current fill: an LED showing the off colour is painted
        // in its own colour, any other in off. An LED whose own colour equals its off colour
        // therefore stays unchanged.
        const bool showsOff = led->Shape && led->Shape->FillColour() == ToColour(off);
        Paint(*led, showsOff || BlinkTicks > BlinkLimit ? led->Colour : off);
    }
    // Only paints with some blinking LED are counted, so without blinking LEDs the count stays at
    // 0.
    if (anyBlinking) ++BlinkTicks;
}

void OvSNMPRequest2Leds::GetFailed(const OvSNMPError& record) {
    // An asynchronously reported failure is handled like a failed poll: the LEDs go off and the
    // record's text is shown as the status.
    ResetLeds();
    ShowStatus(record.Text);
}
