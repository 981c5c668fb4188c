#pragma once

#include <QString>

#include <functional>
#include <span>

#include "itemset.h"

class OvAccessGuard;

// One step of a selective write, as data: when the control of an item shows
// a text (and, where a second condition is given, the control of another
// item shows another), the write leaves out a set of items, or takes back
// an earlier step's leaving out of them. A dialog lists its steps in the
// order they apply, e.g.
//
//     constexpr SkipRule kSkips[] = {
//         {.When = {State, "other"}, .Items = {State, SourceMask, DestinationMask}},
//         {.When = {TcpOption, "dst-addr"}, .Do = SkipRule::Restore, .Items = {DestinationPortMask}},
//         {.When = {Protocol, "tcp"}, .AndWhen = {TcpOption, "other"}, .Items = {TcpOption}},
//     };
//
// "" as the text means an empty control (an edit left empty, a combo box
// without a choice).
struct SkipRule {
    struct Condition {
        int Item = -1;  // -1: no condition
        const char* Text = nullptr;
    };
    enum Action { Skip, Restore };

    Condition When;
    Condition AndWhen = {};
    Action Do = Skip;
    ItemSet Items;
};

// The text of the control bound to an item.
using ControlTextOf = std::function<QString(int item)>;

// Applies the steps in their order to the guard of the write.
void ApplySkipRules(OvAccessGuard& guard, std::span<const SkipRule> rules, const ControlTextOf& textOf);
// Leaves out every item of the set.
void SkipItems(OvAccessGuard& guard, ItemSet items);
