/*
 * Builds a page's variable list with an optional rate item after each counter, and maps between
 * list items and definition items. CounterOf recognises a rate item by its predecessor, and ItemOf
 * skips those items so that definition indices still find their items.
 */
#include "rateitems.h"

#include "pagecatalog.h"

OvSNMPVarList RateItems::Build(const PageDefinition& definition, bool withRates) {
    OvSNMPVarList list(nullptr, static_cast<uint8_t>(definition.ItemType), definition.KeyCount);
    // The definition table ends at an entry whose Oid is null.
    for (const OvSNMPVarDef* def = definition.Vars; def->Oid; ++def) {
        // Each definition is added alone, ended by an empty entry, so that a rate item can follow
        // it directly.
        const OvSNMPVarDef one[] = {*def, {}};
        list.AddDefinitions(one);
        if (withRates && IsCounter(def->Syntax) && (def->Access & ACC_READONLY))
            list.AddVariable(def->Oid, std::string(def->Caption) + CaptionSuffix, SYN_DISPLAYSTR, ACC_DERIVED);
    }
    return list;
}

int RateItems::CounterOf(const OvSNMPVarList& list, int item) {
    if (item < 1 || item >= list.Count()) return -1;
    const OvSNMPVarItem& rate = list.Item(item);
    const OvSNMPVarItem& counter = list.Item(item - 1);
    const bool isRate = (rate.Access & ~ACC_HIDDEN) == ACC_DERIVED && !rate.GetExpression && rate.Oid == counter.Oid &&
                        IsCounter(counter.Syntax);
    return isRate ? item - 1 : -1;
}

int RateItems::ItemOf(const OvSNMPVarList& list, int definitionIndex) {
    for (int i = 0, index = 0; i < list.Count(); ++i) {
        if (CounterOf(list, i) >= 0) continue;
        // For example, with the items counter, rate and gauge, definition index 1 gives list item
        // 2.
        if (index++ == definitionIndex) return i;
    }
    return -1;
}

bool RateItems::IsCounter(uint32_t syntax) { return syntax == SYN_COUNTER || syntax == SYN_COUNTER64; }
