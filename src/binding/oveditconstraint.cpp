/*
 * Enforces typed input rules on QLineEdits. Each specifier is parsed into a Rule that records the
 * edit, its bounds, length and flags, together with the edit's previous change and exit handlers,
 * which the checker replaces with its own. On every change, a focus-advance character moves the
 * focus on and any character the type refuses is removed with a beep; otherwise the saved change
 * handler runs. On exit the text is checked for length, count or range: a failure shows a message
 * box, restores the last accepted text and posts a return of the focus, while a pass goes on to
 * the saved exit handler. Removing a rule or destroying the checker puts the saved handlers back.
 */
#include "oveditconstraint.h"

#include "beep.h"
#include "focusmove.h"
#include "messagebox.h"
#include "ovexception.h"
#include "ovlatin1.h"
#include "ovmessagetables.h"
#include "ovnumbertext.h"
#include "ovnumlist.h"
#include "ovsnmpcodes.h"
#include "ovtexthelpers.h"
#include "tag.h"

#include <QTimer>
#include <QValidator>

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

constexpr const char* kLengthLimitName = "OvEditConstraintLength";
constexpr int kRefusedKeyHz = 1000;
constexpr int kRefusedKeyMs = 200;

// Messages of the common table, by number.
enum Message {
    BadSpecifier = 2,
    EmptyValue = 3,
    StringTooLong = 4,
    StringLength = 5,
    HexTooLong = 6,
    HexLength = 7,
    NumberRange = 8,
    TooManyNumbers = 9,
    NumberCount = 10,
    NumbersRange = 11
};

// The general table is looked up by the negated number, so EmptyValue reads entry -3.
std::string Text(Message number) { return OvMessageTables::GeneralText(-number); }

struct TypeBounds {
    char type;
    double minimum;
    double maximum;
};

constexpr double kLargest = std::numeric_limits<double>::max();
// The range each type starts with before the n and x options narrow it. The h and s types check
// length only, so their zero bounds are never compared.
constexpr TypeBounds kBounds[] = {
    {'i', -2147483648.0, 2147483647.0},
    {'u', 0, 4294967295.0},
    {'f', -kLargest, kLargest},
    {'h', 0, 0},
    {'s', 0, 0},
    {'n', 0, 4294967295.0},
};

const TypeBounds* BoundsOf(char type) {
    const auto* found =
        std::find_if(std::begin(kBounds), std::end(kBounds), [type](const TypeBounds& b) { return b.type == type; });
    return found == std::end(kBounds) ? nullptr : found;
}

// Reads the options between the braces of a specifier.
class OptionReader {
public:
    OptionReader(std::string_view options, OvEditConstraint::Rule& rule) : options_(options), rule_(rule) {}

    // Options may come in any order and may repeat, with the last one winning; an unknown letter
    // fails the whole specifier. Flags are read straight after the digits of l, so an n there is
    // the not-empty flag: "l5n" sets NotEmpty, and "l5n1" fails on the "1". A minimum must
    // therefore come before l.
    int ReadAll() {
        int width = 0;
        while (at_ < options_.size()) {
            switch (options_[at_++]) {
                case 'n':
                    rule_.Minimum = Number();
                    break;
                case 'x':
                    rule_.Maximum = Number();
                    break;
                case 'l':
                    rule_.Length = Digits();
                    ReadFlags();
                    break;
                case 'w':
                    width = Digits();
                    break;
                case 'e':
                    if (at_ >= options_.size()) throw OvException::General(OvBadConstraintSpecifier);
                    rule_.AdvanceChar = options_[at_++];
                    break;
                default:
                    throw OvException::General(OvBadConstraintSpecifier);
            }
        }
        return width;
    }

private:
    // Takes the longest run of allowed characters from the current position. An empty run, such as
    // "x" with nothing after it, fails.
    std::string_view Run(const char* allowed) {
        const size_t end = std::min(options_.find_first_not_of(allowed, at_), options_.size());
        if (end == at_) throw OvException::General(OvBadConstraintSpecifier);
        const std::string_view run = options_.substr(at_, end - at_);
        at_ = end;
        return run;
    }
    double Number() { return OvNumberText::LeadingDouble(Run("-0123456789.")); }
    int32_t Digits() { return OvNumberText::LeadingInt32(Run("0123456789")); }
    // Reads up to three flag letters and stops at the first other character, which ReadAll then
    // reads as an option.
    void ReadFlags() {
        static constexpr struct {
            char letter;
            uint8_t flag;
        } Flags[] = {{'a', OvEditConstraint::AdvanceWhenFull},
                     {'f', OvEditConstraint::ExactLength},
                     {'n', OvEditConstraint::NotEmpty}};
        for (int read = 0; read < 3 && at_ < options_.size(); ++read) {
            const auto* flag = std::find_if(std::begin(Flags), std::end(Flags),
                                            [this](const auto& f) { return f.letter == options_[at_]; });
            if (flag == std::end(Flags)) return;
            rule_.Flags |= flag->flag;
            ++at_;
        }
    }

    std::string_view options_;
    OvEditConstraint::Rule& rule_;
    size_t at_ = 0;
};

// Parses a specifier into rule; returns the width it asks for (0: none).
int ParseSpecifier(const std::string& specifier, OvEditConstraint::Rule& rule) {
    const auto bad = [] { return OvException::General(OvBadConstraintSpecifier); };
    // A specifier needs at least "%" and a type letter. The n type also needs its delimiter, so
    // "%n." is already a complete rule.
    if (specifier.size() <= 1 || specifier[0] != '%') throw bad();
    const TypeBounds* bounds = BoundsOf(specifier[1]);
    if (!bounds) throw bad();
    rule.Type = bounds->type;
    rule.Minimum = bounds->minimum;
    rule.Maximum = bounds->maximum;
    size_t head = 2;
    if (rule.Type == 'n') {
        if (specifier.size() <= head) throw bad();
        rule.Delimiter = specifier[head++];
    }
    if (specifier.size() == head) return 0;
    // Anything after the type must be one brace pair that ends the specifier: "%i{}" is accepted
    // with no options, while "%i{" and "%i{n1" fail.
    if (specifier[head] != '{' || specifier.size() < head + 2 || specifier.back() != '}') throw bad();
    return OptionReader(std::string_view(specifier).substr(head + 1, specifier.size() - head - 2), rule).ReadAll();
}

// The "l" limit on what the user types or pastes. The edit's own maximum
// length would cut every text it is given, a value read from the switch
// included, and the cut value would be written back; a validator only
// judges what the user enters.
class LengthLimit : public QValidator {
public:
    LengthLimit(int length, QObject* parent) : QValidator(parent), Length(length) {
        setObjectName(QLatin1String(kLengthLimitName));
    }
    // Only the length is judged here; any character passes, and FirstRefused handles the rest.
    State validate(QString& input, int&) const override { return input.size() > Length ? Invalid : Acceptable; }

    int Length;
};

// Installs, changes or (length 0) takes away the edit's typing limit.
void LimitTyping(QLineEdit* edit, int length) {
    // Found by its object name among the edit's direct children, so a second call changes the
    // existing limit instead of adding another.
    auto* limit = static_cast<LengthLimit*>(
        edit->findChild<QValidator*>(QLatin1String(kLengthLimitName), Qt::FindDirectChildrenOnly));
    // The edit's validator is detached only when it is this limit. Deleting a null limit does
    // nothing.
    if (length <= 0) {
        if (edit->validator() == limit) edit->setValidator(nullptr);
        delete limit;
        return;
    }
    if (!limit) limit = new LengthLimit(length, edit);
    limit->Length = length;
    // Replaces any other validator the edit had.
    edit->setValidator(limit);
}

bool IsPlaceholder(const QString& text) {
    return text == QLatin1String(OV_NULL_VALUE) || text == QLatin1String(OV_NOTDONE_VALUE);
}

bool IsDigit(QChar c) { return c >= '0' && c <= '9'; }

// The first character the rule does not let the user type; -1 for none.
int FirstRefused(const OvEditConstraint::Rule& rule, const QString& text) {
    // Each type adds to bare digits: i allows a leading minus; f allows a leading minus and one
    // point, so "1.2.3" is refused at index 3; h allows a–f in either case; n allows the delimiter
    // when it is neither first nor doubled, so "1..2" with '.' is refused at index 2. The s type
    // allows everything.
    bool pointSeen = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        bool allowed = IsDigit(c);
        switch (rule.Type) {
            case 'i':
                allowed = allowed || (c == '-' && i == 0);
                break;
            case 'f':
                allowed = allowed || (c == '-' && i == 0) || (c == '.' && !pointSeen);
                pointSeen = pointSeen || c == '.';
                break;
            case 'h':
                allowed = allowed || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
                break;
            case 'n':
                allowed = allowed || (c == QChar::fromLatin1(rule.Delimiter) && i > 0 && text[i - 1] != c);
                break;
            case 's':
                allowed = true;
                break;
            default:
                break;  // 'u': digits only
        }
        if (!allowed) return i;
    }
    return -1;
}

// Bounds shown in the delimited-number message are clamped to 0..4294967295 and truncated, so a
// minimum of -5 reads "0".
std::string Unsigned(double bound) {
    return std::to_string(static_cast<uint32_t>(std::clamp(bound, 0.0, 4294967295.0)));
}

std::string Replaced(std::string text, std::initializer_list<std::pair<const char*, std::string>> values) {
    for (const auto& [placeholder, value] : values) text = ReplaceAll(text, placeholder, value);
    return text;
}

// The whole text as a number in the C locale; false when it is none.
bool ReadNumber(const std::string& text, char type, double& value) {
    if (type == 'f') {
        bool ok = false;
        value = ToQt(text).toDouble(&ok);
        return ok;
    }
    int64_t whole = 0;
    const bool ok = OvNumberText::ParseWholeInt64(text, whole);
    value = static_cast<double>(whole);
    return ok;
}

}  // namespace

OvEditConstraint::OvEditConstraint(QWidget* owner, bool rememberAccepted)
    : Owner(owner), RememberAccepted(rememberAccepted) {}

OvEditConstraint::~OvEditConstraint() {
    // The handlers installed on the edits call this object: they must not
    // outlive it on edits that stay.
    while (!rules_.empty()) {
        // Rules are taken from the back so that, when one edit has several rules, the first rule's
        // saved handlers are set last. Those are the handlers the edit had before any rule.
        const std::unique_ptr<Rule>& rule = rules_.back();
        // Edit is a QPointer, so it is null once the edit itself is gone.
        if (rule->Edit) {
            EditHandlers::SetOnChange(rule->Edit, rule->SavedChange);
            EditHandlers::SetOnExit(rule->Edit, rule->SavedExit);
        }
        rules_.pop_back();
    }
}

void OvEditConstraint::AddRule(const std::string& specifier, QLineEdit* edit) {
    auto rule = std::make_unique<Rule>();
    // The specifier is parsed before the edit is touched, so a bad one throws with the edit's
    // handlers, size and validator unchanged.
    const int width = ParseSpecifier(specifier, *rule);
    rule->Edit = edit;
    // The edit's current handlers, which the rule calls once its own checks pass and which
    // RemoveRule and the destructor put back.
    rule->SavedChange = EditHandlers::OnChange(edit);
    rule->SavedExit = EditHandlers::OnExit(edit);
    if (width > 0) edit->resize(width, edit->height());
    // For delimited numbers the length counts numbers, not characters.
    if (rule->Type != 'n') LimitTyping(edit, rule->Length);
    EditHandlers::SetOnChange(edit, [this](QLineEdit* e) { Changed(e); });
    EditHandlers::SetOnExit(edit, [this](QLineEdit* e) { Exited(e); });
    // Rules of edits that are gone are dropped here, so a page that builds its
    // edits anew does not grow the list.
    std::erase_if(rules_, [](const auto& r) { return !r->Edit; });
    rules_.push_back(std::move(rule));
}

std::vector<std::string> OvEditConstraint::SplitFormat(const std::string& format) {
    std::vector<std::string> specifiers;
    for (size_t start = 0; start < format.size();) {
        // The search starts one past start so that the "%" opening the current specifier does not
        // end it: "%i{n1}%s{l32}" splits into "%i{n1}" and "%s{l32}".
        const size_t next = std::min(format.find('%', start + 1), format.size());
        specifiers.push_back(format.substr(start, next - start));
        start = next;
    }
    return specifiers;
}

void OvEditConstraint::AddRules(const std::string& format, const std::vector<QLineEdit*>& edits) {
    const std::vector<std::string> specifiers = SplitFormat(format);
    // Pairing stops at the shorter list, so extra specifiers or extra edits are ignored.
    for (size_t i = 0; i < specifiers.size() && i < edits.size(); ++i) AddRule(specifiers[i], edits[i]);
}

void OvEditConstraint::RemoveRule(QLineEdit* edit) {
    const auto found =
        std::find_if(rules_.begin(), rules_.end(), [edit](const auto& r) { return edit && r->Edit == edit; });
    if (found == rules_.end()) return;
    EditHandlers::SetOnChange(edit, (*found)->SavedChange);
    EditHandlers::SetOnExit(edit, (*found)->SavedExit);
    rules_.erase(found);
}

void OvEditConstraint::RememberText(QLineEdit* edit) {
    if (Rule* rule = RuleOf(edit)) rule->AcceptedText = FromQt(edit->text());
}

OvEditConstraint::Rule* OvEditConstraint::RuleOf(const QLineEdit* edit) const {
    const auto found =
        std::find_if(rules_.begin(), rules_.end(), [edit](const auto& r) { return edit && r->Edit == edit; });
    return found == rules_.end() ? nullptr : found->get();
}

void OvEditConstraint::Changed(QLineEdit* edit) {
    Rule* rule = RuleOf(edit);
    QString text = edit->text();
    // Empty text and the placeholders pass unchecked and never reach the saved change handler.
    if (!rule || text.isEmpty() || IsPlaceholder(text)) return;
    // Without an owner, the focus moves on inside the edit's own window.
    QWidget* focusOwner = Owner ? Owner.data() : edit->window();
    // The advance character is removed where it first appears, and the focus moves on. The setText
    // call runs this handler again on the cleaned text, and that call does the refusal check and
    // the saved handler. With an e option of '.', typing "10." leaves "10" and moves on.
    const int advance = rule->AdvanceChar ? text.indexOf(QChar::fromLatin1(rule->AdvanceChar)) : -1;
    if (advance >= 0) {
        edit->setText(text.remove(advance, 1));
        PostFocusNext(focusOwner);
        return;
    }
    const int refused = FirstRefused(*rule, text);
    if (refused >= 0) {
        // Removing a character to the left of the cursor moves the cursor back by one. For a u
        // rule, "1a2" with the cursor at 3 becomes "12" with the cursor at 2.
        const int cursor = edit->cursorPosition();
        // Setting the text runs this handler again for the next refused character.
        edit->setText(text.remove(refused, 1));
        edit->setCursorPosition(cursor > refused ? cursor - 1 : cursor);
        Beep::Play(kRefusedKeyHz, kRefusedKeyMs);
        return;
    }
    // These are read before the page's handler runs, because that handler may remove the rule;
    // rule is not used after it. Delimited numbers never advance when full, because their length
    // counts numbers.
    const bool full = (rule->Flags & AdvanceWhenFull) && rule->Type != 'n' && rule->Length > 0;
    const int length = rule->Length;
    if (rule->SavedChange) rule->SavedChange(edit);
    // An edit whose tag is -1 after the page's handler does not move the focus on.
    if (GetTag(edit) == -1) return;
    // With "l5a", the fifth accepted character moves the focus on.
    if (full && edit->text().size() == length) PostFocusNext(focusOwner);
}

std::string OvEditConstraint::ExitMessage(const Rule& rule, const std::string& text) const {
    switch (rule.Type) {
        // Length 0 means no check at all. The count is in characters, so each hex digit counts as
        // one.
        case 'h':
        case 's': {
            const auto size = static_cast<int32_t>(text.size());
            const bool hex = rule.Type == 'h';
            if (rule.Length <= 0) return "";
            const std::string length = std::to_string(rule.Length);
            if (rule.Flags & ExactLength)
                return size == rule.Length ? "" : Replaced(Text(hex ? HexLength : StringLength), {{"[LEN]", length}});
            return size <= rule.Length ? "" : Replaced(Text(hex ? HexTooLong : StringTooLong), {{"[MAXLEN]", length}});
        }
        case 'n': {
            // The count is checked before the range: a wrong count under f, or too many numbers
            // without it, is reported first. A text that does not parse cleanly, or that holds a
            // number outside the clamped bounds, gets the range message.
            OvNumList<uint32_t> numbers;
            numbers.Delimiter = rule.Delimiter;
            const bool clean = numbers.Parse(text);
            const std::string delimiter(1, rule.Delimiter);
            const std::string count = std::to_string(rule.Length);
            if (rule.Length > 0 && (rule.Flags & ExactLength) && numbers.Count() != rule.Length)
                return Replaced(Text(NumberCount), {{"[DELIMITER]", delimiter}, {"[COUNT]", count}});
            if (rule.Length > 0 && !(rule.Flags & ExactLength) && numbers.Count() > rule.Length)
                return Replaced(Text(TooManyNumbers), {{"[DELIMITER]", delimiter}, {"[MAXCOUNT]", count}});
            const auto minimum = static_cast<uint32_t>(std::clamp(rule.Minimum, 0.0, 4294967295.0));
            const auto maximum = static_cast<uint32_t>(std::clamp(rule.Maximum, 0.0, 4294967295.0));
            if (clean && numbers.AllInRange(minimum, maximum)) return "";
            return Replaced(
                Text(NumbersRange),
                {{"[DELIMITER]", delimiter}, {"[MIN]", Unsigned(rule.Minimum)}, {"[MAX]", Unsigned(rule.Maximum)}});
        }
        default: {  // the numbers 'i', 'u', 'f'
            double value = 0;
            // A text that is no number fails the same way as one out of range: with "n1x65535",
            // both "70000" and "abc" get the message naming 1 and 65535.
            if (ReadNumber(text, rule.Type, value) && value >= rule.Minimum && value <= rule.Maximum) return "";
            return Replaced(Text(NumberRange), {{"[MIN]", OvNumberText::DoubleText(rule.Minimum)},
                                                {"[MAX]", OvNumberText::DoubleText(rule.Maximum)}});
        }
    }
}

void OvEditConstraint::Exited(QLineEdit* edit) {
    // The focus leaves this edit only because a refused edit takes it back.
    if (refocusing_) return;
    Rule* rule = RuleOf(edit);
    const QString shown = edit->text();
    if (!rule || IsPlaceholder(shown)) return;
    // An empty text is refused only under the n flag. Otherwise it stays as it is, and the saved
    // exit handler does not run.
    if (shown.isEmpty()) {
        if (rule->Flags & NotEmpty) Refuse(*rule, Text(EmptyValue));
        return;
    }
    const std::string message = ExitMessage(*rule, FromQt(shown));
    // A refused text never reaches the saved exit handler.
    if (!message.empty()) return Refuse(*rule, message);
    const QPointer<QLineEdit> alive(edit);
    if (rule->SavedExit) rule->SavedExit(edit);
    // The page's handler may have taken the rule or the edit away.
    rule = alive ? RuleOf(edit) : nullptr;
    if (!rule) return;
    // A tag of -1 after the page's handler brings the accepted text back. Otherwise the new text
    // becomes accepted only when RememberAccepted is set; if not, the accepted text stays as
    // RememberText or an earlier pass left it.
    if (GetTag(edit) == -1)
        edit->setText(ToQt(rule->AcceptedText));
    else if (RememberAccepted)
        rule->AcceptedText = FromQt(edit->text());
}

void OvEditConstraint::Refuse(Rule& rule, const std::string& message) {
    // Held as a QPointer and checked once the message box returns, so a deleted edit is not
    // touched.
    const QPointer<QLineEdit> edit = rule.Edit;
    MessageBox::Show(Owner, MessageBox::ExecutableName(), ToQt(message));
    if (!edit) return;
    // The rule is looked up again rather than used through the reference, so a rule removed in the
    // meantime is not read.
    if (Rule* still = RuleOf(edit)) edit->setText(ToQt(still->AcceptedText));
    // After the focus change that got here has ended.
    QTimer::singleShot(0, edit, [this, edit, alive = std::weak_ptr<bool>(alive_)] {
        if (alive.expired() || !edit) return;
        // Set around setFocus so that the Exited call the focus change fires on the edit losing
        // focus returns at once.
        refocusing_ = true;
        edit->setFocus(Qt::OtherFocusReason);
        refocusing_ = false;
    });
}
