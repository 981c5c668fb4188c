#include "tlldptlvchoiceform.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

#include "addresstext.h"
#include "lldpbitnames.h"
#include "mainwindowcentre.h"

namespace {

constexpr int kTitleButtonsWidth = 120;

}  // namespace

TLldpTlvChoiceForm::TLldpTlvChoiceForm(QWidget* owner, const LldpBitNames& names, const char* captionPrefix,
                                       QLineEdit* target)
    : QDialog(owner), captionPrefix_(captionPrefix), target_(target) {
    auto* column = new QVBoxLayout(this);
    for (int bit = 0; bit < 8; ++bit) {
        if (!names.Name(bit)) continue;
        TlvBoxes.push_back(new QCheckBox(QString::fromLatin1(names.Name(bit)), this));
        column->addWidget(TlvBoxes.back());
    }
    auto* commands = new QHBoxLayout;
    SetButton = new QPushButton(QStringLiteral("Set Checked"), this);
    CloseButton = new QPushButton(QStringLiteral("Close"), this);
    commands->addStretch(1);
    for (QPushButton* button : {SetButton, CloseButton}) {
        button->setAutoDefault(false);
        commands->addWidget(button);
    }
    column->addLayout(commands);
    connect(SetButton, &QPushButton::clicked, this, [this] { SetButtonClick(); });
    connect(CloseButton, &QPushButton::clicked, this, [this] { CloseButtonClick(); });
    CentreOnMainWindow(this);
}

void TLldpTlvChoiceForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormActivate();
}

void TLldpTlvChoiceForm::FormActivate() {
    setWindowTitle(QString::fromLatin1(captionPrefix_) + AddressText());
    // Room for the caption beside the title bar's buttons.
    setMinimumWidth(fontMetrics().horizontalAdvance(windowTitle()) + kTitleButtonsWidth);
    for (QCheckBox* box : TlvBoxes) box->setChecked(target_->text().contains(box->text()));
}

void TLldpTlvChoiceForm::SetButtonClick() {
    QStringList checked;
    for (const QCheckBox* box : TlvBoxes)
        if (box->isChecked()) checked << box->text();
    target_->setText(QLatin1Char(' ') + checked.join(QLatin1Char(',')));
    ClearBoxes();
    accept();
}

void TLldpTlvChoiceForm::CloseButtonClick() { reject(); }

void TLldpTlvChoiceForm::ClearBoxes() {
    for (QCheckBox* box : TlvBoxes) box->setChecked(false);
}
