/*
 * Builds a fixed-size About dialog by hand, with every widget at an absolute position and no
 * layout manager. The constructor creates and places the widgets. showEvent fills in the texts and
 * the drawn icon each time the dialog appears. An event filter on the OK button replaces the
 * release line with a longer one when Shift+Alt+F3 is pressed.
 */
#include "taboutform.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {

// A small picture of the switch: a dark chassis with two rows of ports.
QPixmap ModelPicture() {
    // 32 by 32 to match ModelIcon's geometry. The transparent fill keeps the area outside the
    // rounded chassis see-through.
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setPen(QColor(40, 40, 40));
    p.setBrush(QColor(70, 80, 96));
    p.drawRoundedRect(1, 9, 30, 14, 2, 2);
    p.setBrush(QColor(20, 200, 60));
    // Six columns 4 pixels apart starting at x 4, so the last port ends at x 26, inside the
    // chassis that reaches x 31. The two rows sit at y 12 and y 17.
    for (int i = 0; i < 6; ++i) {
        p.fillRect(4 + i * 4, 12, 3, 3, QColor(225, 225, 225));
        p.fillRect(4 + i * 4, 17, 3, 3, QColor(225, 225, 225));
    }
    return picture;
}

}  // namespace

TAboutForm::TAboutForm(QWidget* owner) : QDialog(owner) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(323, 105);
    ModelIcon = new QLabel(this);
    ModelIcon->setGeometry(16, 16, 32, 32);
    Label1 = new QLabel(this);
    Label1->setGeometry(64, 12, 250, 16);
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    Label2 = new QLabel(this);
    Label2->setGeometry(64, 32, 250, 16);
    Label3 = new QLabel(QStringLiteral("SNMP v1, v2c and v3 device management"), this);
    Label3->setGeometry(64, 52, 250, 16);
    OkButton = new QPushButton(QStringLiteral("OK"), this);
    OkButton->setGeometry(124, 74, 75, 25);
    OkButton->setDefault(true);
    // The filter is on the button, so the key combination only works while OK has the keyboard
    // focus.
    OkButton->installEventFilter(this);
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
    // Centres the dialog over the owner; without an owner, placement is left to Qt.
    if (owner) move(owner->geometry().center() - rect().center());
}

// The texts are set on each show; the constructor leaves Label1 and Label2 empty.
void TAboutForm::showEvent(QShowEvent* event) {
    ModelIcon->setPixmap(ModelPicture());
    setWindowTitle(QStringLiteral("About TQ-2400G Module"));
    Label1->setText(QStringLiteral("Orvane TQ-2400G Management Module"));
    Label2->setText(QStringLiteral("Release Version 2.0"));
    QDialog::showEvent(event);
}

bool TAboutForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == OkButton && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Only Shift, Alt and Control are kept, and the result must equal exactly Shift plus Alt,
        // so Ctrl+Shift+Alt+F3 does not match.
        const auto held = key->modifiers() & (Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier);
        if (key->key() == Qt::Key_F3 && held == (Qt::ShiftModifier | Qt::AltModifier)) {
            Label2->setText(QStringLiteral("Release Version 2.00D09(Build 2008/12/12)"));
            // Returning true consumes the key press, so the button never receives it.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
