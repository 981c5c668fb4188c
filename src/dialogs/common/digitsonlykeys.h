#pragma once

#include <QObject>

class QLineEdit;

// Keeps an edit to the digits: from the keyboard it takes only digits and
// backspace, and any other character key is dropped with a beep; pasted
// text that is not all digits is not taken either. Keys that type nothing
// (Tab, Enter, the arrows) go on as usual.
class DigitsOnlyKeys : public QObject {
    Q_OBJECT
public:
    static void Install(QLineEdit* edit);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};
