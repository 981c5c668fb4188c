/*
 * Tests the TQ2400G front-panel form: its picture, 32 port buttons and LED panels, the LED binding
 * and its three colour maps, how the bytes of the LED string light LEDs, which port button stays
 * pressed, and closing. PanelForm builds the form without a session. Its Show helper hands the
 * binding a value as a poll would, so colours can be checked without the network. PanelOnSwitch
 * polls the simulated switch over UDP: the switch starts with the LED string from InitialLedData,
 * SetLeds rewrites it with snmpset, and NextPoll lets exactly one poll run.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>

#include "ovboundedwait.h"
#include "ovhextext.h"
#include "ovsnmpledcolormaplist.h"
#include "ovsnmprequest2leds.h"
#include "ovsnmpsession.h"
#include "shape.h"
#include "simsessiontest.h"
#include "statusbar.h"
#include "statuspanel.h"
#include "tpaneltq2400gform.h"

namespace {

// Blue sits in the high byte and red in the low byte, as kBlue and kRed show. These values go
// through ToColour before being compared with a painted QColor.
constexpr int32_t kBlack = 0x000000, kOrange = 0x4080FF, kGreen = 0x00FF00, kBlue = 0xFF0000, kRed = 0x0000FF;

// Name lookup before '::' ignores functions, so Qt::black and the like still name the Qt
// namespace.
QColor Qt(int32_t colour) { return OvSNMPRequest2Leds::ToColour(colour); }

// LED i of the binding: 0 power, 1 console, 1 + n port n.
const OvSNMPLed& Led(const TPanelTQ2400GForm& form, int i) { return *form.LedBinding->Leds.at(static_cast<size_t>(i)); }

// The colour actually painted, whereas Led(...).Colour is the colour worked out for the LED.
QColor Painted(const TPanelTQ2400GForm& form, int i) { return Led(form, i).Shape->FillColour(); }

// A 58-byte LED string: power, console, then status and colour per port;
// ports not given are down and dark.
std::string LedString(int power, int console, std::initializer_list<std::array<int, 3>> ports) {
    // Two bytes for power and console, plus two for each of 28 ports, make 58.
    std::string bytes(58, '\0');
    bytes[0] = static_cast<char>(power);
    bytes[1] = static_cast<char>(console);
    // Port n uses bytes 2n and 2n + 1, so port 1 uses bytes 2 and 3 and port 28 uses bytes 56 and
    // 57. Every port's second byte starts at 7 and its first at 0.
    for (int n = 1; n <= 28; ++n) bytes[static_cast<size_t>(2 * n + 1)] = 7;
    for (const auto& p : ports) {
        // Each entry is a port number, its first byte and its second byte.
        bytes[static_cast<size_t>(2 * p[0])] = static_cast<char>(p[1]);
        bytes[static_cast<size_t>(2 * p[0] + 1)] = static_cast<char>(p[2]);
    }
    return bytes;
}

// Hands the binding a value the way a poll would, without SNMP.
void Show(TPanelTQ2400GForm& form, const std::string& bytes) {
    form.LedBinding->Request.List.Item(0).Value = OvHexText::FromBytes(bytes);
    for (const auto& led : form.LedBinding->Leds) form.LedBinding->EvaluateLed(*led);
    // With BlinkTicks at 0, the paint that follows shows a blinking LED lit.
    form.LedBinding->BlinkTicks = 0;
    form.LedBinding->PaintLeds();
}

// A panel without any SNMP session: layout and LEDs without live data.
class PanelForm : public ::testing::Test {
protected:
    PanelForm() : form_(new TPanelTQ2400GForm) { form_->LedBinding->BlinkTimer.stop(); }
    // data() is null once the form has deleted itself, and deleting nullptr does nothing.
    ~PanelForm() override { delete form_.data(); }
    QPointer<TPanelTQ2400GForm> form_;
};

TEST_F(PanelForm, PictureFillsTheBorderlessClientArea) {
    // The form has the size of front.jpg, which fills it.
    EXPECT_EQ(form_->size(), QSize(752, 100));
    EXPECT_TRUE(form_->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(form_->Image1->geometry(), QRect(0, 0, 752, 100));
    ASSERT_FALSE(form_->Image1->pixmap().isNull());
    EXPECT_EQ(form_->Image1->pixmap().size(), QSize(752, 100));
    EXPECT_TRUE(form_->Image1->hasScaledContents());
}

struct ButtonCase {
    int button;
    QRect geometry;
};

TEST_F(PanelForm, PortButtonsSitOnTheirConnectors) {
    const ButtonCase cases[] = {
        {1, {309, 26, 22, 23}},  {2, {309, 53, 22, 24}},  {3, {332, 26, 22, 23}},  {11, {424, 26, 22, 23}},
        {12, {424, 53, 22, 24}}, {13, {462, 26, 22, 23}}, {14, {463, 53, 22, 24}}, {16, {484, 53, 22, 24}},
        {18, {506, 53, 22, 24}}, {23, {577, 26, 22, 23}}, {24, {574, 53, 22, 24}}, {25, {616, 30, 21, 15}},
        {26, {616, 54, 21, 15}}, {27, {648, 27, 23, 23}}, {28, {648, 53, 21, 23}}, {29, {672, 28, 22, 20}},
        {30, {672, 53, 22, 23}}, {31, {715, 30, 21, 15}}, {32, {715, 55, 21, 15}},
    };
    for (const ButtonCase& c : cases) {
        // Button n is SpeedButtons[n - 1].
        QToolButton* button = form_->SpeedButtons.at(static_cast<size_t>(c.button - 1));
        EXPECT_EQ(button->geometry(), c.geometry) << "button " << c.button;
        EXPECT_EQ(button->objectName(), QString("SpeedButton%1").arg(c.button));
        EXPECT_TRUE(button->isCheckable());
        EXPECT_FALSE(button->icon().isNull()) << "button " << c.button << " has no glyph";
    }
    // No glyph may be wider than its button.
    for (QToolButton* button : form_->SpeedButtons)
        EXPECT_LE(button->iconSize().width(), button->width()) << button->objectName().toStdString();
}

struct PanelCase {
    int port;  // 0 power, -1 console
    int left, top;
};

TEST_F(PanelForm, LedPanelsHoldOneFiveByFiveLedEach) {
    const PanelCase cases[] = {{0, 23, 53},   {-1, 23, 71},  {1, 98, 31},   {2, 97, 48},   {3, 97, 64},   {4, 97, 81},
                               {5, 113, 31},  {8, 113, 81},  {9, 131, 31},  {14, 147, 48}, {19, 163, 64}, {24, 179, 81},
                               {25, 203, 32}, {26, 203, 48}, {27, 203, 64}, {28, 203, 82}};
    for (const PanelCase& c : cases) {
        QFrame* panel = c.port == 0    ? form_->PowerLedPanel
                        : c.port == -1 ? form_->ConsoleLedPanel
                                       : form_->PortLedPanels.at(static_cast<size_t>(c.port - 1));
        // Each panel is 7 by 7, with its LED shape 5 by 5 and inset 1 pixel.
        EXPECT_EQ(panel->geometry(), QRect(c.left, c.top, 7, 7)) << "port " << c.port;
        EXPECT_EQ(panel->frameShape(), QFrame::NoFrame);
        const auto shapes = panel->findChildren<Shape*>();
        ASSERT_EQ(shapes.size(), 1) << "port " << c.port;
        EXPECT_EQ(shapes[0]->geometry(), QRect(1, 1, 5, 5));
        EXPECT_EQ(shapes[0]->ShapeKind(), Shape::Rectangle);
    }
}

TEST_F(PanelForm, LedsReadPowerConsoleThenTwoBytesPerPort) {
    ASSERT_TRUE(form_->LedBinding);
    const OvSNMPRequest2Leds& leds = *form_->LedBinding;
    // 30 LEDs: power, console and 28 ports.
    ASSERT_EQ(leds.Leds.size(), 30u);
    EXPECT_EQ(leds.LedMode, 2);
    EXPECT_EQ(leds.SingleByteLeds, 2);
    EXPECT_EQ(leds.Request.List.Count(), 1);
    EXPECT_EQ(leds.Request.List.ItemType, MVT_SV);
    EXPECT_EQ(leds.Request.List.Instance, "0");
    EXPECT_EQ(leds.Request.List.Name, " Led Status");
    EXPECT_EQ(leds.Request.List.Item(0).Oid, SimSwitch::VendorOid(".11.63.11.2.1.1.5"));
    EXPECT_EQ(leds.Request.List.Item(0).Caption, "swL2DevInfoFrontPanelLedStatus");
    EXPECT_EQ(leds.PollTimer.interval(), 5000);
    for (int i = 0; i < 30; ++i) {
        const OvSNMPLed& led = Led(*form_, i);
        // Power and console read bytes 0 and 1. A port's LED i reads byte 2(i - 1), so LED 2 (port
        // 1) reads byte 2 and LED 29 (port 28) reads byte 56.
        EXPECT_EQ(led.ByteIndex, i < 2 ? i : 2 * (i - 1)) << i;
        // LEDs 2 to 25 are ports 1 to 24 and use the copper map. LEDs 26 to 29 are ports 25 to 28
        // and use the combo map.
        const OvSNMPLedColorMapList* expected = i < 2    ? &TPanelTQ2400GForm::PowerConsoleColours()
                                                : i < 26 ? &TPanelTQ2400GForm::CopperPortColours()
                                                         : &TPanelTQ2400GForm::ComboPortColours();
        EXPECT_EQ(led.ColourMap, expected) << i;
        // Nothing is lit before a value arrives.
        EXPECT_EQ(Painted(*form_, i), QColor(Qt::black));
    }
}

TEST(PanelColourMaps, CodesMapToTheirColours) {
    const OvSNMPLedColorMapList* maps[] = {&TPanelTQ2400GForm::PowerConsoleColours(),
                                           &TPanelTQ2400GForm::CopperPortColours(),
                                           &TPanelTQ2400GForm::ComboPortColours()};
    // Row m gives the colours of codes 0 to 6 in map m.
    const int32_t expected[][7] = {
        {kBlack, kBlack, kGreen, kGreen, kBlue, kRed, kBlack},
        {kOrange, kOrange, kGreen, kGreen, kGreen, kRed, kBlack},
        {kBlack, kOrange, kOrange, kGreen, kGreen, kRed, kBlack},
    };
    for (int m = 0; m < 3; ++m) {
        // ValueMask takes the colour code and BlinkMask the blink bit. For example, 0x85 gives
        // code 5 with blinking, which is red in the power and console map.
        EXPECT_EQ(maps[m]->ValueMask, 7);
        EXPECT_EQ(maps[m]->BlinkMask, 0x80);
        EXPECT_EQ(maps[m]->OffColour, kBlack);
        EXPECT_EQ(maps[m]->NoDataColour, kBlack);
        for (int code = 0; code < 7; ++code)
            EXPECT_EQ(maps[m]->LookupColour(static_cast<uint8_t>(code)), expected[m][code])
                << "map " << m << " code " << code;
    }
}

struct ValueCase {
    const char* what;
    std::string value;
    int led;
    int32_t colour;
    bool blinking;
};

TEST_F(PanelForm, LedStringsLightTheRightLeds) {
    // Cutting the string to 50 bytes keeps port 24 (bytes 48 and 49) and drops ports 25 to 28.
    std::string fifty = LedString(3, 3, {{24, 2, 2}, {25, 2, 3}});
    fifty.resize(50);
    // For example, {2, 0x82, 2} sets bytes 4 and 5 of port 2, which LED 3 shows as green, through
    // copper code 2, and blinking.
    const ValueCase cases[] = {
        {"port 2 blinking green", LedString(0, 0, {{2, 0x82, 2}}), 3, kGreen, true},
        {"port 2 no data", LedString(0, 0, {{2, 1, 2}}), 3, kBlack, false},
        {"power blue", LedString(4, 0, {}), 0, kBlue, false},
        {"power blinking red", LedString(0x85, 0, {}), 0, kRed, true},
        {"console green", LedString(0, 3, {}), 1, kGreen, false},
        {"port 1 at 10 Mbps", LedString(0, 0, {{1, 2, 0}}), 2, kOrange, false},
        {"port 24 error", LedString(0, 0, {{24, 2, 5}}), 25, kRed, false},
        {"port 25 from bytes 50 and 51", LedString(0, 0, {{25, 2, 3}}), 26, kGreen, false},
        {"port 25 code 0 is dark", LedString(0, 0, {{25, 2, 0}}), 26, kBlack, false},
        {"port 28 from bytes 56 and 57", LedString(0, 0, {{28, 0x82, 1}}), 29, kOrange, true},
        {"50 bytes: port 24 still lit", fifty, 25, kGreen, false},
        {"50 bytes: port 25 dark", fifty, 26, kBlack, false},
        {"50 bytes: port 28 dark", fifty, 29, kBlack, false},
    };
    for (const ValueCase& c : cases) {
        // Each case starts from dark LEDs, so nothing from the case before carries over.
        form_->LedBinding->ResetLeds();
        Show(*form_, c.value);
        EXPECT_EQ(Led(*form_, c.led).Colour, c.colour) << c.what;
        EXPECT_EQ(Led(*form_, c.led).Blinking, c.blinking) << c.what;
        EXPECT_EQ(Painted(*form_, c.led), Qt(c.colour)) << c.what << ": the first paint lights it";
    }
}

TEST_F(PanelForm, OnlyTheLastChosenPortButtonStaysPressed) {
    form_->show();
    // Clicks 5 pixels in from the widget's top-left corner.
    auto click = [](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, 5)); };
    auto pressed = [this] {
        std::vector<int> down;
        for (int n = 1; n <= 32; ++n)
            if (form_->SpeedButtons[static_cast<size_t>(n - 1)]->isChecked()) down.push_back(n);
        return down;
    };
    // SpeedButtons[6] and [7] are buttons 7 and 8, so the second click releases the first button.
    click(form_->SpeedButtons[6]);
    click(form_->SpeedButtons[7]);
    EXPECT_EQ(pressed(), std::vector<int>{8});
    EXPECT_EQ(form_->PressedButton, form_->SpeedButtons[7]);
    click(form_->SpeedButtons[7]);
    EXPECT_EQ(pressed(), std::vector<int>{8}) << "choosing the pressed port again keeps it pressed";
    click(form_->SpeedButtons[31]);
    EXPECT_EQ(pressed(), std::vector<int>{32});
    // A click on the picture releases the pressed button, and a second click finds none to
    // release.
    click(form_->Image1);
    EXPECT_EQ(pressed(), std::vector<int>{});
    EXPECT_EQ(form_->PressedButton, nullptr);
    click(form_->Image1);
    EXPECT_EQ(pressed(), std::vector<int>{});
}

TEST_F(PanelForm, ClosingStopsTheLedsAndFreesTheWindow) {
    Show(*form_, LedString(3, 3, {{1, 2, 2}}));
    std::vector<QPointer<Shape>> shapes;
    for (const auto& led : form_->LedBinding->Leds) shapes.push_back(led->Shape);
    // FormClose removes the binding and darkens every shape it drove.
    form_->FormClose();
    EXPECT_FALSE(form_->LedBinding);
    for (const auto& shape : shapes) EXPECT_EQ(shape->FillColour(), QColor(Qt::black));
    form_->FormClose();  // a second close finds nothing to stop

    form_->show();
    // close() succeeds and the form deletes itself later. Sending the posted deferred deletes
    // carries that out, so the pointer turns null.
    EXPECT_TRUE(form_->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form_.isNull());
}

// The panel against the simulated switch over UDP, with a LED string that
// the test rewrites through the switch's own write path.
class PanelOnSwitch : public SimSessionTest {
protected:
    // The LED string's instance under the vendor prefix.
    static constexpr const char* LedSuffix = ".11.63.11.2.1.1.5.0";

    PanelOnSwitch() : SimSessionTest(InitialLedData()) {}

    // The LED string the switch starts with, as a line of its data files.
    static std::string InitialLedData() {
        // Traced through the maps: power 3 is green and console 4 blue; port 24 {2, 5} is red on
        // LED 25, port 25 {2, 3} green on LED 26, and port 27 {2, 1} orange on LED 28.
        const std::string leds = LedString(
            3, 4, {{1, 2, 2}, {2, 2, 0}, {3, 0, 7}, {24, 2, 5}, {25, 2, 3}, {26, 1, 3}, {27, 2, 1}, {28, 2, 5}});
        // A data line: the OID with its {vendor} prefix, the type hex, rw, and the bytes as quoted
        // hex text.
        return "{vendor}" + std::string(LedSuffix) + " hex rw \"" + OvHexText::FromBytes(leds) + "\"\n";
    }

    void SetUp() override {
        SimSessionTest::SetUp();
        DefaultSettings().Timeout = 30;
        bar_.AddPanel(400);
        form_ = new TPanelTQ2400GForm(nullptr, &bar_);
        form_->LedBinding->BlinkTimer.stop();
    }
    void TearDown() override {
        delete form_.data();
        SimSessionTest::TearDown();
    }

    QString Status() const { return bar_.PanelText(0); }

    // Polls come every 5 s; the test lets them come every 100 ms instead
    // and waits for the next status line.
    bool NextPoll() {
        // Exactly one poll: a second one started meanwhile would end later
        // and overwrite what this one showed.
        bar_.SetPanelText(0, "");
        form_->LedBinding->PollTimer.setInterval(100);
        QElapsedTimer clock;
        clock.start();
        while (!form_->LedBinding->Busy && Status().isEmpty() && clock.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        form_->LedBinding->PollTimer.setInterval(1000000);
        while ((Status().isEmpty() || form_->LedBinding->Busy) && clock.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        // True once a status line has come, even if the poll was still busy when the 10 s ran out.
        return !Status().isEmpty();
    }

    void SetLeds(const std::string& bytes) {
        // Writes the new string through the switch's write path using the snmpset tool, whose type
        // x takes hex. The tool's echo of a Hex-STRING shows that the write went through.
        const std::string out =
            switch_.Tool("snmpset", "-v2c -c private",
                         SimSwitch::VendorOid(LedSuffix) + " x " + OvHexText::FromBytes(bytes).c_str());
        ASSERT_NE(out.find("Hex-STRING"), std::string::npos) << out;
    }

    void ExpectPainted(std::initializer_list<std::pair<int, int32_t>> leds) {
        for (const auto& [led, colour] : leds) EXPECT_EQ(Painted(*form_, led), Qt(colour)) << "LED " << led;
    }

    StatusBar bar_;
    QPointer<TPanelTQ2400GForm> form_;
};

TEST_F(PanelOnSwitch, LedsFollowTheSwitchsChangingLedString) {
    ASSERT_TRUE(NextPoll());
    EXPECT_TRUE(Status().startsWith("Get: Ok Request: Led Status. Receive at ")) << Status().toStdString();
    ExpectPainted({{0, kGreen},
                   {1, kBlue},
                   {2, kGreen},
                   {3, kOrange},
                   {4, kBlack},
                   {25, kRed},
                   {26, kGreen},
                   {27, kBlack},
                   {28, kOrange},
                   {29, kRed},
                   {10, kBlack}});

    // Power 5 gives red and console 0 black. Port 2, not given, goes dark, and port 26 {2, 2}
    // turns LED 27 orange through the combo map.
    SetLeds(LedString(5, 0, {{1, 2, 5}, {3, 2, 2}, {25, 2, 0}, {26, 2, 2}}));
    ASSERT_TRUE(NextPoll());
    ExpectPainted({{0, kRed},
                   {1, kBlack},
                   {2, kRed},
                   {3, kBlack},
                   {4, kGreen},
                   {25, kBlack},
                   {26, kBlack},
                   {27, kOrange},
                   {28, kBlack},
                   {29, kBlack}});

    // The last request the switch saw is a GET of the LED string alone.
    const auto journal = switch_.Journal();
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal.back().operation, "GET");
    ASSERT_EQ(journal.back().varbinds.size(), 1u);
    EXPECT_EQ(journal.back().varbinds[0].oid, SimSwitch::VendorOid(LedSuffix));
}

TEST_F(PanelOnSwitch, SilentSwitchDarkensAllLedsUntilItAnswersAgain) {
    ASSERT_TRUE(NextPoll());
    ExpectPainted({{0, kGreen}, {2, kGreen}});
    // A silent switch sends no answers, so the next poll ends by timing out.
    switch_.SetSilent(true);
    ASSERT_TRUE(NextPoll());
    EXPECT_TRUE(Status().startsWith("Get: (SNMPClass) SNMP request timed out! Request: Led Status. Receive at "))
        << Status().toStdString();
    for (int i = 0; i < 30; ++i) {
        EXPECT_EQ(Painted(*form_, i), QColor(Qt::black)) << "LED " << i;
        EXPECT_FALSE(Led(*form_, i).Blinking);
    }
    switch_.SetSilent(false);
    ASSERT_TRUE(NextPoll());
    EXPECT_TRUE(Status().startsWith("Get: Ok")) << Status().toStdString();
    ExpectPainted({{0, kGreen}, {1, kBlue}, {2, kGreen}, {29, kRed}});
}

TEST_F(PanelOnSwitch, ClosingWaitsForTheReadInFlight) {
    switch_.SetDelay(150);
    // The very long interval keeps the timer from starting polls of its own.
    form_->LedBinding->PollTimer.setInterval(1000000);
    bar_.SetPanelText(0, "");
    form_->LedBinding->Get();
    ASSERT_TRUE(form_->LedBinding->Busy);
    // A second close arrives while the first one waits.
    QTimer::singleShot(0, form_, [this] { form_->FormClose(); });
    form_->FormClose();
    EXPECT_FALSE(form_->LedBinding);
    EXPECT_TRUE(Status().startsWith("Get: Ok"))
        << "the read in flight ended before the binding went: " << Status().toStdString();
}

// A close that comes while a poll's answer is handled waits until that
// handling has returned; the panel is still whole inside it.
TEST_F(PanelOnSwitch, AClosingAskedForInsideAPollTakesEffectAfterIt) {
    form_->LedBinding->PollTimer.setInterval(1000000);
    form_->show();
    bool wholeInside = false;
    bool closed = false;
    form_->LedBinding->OnGetDone = [this, &wholeInside, &closed](OvSNMPRequest2Controls&, const OvSNMPError&) {
        // close() returns false here, and both the form and its binding are still there
        // afterwards.
        closed = form_->close();
        wholeInside = form_->isVisible() && form_->LedBinding != nullptr;
    };
    form_->LedBinding->Get();
    // The put-off close happens after OnGetDone has returned.
    ASSERT_TRUE(OvBoundedWait::Until([this] { return !form_->isVisible(); }, 10000));
    EXPECT_FALSE(closed) << "the close asked for inside the completion was put off";
    EXPECT_TRUE(wholeInside);
    EXPECT_FALSE(form_->LedBinding);
}

// Should the session end while a read is in flight, its completion never
// comes; closing must not wait for it for ever.
TEST_F(PanelOnSwitch, ClosingDoesNotHangWhenTheSessionEndedFirst) {
    switch_.SetDelay(300);
    form_->LedBinding->PollTimer.setInterval(1000000);
    form_->LedBinding->Get();
    ASSERT_TRUE(form_->LedBinding->Busy);
    // The session ends with the read pending, so its completion never arrives.
    OvSNMPSession::DestroyGlobal();
    form_->FormClose();
    // FormClose still returns and removes the binding.
    EXPECT_FALSE(form_->LedBinding);
}

}  // namespace
