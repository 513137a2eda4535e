/*
 * Checks where an image view places and draws its picture, and how a progress indicator holds its
 * value, fits its frame and draws. The geometry tests set properties and read back a computed
 * rectangle, size or fraction. The drawing tests display the view into a fresh GraphicsContext and
 * examine the operations recorded for that view. Coordinates start at the bottom left, so a top
 * alignment gives the larger y.
 */
#include "ui/ImageView.h"

#include <gtest/gtest.h>

#include "ui/Image.h"
#include "ui/ProgressIndicator.h"
#include "ui/test/UITest.h"

namespace ui {
namespace {

class ImageViewTest : public test::UITest { };
class ProgressIndicatorTest : public test::UITest { };

TEST_F(ImageViewTest, ScalingAndAlignmentPlaceTheImage)
{
    struct Case {
        Size image;
        ImageScaling scaling;
        ImageAlignment alignment;
        Rect drawn;
    };
    // The view is 100x100. ProportionallyDown leaves a 50x20 image at its size and centres it at
    // (100-50)/2 = 25 and (100-20)/2 = 40, but halves 200x50 to 100x25. ProportionallyUpOrDown
    // doubles 50x20 to 100x40, the width being the first side to fill. With None an oversized
    // image overflows the view: 200x50 at the top left keeps x 0 and runs out to the right.
    const Case cases[] = {
        { { 50, 20 }, ImageScaling::ProportionallyDown, ImageAlignment::Center, { 25, 40, 50, 20 } },
        { { 200, 50 }, ImageScaling::ProportionallyDown, ImageAlignment::Center, { 0, 37.5, 100, 25 } },
        { { 50, 20 }, ImageScaling::ProportionallyUpOrDown, ImageAlignment::Center, { 0, 30, 100, 40 } },
        { { 50, 20 }, ImageScaling::AxesIndependently, ImageAlignment::Center, { 0, 0, 100, 100 } },
        { { 200, 50 }, ImageScaling::None, ImageAlignment::TopLeft, { 0, 50, 200, 50 } },
        { { 50, 20 }, ImageScaling::None, ImageAlignment::BottomRight, { 50, 0, 50, 20 } },
    };
    auto view = ImageView::create({ 0, 0, 100, 100 });
    for (const auto& c : cases) {
        view->setImage(Image::imageWithSize(c.image));
        view->setImageScaling(c.scaling);
        view->setImageAlignment(c.alignment);
        EXPECT_EQ(view->imageRect(), c.drawn) << c.image.width << " scaling " << static_cast<int>(c.scaling);
    }
    // The view still holds the scaling and alignment of the last case, so the zero rectangle comes
    // from the missing image alone.
    view->setImage(nullptr);
    EXPECT_EQ(view->imageRect(), kZeroRect);
}

TEST_F(ImageViewTest, DrawsItsImageIntoTheRect)
{
    // Neither scaling nor alignment is set, so this also pins the defaults: the 16x16 image is not
    // enlarged and sits at (32-16)/2 = 8 on both axes.
    auto view = ImageView::imageViewWithImage(Image::imageWithSize({ 16, 16 }));
    view->setFrameSize({ 32, 32 });
    GraphicsContext context;
    view->displayInContext(context);
    auto drawn = context.operationsOf(view.get());
    // Fatal on purpose, as the next lines index the first operation.
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].kind, DrawOperation::Kind::DrawImage);
    EXPECT_EQ(drawn[0].rect, (Rect { 8, 8, 16, 16 }));
}

TEST_F(ProgressIndicatorTest, DeterminateValueStaysInRange)
{
    auto indicator = ProgressIndicator::create();
    indicator->setIndeterminate(false);
    // The limits are set before the value, since clamping uses the limits in force: 25 is cut to
    // 20, and 20-15 = 5 is raised to 10.
    indicator->setMinValue(10);
    indicator->setMaxValue(20);
    indicator->setDoubleValue(25);
    EXPECT_DOUBLE_EQ(indicator->doubleValue(), 20);
    indicator->incrementBy(-15);
    EXPECT_DOUBLE_EQ(indicator->doubleValue(), 10);
    indicator->setDoubleValue(12.5);
    // The fraction is measured from the minimum, not from zero: (12.5-10)/(20-10) = 0.25.
    EXPECT_DOUBLE_EQ(indicator->fractionCompleted(), 0.25);
}

TEST_F(ProgressIndicatorTest, SizeToFitGivesThePlatformSizeOfEachStyleAndControlSize)
{
    // A spinner takes both sides from its control size. A bar takes only its height and keeps the
    // width it had, here the 100 of the starting frame.
    struct Case {
        ProgressIndicatorStyle style;
        ProgressIndicatorSize size;
        Size fitted;
    } cases[] = {
        { ProgressIndicatorStyle::Spinning, ProgressIndicatorSize::Regular, { 32, 32 } },
        { ProgressIndicatorStyle::Spinning, ProgressIndicatorSize::Small, { 16, 16 } },
        { ProgressIndicatorStyle::Bar, ProgressIndicatorSize::Regular, { 100, 20 } },
        { ProgressIndicatorStyle::Bar, ProgressIndicatorSize::Small, { 100, 12 } },
    };
    for (const auto& c : cases) {
        // A new indicator for each case, because sizeToFit overwrites the frame that the next case
        // would start from.
        auto indicator = ProgressIndicator::create(Rect(0, 0, 100, 50));
        indicator->setStyle(c.style);
        indicator->setControlSize(c.size);
        indicator->sizeToFit();
        EXPECT_EQ(indicator->frame().size, c.fitted);
    }
}

TEST_F(ProgressIndicatorTest, StoppedIndicatorMayDrawNothing)
{
    auto indicator = ProgressIndicator::create({ 0, 0, 32, 32 });
    indicator->setStyle(ProgressIndicatorStyle::Spinning);
    indicator->setDisplayedWhenStopped(false);
    GraphicsContext stopped;
    indicator->displayInContext(stopped);
    EXPECT_TRUE(stopped.operationsOf(indicator.get()).empty());

    indicator->startAnimation();
    EXPECT_TRUE(indicator->isAnimating());
    // A second context keeps the two states apart, so what is found here was drawn after
    // startAnimation.
    GraphicsContext running;
    indicator->displayInContext(running);
    EXPECT_FALSE(running.operationsOf(indicator.get()).empty());
}

// A spinner draws its spokes on a clear ground, fading round the ring, and
// keeps them inside its frame at its regular size and when made larger.
TEST_F(ProgressIndicatorTest, SpinnerDrawsFadingSpokesInsideItsFrame)
{
    auto spinner = ProgressIndicator::create({ 0, 0, 10, 10 });
    spinner->setStyle(ProgressIndicatorStyle::Spinning);
    spinner->sizeToFit();
    for (double side : { 32.0, 64.0 }) {
        SCOPED_TRACE(side);
        // The first pass repeats the 32x32 that sizeToFit gives a regular spinner; the second
        // doubles it, so spokes of a fixed length or position cannot pass by luck.
        spinner->setFrameSize({ side, side });
        GraphicsContext context;
        spinner->displayInContext(context);
        const auto drawn = context.operationsOf(spinner.get());
        ASSERT_EQ(drawn.size(), 12u) << "twelve spokes, no filled square";
        // Above any possible alpha, so the first spoke passes the strictly-less check below.
        double previousAlpha = 2;
        for (const auto& spoke : drawn) {
            EXPECT_EQ(spoke.kind, GraphicsContext::Kind::StrokePath);
            const Rect box = spoke.path->bounds();
            // A stroke spreads half its line width to either side of the path, so the path's
            // bounds alone would understate the painted area.
            const double reach = spoke.path->lineWidth() / 2;
            EXPECT_GE(box.minX() - reach, 0);
            EXPECT_GE(box.minY() - reach, 0);
            EXPECT_LE(box.maxX() + reach, side);
            EXPECT_LE(box.maxY() + reach, side);
            EXPECT_LT(spoke.color->alphaComponent(), previousAlpha);
            previousAlpha = spoke.color->alphaComponent();
        }
        EXPECT_NEAR(drawn.front().color->alphaComponent(), 1.0, 1e-9);
        // With the strict fall checked above, testing the two ends is enough to hold the alpha of
        // every spoke between 0.2 and 1.
        EXPECT_GT(drawn.back().color->alphaComponent(), 0.2);
    }
}

} // namespace
} // namespace ui
