/*
 * Rewrites the values of coded items in Request.List. ShowValues replaces each hex value with its
 * names before the base class displays it, and CollectValues turns the names back into hex after
 * the base class and the names edits have filled the list. An item is coded when its OID, compared
 * without a leading dot, equals one of the columns the derived class gives.
 */
#include "lldpbitnamesrequest2edits.h"

#include <QLineEdit>

#include <string_view>

#include "lldpbitnames.h"
#include "ovlatin1.h"

namespace {

// An OID written with or without a leading dot matches the same column.
std::string_view WithoutLeadingDot(std::string_view oid) { return oid.starts_with('.') ? oid.substr(1) : oid; }

}  // namespace

LldpBitNamesRequest2Edits::LldpBitNamesRequest2Edits(QWidget* owner, std::span<const CodedColumn> columns)
    : OvSNMPRequest2Edits(owner), columns_(columns) {}

const LldpBitNames* LldpBitNamesRequest2Edits::NamesOf(int index) const {
    const std::string_view oid = WithoutLeadingDot(Request.List.Item(index).Oid);
    for (const CodedColumn& column : columns_)
        if (WithoutLeadingDot(column.Oid) == oid) return column.Names;
    return nullptr;
}

void LldpBitNamesRequest2Edits::AssociateNames(int index, QLineEdit* edit) {
    // Dissociate stops the base binding from filling or reading the edit as well, and the erase
    // keeps one names edit per item, the last one given.
    Dissociate(index);
    std::erase_if(namesEdits_, [index](const auto& names) { return names.first == index; });
    namesEdits_.emplace_back(index, edit);
}

void LldpBitNamesRequest2Edits::ShowValues() {
    for (int i = 0; i < Request.List.Count(); ++i)
        if (const LldpBitNames* names = NamesOf(i))
            Request.List.Item(i).Value = names->TextOf(Request.List.Item(i).Value);
    OvSNMPRequest2Edits::ShowValues();
    // With a list view, the edits are filled on selection instead.
    if (!ListView) ShowNamesInEdits();
}

void LldpBitNamesRequest2Edits::SelectItem(::ListView* sender, ListItem item, bool selected) {
    OvSNMPRequest2Edits::SelectItem(sender, item, selected);
    if (selected) ShowNamesInEdits();
}

void LldpBitNamesRequest2Edits::ShowNamesInEdits() {
    for (const auto& [index, edit] : namesEdits_)
        if (edit) edit->setText(ToQt(Request.List.Item(index).Value));
}

void LldpBitNamesRequest2Edits::CollectValues() {
    OvSNMPRequest2Edits::CollectValues();
    // Only settable items take an edit's text, and an edit already destroyed is skipped; the hex
    // conversion runs last so that it sees the names from the edits.
    for (const auto& [index, edit] : namesEdits_)
        if (edit && Request.List.IsSettable(index)) Request.List.Item(index).Value = FromQt(edit->text());
    for (int i = 0; i < Request.List.Count(); ++i)
        if (const LldpBitNames* names = NamesOf(i))
            Request.List.Item(i).Value = names->HexOf(Request.List.Item(i).Value);
}
