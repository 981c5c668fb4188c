/*
 * A group box that lays out radio buttons vertically in an exclusive button group, each button's
 * id being its index. The index of the newly checked button is reported through ItemIndexChanged,
 * and -1 when the selection is cleared by Clear or SetItemIndex.
 */
#include "radiogroup.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

RadioGroup::RadioGroup(QWidget* parent) : RadioGroup(QString(), parent) {}

RadioGroup::RadioGroup(const QString& caption, QWidget* parent)
    : QGroupBox(caption, parent), group_(new QButtonGroup(this)), layout_(new QVBoxLayout(this)) {
    layout_->setContentsMargins(8, 4, 8, 4);
    layout_->setSpacing(2);
    // idToggled fires for both the unchecked and the checked button; only the checked one is
    // reported, so each change emits once.
    connect(group_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked) emit ItemIndexChanged(id);
    });
}

void RadioGroup::SetItems(const QStringList& items) {
    Clear();
    for (const QString& item : items) AddItem(item);
}

void RadioGroup::AddItem(const QString& item) {
    auto* button = new QRadioButton(item, this);
    // The id is the count before the append, so ids match indexes; Clear removes every button, so
    // ids restart at 0.
    group_->addButton(button, static_cast<int>(buttons_.size()));
    layout_->addWidget(button);
    // At once, not when the event loop comes round: a group that is on the
    // screen already shows its new item.
    button->show();
    buttons_.append(button);
}

void RadioGroup::Clear() {
    // This is read before deletion, because once the buttons are gone checkedId reports -1.
    const bool hadSelection = ItemIndex() >= 0;
    for (QRadioButton* button : buttons_) {
        group_->removeButton(button);
        delete button;
    }
    buttons_.clear();
    if (hadSelection) emit ItemIndexChanged(-1);
}

QStringList RadioGroup::Items() const {
    QStringList items;
    for (const QRadioButton* button : buttons_) items.append(button->text());
    return items;
}

int RadioGroup::Count() const { return static_cast<int>(buttons_.size()); }

QString RadioGroup::Item(int index) const { return Button(index) ? Button(index)->text() : QString(); }

int RadioGroup::ItemIndex() const { return group_->checkedId(); }

void RadioGroup::SetItemIndex(int index) {
    // Setting the current index emits nothing. An out-of-range index, -1 included, falls through
    // to clearing.
    if (index == ItemIndex()) return;
    if (QRadioButton* button = Button(index)) {
        button->setChecked(true);
        return;
    }
    // An exclusive group refuses to uncheck its last button.
    group_->setExclusive(false);
    if (QAbstractButton* checked = group_->checkedButton()) checked->setChecked(false);
    group_->setExclusive(true);
    // Unchecking reaches the idToggled handler only with checked false, which is ignored, so -1 is
    // emitted here.
    emit ItemIndexChanged(-1);
}

QString RadioGroup::SelectedText() const { return Item(ItemIndex()); }

QRadioButton* RadioGroup::Button(int index) const {
    return index >= 0 && index < buttons_.size() ? buttons_[index] : nullptr;
}
