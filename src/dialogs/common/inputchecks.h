#pragma once

#include <QString>

class QLineEdit;
class QWidget;

// The checks that the dedicated dialogs make of what the user typed before
// they write it: pure tests of a text, and their forms on an edit, which
// refuse a text that fails with an OK box and give the edit the focus.

// A dotted quad: four decimal octets of one to three digits, none above
// 255, and no octet of zero written with "00". Octets are read as decimal,
// so "01" counts as 1.
bool CheckIpText(const QString& text);
// Exactly digits characters, each a hexadecimal digit of either case.
bool CheckHexText(const QString& text, int digits);
// Empty, or at most limit hexadecimal digits of either case.
bool CheckHexSegment(const QString& text, int limit);
// The text reads as a decimal integer from minimum to maximum. A text that
// is no number reads as -1.
bool CheckNumberText(const QString& text, int minimum, int maximum);

// A refused entry: an OK box with the text over the control's window, then
// the focus goes to the control.
void RefuseAt(QWidget* control, const QString& text);

// The checks on an edit's text; a text that fails is refused at the edit.
inline constexpr const char* kInvalidIpText = "Please input a valid ip";
bool CheckIpEdit(QLineEdit* edit);
bool CheckHexEdit(QLineEdit* edit, int digits, const QString& refusal);
bool CheckHexSegmentEdit(QLineEdit* edit, int limit, const QString& refusal);
bool CheckNumberEdit(QLineEdit* edit, int minimum, int maximum, const QString& refusal);
