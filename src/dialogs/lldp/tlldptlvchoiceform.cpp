/*
 * Builds one box for each named TLV bit and moves names between the boxes and the port dialog's
 * TLV text. FormActivate checks the boxes from the text; Set Checked writes them back and closes.
 */
#include "tlldptlvchoiceform.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

#include "addresstext.h"
#include "lldpbitnames.h"

namespace {

constexpr int kTitleButtonsWidth = 120;

}  // namespace

TLldpTlvChoiceForm::TLldpTlvChoiceForm(QWidget* owner, const LldpBitNames& names, const char* captionPrefix,
                                       QLineEdit* target)
    : TEntryDialog(owner), captionPrefix_(captionPrefix), target_(target) {
    // These are bits 0 to 7 of one octet. A bit with no name gets no box, so box indexes need not
    // match bit numbers.
    for (int bit = 0; bit < 8; ++bit) {
        if (!names.Name(bit)) continue;
        TlvBoxes.push_back(new QCheckBox(QString::fromLatin1(names.Name(bit)), this));
        Fields->addRow(TlvBoxes.back());
    }
    SetButton = AddCommand(QStringLiteral("Set Checked"));
    CloseButton = AddCommand(QStringLiteral("Close"));
    connect(SetButton, &QPushButton::clicked, this, [this] { SetButtonClick(); });
    connect(CloseButton, &QPushButton::clicked, this, [this] { CloseButtonClick(); });
}

void TLldpTlvChoiceForm::FormActivate() {
    setWindowTitle(QString::fromLatin1(captionPrefix_) + AddressText());
    // Room for the caption beside the title bar's buttons.
    setMinimumWidth(fontMetrics().horizontalAdvance(windowTitle()) + kTitleButtonsWidth);
    // A box is checked when its name occurs anywhere in the text.
    for (QCheckBox* box : TlvBoxes) box->setChecked(target_->text().contains(box->text()));
}

void TLldpTlvChoiceForm::SetButtonClick() {
    QStringList checked;
    for (const QCheckBox* box : TlvBoxes)
        if (box->isChecked()) checked << box->text();
    // Checked boxes named A and B give the text " A,B"; with none checked, the text is a single
    // blank.
    target_->setText(QLatin1Char(' ') + checked.join(QLatin1Char(',')));
    ClearBoxes();
    accept();
}

void TLldpTlvChoiceForm::CloseButtonClick() { reject(); }

void TLldpTlvChoiceForm::ClearBoxes() {
    for (QCheckBox* box : TlvBoxes) box->setChecked(false);
}
