/*
 * Binds eight check boxes to the octet of MAC-control functions, of which only "pause" is labelled
 * and visible. The single unknown-opcode counter is left to TCounterMonitorForm's polling.
 */
#include "tdot3controlform.h"

#include <QCheckBox>
#include <QGridLayout>

#include "ovsnmpcodes.h"
#include "ovsnmprequest2edits.h"
#include "ovsnmpvardef.h"

namespace {

constexpr OvSNMPVarDef kControlTable[] = {
    {"1.3.6.1.2.1.10.7.2.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.2.1.10.7.9.1.1", "Function Supported", SYN_BITSTR, ACC_READONLY},
    {},
};
constexpr OvSNMPVarDef kControlCounters[] = {
    {"1.3.6.1.2.1.10.7.9.1.2", "Received Unknown Opcode", SYN_COUNTER, ACC_READONLY},
    {},
};
constexpr TCounterMonitorForm::Layout kControlLayout = {.Table = kControlTable, .Counters = kControlCounters};
// The position of "Function Supported" in kControlTable, just after the Index item.
constexpr int kFunctionItem = 1;

}  // namespace

Tdot3ControlForm::Tdot3ControlForm(QWidget* owner) : TCounterMonitorForm(owner, kControlLayout) {
    for (size_t bit = 0; bit < FunctionBoxes.size(); ++bit) {
        FunctionBoxes[bit] = new QCheckBox(bit == 0 ? QStringLiteral("pause") : QString(), this);
        FunctionBoxes[bit]->setVisible(bit == 0);
        Entries->addWidget(FunctionBoxes[bit], 0, static_cast<int>(bit));
    }
    // Bits 0 to 7 of the octet go to FunctionBoxes 0 to 7 in order. This is done before FormCreate
    // so that the first walk fills them.
    TableBinding->AssociateBits(kFunctionItem, "0,1,2,3,4,5,6,7",
                                QList<QCheckBox*>(FunctionBoxes.begin(), FunctionBoxes.end()));
    FormCreate();
}
