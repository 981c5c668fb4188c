/*
 * Tests the binding that turns status bytes of an SNMP value into coloured LED shapes, and the
 * colour map it looks status codes up in. The colour-map tests build tables that end in a row
 * whose colour is -1, then check copying, lookup and appending. The LedBinding fixture gives one
 * binding a one-variable request list and a framed panel and adds LEDs with AddLeds. It then
 * stores raw bytes as the variable's value and calls ShowValues to evaluate, and calls PaintLeds
 * by hand to step the blinking. A second fixture reads from a simulated switch over UDP, and a
 * last test checks the settings a fresh binding starts with.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFrame>
#include <QRegularExpression>
#include <QTest>

#include "ovexception.h"
#include "ovhextext.h"
#include "ovoptionlist.h"
#include "ovsnmpledcolormaplist.h"
#include "ovsnmprequest2leds.h"
#include "ovsnmpsettings.h"
#include "ovvendor.h"
#include "shape.h"
#include "simsessiontest.h"
#include "statuspanel.h"

namespace {

// Pairs of status code and colour; the closing {0, -1} row only ends the table and is not copied,
// so the map built from it counts six rows.
const OvSNMPLedColour kPortColours[] = {
    {0, 0x4080FF}, {1, 0x4080FF}, {2, 0x00FF00}, {3, 0x00FF00}, {4, 0x00FF00}, {5, 0x0000FF}, {0, -1},
};

// Codes above a byte match by their low byte; the first match wins.
const OvSNMPLedColour kOverlapping[] = {
    {0x102, 0x111111},
    {2, 0x222222},
    {7, 0x000000},
    {9, -1},
};

// Appended after kOverlapping in the lookup test: its code-6 row becomes reachable, while its
// code-2 row comes after the earlier 0x102 row and so is never found.
const OvSNMPLedColour kExtra[] = {{6, 0xABCDEF}, {2, 0x333333}, {0, -1}};

TEST(LedColorMapList, BuildingCopiesTheTableWithoutItsEndingRow) {
    // The arguments after the table are the value mask, the blink mask, the off colour and the
    // no-data colour, as the checks below read them back.
    const OvSNMPLedColorMapList map(kPortColours, 7, 0x80, 0, 0x123456);
    EXPECT_EQ(map.ValueMask, 7);
    EXPECT_EQ(map.BlinkMask, 0x80);
    EXPECT_EQ(map.OffColour, 0);
    EXPECT_EQ(map.NoDataColour, 0x123456);
    ASSERT_EQ(map.Count(), 6);
    EXPECT_EQ(map.Entry(5).StatusCode, 5);
    EXPECT_EQ(map.Entry(5).Colour, 0x0000FF);
    // Entry is bounds-checked: index 6 equals Count and throws instead of reading past the rows.
    EXPECT_THROW(map.Entry(6), std::out_of_range);
}

TEST(LedColorMapList, LookupTakesTheFirstRowOfTheStatusAndBlackOtherwise) {
    // Lookup uses the raw status, not the masked one, so 0x82 finds no row. Codes 0 and 6 are
    // absent and 9 only closes the table; all three give 0.
    OvSNMPLedColorMapList map(kOverlapping, 7, 0x80, 0, -1);
    struct Case {
        uint8_t status;
        int32_t colour;
    } const cases[] = {{2, 0x111111}, {7, 0x000000}, {0, 0}, {9, 0}, {0x82, 0}, {6, 0}};
    for (const Case& c : cases) EXPECT_EQ(map.LookupColour(c.status), c.colour) << int(c.status);

    // Only kExtra's two real rows are added, without its ending row: 3 + 2 = 5.
    map.Append(kExtra);
    EXPECT_EQ(map.Count(), 5);
    EXPECT_EQ(map.LookupColour(6), 0xABCDEF);
    EXPECT_EQ(map.LookupColour(2), 0x111111) << "an appended row never shadows an earlier one";
}

// A table whose first row is the ending row gives an empty map. A lookup miss then yields 0, not
// the map's OffColour of 0x010101.
TEST(LedColorMapList, EmptyOrMissingTablesGiveNoRows) {
    const OvSNMPLedColour empty[] = {{5, -1}};
    OvSNMPLedColorMapList map(empty, 7, 0x80, 0x010101, 0);
    map.Append(nullptr);
    EXPECT_EQ(map.Count(), 0);
    EXPECT_EQ(map.LookupColour(5), 0);
    EXPECT_EQ(OvSNMPLedColorMapList(nullptr, 0, 0, 0, 0).Count(), 0);
}

}  // namespace

namespace {

// Colours are stored with blue in the high byte and red in the low byte, the order ToColour reads
// them in.
constexpr int32_t kGreen = 0x00FF00;
constexpr int32_t kOrange = 0x4080FF;
constexpr int32_t kBlue = 0xFF0000;
constexpr int32_t kRed = 0x0000FF;
constexpr int32_t kGrey = 0x808080;

// Codes 0 and 1 map to black, 2 and 3 to green, 4 to blue and 5 to red.
const OvSNMPLedColour kPowerColours[] = {{0, 0}, {1, 0}, {2, kGreen}, {3, kGreen}, {4, kBlue}, {5, kRed}, {0, -1}};

// One read-only octet-string variable; the empty definition after it ends the list.
const OvSNMPVarDef kLedSource[] = {
    {VENDOR_ARC ".11.63.11.2.1.1.5", "swL2DevInfoFrontPanelLedStatus", SYN_OCTETSTR, ACC_READONLY},
    {},
};

// The binding with its value-set hook and failure report in reach, so that
// tests can hand it a value and drive its paints without any timer.
class TestLeds : public OvSNMPRequest2Leds {
public:
    using OvSNMPRequest2Leds::GetFailed;
    using OvSNMPRequest2Leds::OvSNMPRequest2Leds;
    using OvSNMPRequest2Leds::ShowValues;
};

class LedBinding : public ::testing::Test {
protected:
    // A binding's blink timer runs from construction, as the last test shows. Stopping it here
    // means that only explicit PaintLeds calls advance the blinking.
    LedBinding() : leds_(&form_) {
        leds_.BlinkTimer.stop();
        leds_.Request.List.Assign(OvSNMPVarList(kLedSource, MVT_SV, 0));
        leds_.Request.List.Instance = "0";
        panel_ = new QFrame(&form_);
        panel_->setFrameShape(QFrame::Panel);
        // The panel starts with a frame so that the AddLeds test can see AddLeds remove it.
        panel_->setGeometry(0, 0, 200, 7);
    }
    // Adds one LED per byte index on the test panel.
    void Add(const std::string& indexes, const OvSNMPLedColorMapList& map) {
        // Left edge 1 and gap 2 between 5x5 rectangles; the AddLeds test below traces how these
        // place each shape.
        leds_.AddLeds(0, indexes, &map, panel_, 1, 2, Shape::Rectangle, 5, 5);
    }
    void ShowBytes(const std::string& bytes) {
        // The value is stored as hex text of the raw bytes; ShowValues is the value-set hook that
        // evaluates and paints every LED.
        leds_.Request.List.Item(0).Value = OvHexText::FromBytes(bytes);
        leds_.ShowValues();
    }
    // at() throws on an index with no LED, so a wrong index fails the test rather than reading
    // stray memory.
    Shape* ShapeOf(size_t led) const { return leds_.Leds.at(led)->Shape; }
    QColor Painted(size_t led) const { return ShapeOf(led)->FillColour(); }

    QWidget form_;
    TestLeds leds_;
    QFrame* panel_;
    // Value mask 7, blink mask 0x80, black when off and grey when the LED's byte is missing.
    const OvSNMPLedColorMapList power_{kPowerColours, 7, 0x80, 0, kGrey};
};

// Builds the bytes from ints so that zero bytes and values above 0x7F survive; a string literal
// would stop at its first zero byte.
std::string Bytes(std::initializer_list<int> values) {
    std::string bytes;
    for (int v : values) bytes.push_back(static_cast<char>(v));
    return bytes;
}

TEST_F(LedBinding, AddLedsPlacesOneOffShapePerByteIndexOnThePanel) {
    const OvSNMPLedColorMapList lit(kPowerColours, 7, 0x80, kBlue, kGrey);
    // Left edge 3, gap 10, width 6: each shape starts 6 + 10 = 16 pixels after the last, giving 3,
    // 19 and 35.
    leds_.AddLeds(0, "0,1,5", &lit, panel_, 3, 10, Shape::Circle, 6, 4);
    ASSERT_EQ(leds_.Leds.size(), 3u);
    const int lefts[] = {3, 19, 35};
    const int bytes[] = {0, 1, 5};
    for (size_t i = 0; i < 3; ++i) {
        const OvSNMPLed& led = *leds_.Leds[i];
        EXPECT_EQ(led.Shape->geometry(), QRect(lefts[i], 1, 6, 4)) << i;
        EXPECT_EQ(led.Shape->parentWidget(), panel_);
        EXPECT_EQ(led.Shape->ShapeKind(), Shape::Circle);
        EXPECT_FALSE(led.Shape->isHidden());
        EXPECT_EQ(led.ByteIndex, bytes[i]);
        // A new LED starts in the map's off colour, here kBlue, not blinking, with fill and
        // outline both in that colour.
        EXPECT_EQ(led.Colour, kBlue);
        EXPECT_FALSE(led.Blinking);
        EXPECT_EQ(led.Shape->FillColour(), OvSNMPRequest2Leds::ToColour(kBlue));
        EXPECT_EQ(led.Shape->OutlineColour(), OvSNMPRequest2Leds::ToColour(kBlue));
    }
    EXPECT_EQ(panel_->frameShape(), QFrame::NoFrame);
}

TEST_F(LedBinding, ByteListsThatAreNoNumbersAreRefused) {
    // Letters, empty items, a wrong separator, a sign and trailing text are all refused. The check
    // of Leds after the loop shows that no LED is kept from a refused list.
    for (const char* list : {"a", "1,,2", "1;2", "-1", "2x"}) {
        try {
            Add(list, power_);
            ADD_FAILURE() << list;
        } catch (const OvException& e) {
            EXPECT_EQ(e.Code(), OvConversionError) << list;
        }
    }
    EXPECT_EQ(leds_.Leds.size(), 0u);
}

TEST(LedColour, ColoursAreBlueGreenRedFromTheHighByteDown) {
    // 0x4080FF is read as blue 0x40, green 0x80, red 0xFF.
    EXPECT_EQ(OvSNMPRequest2Leds::ToColour(0x4080FF), QColor(0xFF, 0x80, 0x40));
    EXPECT_EQ(OvSNMPRequest2Leds::ToColour(0xFF0000), QColor(0, 0, 0xFF));
    EXPECT_EQ(OvSNMPRequest2Leds::ToColour(0), QColor(0, 0, 0));
}

TEST_F(LedBinding, SetLedModeKeepsOnlyPositiveSettings) {
    struct Case {
        int mode, single, expectedMode, expectedSingle;
    } const cases[] = {{2, 2, 2, 2}, {0, 0, 1, 4}, {-1, -5, 1, 4}, {3, 7, 3, 7}, {2, 0, 2, 4}};
    for (const Case& c : cases) {
        leds_.SetLedMode(c.mode, c.single);
        EXPECT_EQ(leds_.LedMode, c.expectedMode);
        EXPECT_EQ(leds_.SingleByteLeds, c.expectedSingle);
    }
}

// One reading: the LED mode, the LED's byte index, the raw value, and the colour and blinking that
// evaluation must produce.
struct EvaluationCase {
    const char* what;
    int mode;
    int byteIndex;
    std::string value;
    int32_t colour;
    bool blinking;
};

// Lets gtest print a failing case by its description alone.
void PrintTo(const EvaluationCase& c, std::ostream* os) { *os << c.what; }

class LedEvaluation : public LedBinding, public ::testing::WithParamInterface<EvaluationCase> {};

TEST_P(LedEvaluation, StatusBytesGiveColourAndBlinking) {
    const EvaluationCase& c = GetParam();
    // The second argument sets SingleByteLeds to 2: in mode 2, byte indexes below 2 read one byte,
    // and the others read a status byte followed by a colour byte.
    leds_.SetLedMode(c.mode, 2);
    Add(std::to_string(c.byteIndex), power_);
    ShowBytes(c.value);
    EXPECT_EQ(leds_.Leds[0]->Colour, c.colour);
    EXPECT_EQ(leds_.Leds[0]->Blinking, c.blinking);
    // A blinking LED's fill depends on the blink phase, so only steady LEDs are checked for paint.
    if (!c.blinking) {
        EXPECT_EQ(Painted(0), OvSNMPRequest2Leds::ToColour(c.colour));
    }
}

// Traces in mode 1: 0x7C has no 0x80 bit and 0x7C & 7 = 4, giving steady blue; index 3 of a
// three-byte value gives the grey no-data colour. In mode 2 at index 2, {0x81, 2} gives blinking
// green from the colour byte, and {0, 0xFA} gives 0xFA & 7 = 2, steady green. A status of 1 gives
// grey, and so does a missing colour byte.
INSTANTIATE_TEST_SUITE_P(
    Readings, LedEvaluation,
    ::testing::Values(EvaluationCase{"code 2 blinking", 1, 0, Bytes({0x82}), kGreen, true},
                      EvaluationCase{"code 2 steady", 1, 0, Bytes({0x02}), kGreen, false},
                      EvaluationCase{"blue", 1, 0, Bytes({0x04}), kBlue, false},
                      EvaluationCase{"blinking red", 1, 0, Bytes({0x85}), kRed, true},
                      EvaluationCase{"value mask drops high bits", 1, 1, Bytes({0, 0x7C}), kBlue, false},
                      EvaluationCase{"code not in map", 1, 0, Bytes({0x06}), 0, false},
                      EvaluationCase{"short value", 1, 3, Bytes({2, 2, 2}), kGrey, false},
                      EvaluationCase{"empty value", 1, 0, "", kGrey, false},
                      EvaluationCase{"mode 1 reads beyond single bytes", 1, 2, Bytes({0, 0, 0x81, 5}), 0, true},
                      EvaluationCase{"single byte in mode 2", 2, 1, Bytes({0, 0x85, 3, 3}), kRed, true},
                      EvaluationCase{"status and colour", 2, 2, Bytes({0, 0, 0x82, 4}), kBlue, true},
                      EvaluationCase{"steady status and colour", 2, 2, Bytes({0, 0, 0x02, 5}), kRed, false},
                      EvaluationCase{"status 1 is no data", 2, 2, Bytes({0, 0, 1, 4}), kGrey, false},
                      EvaluationCase{"status 0x81 is data", 2, 2, Bytes({0, 0, 0x81, 2}), kGreen, true},
                      EvaluationCase{"colour byte missing", 2, 2, Bytes({0, 0, 0x82}), kGrey, false},
                      EvaluationCase{"colour masked", 2, 2, Bytes({0, 0, 0, 0xFA}), kGreen, false}),
    [](const ::testing::TestParamInfo<EvaluationCase>& info) {
        // Replaces every character that is not a letter or a digit with an underscore, because
        // gtest accepts only such characters in test names.
        std::string name = info.param.what;
        std::replace_if(
            name.begin(), name.end(), [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
        return name;
    });

TEST_F(LedBinding, MissingByteWithoutNoDataColourFailsWithOutOfRange) {
    // With NoColour as the no-data colour, a missing byte raises an exception instead of painting
    // grey.
    const OvSNMPLedColorMapList strict(kPowerColours, 7, 0x80, 0, OvSNMPLedColorMapList::NoColour);
    leds_.SetLedMode(2, 2);
    Add("0,2", strict);
    // For the LED at index 2, a one-byte value lacks its status byte and a three-byte value lacks
    // its colour byte; both cases must fail.
    for (const std::string& value : {Bytes({3}), Bytes({3, 0, 0x82})}) {
        leds_.Request.List.Item(0).Value = OvHexText::FromBytes(value);
        try {
            leds_.EvaluateLed(*leds_.Leds[1]);
            ADD_FAILURE() << value.size();
        } catch (const OvException& e) {
            EXPECT_EQ(e.Code(), -519);
            EXPECT_EQ(e.Text(),
                      "(VoZIZO++) Out of range for the bit(byte) index of the associated SNMP variable's "
                      "(partial) data!");
        }
    }
    // A status of 1 is data that says "none", not a missing byte.
    ShowBytes(Bytes({3, 0, 1, 5}));
    // With no no-data colour, status 1 falls to the off colour instead of raising; LED 0 reads
    // code 3 as green.
    EXPECT_EQ(leds_.Leds[1]->Colour, strict.OffColour);
    EXPECT_EQ(leds_.Leds[0]->Colour, kGreen);
}

// After an evaluation a blinking LED toggles on the first seven paints
// (the evaluation's own and six more) and then stays lit.
TEST_F(LedBinding, BlinkingLedTogglesSevenPaintsThenStaysLit) {
    Add("0,1", power_);
    const QColor green = OvSNMPRequest2Leds::ToColour(kGreen);
    const QColor off = OvSNMPRequest2Leds::ToColour(0);
    const QColor blue = OvSNMPRequest2Leds::ToColour(kBlue);
    // Two polls with the same reading show that each evaluation restarts the blink count:
    // BlinkTicks is 10 after the evaluation and nine paints, past BlinkLimit.
    for (int poll = 0; poll < 2; ++poll) {
        ShowBytes(Bytes({0x82, 0x04}));
        std::vector<QColor> blinking{Painted(0)};
        std::vector<QColor> steady{Painted(1)};
        for (int tick = 0; tick < 9; ++tick) {
            leds_.PaintLeds();
            blinking.push_back(Painted(0));
            steady.push_back(Painted(1));
        }
        // The second poll starts from a lit LED, so it goes dark first.
        const std::vector<QColor> expected =
            poll == 0 ? std::vector<QColor>{green, off, green, off, green, off, green, green, green, green}
                      : std::vector<QColor>{off, green, off, green, off, green, off, green, green, green};
        EXPECT_EQ(blinking, expected) << "poll " << poll;
        EXPECT_EQ(steady, std::vector<QColor>(10, blue));
        EXPECT_EQ(leds_.BlinkTicks, 10);
    }
    // A steady reading followed by one paint leaves the count at 0 and the LED lit.
    ShowBytes(Bytes({0x02, 0x04}));
    leds_.PaintLeds();
    EXPECT_EQ(leds_.BlinkTicks, 0) << "no LED blinks, nothing is counted";
    EXPECT_EQ(Painted(0), green);
}

// Between evaluations the blink timer runs only while a blinking LED still
// toggles; the next evaluation wakes it, unless polling was stopped.
TEST_F(LedBinding, BlinkTimerRestsOnceNothingCanChangeUntilTheNextEvaluation) {
    Add("0,1", power_);
    // Started by hand, because the fixture stopped it; the waits allow far more than the few 60 ms
    // ticks expected.
    leds_.BlinkTimer.start(OvSNMPRequest2Leds::BlinkIntervalMs);
    ShowBytes(Bytes({0x02, 0x04}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !leds_.BlinkTimer.isActive(); }, 2000)) << "steady LEDs: one tick";

    ShowBytes(Bytes({0x82, 0x04}));
    EXPECT_TRUE(leds_.BlinkTimer.isActive()) << "an evaluation wakes the timer";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !leds_.BlinkTimer.isActive(); }, 3000));
    EXPECT_GT(leds_.BlinkTicks, leds_.BlinkLimit) << "it rests only once the blinking is over";
    EXPECT_EQ(Painted(0), OvSNMPRequest2Leds::ToColour(kGreen)) << "and the blinking LED stays lit";

    // After StopPolling the timer must stay idle even when a blinking reading arrives.
    leds_.StopPolling();
    ShowBytes(Bytes({0x82, 0x04}));
    EXPECT_FALSE(leds_.BlinkTimer.isActive()) << "a stopped timer stays stopped";
}

TEST_F(LedBinding, FailedGetResetsEveryLedAndReportsInTheStatusTarget) {
    StatusPanel status(300, &form_);
    leds_.SetStatusTarget(&status);
    leds_.Request.List.Name = " Led Status";
    Add("0,1", power_);
    // 0x83 blinks, so the reset must also clear the blinking state and not only the colour.
    ShowBytes(Bytes({0x83, 0x05}));
    OvSNMPError record;
    record.Code = -5;
    record.Text = "SNMP request timed out";
    // A failed read paints every LED black with colour 0 and writes a Get message with a time
    // stamp to the status target.
    leds_.GetFailed(record);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(Painted(i), QColor(Qt::black)) << i;
        EXPECT_FALSE(leds_.Leds[i]->Blinking);
        EXPECT_EQ(leds_.Leds[i]->Colour, 0);
    }
    EXPECT_TRUE(QRegularExpression(
                    "^Get: SNMP request timed out Request: Led Status\\. Receive at \\d\\d:\\d\\d:\\d\\d \\S+\\.$")
                    .match(status.text())
                    .hasMatch())
        << status.text().toStdString();
}

TEST_F(LedBinding, StopPollingLeavesLedsOffAndTimersStopped) {
    Add("0", power_);
    leds_.BlinkTimer.start(OvSNMPRequest2Leds::BlinkIntervalMs);
    leds_.PollTimer.start(100000);
    // 0x85 gives a blinking red LED, so the test can check that stopping also ends its blinking.
    ShowBytes(Bytes({0x85}));
    leds_.StopPolling();
    EXPECT_FALSE(leds_.PollTimer.isActive());
    EXPECT_FALSE(leds_.BlinkTimer.isActive());
    EXPECT_EQ(Painted(0), QColor(Qt::black));
    EXPECT_FALSE(leds_.Leds[0]->Blinking);
}

// Without a session every read fails as it starts: Refresh raises it, the
// poll timer shows it; both leave the LEDs off.
TEST_F(LedBinding, PollsThatCannotStartResetTheLedsAndShowWhy) {
    StatusPanel status(400, &form_);
    leds_.SetStatusTarget(&status);
    Add("0", power_);
    ShowBytes(Bytes({0x03}));
    // Stopping first leaves the blink timer idle, so the check after StartPolling can show that
    // polling does not restart it.
    leds_.StopPolling();
    ShowBytes(Bytes({0x03}));
    try {
        // With no session the first read fails at once and throws, yet the poll timer stays
        // running for later polls.
        leds_.StartPolling(1);
        ADD_FAILURE() << "no exception";
    } catch (const OvException& e) {
        EXPECT_EQ(e.Code(), -506);
    }
    EXPECT_EQ(Painted(0), QColor(Qt::black));
    EXPECT_TRUE(leds_.PollTimer.isActive());
    EXPECT_EQ(leds_.PollTimer.interval(), 10);
    EXPECT_FALSE(leds_.BlinkTimer.isActive()) << "polling again does not restart the blinking";

    // The poll timer's own failed read does not throw; the loop waits up to five seconds for it to
    // write its message to the status panel.
    ShowBytes(Bytes({0x03}));
    QElapsedTimer clock;
    clock.start();
    while (status.text().isEmpty() && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    EXPECT_TRUE(status.text().startsWith("Get: ")) << status.text().toStdString();
    EXPECT_TRUE(status.text().contains(QString::fromStdString(OvException::Own(-506).Text())));
    EXPECT_EQ(Painted(0), QColor(Qt::black));
    EXPECT_FALSE(leds_.Busy);
}

TEST_F(LedBinding, ShapesFreedByTheirFormAreSkipped) {
    Add("0,1", power_);
    // The form may free a shape on its own; painting and resetting must then skip that LED and
    // still reach LED 1.
    delete ShapeOf(0);
    ShowBytes(Bytes({0x02, 0x85}));
    leds_.PaintLeds();
    leds_.ResetLeds();
    EXPECT_EQ(Painted(1), QColor(Qt::black));
}

// A variable with an option list shows option texts; the LED reads the
// value behind the text, here a 32-bit integer, least significant byte first.
TEST_F(LedBinding, OptionTextsAreTurnedBackIntoTheirValuesFirst) {
    // "fault" stands for 0x0504, read least significant byte first: byte 0 is 4 (blue) and byte 1
    // is 5 (red). "on" is 3, which gives green and then a 0 byte, black. "2" is no option text and
    // is read as the number 2.
    const OvOptionDef states[] = {{3, "on"}, {0x0504, "fault"}, {}};
    const OvOptionList options(states, OvOptionList::IntegerValues);
    const OvSNMPVarDef source[] = {{VENDOR_ARC ".1.1", "State", SYN_INTEGER, ACC_READONLY, &options}, {}};
    leds_.Request.List.Assign(OvSNMPVarList(source, MVT_SV, 0));
    Add("0,1", power_);
    struct Case {
        const char* text;
        int32_t first, second;
    } const cases[] = {{"on", kGreen, 0}, {"fault", kBlue, kRed}, {"2", kGreen, 0}};
    for (const Case& c : cases) {
        leds_.Request.List.Item(0).Value = c.text;
        leds_.ShowValues();
        EXPECT_EQ(leds_.Leds[0]->Colour, c.first) << c.text;
        EXPECT_EQ(leds_.Leds[1]->Colour, c.second) << c.text;
    }
}

// Synchronous reads over UDP from the simulated switch.
class LedBindingOnSwitch : public SimSessionTest {
protected:
    void SetUp() override {
        SimSessionTest::SetUp();
        DefaultSettings().Timeout = 30;
        leds_ = std::make_unique<TestLeds>(&form_);
        leds_->BlinkTimer.stop();
        // Synchronous mode makes Refresh return only once the reply has been shown, so the tests
        // can check paints right after it.
        leds_->Mode = OvSNMPRequest2Controls::Synchronous;
        leds_->Request.List.Assign(OvSNMPVarList(kLedSource, MVT_SV, 0));
        leds_->Request.List.Instance = "0";
        leds_->SetLedMode(2, 2);
        // In mode 2 with two single-byte LEDs, index 2 reads bytes 2 and 3 and index 4 reads bytes
        // 4 and 5, a status and a colour each.
        leds_->AddLeds(0, "0,1,2,4", &power_, &form_, 0, 2, Shape::Rectangle, 5, 5);
    }
    void TearDown() override {
        // The binding is destroyed before the base class tears down the simulated session it reads
        // from.
        leds_.reset();
        SimSessionTest::TearDown();
    }
    QColor Painted(size_t led) const { return leds_->Leds.at(led)->Shape->FillColour(); }

    QWidget form_;
    const OvSNMPLedColorMapList power_{kPowerColours, 7, 0x80, 0, kGrey};
    std::unique_ptr<TestLeds> leds_;
};

// The switch's own data: power 03, console 00, port 1 0x82/02, port 2 02/02.
TEST_F(LedBindingOnSwitch, RefreshPaintsTheSwitchsLedString) {
    leds_->Refresh();
    EXPECT_EQ(Painted(0), OvSNMPRequest2Leds::ToColour(kGreen));
    EXPECT_EQ(Painted(1), QColor(Qt::black));
    EXPECT_TRUE(leds_->Leds[2]->Blinking);
    EXPECT_EQ(leds_->Leds[2]->Colour, kGreen);
    EXPECT_FALSE(leds_->Leds[3]->Blinking);
    EXPECT_EQ(Painted(3), OvSNMPRequest2Leds::ToColour(kGreen));
}

TEST_F(LedBindingOnSwitch, RefreshOfASilentSwitchResetsTheLedsAndRaises) {
    leds_->Refresh();
    // A silent switch makes the second Refresh time out; it must raise, clear Busy and turn all
    // four LEDs black.
    switch_.SetSilent(true);
    try {
        leds_->Refresh();
        ADD_FAILURE() << "no exception";
    } catch (const OvException& e) {
        EXPECT_EQ(e.Code(), -405);
        EXPECT_EQ(e.Text(), "(SNMPClass) SNMP request timed out!");
    }
    EXPECT_FALSE(leds_->Busy);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(Painted(i), QColor(Qt::black)) << i;
}

// These are the starting values that the fixtures override: a 60 ms blink timer already running,
// no polling, BlinkLimit 6, mode 1 and four single-byte LEDs.
TEST(LedBindingLifetime, BlinkTimerRunsFromConstruction) {
    QWidget form;
    OvSNMPRequest2Leds leds(&form);
    EXPECT_TRUE(leds.BlinkTimer.isActive());
    EXPECT_EQ(leds.BlinkTimer.interval(), 60);
    EXPECT_FALSE(leds.PollTimer.isActive());
    EXPECT_EQ(leds.BlinkLimit, 6);
    EXPECT_EQ(leds.LedMode, 1);
    EXPECT_EQ(leds.SingleByteLeds, 4);
}

}  // namespace
