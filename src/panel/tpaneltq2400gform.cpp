/*
 * Builds the front-panel widget: a fixed-size picture, 32 checkable buttons placed from coordinate
 * tables, and small frames where the LEDs are drawn, for power, console and each port. One LED
 * binding reads a single octet-string variable and maps its bytes, through three colour maps, onto
 * those frames, polling until it is closed. The buttons act as a hand-made radio group: clicking
 * one unchecks the previous one, and a press on the picture unchecks any. closeEvent, FormClose
 * and the destructor all stop the polling and close the bindings. When called inside a completion,
 * the first two defer this until the completion has returned.
 */
#include "tpaneltq2400gform.h"

#include "messagebox.h"
#include "ovboundedwait.h"
#include "ovexception.h"
#include "ovsnmpledcolormaplist.h"
#include "ovsnmprequest2leds.h"
#include "ovvendor.h"
#include "shape.h"
#include "statusbar.h"
#include "statuspanel.h"
#include "tjpegimage.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QToolButton>

#include <string>

namespace {

constexpr int32_t kBlack = 0x000000;
constexpr int32_t kOrange = 0x4080FF;
constexpr int32_t kGreen = 0x00FF00;
constexpr int32_t kBlue = 0xFF0000;
constexpr int32_t kRed = 0x0000FF;
// These are passed to every colour map as its value mask and blink mask: 7 keeps the low three
// bits and 0x80 is the top bit.
constexpr uint8_t kValueMask = 7;
constexpr uint8_t kBlinkMask = 0x80;

// Each table pairs a state value with a colour and ends with an EndColour entry. The tables differ
// only in states 0 to 4: state 0 is black for power and console and combo ports but orange for
// copper ports.
constexpr OvSNMPLedColour kPowerConsoleTable[] = {
    {0, kBlack}, {1, kBlack}, {2, kGreen}, {3, kGreen}, {4, kBlue}, {5, kRed}, {0, OvSNMPLedColorMapList::EndColour},
};
constexpr OvSNMPLedColour kCopperPortTable[] = {
    {0, kOrange}, {1, kOrange}, {2, kGreen}, {3, kGreen}, {4, kGreen}, {5, kRed}, {0, OvSNMPLedColorMapList::EndColour},
};
constexpr OvSNMPLedColour kComboPortTable[] = {
    {0, kBlack}, {1, kOrange}, {2, kOrange}, {3, kGreen}, {4, kGreen}, {5, kRed}, {0, OvSNMPLedColorMapList::EndColour},
};

// Built at process start and shared by every front panel.
const OvSNMPLedColorMapList kPowerConsoleMap(kPowerConsoleTable, kValueMask, kBlinkMask, kBlack, kBlack);
const OvSNMPLedColorMapList kCopperPortMap(kCopperPortTable, kValueMask, kBlinkMask, kBlack, kBlack);
const OvSNMPLedColorMapList kComboPortMap(kComboPortTable, kValueMask, kBlinkMask, kBlack, kBlack);

// The switch reports every LED in this one string. It is read as an octet
// string: its bytes are binary, and a zero status would end a text.
const OvSNMPVarDef kLedSource[] = {
    {VENDOR_ARC ".11.63.11.2.1.1.5", "swL2DevInfoFrontPanelLedStatus", SYN_OCTETSTR, ACC_READONLY},
    {},
};

// The order of the enum must match the file list in GlyphPixmap and the glyphs array in
// PlaceButtons, both of which are indexed by the enum's value.
enum class Glyph { JackLatchDown, JackLatchUp, Fibre };

struct ButtonPlace {
    int left, top, width, height;
    Glyph glyph;
};

constexpr int kUpperTop = 26, kUpperHeight = 23, kLowerTop = 53, kLowerHeight = 24, kCopperWidth = 22;
// The twelve lefts of ports 13 to 24, indexed by port - 13.
constexpr int kSecondBlockLefts[] = {462, 463, 485, 484, 508, 506, 529, 530, 552, 553, 577, 574};

// Buttons 25 to 32: the two connectors, copper and fibre, of ports 25 to 28.
constexpr ButtonPlace kComboButtons[] = {
    {616, 30, 21, 15, Glyph::Fibre},          // 25: port 25, fibre
    {616, 54, 21, 15, Glyph::Fibre},          // 26: port 26, fibre
    {648, 27, 23, 23, Glyph::JackLatchDown},  // 27: port 25, copper
    {648, 53, 21, 23, Glyph::JackLatchUp},    // 28: port 26, copper
    {672, 28, 22, 20, Glyph::JackLatchDown},  // 29: port 27, copper
    {672, 53, 22, 23, Glyph::JackLatchUp},    // 30: port 28, copper
    {715, 30, 21, 15, Glyph::Fibre},          // 31: port 27, fibre
    {715, 55, 21, 15, Glyph::Fibre},          // 32: port 28, fibre
};

ButtonPlace CopperButton(int port) {
    // Odd ports sit in the upper row with the latch-down glyph, even ports in the lower row. Port
    // 5 gives left 309 + 23×2 = 355, upper; port 14 gives kSecondBlockLefts[1] = 463, lower. Only
    // ports 1 to 24 are valid here.
    const bool upper = port % 2 == 1;
    const int left = port <= 12 ? 309 + 23 * ((port - 1) / 2) : kSecondBlockLefts[port - 13];
    return {left, upper ? kUpperTop : kLowerTop, kCopperWidth, upper ? kUpperHeight : kLowerHeight,
            upper ? Glyph::JackLatchDown : Glyph::JackLatchUp};
}

// Seven columns of four rows cover the 28 ports.
constexpr int kLedColumns[] = {97, 113, 131, 147, 163, 179, 203};
constexpr int kLedRows[] = {31, 48, 64, 81};
constexpr int kLedPanelSide = 7;

struct LedPanelShift {
    int port, left, top;
};
constexpr LedPanelShift kLedPanelShifts[] = {{1, 98, 31}, {25, 203, 32}, {28, 203, 82}};

QPoint LedPanelPlace(int port) {
    for (const LedPanelShift& shift : kLedPanelShifts)
        if (shift.port == port) return {shift.left, shift.top};
    // Ports outside the shift table go by column (port-1)/4 and row (port-1)%4: port 6 gives (113,
    // 48). Ports 1, 25 and 28 take their own places.
    return {kLedColumns[(port - 1) / 4], kLedRows[(port - 1) % 4]};
}

// A picture of the installation that cannot be read whole is named in a box;
// the panel goes on without it.
QPixmap Picture(QWidget* panel, const char* file) {
    try {
        // Only OvException is caught; a file that reads but does not decode gives an empty pixmap
        // without any message.
        return QPixmap::fromImage(TJpegImage::LoadFromFile(QString(RESOURCES_DIR) + file));
    } catch (const OvException& e) {
        MessageBox::Inform(panel, QString::fromLocal8Bit(e.what()));
        return {};
    }
}

QPixmap GlyphPixmap(QWidget* panel, Glyph glyph) {
    static const char* const files[] = {"/panel/rj45-up.jpg", "/panel/rj45-down.jpg", "/panel/sfp.jpg"};
    return Picture(panel, files[static_cast<int>(glyph)]);
}

}  // namespace

const OvSNMPLedColorMapList& TPanelTQ2400GForm::PowerConsoleColours() { return kPowerConsoleMap; }

const OvSNMPLedColorMapList& TPanelTQ2400GForm::CopperPortColours() { return kCopperPortMap; }

const OvSNMPLedColorMapList& TPanelTQ2400GForm::ComboPortColours() { return kComboPortMap; }

TPanelTQ2400GForm::TPanelTQ2400GForm(QWidget* parent, StatusBar* statusBar) : QWidget(parent, Qt::FramelessWindowHint) {
    // Closing the widget also deletes it, so the destructor runs CloseBindings again after
    // closeEvent; by then LedBinding is already null.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(ClientWidth, ClientHeight);
    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setGeometry(0, 0, ClientWidth, ClientHeight);
    Image1->setScaledContents(true);
    Image1->setPixmap(Picture(this, "/panel/front.jpg"));
    // Presses on the picture are watched so that they can clear the pressed button.
    Image1->installEventFilter(this);
    // The buttons and LED frames are created after the picture, which stacks them above it; the
    // binding comes last because it draws into those frames.
    PlaceButtons();
    PlaceLedPanels();
    CreateLedBinding(statusBar);
}

TPanelTQ2400GForm::~TPanelTQ2400GForm() { CloseBindings(); }

void TPanelTQ2400GForm::PlaceButtons() {
    // Each glyph file is read once, before the loop, so a bad file produces at most one message.
    const QPixmap glyphs[] = {GlyphPixmap(this, Glyph::JackLatchDown), GlyphPixmap(this, Glyph::JackLatchUp),
                              GlyphPixmap(this, Glyph::Fibre)};
    for (int n = 1; n <= ButtonCount; ++n) {
        // Buttons 1 to 24 come from CopperButton and buttons 25 to 32 from kComboButtons; each is
        // stored at n - 1.
        const ButtonPlace place = n <= 24 ? CopperButton(n) : kComboButtons[n - 25];
        auto* button = new QToolButton(this);
        button->setObjectName(QString("SpeedButton%1").arg(n));
        button->setCheckable(true);
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        const QPixmap& glyph = glyphs[static_cast<int>(place.glyph)];
        button->setIcon(glyph);
        button->setIconSize(glyph.size());
        button->setGeometry(place.left, place.top, place.width, place.height);
        connect(button, &QToolButton::clicked, this, [this, button] { SpeedButtonClick(button); });
        SpeedButtons[static_cast<size_t>(n - 1)] = button;
    }
}

QFrame* TPanelTQ2400GForm::AddLedPanel(const QString& name, int left, int top) {
    auto* panel = new QFrame(this);
    panel->setObjectName(name);
    panel->setFrameShape(QFrame::NoFrame);
    panel->setGeometry(left, top, kLedPanelSide, kLedPanelSide);
    return panel;
}

void TPanelTQ2400GForm::PlaceLedPanels() {
    PowerLedPanel = AddLedPanel("PowerLedPanel", 23, 53);
    ConsoleLedPanel = AddLedPanel("ConsoleLedPanel", 23, 71);
    for (int port = 1; port <= PortCount; ++port) {
        const QPoint place = LedPanelPlace(port);
        PortLedPanels[static_cast<size_t>(port - 1)] =
            AddLedPanel(QString("Port%1LedPanel").arg(port), place.x(), place.y());
    }
}

// Without a session or an answering switch the panel still shows its
// picture and buttons, just without live LEDs: set-up errors stay quiet.
void TPanelTQ2400GForm::CreateLedBinding(StatusBar* statusBar) {
    try {
        // The binding is owned by bindings_, which CloseBindings closes.
        LedBinding = bindings_.Adopt(new OvSNMPRequest2Leds(this));
        LedBinding->Request.List.Assign(OvSNMPVarList(kLedSource, MVT_SV, 0));
        LedBinding->Request.List.Instance = "0";
        LedBinding->SetLedMode(2, 2);
        const auto add = [this](const std::string& bytes, const OvSNMPLedColorMapList& map, QFrame* panel, int gap) {
            LedBinding->AddLeds(0, bytes, &map, panel, 1, gap, Shape::Rectangle, 5, 5);
        };
        // Power reads byte "0", console byte "1" and port n byte "2n", so port 3 uses "6". Ports 1
        // to 24 use the copper map with gap 6; the rest use the combo map with gap 10.
        add("0", kPowerConsoleMap, PowerLedPanel, 10);
        add("1", kPowerConsoleMap, ConsoleLedPanel, 10);
        for (int port = 1; port <= PortCount; ++port)
            add(std::to_string(2 * port), port <= 24 ? kCopperPortMap : kComboPortMap,
                PortLedPanels[static_cast<size_t>(port - 1)], port <= 24 ? 6 : 10);
        // Status lines are routed only when the bar exists and has a panel 0.
        if (statusBar != nullptr && statusBar->Panel(0) != nullptr) LedBinding->SetStatusTarget(statusBar->Panel(0));
        LedBinding->Request.List.Name = " Led Status";
        // A PollInterval of 500 hundredths means a read every five seconds.
        LedBinding->StartPolling(PollInterval);
    } catch (const std::exception&) {}
}

void TPanelTQ2400GForm::SpeedButtonClick(QToolButton* button) {
    // Exclusivity is kept by hand. Clicking the already pressed button unchecks it and then checks
    // it again, so it stays pressed.
    if (PressedButton != nullptr) PressedButton->setChecked(false);
    PressedButton = button;
    button->setChecked(true);
}

void TPanelTQ2400GForm::Image1Click() {
    if (PressedButton != nullptr) PressedButton->setChecked(false);
    PressedButton = nullptr;
}

bool TPanelTQ2400GForm::eventFilter(QObject* watched, QEvent* event) {
    // The press is never consumed; the picture still receives it.
    if (watched == Image1 && event->type() == QEvent::MouseButtonPress) Image1Click();
    return QWidget::eventFilter(watched, event);
}

void TPanelTQ2400GForm::FormClose() {
    // When the call is deferred, nothing is done now; the same call runs again once the completion
    // has returned.
    if (OvBoundedWait::DeferredPastCompletion(this, [this] { FormClose(); })) return;
    CloseBindings();
}

void TPanelTQ2400GForm::CloseBindings() {
    if (LedBinding) LedBinding->StopPolling();
    // Clearing the pointer makes a second call skip StopPolling.
    LedBinding = nullptr;
    bindings_.Close();
}

void TPanelTQ2400GForm::closeEvent(QCloseEvent* event) {
    // The close is ignored for now; the deferred close() repeats it after the completion, and the
    // widget is deleted when that close is accepted.
    if (OvBoundedWait::DeferredPastCompletion(this, [this] { close(); })) {
        event->ignore();
        return;
    }
    CloseBindings();
    event->accept();
}
