/*
 * Builds the command column at the right edge of a page: the constructor creates the count label,
 * the Samples label and eight buttons, and ArrangeButtons stacks them in StackedControls order. A
 * page chooses which controls to show and then calls ArrangeButtons again, because only visible
 * controls take vertical room.
 */
#include "tctrlbtnpanel.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include <string>

#include "ovboundedfile.h"
#include "statictext.h"

TCtrlBtnPanel::TCtrlBtnPanel(QWidget* parent) : QFrame(parent) {
    auto* count = new StaticText(this);
    count->setText("0");
    count->setAlignment(Qt::AlignCenter);
    count->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    CountText = count;
    SamplesLabel = new QLabel("Samples", this);
    SamplesLabel->setAlignment(Qt::AlignCenter);
    RefreshButton = MakeButton("Refresh", "Get.bmp");
    EditButton = MakeButton("Edit", "Set.bmp");
    SetCheckedButton = MakeButton("Set Checked", "SetCheck.bmp");
    AddButton = MakeButton("Add", "Add.bmp");
    DeleteButton = MakeButton("Delete", "Delete.bmp");
    CheckAllButton = MakeButton("Check All", "SelectAll.bmp");
    ClearChecksButton = MakeButton("Clear Checks", "SelectNone.bmp");
    CloseButton = MakeButton("Close", "Close.bmp");
    // Add and Delete start hidden, so the first arrangement leaves no room for them.
    AddButton->hide();
    DeleteButton->hide();
    // The column is one button wide plus a margin on each side: 2 * 10 + 96 = 116 pixels.
    setFixedWidth(2 * LeftMargin + ButtonWidth);
    ArrangeButtons();
}

QPushButton* TCtrlBtnPanel::MakeButton(const QString& caption, const QString& pictureFile) {
    auto* button = new QPushButton(caption, this);
    // An installation may put pictures for the buttons into the working
    // directory; a picture replaces the caption. They are decoration: one
    // that is no regular file or too large for a button keeps the caption.
    const QString path = QDir::current().filePath(pictureFile);
    std::string bytes;
    // Any status other than Ok leaves the text caption in place, and so do bytes that do not
    // decode to an image.
    if (OvBoundedFile::Read(QFile::encodeName(path).toStdString(), MaxPictureBytes, bytes) ==
        OvBoundedFile::Status::Ok) {
        QPixmap picture;
        picture.loadFromData(QByteArray::fromStdString(bytes));
        if (!picture.isNull()) {
            button->setIcon(picture);
            button->setIconSize(picture.size());
            // With a picture, the caption moves to the tool tip, so hovering still shows what the
            // button does.
            button->setText(QString());
            button->setToolTip(caption);
        }
    }
    return button;
}

QList<QWidget*> TCtrlBtnPanel::StackedControls() const {
    return {CountText, SamplesLabel, RefreshButton,  EditButton,        SetCheckedButton,
            AddButton, DeleteButton, CheckAllButton, ClearChecksButton, CloseButton};
}

void TCtrlBtnPanel::ArrangeButtons() {
    int top = TopMargin;
    for (QWidget* control : StackedControls()) {
        const int height = control->sizeHint().height();
        control->setGeometry(LeftMargin, top, ButtonWidth, height);
        // A hidden control still gets a geometry but does not move top down, so the next visible
        // control takes its place; with two visible 23-pixel buttons, top goes 10, 38, 66 and the
        // minimum height becomes 76.
        if (!control->isHidden()) top += height + Spacing;
    }
    setMinimumHeight(top + TopMargin);
}
