/*
 * Tests turning windows, views and free drawing into bitmaps, judged by single pixels and by
 * counts of coloured ones. Most tests build a content view, put it in a borderless window through
 * the fixture's helpers and render that; a few call the renderer directly. Bitmap rows count from
 * the top, while unflipped views count y from the bottom, so in a 100 point high window a height y
 * lies at row 100 - y. The later tests cover the picture and PNG kept for a window, which serve
 * again until its pixels change.
 */
#include "RenderingTestSupport.h"
#include "ui/Color.h"
#include "ui/Image.h"
#include "ui/TextDrawingAttributes.h"
#include "ui/TextMeasurer.h"
#include "ui/WindowRenderer.h"

namespace ui {
namespace {

using test::countPixels;
using test::isBlue;
using test::isRed;
using test::PaintedView;
using test::Pixel;

// The helpers are static and the fixture has no fields of its own, so a test's windows and
// pictures live just as long as the test's own variables.
class WindowRendererTest : public test::UITest {
protected:
    // A borderless 200x100 window whose content view is `content`.
    static WindowRef windowWith(const ViewRef& content, const Rect& frame = Rect(100, 100, 200, 100))
    {
        // Without a title bar the picture is the content and nothing else, so a 200x100 window
        // gives 200x100 pixels at scale 1.
        auto window = makeWindow(frame, WindowStyle::Borderless);
        window->setContentView(content);
        return window;
    }
    static BitmapImageRepRef render(const WindowRef& window)
    {
        auto image = WindowRenderer::renderWindow(*window);
        // An ASSERT cannot be used in a function that returns a value, so a null image is reported
        // here and still returned. Callers assert on it before reading pixels.
        EXPECT_NE(image, nullptr);
        return image;
    }
    // A view of the given colour drawing everything with `draw`, in a 200x100 window.
    static BitmapImageRepRef renderDrawing(std::function<void(GraphicsContext&)> draw, bool flipped = false)
    {
        auto content = PaintedView::create(Rect(0, 0, 200, 100), std::move(draw), flipped);
        auto window = windowWith(content);
        // White makes untouched pixels read exactly 255, 255, 255, 255, which the tests compare
        // against.
        window->setBackgroundColor(Color::whiteColor());
        return render(window);
    }
    // A white window showing a red 50x50 square, pictured once (the picture and its encoding).
    struct PicturedSquare {
        WindowRef window;
        // Kept so that a test can change the square after the first picture and see whether the
        // next one follows.
        ViewRef square;
        BitmapImageRepRef picture;
        std::optional<base::Bytes> png;
    };
    static PicturedSquare picturedSquare()
    {
        auto content = PaintedView::create(Rect(0, 0, 200, 100));
        auto square = PaintedView::filled(Rect(10, 10, 50, 50), Color::redColor());
        content->addSubview(square);
        auto window = windowWith(content);
        window->setBackgroundColor(Color::whiteColor());
        auto picture = WindowRenderer::pictureOfWindow(*window);
        EXPECT_TRUE(picture);
        // Asked for after the picture, so that the encoding is the one belonging to it.
        auto png = picture ? WindowRenderer::pngOfWindow(*window) : std::nullopt;
        EXPECT_TRUE(png);
        return { window, square, picture, png };
    }
};

// A window's picture the size of a real window is converted in bands of rows
// at once: a stripe across the border of two bands, a square in the last
// band and a see-through one in the first come out whole and in place.
TEST_F(WindowRendererTest, AWindowSizedPictureComesOutWholeAcrossItsBands)
{
    // Flipped, so that the y of a subview is also its row in the picture: the stripe at y 140
    // fills rows 140 to 159.
    auto content = PaintedView::create(Rect(0, 0, 1000, 600), nullptr, true);
    content->addSubview(PaintedView::filled(Rect(0, 140, 1000, 20), Color::redColor()));
    content->addSubview(PaintedView::filled(Rect(900, 560, 30, 30), Color::blueColor()));
    content->addSubview(PaintedView::filled(Rect(0, 0, 10, 10), Color::colorWithDeviceRed(1, 0, 0, 0.5)));
    // The view is rendered without a window, so no background is laid under it and see-through
    // pixels keep their alpha.
    auto image = WindowRenderer::renderView(*content);
    ASSERT_TRUE(image);
    // The count is exact: a row lost or drawn twice where bands meet would change it. The half
    // transparent square is not counted, though its red channel is full.
    EXPECT_EQ(countPixels(*image, isRed), 1000 * 20);
    EXPECT_EQ(countPixels(*image, isBlue), 30 * 30);
    // Opposite corners of the stripe, first row and last. With the full count they fix its place
    // as well as its size.
    EXPECT_TRUE(isRed(image->colorAt(0, 140)) && isRed(image->colorAt(999, 159)));
    // The last pixel of the blue square: 900 + 29 and 560 + 29.
    EXPECT_TRUE(isBlue(image->colorAt(929, 589)));
    const auto seeThrough = image->colorAt(5, 5);
    // The colour is not multiplied by its alpha: red stays at 255, while the alpha is 0.5 * 255,
    // about 128.
    EXPECT_EQ(seeThrough.red, 255);
    EXPECT_NEAR(seeThrough.alpha, 128, 1);
}

TEST_F(WindowRendererTest, AViewLandsWhereItsContentViewsCoordinatesPutIt)
{
    struct Case {
        bool flipped;
        int redRowTop; // the first device row (from the top) of the 50x50 view
    };
    // Lower left in y-up coordinates: base y 10..60 is device rows 40..90.
    for (const Case& c : { Case { false, 40 }, Case { true, 10 } }) {
        SCOPED_TRACE(c.flipped ? "flipped" : "not flipped");
        auto content = PaintedView::create(Rect(0, 0, 200, 100), nullptr, c.flipped);
        content->addSubview(PaintedView::filled(Rect(10, 10, 50, 50), Color::redColor()));
        auto image = render(windowWith(content));
        ASSERT_TRUE(image);
        EXPECT_EQ(image->pixelsWide(), 200);
        EXPECT_EQ(image->pixelsHigh(), 100);
        EXPECT_EQ(countPixels(*image, isRed), 50 * 50);
        EXPECT_TRUE(isRed(image->colorAt(10, c.redRowTop)));
        EXPECT_TRUE(isRed(image->colorAt(59, c.redRowTop + 49)));
        // Neighbours just left of, above and below the square, so that a shift by a single pixel
        // is noticed.
        EXPECT_FALSE(isRed(image->colorAt(9, c.redRowTop)));
        EXPECT_FALSE(isRed(image->colorAt(10, c.redRowTop - 1)));
        EXPECT_FALSE(isRed(image->colorAt(10, c.redRowTop + 50)));
    }
}

TEST_F(WindowRendererTest, HiddenViewsAndViewsOutsideTheirSuperviewLeaveNoPixels)
{
    struct Case {
        const char* name;
        std::function<void(View& content)> build;
    };
    const Case cases[] = {
        { "hidden", [](View& content) {
             auto red = PaintedView::filled(Rect(10, 10, 50, 50), Color::redColor());
             content.addSubview(red);
             red->setHidden(true);
         } },
        { "under a hidden superview", [](View& content) {
             auto parent = View::create(Rect(0, 0, 100, 100));
             parent->addSubview(PaintedView::filled(Rect(10, 10, 50, 50), Color::redColor()));
             content.addSubview(parent);
             // The red child is not hidden itself; it must vanish because its parent is.
             parent->setHidden(true);
         } },
        { "outside the superview's bounds", [](View& content) {
             auto parent = View::create(Rect(0, 0, 80, 40));
             // The child starts at x 100, past the parent's width of 80 but well inside the 200
             // wide window. Cutting at the parent is thus the one thing that keeps it out.
             parent->addSubview(PaintedView::filled(Rect(100, 10, 50, 20), Color::redColor()));
             content.addSubview(parent);
         } },
        { "outside the window", [](View& content) {
             content.addSubview(PaintedView::filled(Rect(250, 10, 50, 50), Color::redColor()));
         } },
        { "fully transparent", [](View& content) {
             auto red = PaintedView::filled(Rect(10, 10, 50, 50), Color::redColor());
             red->setAlphaValue(0);
             content.addSubview(red);
         } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto content = View::create(Rect(0, 0, 200, 100));
        // A plain view that draws nothing, so red pixels could come from the case's own views
        // alone.
        c.build(*content);
        auto image = render(windowWith(content));
        ASSERT_TRUE(image);
        EXPECT_EQ(countPixels(*image, isRed), 0);
    }
}

TEST_F(WindowRendererTest, AViewPartlyOutsideItsSuperviewIsCutAtTheEdge)
{
    auto content = View::create(Rect(0, 0, 200, 100));
    auto parent = View::create(Rect(0, 0, 40, 100));
    // The child spans x 20..70 and the parent ends at 40, which leaves 20 columns of 10 rows.
    parent->addSubview(PaintedView::filled(Rect(20, 0, 50, 10), Color::redColor()));
    content->addSubview(parent);
    auto image = render(windowWith(content));
    ASSERT_TRUE(image);
    EXPECT_EQ(countPixels(*image, isRed), 20 * 10);
}

TEST_F(WindowRendererTest, ScrolledBoundsMoveTheSubviews)
{
    auto content = View::create(Rect(0, 0, 200, 100));
    auto scroller = View::create(Rect(0, 0, 200, 100));
    scroller->addSubview(PaintedView::filled(Rect(10, 140, 20, 20), Color::redColor()));
    // Before the scroll the square at y 140..160 lies above the visible 0..100. Moving the origin
    // to 120 brings it to 140 - 120 = 20.
    scroller->setBoundsOrigin({ 0, 120 });
    content->addSubview(scroller);
    auto image = render(windowWith(content));
    ASSERT_TRUE(image);
    // Base y 20..40 after the scroll: device rows 60..80.
    EXPECT_TRUE(isRed(image->colorAt(15, 70)));
    // The full count shows that the scrolled square is not cut by the bounds it had before.
    EXPECT_EQ(countPixels(*image, isRed), 20 * 20);
}

TEST_F(WindowRendererTest, TheScreensScaleSetsThePixelSize)
{
    useTwoScreens();
    auto content = View::create(Rect(0, 0, 200, 100));
    content->addSubview(PaintedView::filled(Rect(10, 10, 50, 50), Color::redColor()));
    auto window = windowWith(content, Rect(kSecondScreenFrame.minX() + 100, 100, 200, 100));
    // The sizes below rest on this scale, so the test stops here if the window did not land on the
    // second screen.
    ASSERT_EQ(window->backingScaleFactor(), 2);
    auto image = render(window);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->pixelsWide(), 400);
    EXPECT_EQ(image->pixelsHigh(), 200);
    // Each side of 50 points becomes 100 pixels, so the area grows fourfold.
    EXPECT_EQ(countPixels(*image, isRed), 100 * 100);
}

TEST_F(WindowRendererTest, ATitledWindowHasItsTitleBarAboveTheContent)
{
    auto window = makeWindow(Rect(100, 100, 200, 100), WindowStyle::Titled);
    window->setTitle("Converter");
    // The ten points at the very top of the content, y 90..100, so that they touch the title bar.
    window->contentView()->addSubview(PaintedView::filled(Rect(0, 90, 200, 10), Color::redColor()));
    auto image = render(window);
    ASSERT_TRUE(image);
    // The rectangle given to makeWindow is the content's: the bar's height comes on top of the 100
    // points.
    EXPECT_EQ(image->pixelsHigh(), 100 + int(kTitleBarHeight));
    // The top of the content sits just under the bar.
    EXPECT_FALSE(isRed(image->colorAt(5, int(kTitleBarHeight) - 1)));
    EXPECT_TRUE(isRed(image->colorAt(5, int(kTitleBarHeight))));
    EXPECT_GT(countPixels(*image, test::isDark), 0) << "the title is drawn";
}

TEST_F(WindowRendererTest, AlphaAndLayerPropertiesShowAsTheyWouldOnScreen)
{
    auto content = View::create(Rect(0, 0, 200, 100));
    auto faded = PaintedView::filled(Rect(0, 0, 50, 50), Color::redColor());
    faded->setAlphaValue(0.5);
    content->addSubview(faded);
    // Its y range 0..80 covers device rows 20 to 99, with the centre at (140, 60).
    auto rounded = View::create(Rect(100, 0, 80, 80));
    rounded->setWantsLayer(true);
    rounded->layer()->backgroundColor = Color::blueColor();
    rounded->layer()->cornerRadius = 20;
    rounded->layer()->borderColor = Color::redColor();
    rounded->layer()->borderWidth = 4;
    content->addSubview(rounded);
    auto window = windowWith(content);
    window->setBackgroundColor(Color::whiteColor());
    auto image = render(window);
    ASSERT_TRUE(image);

    // The faded square covers rows 50 to 99, so this is near its middle. Green comes through from
    // the white below: half of 255 is about 128, while red is full in both colours.
    Pixel half = image->colorAt(25, 75);
    EXPECT_NEAR(half.red, 255, 2);
    EXPECT_NEAR(half.green, 128, 3) << "half the red over white";
    EXPECT_TRUE(isBlue(image->colorAt(140, 60)));              // the middle
    // Row 98 lies within the border, which is 4 points wide and fills rows 96 to 99 at the bottom.
    EXPECT_TRUE(isRed(image->colorAt(140, 99 - 1)));           // the border along the bottom edge
    // A corner radius of 20 leaves this outermost pixel outside the shape, so the window's white
    // shows there.
    Pixel corner = image->colorAt(100, 20);                    // the top-left corner, rounded away
    EXPECT_GT(corner.green, 200);
}

TEST_F(WindowRendererTest, RecordedDrawingIsReplayed)
{
    struct Case {
        const char* name;
        std::function<void(GraphicsContext&)> draw;
        Point inside;  // device pixel expected red
        Point outside; // device pixel expected untouched (white)
    };
    auto red = Color::redColor();
    const Case cases[] = {
        { "a rounded rect path", [&](GraphicsContext& c) {
             c.setFillColor(red);
             // The pixel (1, 99) sits in the bottom left corner, which a radius of 30 cuts off; a
             // square-cornered fill would paint it red.
             c.fillPath(*BezierPath::bezierPathWithRoundedRect(Rect(0, 0, 100, 100), 30, 30));
         }, { 50, 50 }, { 1, 99 } },
        { "a stroked rect", [&](GraphicsContext& c) {
             c.setStrokeColor(red);
             // The left edge at x 10 runs through rows 40 to 90, so (10, 60) is on the line and
             // (50, 60) is in the unfilled middle.
             c.strokeRect(Rect(10, 10, 100, 50), 4);
         }, { 10, 60 }, { 50, 60 } },
        { "a clip", [&](GraphicsContext& c) {
             c.clipToRect(Rect(0, 0, 20, 100));
             c.setFillColor(red);
             // The fill covers the whole view, so it is the clip at x 20 that keeps (30, 50)
             // white.
             c.fillRect(Rect(0, 0, 200, 100));
         }, { 10, 50 }, { 30, 50 } },
        { "a clip undone by restore", [&](GraphicsContext& c) {
             c.save();
             c.clipToRect(Rect(0, 0, 20, 100));
             // If the clip outlived the restore, the pixel at x 100 would stay white. The fill
             // takes the lower half, rows 50 to 99, which leaves (100, 25) untouched.
             c.restore();
             c.setFillColor(red);
             c.fillRect(Rect(0, 0, 200, 50));
         }, { 100, 75 }, { 100, 25 } },
        { "a transform", [&](GraphicsContext& c) {
             // The square moves from x 0..20 to 100..120. The outside pixel is where it would have
             // been without the transform.
             c.concat(AffineTransform::translation(100, 0));
             c.setFillColor(red);
             c.fillRect(Rect(0, 0, 20, 20));
         }, { 110, 90 }, { 10, 90 } },
        { "a gradient from red to blue", [&](GraphicsContext& c) {
             // A gradient over the whole view leaves no white pixel to test, so both points are
             // the same, near the red left end.
             c.drawLinearGradient({ red, Color::blueColor() }, { 0, 1 }, Rect(0, 0, 200, 100), 0);
         }, { 2, 50 }, { 2, 50 } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto image = renderDrawing(c.draw);
        ASSERT_TRUE(image);
        EXPECT_TRUE(isRed(image->colorAt(int(c.inside.x), int(c.inside.y))));
        // Equal points mean that the case has no untouched pixel to check.
        if (c.outside != c.inside) {
            EXPECT_EQ(image->colorAt(int(c.outside.x), int(c.outside.y)), (Pixel { 255, 255, 255, 255 }));
        }
    }
}

TEST_F(WindowRendererTest, AShadowFallsBesideTheShapeThatCastsIt)
{
    auto image = renderDrawing([](GraphicsContext& c) {
        // Offsets follow the unflipped axes, so -10 in y moves the shadow down the picture. It
        // covers x 30..70 and rows 30..70.
        c.setShadow(Shadow { { 10, -10 }, 2, Color::blackColor() });
        c.setFillColor(Color::redColor());
        c.fillRect(Rect(20, 40, 40, 40));
    });
    ASSERT_TRUE(image);
    // The shape spans device rows 20..60; its shadow 10 points right and down.
    EXPECT_TRUE(isRed(image->colorAt(40, 40)));
    // Inside the shadow's 70 but past the shape's 60, so the dark pixel cannot be the shape.
    EXPECT_TRUE(test::isDark(image->colorAt(65, 65)));
    // On the side away from the shadow, clear of the shape and of the slight blur.
    EXPECT_EQ(image->colorAt(15, 40), (Pixel { 255, 255, 255, 255 }));
}

TEST_F(WindowRendererTest, ImagesAreDrawnUprightAndScaledIntoTheirRect)
{
    // A 2x2 image: red at the top left, blue elsewhere.
    auto bitmap = BitmapImageRep::create(2, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            bitmap->setColorAt(x, y, x == 0 && y == 0 ? Pixel { 255, 0, 0, 255 } : Pixel { 0, 0, 255, 255 });
    auto picture = Image::imageWithBitmap(bitmap);
    for (bool flipped : { false, true }) {
        SCOPED_TRACE(flipped ? "flipped, respecting it" : "not flipped");
        auto image = renderDrawing([&](GraphicsContext& c) {
            // Both rectangles are the top left 40x40 of the view, given in its own coordinates, so
            // one set of expected pixels serves both ways up. The last argument asks for the image
            // to stay upright in a flipped view.
            c.drawImage(picture, flipped ? Rect(0, 0, 40, 40) : Rect(0, 60, 40, 40), {}, 1,
                        CompositingOperation::SourceOver, true);
        }, flipped);
        ASSERT_TRUE(image);
        // Every bitmap pixel grows to a 20x20 block. The points tested lie well inside their
        // blocks, away from the seams where scaling may mix colours.
        EXPECT_TRUE(isRed(image->colorAt(5, 5)));
        EXPECT_TRUE(isBlue(image->colorAt(35, 35)));
        EXPECT_EQ(image->colorAt(45, 5), (Pixel { 255, 255, 255, 255 }));
    }
}

TEST_F(WindowRendererTest, AnImageWithoutPixelsShowsAsAPlaceholderOfItsRect)
{
    auto missing = Image::imageByReferencingFile(tempDir() / "no-such-artwork.png");
    // Guards the premise: with a readable image the test would say nothing about the placeholder.
    ASSERT_FALSE(missing->isValid());
    auto image = renderDrawing([&](GraphicsContext& c) { c.drawImage(missing, Rect(20, 20, 100, 60)); });
    ASSERT_TRUE(image);
    // The bounds leave out the white background above and the dark label below, so a hit means the
    // placeholder's own fill.
    auto grey = [](Pixel p) { return p.red == p.green && p.green == p.blue && p.red > 150 && p.red < 240; };
    EXPECT_TRUE(grey(image->colorAt(40, 30)));
    EXPECT_TRUE(grey(image->colorAt(110, 70)));
    // The rectangle spans x 20..120; these two pixels lie five beyond either side.
    EXPECT_EQ(image->colorAt(15, 50), (Pixel { 255, 255, 255, 255 }));
    EXPECT_EQ(image->colorAt(125, 50), (Pixel { 255, 255, 255, 255 }));
    EXPECT_GT(countPixels(*image, test::isDark), 0) << "the placeholder is labelled";
}

// The first and last columns that hold ink in the rows of a band.
std::pair<int, int> inkColumns(const BitmapImageRep& image, int top, int bottom)
{
    // These starting values are also the answer when there is no ink: the image's width and -1.
    // The band runs from `top` up to but not including `bottom`.
    int first = image.pixelsWide(), last = -1;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < image.pixelsWide(); ++x)
            if (image.colorAt(x, y).red < 128) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    return { first, last };
}

TEST_F(WindowRendererTest, TextTakesTheWidthTheTextMeasurerGaveIt)
{
    // Set before anything is measured, so that the measurer works from the font file.
    TextMeasurer::shared()->setMetric(TextMeasurer::Metric::FontFile);
    // Full blocks fill their advance from edge to edge, so the ink spans the advance width.
    const std::string text = "\u2588Transcoding stopped because the file is damaged.\u2588";
    // Fonts differ in weight and size along with the alignment, so a width that fits one font by
    // chance does not pass all three.
    for (auto [font, alignment] : { std::pair { Font::systemFontOfSize(13), TextAlignment::Left },
                                    std::pair { Font::boldSystemFontOfSize(13), TextAlignment::Right },
                                    std::pair { Font::systemFontOfSize(11), TextAlignment::Center } }) {
        SCOPED_TRACE(font->fontName() + " " + std::to_string(font->pointSize()));
        double width = TextMeasurer::shared()->sizeOfString(text, font).width;
        // The line must fit the 380 point rectangle, or the start worked out below for right and
        // centre would not hold.
        ASSERT_LT(width, 380);
        TextDrawingAttributes attributes { .font = font, .alignment = alignment };
        auto content = PaintedView::create(Rect(0, 0, 400, 40), [&](GraphicsContext& c) {
            c.setFillColor(Color::blackColor());
            c.drawText(text, Rect(10, 10, 380, 20), attributes.toDictionary());
        });
        auto window = windowWith(content, Rect(0, 0, 400, 40));
        window->setBackgroundColor(Color::whiteColor());
        auto image = render(window);
        ASSERT_TRUE(image);
        // The text rectangle spans y 10..30 in a window 40 high, which is rows 10 to 30 from the
        // top as well.
        auto [first, last] = inkColumns(*image, 10, 30);
        // With a width of 300, for example, the ink starts at 10 for left, 10 + 80 = 90 for right
        // and 10 + 40 = 50 for centre.
        double start = 10 + (alignment == TextAlignment::Left ? 0 : alignment == TextAlignment::Right ? 380 - width : (380 - width) / 2);
        EXPECT_NEAR(first, start, 1.0);
        // `last` is the column of the last ink itself, so the number of columns is one more than
        // the difference.
        EXPECT_NEAR(last + 1 - first, width, 1.0);
    }
}

// The middle of the rows that hold ink in a column; -1 when none.
double inkMiddle(const BitmapImageRep& image, int x)
{
    // The top is set once, at the first dark row, and the bottom moves with each later one. Dark
    // rows 2 to 9 give 5.5; light gaps between them do not matter.
    int top = -1, bottom = -1;
    for (int y = 0; y < image.pixelsHigh(); ++y)
        if (test::isDark(image.colorAt(x, y))) {
            top = top < 0 ? y : top;
            bottom = y;
        }
    return top < 0 ? -1 : (top + bottom) / 2.0;
}

TEST_F(WindowRendererTest, TextStaysUprightAtTheTopOfItsRectEitherWayUp)
{
    for (bool flipped : { false, true }) {
        SCOPED_TRACE(flipped ? "flipped" : "not flipped");
        auto image = renderDrawing([&](GraphicsContext& c) {
            c.setFillColor(Color::blackColor());
            // In the top 20 points of the view in either coordinates: an upper
            // half block, and further right a lower half block.
            double y = flipped ? 0 : 80;
            // The y of 80 unflipped and 0 flipped both name rows 0 to 20, so the checks below need
            // not know which way up the view is.
            c.drawText("\u2580", Rect(0, y, 100, 20));
            c.drawText("\u2584", Rect(100, y, 100, 20));
        }, flipped);
        ASSERT_TRUE(image);
        // Columns three pixels in from the left of each rectangle, so that each reads one of the
        // two blocks.
        double upper = inkMiddle(*image, 3), lower = inkMiddle(*image, 103);
        // Rules out the -1 for a column without ink. As the lower middle must be greater still,
        // both blocks are known to be drawn.
        EXPECT_GE(upper, 0);
        EXPECT_LT(upper, lower) << "the upper half block shows above the lower one";
        EXPECT_LT(lower, 20) << "within the rect at the top";
    }
}

TEST_F(WindowRendererTest, ARenderedImageIsWrittenAsAPNGThatReadsBack)
{
    auto image = renderDrawing([](GraphicsContext& c) {
        c.setFillColor(Color::redColor());
        c.fillRect(Rect(0, 0, 10, 10));
    });
    ASSERT_TRUE(image);
    auto path = tempDir() / "window.png";
    ASSERT_TRUE(WindowRenderer::writePNG(*image, path));
    auto read = Image::imageWithContentsOfFile(path);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->size(), (Size { 200, 100 }));
    // The square at y 0..10 of the unflipped view is at the bottom of the picture, so finding red
    // at row 95 shows that the file kept its rows in order.
    EXPECT_TRUE(isRed(read->bitmap()->colorAt(5, 95)));
    // The missing folder is not created: the write reports false and leaves a line in the log.
    EXPECT_FALSE(WindowRenderer::writePNG(*image, tempDir() / "no-such-folder" / "window.png"));
    EXPECT_TRUE(log().contains("cannot write the image"));
}

TEST_F(WindowRendererTest, AWindowOfNoSizeRendersNothing)
{
    auto window = windowWith(View::create(), Rect(0, 0, 0, 0));
    // Calls the renderer itself because the fixture's `render` would count the null as a failure.
    EXPECT_EQ(WindowRenderer::renderWindow(*window), nullptr);
}

// A window's picture is kept while nothing about its look changes: the picture
// then shows the window as it is, and a changed look is drawn anew.
TEST_F(WindowRendererTest, AWindowIsPicturedAgainOnlyAfterItsLookChanged)
{
    struct Case {
        const char* change;
        std::function<void(Window&, View&)> apply;
        std::function<bool(const BitmapImageRep&)> shows;
    };
    const Case cases[] = {
        { "a view asks to be drawn", [](Window&, View& square) { square.setHidden(true); },
          [](const BitmapImageRep& p) { return countPixels(p, isRed) == 0; } },
        { "a new background", [](Window& w, View&) { w.setBackgroundColor(Color::blueColor()); },
          [](const BitmapImageRep& p) { return isBlue(p.colorAt(150, 50)); } },
        { "a new size", [](Window& w, View&) { w.setFrame(Rect(100, 100, 300, 100), false); },
          [](const BitmapImageRep& p) { return p.pixelsWide() == 300; } },
        { "a new content view", [](Window& w, View&) { w.setContentView(PaintedView::filled(Rect(0, 0, 200, 100), Color::blueColor())); },
          [](const BitmapImageRep& p) { return countPixels(p, isBlue) == 200 * 100; } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // A new window for each case, so that no change carries over into the next.
        auto [window, square, first, png] = picturedSquare();
        ASSERT_TRUE(first && png);
        // Compares the pointers, not the pixels: the kept picture itself must be handed out.
        EXPECT_EQ(WindowRenderer::pictureOfWindow(*window), first) << "nothing changed: the same picture";
        // Decoding the PNG gives the same bytes, so the encoding loses nothing and belongs to this
        // picture.
        EXPECT_EQ(BitmapImageRep::imageRepWithData(*png)->bitmapData(), first->bitmapData());
        c.apply(*window, *square);
        auto second = WindowRenderer::pictureOfWindow(*window);
        ASSERT_TRUE(second);
        // Must be another object: a caller still holding the first picture keeps what it showed.
        EXPECT_NE(second, first);
        EXPECT_TRUE(c.shows(*second));
        EXPECT_NE(WindowRenderer::pngOfWindow(*window), png);
    }
}

// A look that changed back, or a view drawn again as it was, draws the pixels
// of the last picture: that picture and its encoding serve again, and a real
// change after it is still drawn anew.
TEST_F(WindowRendererTest, APictureDrawnAgainWithTheSamePixelsKeepsItsEncoding)
{
    auto [window, square, first, png] = picturedSquare();
    ASSERT_TRUE(first && png);
    // Noted before the window is touched, to prove later that it was drawn again.
    const uint64_t generation = window->lookGeneration();
    square->setNeedsDisplay(true);
    // White is the colour it already has, so this and the redraw of the square leave the pixels as
    // they were.
    window->setBackgroundColor(Color::whiteColor());
    window->displayIfNeeded();
    // Without a new generation the same picture would be returned because nothing had happened,
    // and the checks below would pass without testing the comparison of pixels.
    ASSERT_NE(window->lookGeneration(), generation) << "the window must have been drawn again for this test";
    EXPECT_EQ(WindowRenderer::pictureOfWindow(*window), first);
    EXPECT_EQ(WindowRenderer::pngOfWindow(*window), png);
    // A real change after the reuse: the kept picture must not be returned once the pixels differ.
    square->setHidden(true);
    auto changed = WindowRenderer::pictureOfWindow(*window);
    ASSERT_TRUE(changed);
    EXPECT_NE(changed, first);
    EXPECT_EQ(countPixels(*changed, isRed), 0);
    const auto changedPng = WindowRenderer::pngOfWindow(*window);
    ASSERT_TRUE(changedPng);
    // The new encoding must match the new picture, not the one kept through the redraw.
    EXPECT_EQ(BitmapImageRep::imageRepWithData(*changedPng)->bitmapData(), changed->bitmapData());
}

// Drawing into an image: a dark plate with white text on it, as a label is made.
TEST_F(WindowRendererTest, DrawingIntoAnImageSetsTextWithTheWindowsFonts)
{
    const TextDrawingAttributes text { .font = Font::systemFontOfSize(12), .wraps = false };
    // The closure gets no context passed to it; the renderer makes its own the current one while
    // the closure runs.
    auto label = WindowRenderer::renderDrawing({ 60, 20 }, [&] {
        auto* context = GraphicsContext::current();
        // A failed ASSERT leaves just this closure, so the checks after it still run.
        ASSERT_TRUE(context);
        context->setFillColor(Color::colorWithDeviceRed(0, 0, 0, 0.7));
        context->fillRect({ 0, 0, 60, 20 });
        context->setFillColor(Color::whiteColor());
        context->drawText("Ann", { 4, 3, 40, 14 }, text.toDictionary());
    });
    ASSERT_TRUE(label);
    EXPECT_EQ(label->pixelsWide(), 60);
    EXPECT_EQ(label->pixelsHigh(), 20);
    // The pixel at x 58 lies right of the text rectangle, which ends at 4 + 40 = 44.
    EXPECT_EQ(label->colorAt(58, 1).red, 0) << "the plate, outside the text";
    // An alpha of 0.7 is 0.7 * 255 = 178.5, hence 179 give or take one.
    EXPECT_NEAR(label->colorAt(58, 1).alpha, 179, 1);
    int light = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 60; ++x)
            if (label->colorAt(x, y).red > 128) {
                ++light;
                EXPECT_TRUE(x >= 4 && x < 44) << "text only in its rect: " << x << "," << y;
            }
    EXPECT_GT(light, 10) << "the text is drawn";
    // A width of zero leaves no pixels to draw on, and the result is null.
    EXPECT_FALSE(WindowRenderer::renderDrawing({ 0, 20 }, [] {}));
    // A null drawing is allowed and differs from an empty size: it yields an image of the size
    // asked for, with nothing on it.
    auto empty = WindowRenderer::renderDrawing({ 4, 4 }, nullptr);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->colorAt(1, 1).alpha, 0) << "nothing drawn: transparent";
}

} // namespace
} // namespace ui
