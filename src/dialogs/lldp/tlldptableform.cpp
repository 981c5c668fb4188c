#include "tlldptableform.h"

#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

#include <algorithm>

#include "listview.h"
#include "ovsnmprequest2edits.h"

namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 400;
constexpr int kScreenMargin = 64;  // of the screen's width left free

}  // namespace

TLldpTableForm::TLldpTableForm(QWidget* owner, const Layout& layout) : TTableDialog(owner, layout) {
    AddButton->hide();
    DeleteButton->hide();
    resize(kWidth, kHeight);
}

void TLldpTableForm::MakeKeysReadOnly() {
    for (QLineEdit* edit : KeyEdits) edit->setReadOnly(true);
}

void TLldpTableForm::ListView1Click() {
    TTableDialog::ListView1Click();
    const bool selected = HasSelection();
    Binding->EnableControls(selected);
    for (QLineEdit* edit : KeyEdits) edit->setEnabled(true);
}

void TLldpTableForm::FitToColumns() {
    int columns = 0;
    for (int column = 0; column < ListView1->ColumnCount(); ++column) columns += ListView1->ColumnWidth(column);
    const QMargins margins = layout()->contentsMargins();
    const int width = columns + ListView1->verticalScrollBar()->sizeHint().width() + 2 * ListView1->frameWidth() +
                      margins.left() + margins.right();
    const int least = std::max(kWidth, minimumSizeHint().width());
    const int most = screen()->availableGeometry().width() - kScreenMargin;
    resize(std::max(least, std::min(width, most)), height());
}
