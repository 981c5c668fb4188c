/*
 * Turns a dialog's list of skip rules into Skip and Restore calls on a write's guard, testing each
 * rule's conditions against the texts of the controls.
 */
#include "skiprule.h"

#include "ovaccessguard.h"

namespace {

// A condition whose item is -1 always holds, so a rule without AndWhen depends on When alone.
bool Holds(const SkipRule::Condition& condition, const ControlTextOf& textOf) {
    return condition.Item < 0 || textOf(condition.Item) == QLatin1String(condition.Text);
}

void Restore(OvAccessGuard& guard, ItemSet items) {
    // Walks all 64 indexes and restores only those in the set.
    for (int item = 0; item < ItemSet::Capacity; ++item)
        if (items.Contains(item)) guard.Restore(item);
}

}  // namespace

void ApplySkipRules(OvAccessGuard& guard, std::span<const SkipRule> rules, const ControlTextOf& textOf) {
    for (const SkipRule& rule : rules) {
        // Rules apply in list order, so a Restore undoes only the skips of the rules before it.
        if (!Holds(rule.When, textOf) || !Holds(rule.AndWhen, textOf)) continue;
        if (rule.Do == SkipRule::Skip)
            SkipItems(guard, rule.Items);
        else
            Restore(guard, rule.Items);
    }
}

void SkipItems(OvAccessGuard& guard, ItemSet items) {
    for (int item = 0; item < ItemSet::Capacity; ++item)
        if (items.Contains(item)) guard.Skip(item);
}
