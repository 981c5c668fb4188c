/*
 * Builds a modal grid of numbered check boxes, one per bit, with OK, Cancel, Check All and Clear
 * Checks below it. The caller binds Boxes to a value, runs exec, and reads the boxes back after
 * acceptance.
 */
#include "toctetitemdialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

TOctetItemDialog::TOctetItemDialog(QWidget* owner, const QString& caption, int columns, int bitCount, bool settable)
    : QDialog(owner) {
    setWindowTitle(caption);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    int boxesRight = Margin;
    int boxesBottom = Margin;
    for (int n = 0; n < bitCount; ++n) {
        // The labels count from 1, while the boxes are indexed from 0.
        auto* number = new QLabel(QString::number(n + 1), this);
        number->adjustSize();
        auto* box = new QCheckBox(this);
        box->setFocusPolicy(Qt::NoFocus);
        box->setFixedWidth(Pitch);
        box->setEnabled(settable);
        const int rowHeight = box->sizeHint().height() + number->height();
        // Bit n goes to column n % columns and grid row n / columns: with 8 columns, bit 10 sits
        // in column 2 of the second row.
        const int left = (n % columns) * Pitch + Margin;
        const int top = (n / columns) * rowHeight + Margin;
        number->move(left, top);
        box->setGeometry(left, number->height() + top, Pitch, box->sizeHint().height());
        boxesRight = std::max(boxesRight, left + Pitch);
        // boxesRight and boxesBottom track the grid's extent, which places the buttons and sizes
        // the window.
        boxesBottom = std::max(boxesBottom, box->geometry().bottom() + 1);
        Numbers.append(number);
        Boxes.append(box);
    }
    OkButton = new QPushButton(QStringLiteral("OK"), this);
    CancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    CheckAllButton = new QPushButton(QStringLiteral("Check All"), this);
    ClearChecksButton = new QPushButton(QStringLiteral("Clear Checks"), this);
    int left = Margin;
    for (QPushButton* button : {OkButton, CancelButton, CheckAllButton, ClearChecksButton}) {
        // OK is always shown; the other three buttons appear only when the item is settable, and a
        // hidden button takes no place in the row.
        button->setVisible(button == OkButton || settable);
        if (button->isHidden()) continue;
        button->setGeometry(left, boxesBottom + Margin, 75, 25);
        left += 75 + Margin;
    }
    // The buttons are wider than a short grid: the window takes the wider of the two.
    setFixedSize(std::max(boxesRight + Margin, left), OkButton->geometry().bottom() + 1 + Margin);
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(CheckAllButton, &QPushButton::clicked, this, [this] { SetAllChecked(true); });
    connect(ClearChecksButton, &QPushButton::clicked, this, [this] { SetAllChecked(false); });
    // The dialog is centred on the owner's top-level window.
    if (owner) move(owner->window()->geometry().center() - rect().center());
}

void TOctetItemDialog::SetAllChecked(bool checked) {
    for (QCheckBox* box : Boxes) box->setChecked(checked);
}
