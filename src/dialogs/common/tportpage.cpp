/*
 * Builds one page of a dialog around a fixed-size port panel that fills the page without margins.
 * The panel shows one unit of the module's model, and its boxes are bound to one port-list item of
 * the binding, so reads set the boxes and writes take them. The page's queries read the panel's
 * box list directly, where box n is element n - 1.
 */
#include "tportpage.h"

#include <QCheckBox>
#include <QVBoxLayout>

#include <algorithm>

#include "ovsnmprequest2edits.h"
#include "portcountofmodel.h"
#include "tportuitform.h"

namespace {

// The panel's window, as its form lays it out.
constexpr int kPanelWidth = 543;
constexpr int kPanelHeight = 252;

}  // namespace

TPortPage::TPortPage(QWidget* parent, OvSNMPRequest2Edits& binding, int item) : QWidget(parent) {
    PortPanel = new TPortUitForm(this);
    PortPanel->setFixedSize(kPanelWidth, kPanelHeight);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(PortPanel);
    // One unit of PortsPerUnit boxes, laid out Columns (12) to a line; ShowUnit then labels it as
    // unit "1" of the module's model with that model's port count.
    PortPanel->AddUnit(QStringLiteral("Unit1"), 1, TPortUitForm::PortsPerUnit, Columns);
    PortPanel->ShowUnit(QStringLiteral("1"), QString::fromLatin1(kModuleModelName), PortCountOfModel(kModuleModelName));
    // The k-th box, counting from 0, is bound to the k-th position of PortPositions, which is k
    // itself: box 1 takes bit position 0 and box 64 takes position 63.
    binding.AssociateBits(item, PortPositions, PortPanel->PortBoxes);
    PortPanel->show();
}

void TPortPage::ClearAll() { PortPanel->ClearAll(); }

bool TPortPage::AnyChecked() const {
    return std::any_of(PortPanel->PortBoxes.begin(), PortPanel->PortBoxes.end(),
                       [](const QCheckBox* box) { return box->isChecked(); });
}

// Ports count from 1: n = 1 is element 0 and n = 64 is element 63.
QCheckBox* TPortPage::PortBox(int n) const { return PortPanel->PortBoxes.at(static_cast<size_t>(n - 1)); }

std::vector<int> TPortPage::CheckedPorts() const {
    std::vector<int> ports;
    // The port number is the box index plus one; if only the first and third boxes are checked,
    // the result is {1, 3}.
    for (size_t k = 0; k < PortPanel->PortBoxes.size(); ++k)
        if (PortPanel->PortBoxes[k]->isChecked()) ports.push_back(static_cast<int>(k) + 1);
    return ports;
}

// Disables the whole panel, so every box stays shown with its state but takes no clicks.
void TPortPage::SetReadOnly(bool readOnly) { PortPanel->setEnabled(!readOnly); }
