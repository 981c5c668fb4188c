/*
 * Binds the variables of a request to widgets and, optionally, to the rows of a list view. Each
 * Association ties one variable, or a part of it at a byte offset with its own syntax, to one or
 * more controls held by QPointer. Showing turns the item's text into bytes, cuts out the part,
 * turns it back into text and then into an option's text, and sets it in the control by type.
 * Collecting runs the chain backwards and splices each part into the item's bytes. With a list
 * view, each fetched row becomes a row whose columns follow ItemsByAccess, and selecting one loads
 * its cells into the items and controls.
 */
#include "ovsnmprequest2edits.h"

#include "ovexception.h"
#include "ovlatin1.h"
#include "ovmultiedit.h"
#include "ovnumbertext.h"
#include "ovoptionlist.h"
#include "radiogroup.h"
#include "statictext.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace {

bool IsBooleanSyntax(uint32_t syntax) { return syntax == SYN_BOOLEAN || syntax == SYN_BOOL8 || syntax == SYN_BOOL16; }

// The option of a text: by its shown text first, then by its stored value.
int OptionIndex(const OvOptionList& options, const std::string& text) {
    const int index = options.IndexOfText(text);
    return index >= 0 ? index : options.IndexOfValue(text);
}

// Only a line edit or a label is written; any other second control is left as it is.
void SetControlText(QWidget* control, const std::string& text) {
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->setText(ToQt(text));
    else if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(ToQt(text));
}

std::string ControlText(const QWidget* control) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(control)) return FromQt(edit->text());
    if (const auto* label = qobject_cast<const QLabel*>(control)) return FromQt(label->text());
    // Any other second control reads as empty, so no rest is appended.
    return "";
}

std::vector<int32_t> BitNumbers(const std::string& list) {
    std::vector<int32_t> bits;
    size_t start = 0;
    // Comma-separated bit numbers, each read leniently and capped at INT32_MAX so it fits the
    // signed list; "0,7" gives 0 and 7, and an empty list gives none.
    while (start <= list.size() && !list.empty()) {
        const size_t comma = std::min(list.find(',', start), list.size());
        const uint32_t bit = OvNumberText::LeadingUInt32(std::string_view(list).substr(start, comma - start));
        bits.push_back(static_cast<int32_t>(std::min<uint32_t>(bit, INT32_MAX)));
        start = comma + 1;
    }
    return bits;
}

int FormatControlCount(const std::string& format) {
    int count = 0;
    for (size_t i = 0; i + 1 < format.size(); ++i)
        count += format[i] == '%' && std::string_view("shiufn").find(format[i + 1]) != std::string_view::npos;
    return count;
}

bool ControlsAlive(const OvSNMPRequest2Edits::Association& a) {
    // Every control must still exist; an association with a destroyed widget is skipped when
    // showing and collecting.
    return std::all_of(a.Controls.begin(), a.Controls.end(), [](const QPointer<QWidget>& c) { return !c.isNull(); });
}

bool BitSet(const std::string& bytes, int32_t bit) {
    // Bit 0 is the top bit of the first byte, so bit 9 is byte 1 with mask 0x40. A bit past the
    // bytes throws OvPartOutOfRange.
    const auto byte = static_cast<size_t>(bit / 8);
    if (byte >= bytes.size()) throw OvException::Own(OvPartOutOfRange);
    return static_cast<unsigned char>(bytes[byte]) & (0x80 >> (bit % 8));
}

std::string BitsOfBoxes(const OvSNMPRequest2Edits::Association& a) {
    std::string bytes;
    for (size_t i = 0; i < a.Bits.size(); ++i) {
        const auto byte = static_cast<size_t>(a.Bits[i] / 8);
        const auto mask = static_cast<char>(0x80 >> (a.Bits[i] % 8));
        // The bytes grow only as far as the highest listed bit, new bytes zero: bits 0 and 9 give
        // two bytes, and unlisted bits stay zero.
        if (bytes.size() <= byte) bytes.resize(byte + 1, '\0');
        const bool checked = static_cast<const QCheckBox*>(a.Controls[i].data())->isChecked();
        bytes[byte] = static_cast<char>(checked ? bytes[byte] | mask : bytes[byte] & ~mask);
    }
    return bytes;
}

}  // namespace

OvSNMPRequest2Edits::OvSNMPRequest2Edits(QWidget* owner)
    : OvSNMPRequest2Controls(owner), Constraints(std::make_unique<OvEditConstraint>(owner, true)) {}

OvSNMPRequest2Edits::~OvSNMPRequest2Edits() {
    // The view may outlive the binding; its handler must not call a binding that is gone.
    if (ListView) ListView->SetOnSelectItem(previousSelect_);
}

void OvSNMPRequest2Edits::BindListView(::ListView* view, bool editSelectedRow) {
    ListView = view;
    columnItems_.clear();
    // The view is read-only; values are edited in the associated controls and taken from the
    // selected row.
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->SetGridLines(true);
    // The selected row stays marked while the user works in the controls.
    QPalette palette = view->palette();
    palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Active, QPalette::Highlight));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     palette.color(QPalette::Active, QPalette::HighlightedText));
    view->setPalette(palette);
    // The view's earlier handler is kept; SelectItem calls it first, and the destructor puts it
    // back.
    previousSelect_ = view->OnSelectItem();
    view->SetOnSelectItem(
        [this](::ListView* sender, ListItem item, bool selected) { SelectItem(sender, item, selected); });
    EditSelectedRow = editSelectedRow;
    BuildColumns();
}

// Each single-control overload binds the whole variable: its own syntax at offset 0, with the
// item's options.
void OvSNMPRequest2Edits::Associate(int index, QLineEdit* edit) {
    AssociatePart(index, 0, Request.List.Item(index).Syntax, nullptr, edit);
}

void OvSNMPRequest2Edits::Associate(int index, QLabel* label) {
    AssociatePart(index, 0, Request.List.Item(index).Syntax, nullptr, label);
}

void OvSNMPRequest2Edits::Associate(int index, StaticText* text) {
    AssociatePart(index, 0, Request.List.Item(index).Syntax, nullptr, text);
}

void OvSNMPRequest2Edits::Associate(int index, QCheckBox* box) {
    AssociatePart(index, 0, Request.List.Item(index).Syntax, nullptr, box);
}

void OvSNMPRequest2Edits::Associate(int index, RadioGroup* group) {
    AssociatePart(index, 0, Request.List.Item(index).Syntax, nullptr, group);
}

void OvSNMPRequest2Edits::Associate(int index, QComboBox* box) {
    // Not editable, so the current text can only be one of the option texts that AssociatePart
    // adds, or empty.
    box->setEditable(false);
    AssociatePart(index, 0, Request.List.Item(index).Syntax, nullptr, box);
}

void OvSNMPRequest2Edits::AssociatePart(int index, int32_t offset, uint32_t partSyntax, const OvOptionList* options,
                                        QWidget* control, QWidget* second) {
    const OvSNMPVarItem& item = Request.List.Item(index);
    const bool whole = offset == 0 && partSyntax == item.Syntax;
    // Given options win. Otherwise the item's own options apply only when the whole variable is
    // bound, and EffectiveOptions makes the same choice later.
    const OvOptionList* effective = options ? options : whole ? item.Options : nullptr;
    auto* combo = qobject_cast<QComboBox*>(control);
    auto* group = qobject_cast<RadioGroup*>(control);
    if ((combo || group) && !effective) throw OvException::Own(OvNoOptionList);
    if (combo) {
        // With prefix values the option gives only the start of the value and the second control
        // holds the rest, so that control is required.
        if (effective->ValueType() == OvOptionList::PrefixValues && !second)
            throw OvException::Own(OvNotEnoughControls);
        combo->clear();
        // Options are added in order, so combo and radio indexes equal option indexes.
        for (int i = 0; i < effective->Count(); ++i) combo->addItem(ToQt(effective->Option(i).OptionText));
    }
    if (group) {
        QStringList texts;
        for (int i = 0; i < effective->Count(); ++i) texts.append(ToQt(effective->Option(i).OptionText));
        group->SetItems(texts);
    }
    std::vector<QWidget*> controls{control};
    if (second) controls.push_back(second);
    Append(index, offset, partSyntax, options, controls);
}

void OvSNMPRequest2Edits::AssociateFormatted(int index, const std::string& format,
                                             const std::vector<QLineEdit*>& edits) {
    const uint32_t syntax = Request.List.Item(index).Syntax;
    const auto count = static_cast<size_t>(FormatControlCount(format));
    // Only the first count edits are used, and none of them may be null; extra edits are ignored.
    if (count == 0 || edits.size() < count || std::count(edits.begin(), edits.begin() + count, nullptr) > 0)
        throw OvException::Own(OvNotEnoughControls);
    const std::vector<QLineEdit*> used(edits.begin(), edits.begin() + count);
    Constraints->AddRules(format, used);
    Append(index, 0, syntax, nullptr, std::vector<QWidget*>(used.begin(), used.end()));
}

void OvSNMPRequest2Edits::AssociateBits(int index, const std::string& bits, QCheckBox* box1, QCheckBox* box2,
                                        QCheckBox* box3, QCheckBox* box4, QCheckBox* box5, QCheckBox* box6,
                                        QCheckBox* box7, QCheckBox* box8) {
    AssociateBits(index, bits, std::vector<QCheckBox*>{box1, box2, box3, box4, box5, box6, box7, box8});
}

void OvSNMPRequest2Edits::AssociateBits(int index, const std::string& bits, const QList<QCheckBox*>& boxes) {
    AssociateBits(index, bits, std::vector<QCheckBox*>(boxes.begin(), boxes.end()));
}

void OvSNMPRequest2Edits::AssociateBits(int index, const std::string& bits, const std::vector<QCheckBox*>& boxes) {
    const uint32_t syntax = Request.List.Item(index).Syntax;
    std::vector<int32_t> numbers = BitNumbers(bits);
    // One box per listed bit, in order; the list must not be empty, and its boxes must all be
    // non-null.
    if (numbers.empty() || boxes.size() < numbers.size() ||
        std::count(boxes.begin(), boxes.begin() + numbers.size(), nullptr) > 0)
        throw OvException::Own(OvNotEnoughControls);
    std::vector<QWidget*> controls(boxes.begin(), boxes.begin() + static_cast<ptrdiff_t>(numbers.size()));
    Append(index, 0, syntax, nullptr, std::move(controls), std::move(numbers));
}

void OvSNMPRequest2Edits::Append(int index, int32_t offset, uint32_t partSyntax, const OvOptionList* options,
                                 std::vector<QWidget*> controls, std::vector<int32_t> bits) {
    auto association = std::make_unique<Association>();
    association->VariableIndex = index;
    association->Offset = offset;
    association->PartSyntax = partSyntax;
    association->PartOptions = options;
    association->ControlCount = static_cast<int32_t>(controls.size());
    association->Bits = std::move(bits);
    // Held as QPointer so a destroyed widget reads as null rather than dangling.
    association->Controls.assign(controls.begin(), controls.end());
    Associations.push_back(std::move(association));
}

void OvSNMPRequest2Edits::Dissociate(int index) {
    // The line edits' rules are removed while the associations still name them; then every
    // association of the variable goes.
    for (const auto& a : Associations)
        if (a->VariableIndex == index)
            for (const QPointer<QWidget>& control : a->Controls)
                if (auto* edit = qobject_cast<QLineEdit*>(control.data())) Constraints->RemoveRule(edit);
    std::erase_if(Associations, [index](const auto& a) { return a->VariableIndex == index; });
}

const OvOptionList* OvSNMPRequest2Edits::EffectiveOptions(const Association& a) const {
    if (a.PartOptions) return a.PartOptions;
    const OvSNMPVarItem& item = Request.List.Item(a.VariableIndex);
    // Same rule as AssociatePart: the item's options only when the whole variable is bound.
    return a.Offset == 0 && a.PartSyntax == item.Syntax ? item.Options : nullptr;
}

void OvSNMPRequest2Edits::ShowInControls(int which) {
    for (const auto& a : Associations) {
        // A which of -1 shows every association; items whose access has ACC_INVALID keep their
        // controls as they are.
        if ((which != -1 && a->VariableIndex != which) || !ControlsAlive(*a)) continue;
        if (Request.List.Item(a->VariableIndex).Access & ACC_INVALID) continue;
        Show(*a);
    }
}

void OvSNMPRequest2Edits::Show(const Association& a) {
    const OvSNMPVarItem& item = Request.List.Item(a.VariableIndex);
    // The item holds the shown text, so its options turn it back into the stored value before it
    // is encoded.
    std::string text = item.Options ? item.Options->TextToValue(item.Value) : item.Value;
    std::string bytes = TextToBytes(text, item.Syntax);
    // A part bound at an offset or with another syntax is cut out and decoded by its own syntax.
    // From here the bytes hold just the part, as the bit boxes and multi-edits need.
    if (a.Offset != 0 || a.PartSyntax != item.Syntax) {
        bytes = ExtractPart(bytes, a.Offset, a.PartSyntax);
        text = BytesToText(bytes, a.PartSyntax);
    }
    const OvOptionList* options = EffectiveOptions(a);
    if (options) text = options->ValueToText(text);

    QWidget* first = a.Controls[0];
    if (auto* label = qobject_cast<QLabel*>(first)) {
        label->setText(ToQt(text));
    } else if (qobject_cast<QCheckBox*>(first) && !a.Bits.empty()) {
        for (size_t i = 0; i < a.Bits.size(); ++i)
            static_cast<QCheckBox*>(a.Controls[i].data())->setChecked(BitSet(bytes, a.Bits[i]));
    } else if (auto* box = qobject_cast<QCheckBox*>(first)) {
        if (!options && !IsBooleanSyntax(a.PartSyntax)) throw OvException::Own(OvBadPartSyntax);
        // With options, a box is checked for any option past the first; without them, only "true"
        // checks it.
        box->setChecked(options ? OptionIndex(*options, text) > 0 : text == "true");
    } else if (auto* combo = qobject_cast<QComboBox*>(first)) {
        const int index = OptionIndex(*options, text);
        combo->setCurrentIndex(index);
        if (index >= 0 && a.Controls.size() > 1) {
            // The rest is what follows the option's text: option "1.3.6" and value "1.3.6.1.4"
            // leave ".1.4", and for an object identifier the separating dot is dropped to give
            // "1.4".
            std::string rest = text.substr(std::min(text.size(), options->Option(index).OptionText.size()));
            if (!rest.empty() && a.PartSyntax == SYN_OBJECTID) rest.erase(0, 1);
            SetControlText(a.Controls[1], rest);
        }
    } else if (auto* group = qobject_cast<RadioGroup*>(first)) {
        group->SetItemIndex(OptionIndex(*options, text));
    } else if (auto* edit = qobject_cast<QLineEdit*>(first)) {
        // One edit takes the whole text; several are filled by OvMultiEdit from the text and
        // bytes.
        if (a.Controls.size() == 1)
            edit->setText(ToQt(text));
        else
            OvMultiEdit::Show(a.PartSyntax, text, bytes, a.Controls);
    } else {
        throw OvException::Own(OvBadControlType);
    }
}

std::string OvSNMPRequest2Edits::PartBytes(const Association& a) {
    QWidget* first = a.Controls[0];
    // Bit boxes give bytes directly, with no options or text conversion.
    if (qobject_cast<QCheckBox*>(first) && !a.Bits.empty()) return BitsOfBoxes(a);
    const OvOptionList* options = EffectiveOptions(a);
    std::string part;
    if (const auto* label = qobject_cast<QLabel*>(first)) {
        part = FromQt(label->text());
    } else if (const auto* box = qobject_cast<QCheckBox*>(first)) {
        // Unchecked picks option 0 and checked picks option 1; with fewer options the part is
        // empty.
        const int option = box->isChecked() ? 1 : 0;
        if (options)
            part = option < options->Count() ? options->Option(option).OptionText : "";
        else if (IsBooleanSyntax(a.PartSyntax))
            part = box->isChecked() ? "true" : "false";
        else
            throw OvException::Own(OvBadPartSyntax);
    } else if (const auto* combo = qobject_cast<QComboBox*>(first)) {
        part = FromQt(combo->currentText());
        const std::string rest = a.Controls.size() > 1 ? ControlText(a.Controls[1]) : "";
        // An empty rest adds no separator: "1.3.6." is no object identifier.
        if (!rest.empty()) part += (a.PartSyntax == SYN_OBJECTID ? "." : "") + rest;
    } else if (const auto* group = qobject_cast<RadioGroup*>(first)) {
        part = FromQt(group->SelectedText());
    } else if (const auto* edit = qobject_cast<QLineEdit*>(first)) {
        part = a.Controls.size() == 1 ? FromQt(edit->text()) : OvMultiEdit::Collect(a.PartSyntax, a.Controls);
    } else {
        throw OvException::Own(OvBadControlType);
    }
    // The text goes through the options back to the stored value before the part syntax encodes
    // it.
    if (options) part = options->TextToValue(part);
    return TextToBytes(part, a.PartSyntax);
}

void OvSNMPRequest2Edits::CollectFromControls(int which) {
    OvSNMPVarList& list = Request.List;
    for (int i = 0; i < list.Count(); ++i) {
        if ((which != -1 && which != i) || !list.IsSettable(i)) continue;
        OvSNMPVarItem& item = list.Item(i);
        // Starts from the item's current bytes, so an association covering only part of them
        // changes just that range.
        std::string value = TextToBytes(item.Options ? item.Options->TextToValue(item.Value) : item.Value, item.Syntax);
        bool associated = false;
        for (const auto& a : Associations) {
            if (a->VariableIndex != i || !ControlsAlive(*a)) continue;
            // A first association that covers the whole value rebuilds it from
            // the controls alone: a shorter octet string or object identifier
            // must not keep the old value's tail.
            const bool whole = a->Offset == 0 && a->PartSyntax == item.Syntax && a->Bits.empty();
            // A display string is cleared on its first association even when that association is
            // partial.
            if (!associated && (item.Syntax == SYN_DISPLAYSTR || whole)) value.clear();
            associated = true;
            const std::string part = PartBytes(*a);
            const auto offset = static_cast<size_t>(a->Offset);
            // Bytes short of the part's end are zero-filled first: a 2-byte part at offset 4 on a
            // 4-byte value grows it to 6.
            if (value.size() < offset + part.size()) value.resize(offset + part.size(), '\0');
            value.replace(offset, part.size(), part);
        }
        // Items with no live association keep their value untouched.
        if (!associated) continue;
        item.Value = BytesToText(value, item.Syntax);
        if (item.Options) item.Value = item.Options->ValueToText(item.Value);
    }
}

std::vector<int> OvSNMPRequest2Edits::ItemsByAccess() const {
    const OvSNMPVarList& list = Request.List;
    std::vector<int> items;
    // Unshown items come first, then shown ones, each in list order; this is the column order.
    for (int i = 0; i < list.Count(); ++i)
        if (list.IsUnshown(i)) items.push_back(i);
    for (int i = 0; i < list.Count(); ++i)
        if (list.IsShown(i)) items.push_back(i);
    return items;
}

void OvSNMPRequest2Edits::BuildColumns() {
    if (!ListView) return;
    const OvSNMPVarList& list = Request.List;
    // Rebuilds only when the view has fewer columns than the list has shown and unshown items
    // together; unshown items get hidden columns.
    if (ListView->ColumnCount() >= list.ShownCount() + list.UnshownCount()) {
        // Columns that the view came with are taken as laid out now.
        if (columnItems_.empty()) columnItems_ = ItemsByAccess();
        return;
    }
    ListView->ClearColumns();
    columnItems_ = ItemsByAccess();
    for (int i : columnItems_)
        ListView->AddColumn(ToQt(list.Item(i).Caption),
                            list.IsUnshown(i) ? ::ListView::HiddenWidth : ::ListView::HeaderWidth);
}

const std::vector<int>& OvSNMPRequest2Edits::ColumnItems() {
    // A list assigned anew with fewer items cannot keep the layout of the old one.
    const int count = Request.List.Count();
    if (std::any_of(columnItems_.begin(), columnItems_.end(), [count](int i) { return i >= count; }))
        columnItems_.clear();
    if (columnItems_.empty()) BuildColumns();
    return columnItems_;
}

void OvSNMPRequest2Edits::AddRow() {
    if (!ListView) return;
    QStringList cells;
    // Cells are the items' shown text, in column order.
    for (int i : ColumnItems()) cells.append(ToQt(Request.List.Item(i).Value));
    ListView->AddRow(cells);
}

void OvSNMPRequest2Edits::ReadSelectedRow() {
    // By the row's item, not its index: a sort moves rows, not items.
    const ListItem row = ListView ? ListView->Selected() : ListItem();
    if (!row) return;
    const std::vector<int>& items = ColumnItems();
    // Columns past the view's own count are not read; each cell's text becomes its item's value.
    for (size_t column = 0; column < items.size() && static_cast<int>(column) < ListView->ColumnCount(); ++column)
        Request.List.Item(items[column]).Value = FromQt(ListView->Cell(row, static_cast<int>(column)));
}

void OvSNMPRequest2Edits::EnableControls(bool enabled) {
    for (const auto& a : Associations)
        for (const QPointer<QWidget>& control : a->Controls)
            if (control) control->setEnabled(enabled);
}

void OvSNMPRequest2Edits::SetConstraintOwner(QWidget* owner) { Constraints->Owner = owner; }

void OvSNMPRequest2Edits::BeforeGet() {
    if (!ListView) return;
    BuildColumns();
    ListView->ClearRows();
}

void OvSNMPRequest2Edits::ShowValues() {
    // No event is processed here: a row is shown inside the read's
    // completion, and an asynchronous walk stays responsive between rows.
    if (ListView)
        AddRow();
    else
        ShowInControls(-1);
}

void OvSNMPRequest2Edits::CollectValues() {
    // Every value is cleared first, so items that are neither on the selected row nor in a control
    // are collected empty.
    for (int i = 0; i < Request.List.Count(); ++i) Request.List.Item(i).Value.clear();
    if (ListView) ReadSelectedRow();
    CollectFromControls(-1);
}

void OvSNMPRequest2Edits::AfterGet() {
    // A fixed table whose selected row is edited leaves its controls disabled after a read;
    // selecting a row enables them again.
    if (ListView && EditSelectedRow && Request.List.ItemType == MVT_FMV) EnableControls(false);
}

void OvSNMPRequest2Edits::SelectItem(::ListView* sender, ListItem item, bool selected) {
    // The earlier handler sees every selection change, deselections included.
    if (previousSelect_) previousSelect_(sender, item, selected);
    if (!selected) return;
    // Called from the view's event: a value that cannot be shown is reported, not thrown.
    try {
        if (EditSelectedRow) EnableControls(true);
        ReadSelectedRow();
        ShowInControls(-1);
    } catch (const std::exception& e) {
        LastOperation = 0;
        Report(e.what());
    }
}
