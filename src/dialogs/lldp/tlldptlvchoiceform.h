#pragma once

#include <vector>

#include "tentrydialog.h"

class LldpBitNames;
class QCheckBox;
class QLineEdit;
class QPushButton;

// The TLVs a port sends, one check box each, edited for the port dialog's
// TLV text: opened over that text, it checks the boxes of the names the
// text holds; "Set Checked" gives the text the checked names (a blank, then
// the names joined by ","), Close leaves it as it was.
class TLldpTlvChoiceForm : public TEntryDialog {
    Q_OBJECT
public:
    std::vector<QCheckBox*> TlvBoxes;  // in the order of the bits, most significant first
    QPushButton* SetButton;
    QPushButton* CloseButton;

    void SetButtonClick();
    void CloseButtonClick();

protected:
    // names: the TLVs, one box per named bit; target: the port dialog's TLV text.
    TLldpTlvChoiceForm(QWidget* owner, const LldpBitNames& names, const char* captionPrefix, QLineEdit* target);

    // Captioned with its prefix and the switch's address; the boxes follow the text.
    void FormActivate() override;

private:
    void ClearBoxes();

    const char* captionPrefix_;
    QLineEdit* target_;
};
