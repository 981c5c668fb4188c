/*
 * Keeps a line edit to digits. An event filter drops other printable keys with a beep, and a
 * validator rejects pasted text that is not all digits.
 */
#include "digitsonlykeys.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include "beep.h"

namespace {

// The tone of a refused key, as the input rules of the edits give it.
constexpr int kRefusedKeyHz = 1000;
constexpr int kRefusedKeyMs = 200;

}  // namespace

void DigitsOnlyKeys::Install(QLineEdit* edit) {
    edit->installEventFilter(new DigitsOnlyKeys(edit));
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
}

bool DigitsOnlyKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const QString text = key->text();
    // A digit passes. So does a key that types nothing, more than one character, or a character
    // that does not print, such as backspace.
    if (text.size() != 1 || !text[0].isPrint() || (text[0] >= u'0' && text[0] <= u'9')) return false;
    Beep::Play(kRefusedKeyHz, kRefusedKeyMs);
    return true;
}
