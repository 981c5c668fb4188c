/*
 * Keeps every object in an OID-ordered map, so lookups, get-next steps and subtree counts are map
 * searches. It also keeps the table definitions that decide how a set may add, change or remove
 * rows. Rows are built from the column templates: each template is filled with the row index and,
 * for numeric kinds, evaluated. A set PDU is handled in two passes: CheckSet judges each binding
 * against the store as it stands, seeing the whole PDU so that a new row's status and its other
 * columns are judged together; ApplySet then changes the cells, and every binding must have passed
 * CheckSet first.
 */
#include "mibstore.h"

#include "valuetemplate.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace {

enum RowStatusValue : int64_t {
    Active = 1,
    NotInService = 2,
    CreateAndGo = 4,
    CreateAndWait = 5,
    Destroy = 6,
};

// The states of an 802.1Q static entry.
enum StaticStatusValue : int64_t {
    StaticOther = 1,
    StaticInvalid = 2,
    StaticDeleteOnTimeout = 5,
};

// Roots cuts each object's OID to at most this many arcs.
constexpr size_t kRootLength = 7;

// A cell of a row is the entry, then the column, then the index arcs: entry E, column 3 and index
// 10.1 give E.3.10.1.
Oid CellOid(const MibTable& table, uint32_t column, const Oid& index) {
    Oid oid = table.entry;
    oid.push_back(column);
    oid.insert(oid.end(), index.begin(), index.end());
    return oid;
}

}  // namespace

SimValue MibStore::MakeValue(const std::string& kind, const std::string& text, const Oid& index) {
    const std::string substituted = ValueTemplate::Substitute(text, index);
    if (SimValue::IsNumericKind(kind)) {
        // "START@RATE": a counter that gains RATE a second; both may be expressions.
        const std::size_t at = substituted.find('@');
        // START and RATE are evaluated apart and joined again with '@'; without '@' the whole text
        // is START. An evaluation error propagates, which CanBuildRow and CheckSet turn into
        // noCreation.
        std::string number = std::to_string(ValueTemplate::Evaluate(substituted.substr(0, at)));
        if (at != std::string::npos)
            number += "@" + std::to_string(ValueTemplate::Evaluate(substituted.substr(at + 1)));
        return SimValue::FromText(kind, number);
    }
    return SimValue::FromText(kind, substituted);
}

// Overwrites any cell at oid, writability included.
void MibStore::Put(const Oid& oid, SimValue value, bool writable) { cells_[oid] = MibCell{std::move(value), writable}; }

// Changes only a cell that exists and keeps its writability; an unknown oid is ignored.
void MibStore::Replace(const Oid& oid, SimValue value) {
    auto it = cells_.find(oid);
    if (it != cells_.end()) it->second.value = std::move(value);
}

// A table with a known entry replaces the old definition in place, so pointers that FindTable or
// Locate handed out keep pointing at it and see the new columns.
void MibStore::AddTable(MibTable table) {
    for (MibTable& known : tables_) {
        if (known.entry == table.entry) {
            known = std::move(table);
            return;
        }
    }
    tables_.push_back(std::move(table));
}

const MibTable* MibStore::FindTable(const Oid& entry) const {
    for (const MibTable& table : tables_)
        if (table.entry == entry) return &table;
    return nullptr;
}

void MibStore::AddRow(const MibTable& table, const Oid& index, const std::map<uint32_t, std::string>& given) {
    if (table.indexLength != 0 && index.size() != table.indexLength)
        throw std::invalid_argument("row index " + OidText::Format(index) + " does not fit the table");
    // Cells the row already has are overwritten with the template or given values.
    for (auto& [oid, cell] : BuildRow(table, index, given)) cells_[oid] = std::move(cell);
}

const MibCell* MibStore::Find(const Oid& oid) const {
    auto it = cells_.find(oid);
    return it == cells_.end() ? nullptr : &it->second;
}

const std::pair<const Oid, MibCell>* MibStore::Next(const Oid& oid) const {
    // Strictly after, so a get-next from an existing object never returns that object.
    auto it = cells_.upper_bound(oid);
    return it == cells_.end() ? nullptr : &*it;
}

const std::pair<const Oid, MibCell>* MibStore::AtOrAfter(const Oid& oid) const {
    auto it = cells_.lower_bound(oid);
    return it == cells_.end() ? nullptr : &*it;
}

const std::pair<const Oid, MibCell>* MibStore::Before(const Oid& oid) const {
    // For an existing oid this is its predecessor, not the object itself; null when nothing sorts
    // before oid.
    auto it = cells_.lower_bound(oid);
    return it == cells_.begin() ? nullptr : &*std::prev(it);
}

std::size_t MibStore::PositionUnder(const Oid& prefix, const Oid& oid) const {
    // Counts the objects from prefix up to and including oid. With P.1, P.2 and P.3 stored,
    // PositionUnder(P, P.2) is 2; for an oid that is not stored it is the count of objects under
    // prefix that sort before it.
    return static_cast<std::size_t>(std::distance(cells_.lower_bound(prefix), cells_.upper_bound(oid)));
}

bool MibStore::HasChildren(const Oid& parent) const {
    const auto* next = Next(parent);
    // Every OID that starts with parent and is longer sorts after parent, so only the first object
    // after parent needs checking.
    return next && OidText::StartsWith(next->first, parent);
}

std::vector<Oid> MibStore::Roots() const {
    std::vector<Oid> roots;
    auto add = [&roots](const Oid& oid) {
        // Each root is an object's first seven arcs, or its whole OID when shorter. A root already
        // covered by a shorter one is skipped, and roots the new one covers are dropped, so no
        // root lies inside another.
        const Oid root(oid.begin(), oid.begin() + static_cast<long>(std::min(oid.size(), kRootLength)));
        for (const Oid& known : roots)
            if (OidText::StartsWith(root, known)) return;
        std::erase_if(roots, [&root](const Oid& known) { return OidText::StartsWith(known, root); });
        roots.push_back(root);
    };
    for (const auto& [oid, cell] : cells_) add(oid);
    // Table entries count too, so a table with no rows yet still gets a subtree in which sets can
    // create rows.
    for (const MibTable& table : tables_) add(table.entry);
    std::sort(roots.begin(), roots.end());
    return roots;
}

MibStore::RowAddress MibStore::Locate(const Oid& oid) const {
    for (const MibTable& table : tables_) {
        // Needs at least one column arc and one index arc past the entry; the first table that
        // fits wins.
        if (oid.size() < table.entry.size() + 2 || !OidText::StartsWith(oid, table.entry)) continue;
        const uint32_t column = oid[table.entry.size()];
        Oid index(oid.begin() + static_cast<long>(table.entry.size()) + 1, oid.end());
        if (!table.columns.count(column)) continue;
        // A column the table does not define, or an index of the wrong length, falls through to
        // the next table; with no match the returned table pointer is null.
        if (table.indexLength != 0 && index.size() != table.indexLength) continue;
        return RowAddress{&table, column, std::move(index)};
    }
    return {};
}

bool MibStore::RowExists(const MibTable& table, const Oid& index) const {
    // A row exists as soon as any of its columns has a cell.
    for (const auto& [column, def] : table.columns)
        if (cells_.count(CellOid(table, column, index))) return true;
    return false;
}

std::map<Oid, MibCell> MibStore::BuildRow(const MibTable& table, const Oid& index,
                                          const std::map<uint32_t, std::string>& given) const {
    std::map<Oid, MibCell> row;
    for (const auto& [column, def] : table.columns) {
        auto text = given.find(column);
        // A given text replaces the column's template; both are filled with the row index.
        const std::string& source = text == given.end() ? def.valueTemplate : text->second;
        row[CellOid(table, column, index)] = MibCell{MakeValue(def.kind, source, index), def.writable};
    }
    return row;
}

bool MibStore::CanBuildRow(const MibTable& table, const Oid& index) const {
    try {
        // The built row is thrown away; only whether every template can be made for this index
        // matters.
        BuildRow(table, index, {});
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void MibStore::EraseRow(const MibTable& table, const Oid& index) {
    for (const auto& [column, def] : table.columns) cells_.erase(CellOid(table, column, index));
}

bool MibStore::PduCreatesRow(const RowAddress& at, const std::vector<SetBinding>& pdu) const {
    const Oid status = CellOid(*at.table, at.table->rowStatusColumn, at.index);
    const bool isStatic = at.table->statusKind == StatusKind::StaticStatus;
    return std::any_of(pdu.begin(), pdu.end(), [&status, isStatic](const SetBinding& binding) {
        // Only an INTEGER binding to this row's own status cell can create it.
        if (binding.first != status || binding.second.type != SimType::Integer) return false;
        const int64_t state = binding.second.number;
        // Static states 1, 3, 4 and 5 create the row and 2 (invalid) does not; a RowStatus creates
        // only with createAndGo (4) or createAndWait (5).
        if (isStatic) return state != StaticInvalid && state >= StaticOther && state <= StaticDeleteOnTimeout;
        return state == CreateAndGo || state == CreateAndWait;
    });
}

SetStatus MibStore::CheckStaticStatus(const SimValue& value) const {
    // Accepts 1 to 5, invalid (2) included, since setting invalid is how a static row is removed.
    return value.number >= StaticOther && value.number <= StaticDeleteOnTimeout ? SetOk : WrongValue;
}

SetStatus MibStore::CheckRowStatus(const RowAddress& at, const SimValue& value,
                                   const std::vector<SetBinding>& pdu) const {
    const bool exists = RowExists(*at.table, at.index);
    switch (value.number) {
        case CreateAndGo:
        case CreateAndWait:
            // Creating an existing row is inconsistentValue; a row whose templates cannot be built
            // for this index is noCreation.
            if (exists) return InconsistentValue;
            return CanBuildRow(*at.table, at.index) ? SetOk : NoCreation;
        case Active:
        case NotInService:
            // active (1) and notInService (2) only change a row that exists.
            return exists ? SetOk : InconsistentValue;
        case Destroy: {
            // A row that goes away takes no other values in the same PDU.
            const Oid status = CellOid(*at.table, at.table->rowStatusColumn, at.index);
            // Locate is used so that a binding to any other column of the same row is caught,
            // wherever it stands in the PDU.
            for (const SetBinding& binding : pdu) {
                const RowAddress other = Locate(binding.first);
                if (binding.first != status && other.table == at.table && other.index == at.index)
                    return InconsistentValue;
            }
            return SetOk;
        }
        default:
            // Any other value, such as notReady (3), is wrongValue.
            return WrongValue;
    }
}

SetStatus MibStore::CheckNewCell(const RowAddress& at, const SimValue& value,
                                 const std::vector<SetBinding>& pdu) const {
    // at() cannot throw here: Locate accepts only columns the table defines.
    const MibColumn& column = at.table->columns.at(at.column);
    if (!column.writable) return NotWritable;
    // The type a new cell would have comes from its template; a template that fails to build
    // throws, which CheckSet answers with noCreation.
    if (value.type != MakeValue(column.kind, column.valueTemplate, at.index).type) return WrongType;
    if (at.table->rowStatusColumn == 0) return NoCreation;
    // A new cell needs a binding in the same PDU that creates its row; without one the set is
    // inconsistentName.
    return PduCreatesRow(at, pdu) ? SetOk : InconsistentName;
}

SetStatus MibStore::CheckSet(const Oid& oid, const SimValue& value, const std::vector<SetBinding>& pdu) const {
    const RowAddress at = Locate(oid);
    const bool isStatus = at.table && at.column == at.table->rowStatusColumn;
    const bool isStatic = at.table && at.table->statusKind == StatusKind::StaticStatus;
    // An existing cell must be writable and keep its type; a status cell must also pass the
    // row-state rules.
    if (const MibCell* cell = Find(oid)) {
        if (!cell->writable) return NotWritable;
        if (value.type != cell->value.type) return WrongType;
        if (!isStatus) return SetOk;
        return isStatic ? CheckStaticStatus(value) : CheckRowStatus(at, value, pdu);
    }
    if (!at.table) return NoCreation;
    // A status cell of a row that does not exist yet.
    if (isStatus) {
        if (value.type != SimType::Integer) return WrongType;
        // Removing what is not there changes nothing; any other static state adds the row.
        if (isStatic) return CheckStaticStatus(value);
        if (value.number == Destroy) return SetOk;
        return CheckRowStatus(at, value, pdu);
    }
    // The try covers the template evaluation done inside CheckNewCell.
    try {
        return CheckNewCell(at, value, pdu);
    } catch (const std::exception&) {
        return NoCreation;
    }
}

void MibStore::ApplySet(const Oid& oid, const SimValue& value) {
    const RowAddress at = Locate(oid);
    SimValue stored = value;
    // Status writes are translated first: a removing state erases the row and stores nothing,
    // createAndGo is stored as active (1) and createAndWait as notInService (2).
    if (at.table && at.column == at.table->rowStatusColumn) {
        if (at.table->statusKind == StatusKind::StaticStatus) {
            if (value.number == StaticInvalid) return EraseRow(*at.table, at.index);
        } else {
            if (value.number == Destroy) return EraseRow(*at.table, at.index);
            if (value.number == CreateAndGo) stored.number = Active;
            if (value.number == CreateAndWait) stored.number = NotInService;
        }
    }
    // The first write into an absent row builds the whole row from templates; emplace leaves any
    // cell already there untouched. Example: a PDU setting column 3 and then status createAndWait
    // builds the row at the column-3 binding, and the status binding then finds its cell and
    // stores 2.
    if (!Find(oid) && at.table)
        for (auto& [cellOid, cell] : BuildRow(*at.table, at.index, {})) cells_.emplace(cellOid, std::move(cell));
    auto it = cells_.find(oid);
    // An oid outside every table with no cell changes nothing.
    if (it != cells_.end()) it->second.value = std::move(stored);
}
