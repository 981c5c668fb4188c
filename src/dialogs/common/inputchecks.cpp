/*
 * Tests typed text against address, hexadecimal and number rules. The edit forms refuse a failing
 * text at the edit with an OK box and return whether it passed, so a caller can stop on false.
 */
#include "inputchecks.h"

#include <QLineEdit>
#include <QStringList>
#include <QWidget>

#include <algorithm>

#include "messagebox.h"

namespace {

constexpr int kIpOctets = 4;
constexpr int kMaxOctetDigits = 3;
constexpr int kMaxOctet = 255;

bool IsDecimalDigit(QChar c) { return c >= u'0' && c <= u'9'; }

bool IsHexDigit(QChar c) { return IsDecimalDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'); }

bool AllHex(const QString& text) { return std::all_of(text.begin(), text.end(), IsHexDigit); }

// An empty octet (a leading, doubled or trailing dot) fails like any other.
bool CheckOctet(const QString& octet) {
    // "1.2..4" splits into four octets, one of them empty, so it fails here. "1234" fails on its
    // length.
    if (octet.isEmpty() || octet.size() > kMaxOctetDigits) return false;
    if (!std::all_of(octet.begin(), octet.end(), IsDecimalDigit)) return false;
    const int value = octet.toInt();
    // "0" and "010" pass, while "00" and "000" fail; "256" fails on its value.
    return value <= kMaxOctet && !(value == 0 && octet.contains(QLatin1String("00")));
}

bool Refused(QLineEdit* edit, bool passed, const QString& refusal) {
    if (!passed) RefuseAt(edit, refusal);
    return passed;
}

}  // namespace

bool CheckIpText(const QString& text) {
    const QStringList octets = text.split(u'.');
    // "1.2.3" gives three parts and "1.2.3.4.5" gives five, so both fail.
    return octets.size() == kIpOctets && std::all_of(octets.begin(), octets.end(), CheckOctet);
}

bool CheckHexText(const QString& text, int digits) { return text.size() == digits && AllHex(text); }

bool CheckHexSegment(const QString& text, int limit) { return text.size() <= limit && AllHex(text); }

bool CheckNumberText(const QString& text, int minimum, int maximum) {
    bool isNumber = false;
    int value = text.toInt(&isNumber, 10);
    // A text that is no number, "" included, reads as -1. Given a minimum of 1 to 255, "abc"
    // therefore fails.
    if (!isNumber) value = -1;
    return value >= minimum && value <= maximum;
}

// Without a control, the box has no parent window and no focus moves.
void RefuseAt(QWidget* control, const QString& text) {
    MessageBox::Inform(control ? control->window() : nullptr, text);
    if (control) control->setFocus(Qt::OtherFocusReason);
}

bool CheckIpEdit(QLineEdit* edit) {
    return Refused(edit, CheckIpText(edit->text()), QString::fromLatin1(kInvalidIpText));
}

bool CheckHexEdit(QLineEdit* edit, int digits, const QString& refusal) {
    return Refused(edit, CheckHexText(edit->text(), digits), refusal);
}

bool CheckHexSegmentEdit(QLineEdit* edit, int limit, const QString& refusal) {
    return Refused(edit, CheckHexSegment(edit->text(), limit), refusal);
}

bool CheckNumberEdit(QLineEdit* edit, int minimum, int maximum, const QString& refusal) {
    return Refused(edit, CheckNumberText(edit->text(), minimum, maximum), refusal);
}
