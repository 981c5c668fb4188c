#include <QCoreApplication>
#include <QLineEdit>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <string>
#include <string_view>

#include "beep.h"
#include "edithandlers.h"
#include "fuzzapp.h"
#include "fuzzcheck.h"
#include "oveditconstraint.h"
#include "ovexception.h"

// Up to the first line break: the input rule's specifier; then what the user
// types, a line per burst, each burst followed by leaving the edit. A burst
// that starts with "=" is a value set from the switch instead.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzEnsureApplication();
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto split = input.find('\n');
    const std::string specifier(input.substr(0, split));
    QWidget owner;
    auto* edit = new QLineEdit(&owner);
    OvEditConstraint constraint(&owner, true);
    try {
        constraint.AddRule(specifier, edit);
    } catch (const OvException& e) {
        OV_FUZZ_CHECK(e.Code() == OvBadConstraintSpecifier);
        return 0;
    }
    std::string_view rest = split == std::string_view::npos ? std::string_view() : input.substr(split + 1);
    for (int bursts = 0; !rest.empty() && bursts < 32; ++bursts) {
        const auto end = rest.find('\n');
        const std::string_view burst = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        const QString text = QString::fromLatin1(burst.data(), static_cast<qsizetype>(burst.size()));
        if (text.startsWith(QLatin1Char('='))) {
            // A text rule shows a value read from the switch whole, whatever its length.
            edit->setText(text.mid(1));
            const OvEditConstraint::Rule* rule = constraint.RuleOf(edit);
            if (rule->Type == 's' && !rule->AdvanceChar) OV_FUZZ_CHECK(edit->text() == text.mid(1));
            continue;
        }
        edit->insert(text);
        if (const EditHandlers::Handler exit = EditHandlers::OnExit(edit)) exit(edit);
        const OvEditConstraint::Rule* rule = constraint.RuleOf(edit);
        OV_FUZZ_CHECK(rule != nullptr);
    }
    QCoreApplication::processEvents();
    Beep::ClearHistory();
    return 0;
}
