/*
 * Checks WidenToColumns, which widens a dialog until its list's columns fit. The widening is
 * bounded by the available screen width and by an optional maximum. The fixture places a ListView
 * in a QDialog through a vertical layout, and SetColumns gives it two columns that add up to the
 * width asked for.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

#include "columnfit.h"
#include "listview.h"

namespace {

// A dialog around a list whose columns need columns pixels in all.
class WidenToColumns : public ::testing::Test {
protected:
    // The width is split in two, so for example 401 becomes 200 and 201 and the sum stays exact.
    void SetColumns(int columns) {
        for (int width : {columns / 2, columns - columns / 2}) list_->AddColumn(QStringLiteral("Column"), width);
    }
    int ScreenWidth() const { return dialog_.screen()->availableGeometry().width(); }

    QDialog dialog_;
    QVBoxLayout* layout_ = new QVBoxLayout(&dialog_);
    // Both widgets take dialog_ as their parent, and they are declared after it so that it exists
    // when they are created.
    ListView* list_ = new ListView(&dialog_);

    void SetUp() override { layout_->addWidget(list_); }
};

TEST_F(WidenToColumns, AShownDialogWidensToShowEveryColumnAndNeverNarrows) {
    dialog_.resize(300, 200);
    dialog_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog_));
    SetColumns(400);
    ::WidenToColumns(&dialog_, list_);
    EXPECT_GT(dialog_.width(), 400);
    // The extra width covers the margins, the frame and the scroll bar, and the height is not
    // touched.
    EXPECT_LT(dialog_.width(), 500) << "the margins, frame and scroll bar, no more";
    EXPECT_EQ(dialog_.height(), 200);
    // The layout is activated so that the viewport takes its new width before it is measured.
    layout_->activate();
    EXPECT_GE(list_->viewport()->width(), 400) << "every column in sight";

    const int wide = dialog_.width();
    dialog_.resize(wide + 100, 200);
    ::WidenToColumns(&dialog_, list_);
    // A dialog already wider than its columns need is not narrowed.
    EXPECT_EQ(dialog_.width(), wide + 100);
}

TEST_F(WidenToColumns, TheScreenAndTheMaximumBoundIt) {
    // Columns four screens wide make both bounds take effect: first the 350 maximum, then the
    // screen width.
    SetColumns(4 * ScreenWidth());
    ::WidenToColumns(&dialog_, list_, 350);
    EXPECT_EQ(dialog_.width(), 350);
    ::WidenToColumns(&dialog_, list_);
    EXPECT_EQ(dialog_.width(), ScreenWidth());
}

TEST_F(WidenToColumns, ADialogNotShownYetKeepsTheHeightItWouldOpenWith) {
    dialog_.setMinimumHeight(150);
    SetColumns(400);
    ::WidenToColumns(&dialog_, list_);
    EXPECT_GT(dialog_.width(), 400);
    // A dialog that has not been shown takes its size hint, raised to its minimum size, as its
    // height.
    EXPECT_EQ(dialog_.height(), dialog_.sizeHint().expandedTo(dialog_.minimumSize()).height());
}

}  // namespace
