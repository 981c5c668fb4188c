#include "snapshotreader.h"

#include "ovexception.h"
#include "ovsnmpcodes.h"
#include "ovsnmprequest.h"
#include "pagecatalog.h"

namespace {

bool IsWalked(const OvSNMPVarList& list) { return list.ItemType == MVT_FMV || list.ItemType == MVT_UMV; }

// The rows of a scalar editor: every item that is read.
void ReadScalars(OvSNMPRequest& request, SnapshotPageValues& page) {
    request.FetchRow(true);
    const OvSNMPVarList& list = request.List;
    for (int i = 0; i < list.Count(); ++i) {
        if (!list.IsReadable(i)) continue;
        const OvSNMPVarItem& item = list.Item(i);
        page.Scalars.push_back({item.Caption, item.InstanceOid.empty() ? item.Oid : item.InstanceOid, item.Value});
    }
}

// The columns of a table page are the items its list view shows.
std::vector<int> ShownItems(const OvSNMPVarList& list) {
    std::vector<int> items;
    for (int i = 0; i < list.Count(); ++i)
        if (list.IsShown(i)) items.push_back(i);
    return items;
}

void AddRow(OvSNMPRequest& request, const std::vector<int>& items, SnapshotPageValues& page) {
    SnapshotRow row{request.RowIndex(), {}};
    for (int i : items) row.Cells.push_back(request.List.Item(i).Value);
    page.Rows.push_back(std::move(row));
}

void ReadTable(OvSNMPRequest& request, SnapshotPageValues& page) {
    const std::vector<int> items = ShownItems(request.List);
    for (int i : items) page.Columns.push_back(request.List.Item(i).Caption);
    // A scalar group shown as a table is one row.
    if (!IsWalked(request.List)) {
        request.FetchRow(true);
        return AddRow(request, items, page);
    }
    for (bool more = request.FetchRow(true); more; more = request.FetchRow(false)) AddRow(request, items, page);
}

}  // namespace

SnapshotPageValues SnapshotReader::Read(const SnapshotPage& page) {
    SnapshotPageValues values;
    values.Path = page.Path;
    values.Table = page.Entry->Form == PageForm::Table;
    const PageDefinition& definition = *page.Entry->Definition;
    try {
        OvSNMPRequest request;
        request.List.Assign(
            OvSNMPVarList(definition.Vars, static_cast<uint8_t>(definition.ItemType), definition.KeyCount));
        // The module opens these pages with SNMPv2c where SNMPv1 is set: their
        // 64-bit counters exist only from SNMPv2c on.
        if ((page.Entry->Extras & ExtraV2c) && request.Security.Version == 0) request.Security.Version = 1;
        if (values.Table)
            ReadTable(request, values);
        else
            ReadScalars(request, values);
    } catch (const OvException& e) {
        values.Error = e.Text();
        values.Scalars.clear();
        values.Columns.clear();
        values.Rows.clear();
    }
    return values;
}
