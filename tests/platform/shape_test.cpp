#include <gtest/gtest.h>

#include <QImage>

#include "shape.h"

namespace {

// Fill and outline differ in every channel, so one sampled pixel shows which part of the figure it
// belongs to.
const QColor kFill(0x20, 0xC0, 0x40);
const QColor kOutline(0xD0, 0x10, 0x90);

// The widget is destroyed on return, and only its grabbed image is kept.
QImage Render(int kind, int width, int height) {
    Shape shape;
    shape.SetKind(kind);
    shape.SetFillColour(kFill);
    shape.SetOutlineColour(kOutline);
    shape.resize(width, height);
    return shape.grab().toImage();
}

struct KindCase {
    int kind;
    Shape::Kind expected;
    bool cornerIsOutline;   // the top-left pixel of the figure's box
    bool leftEdgeIsFigure;  // pixel (3, h/2) of a wide widget: outside the square kinds
};

// Lets gtest name a failing case by its kind instead of dumping the struct's bytes.
void PrintTo(const KindCase& c, std::ostream* os) { *os << "kind " << c.kind; }

class ShapeKinds : public ::testing::TestWithParam<KindCase> {};

TEST_P(ShapeKinds, FigureCoversWhatItsKindCovers) {
    const KindCase c = GetParam();
    // In the 30 x 10 widget the centre lies inside every figure, and x = 3 lies inside only the
    // kinds that span the full width.
    const QImage wide = Render(c.kind, 30, 10);
    EXPECT_EQ(wide.pixelColor(15, 5), kFill);
    EXPECT_EQ(wide.pixelColor(3, 5) == kFill, c.leftEdgeIsFigure);
    const QImage square = Render(c.kind, 12, 12);
    // The corner pixel is outline only for the kinds with sharp corners; rounded and elliptical
    // kinds leave it as background.
    EXPECT_EQ(square.pixelColor(0, 0) == kOutline, c.cornerIsOutline);
    EXPECT_EQ(square.pixelColor(6, 6), kFill);
}

// 9 and -1 are not valid kinds, and both draw as Rectangle.
INSTANTIATE_TEST_SUITE_P(
    AllKinds, ShapeKinds,
    ::testing::Values(KindCase{0, Shape::Rectangle, true, true}, KindCase{1, Shape::Square, true, false},
                      KindCase{2, Shape::RoundRect, false, true}, KindCase{3, Shape::RoundSquare, false, false},
                      KindCase{4, Shape::Ellipse, false, true}, KindCase{5, Shape::Circle, false, false},
                      KindCase{9, Shape::Rectangle, true, true}, KindCase{-1, Shape::Rectangle, true, true}));

TEST(ShapeKind, UnknownKindsFallBackToRectangle) {
    Shape shape;
    // One widget is reused, so setting an unknown kind after Ellipse must also reset ShapeKind to
    // Rectangle.
    for (const KindCase c : {KindCase{4, Shape::Ellipse, false, true}, KindCase{6, Shape::Rectangle, true, true},
                             KindCase{-3, Shape::Rectangle, true, true}}) {
        shape.SetKind(c.kind);
        EXPECT_EQ(shape.ShapeKind(), c.expected) << c.kind;
    }
}

// An LED is a 5 x 5 rectangle whose fill and outline are the same colour:
// all 25 pixels must carry it, none of the widget's background.
TEST(ShapeLed, FiveByFiveRectangleIsPaintedWhole) {
    Shape shape;
    shape.SetFillColour(kFill);
    shape.SetOutlineColour(kFill);
    shape.resize(5, 5);
    const QImage image = shape.grab().toImage();
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x) EXPECT_EQ(image.pixelColor(x, y), kFill) << x << "," << y;
    // New colours show on the next grab without any resize.
    shape.SetFillColour(Qt::black);
    shape.SetOutlineColour(Qt::black);
    EXPECT_EQ(shape.grab().toImage().pixelColor(2, 2), QColor(Qt::black));
    EXPECT_EQ(shape.FillColour(), QColor(Qt::black));
    EXPECT_EQ(shape.OutlineColour(), QColor(Qt::black));
}

}  // namespace
