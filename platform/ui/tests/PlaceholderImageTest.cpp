/*
 * Checks what stands in for an image whose artwork is absent or cannot be decoded: a light grey
 * box with the image's name written on it. The fixture points the resource lookup at an empty
 * folder through an environment variable, so named images turn into placeholders. The drawing
 * tests render a view in a small white window, reduce all pixels that are not white to a box, and
 * compare that box with the expected rect.
 */
#include <cstdlib>
#include <filesystem>

#include "RenderingTestSupport.h"
#include "base/test/Files.h"
#include "ui/Button.h"
#include "ui/Color.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/WindowRenderer.h"

namespace ui {
namespace {

using test::Pixel;

// The resources lack every artwork: the resource folder is an empty folder.
class PlaceholderImageTest : public test::UITest {
protected:
    void SetUp() override
    {
        UITest::SetUp();
        std::filesystem::create_directories(tempDir() / "empty-resources");
        // The last argument replaces a value that is already set, so the test does not depend on
        // the environment it is started from.
        setenv(Image::kResourceDirectoryVariable, (tempDir() / "empty-resources").c_str(), 1);
    }
    void TearDown() override
    {
        // The variable belongs to the whole process, and tests that run later would otherwise look
        // for their artwork in this test's folder.
        unsetenv(Image::kResourceDirectoryVariable);
        UITest::TearDown();
    }

    // A borderless white 200x100 window holding `view`, rendered.
    static BitmapImageRepRef renderWindowHolding(const ViewRef& view)
    {
        auto window = makeWindow(Rect(100, 100, 200, 100), WindowStyle::Borderless);
        window->setBackgroundColor(Color::whiteColor());
        window->contentView()->addSubview(view);
        return WindowRenderer::renderWindow(*window);
    }
};

// Starts inside out, so the first inked pixel sets all four sides through min and max. If nothing
// was drawn it stays that way and fails the comparison with a real rect.
struct InkBox {
    int left { 1 << 20 }, top { 1 << 20 }, right { -1 }, bottom { -1 };
};

// The pixels that are not the white background, as a box (pixel rows from the top).
InkBox inkBox(const BitmapImageRep& image)
{
    InkBox box;
    for (int y = 0; y < image.pixelsHigh(); ++y)
        for (int x = 0; x < image.pixelsWide(); ++x)
            if (image.colorAt(x, y) != Pixel { 255, 255, 255, 255 }) {
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y);
            }
    return box;
}

// The box covers the rect of a 100-point-high window (y up), give or take the
// half pixel its outline spills.
void expectBoxCovers(const InkBox& box, const Rect& rect)
{
    // Rows count down from the top while the rect's y counts up, and right and bottom are the last
    // inked pixels, hence the - 1. A frame of (20, 20, 100, 60) gives columns 20 to 119 and rows
    // 100 - 80 = 20 to 100 - 20 - 1 = 79.
    EXPECT_NEAR(box.left, rect.minX(), 1);
    EXPECT_NEAR(box.right, rect.maxX() - 1, 1);
    EXPECT_NEAR(box.top, 100 - rect.maxY(), 1);
    EXPECT_NEAR(box.bottom, 100 - rect.minY() - 1, 1);
}

// Equal channels from 201 to 239, which leaves out both the white background and the dark letters
// of the label.
bool isPlaceholderGrey(Pixel p) { return p.red == p.green && p.green == p.blue && p.red > 200 && p.red < 240; }

TEST_F(PlaceholderImageTest, ANamedImageWithoutArtworkIsAPlaceholderCarryingItsName)
{
    auto image = Image::imageNamed("toolbar_share");
    ASSERT_TRUE(image);
    EXPECT_TRUE(image->isPlaceholder());
    EXPECT_FALSE(image->isValid()) << "the artwork does not exist";
    EXPECT_EQ(Image::pathForImageResource("toolbar_share"), std::nullopt);
    EXPECT_EQ(image->name(), "toolbar_share");
    EXPECT_EQ(image->size(), Image::kPlaceholderSize);
    EXPECT_TRUE(image->fillsDestination());
    EXPECT_NE(Image::imageNamed("toolbar_share"), image) << "each caller sizes its own placeholder";

    // An empty name, the parent folder or a name with a slash gives null and not a placeholder, so
    // callers still have to expect null.
    for (const char* notAName : { "", "..", "../toolbar_share", "images/toolbar_share" })
        EXPECT_EQ(Image::imageNamed(notAName), nullptr) << notAName;
}

TEST_F(PlaceholderImageTest, UndecodableArtworkAlsoGivesAPlaceholder)
{
    // Here a file with the right name is present but its bytes are no image, so having a file is
    // not enough to count as artwork.
    base::test::writeFile(tempDir() / "empty-resources" / "Broken.png", "not a picture");
    auto image = Image::imageNamed("Broken");
    ASSERT_TRUE(image);
    EXPECT_TRUE(image->isPlaceholder());
    EXPECT_EQ(image->name(), "Broken");
}

TEST_F(PlaceholderImageTest, AGivenSizeSticksThroughCopiesAndScaling)
{
    auto image = Image::imageNamed("menu_arrow_right");
    // Setting a size ends the filling behaviour: from now on the placeholder is drawn at 12 by 9
    // instead of taking the space it is given.
    image->setSize({ 12, 9 });
    EXPECT_FALSE(image->fillsDestination());

    auto copy = image->copy();
    EXPECT_TRUE(copy->isPlaceholder());
    EXPECT_EQ(copy->name(), "menu_arrow_right") << "the name is what a placeholder shows";
    EXPECT_EQ(copy->size(), (Size { 12, 9 }));
    EXPECT_FALSE(copy->fillsDestination());

    auto scaled = image->imageScaledToSize({ 30, 20 });
    ASSERT_TRUE(scaled);
    EXPECT_TRUE(scaled->isPlaceholder());
    EXPECT_EQ(scaled->name(), "menu_arrow_right");
    EXPECT_EQ(scaled->size(), (Size { 30, 20 }));
    // One zero side is enough to get null, and being a placeholder makes no exception.
    EXPECT_EQ(image->imageScaledToSize({ 0, 20 }), nullptr);

    auto sized = Image::placeholderNamed("avatar", { 24, 24 });
    EXPECT_EQ(sized->size(), (Size { 24, 24 }));
    EXPECT_FALSE(sized->fillsDestination());
    EXPECT_TRUE(Image::placeholderNamed("avatar", { -3, 24 })->fillsDestination()) << "an unusable size is no size";
}

TEST_F(PlaceholderImageTest, AnImageViewShowsTheNamedPlaceholderOverItsFrame)
{
    const Rect frame(20, 20, 100, 60);
    auto view = ImageView::create(frame);
    view->setImage(Image::imageNamed("toolbar_share"));
    auto pixels = renderWindowHolding(view);
    ASSERT_TRUE(pixels);

    expectBoxCovers(inkBox(*pixels), frame);
    // These two points lie 5 pixels in from opposite corners of the box, 20 + 5 and then 119 - 5
    // by 79 - 5, clear of the outline and of the centre.
    EXPECT_TRUE(isPlaceholderGrey(pixels->colorAt(25, 25)));
    EXPECT_TRUE(isPlaceholderGrey(pixels->colorAt(114, 74)));
    EXPECT_GT(test::countPixels(*pixels, test::isDark), 20) << "the name is written on it";

    view->setImage(Image::imageNamed("toolbar_chat"));
    auto otherName = renderWindowHolding(view);
    ASSERT_TRUE(otherName);
    // View and frame are the same in both renderings, so a different number of dark pixels can
    // come only from the text.
    EXPECT_NE(test::countPixels(*otherName, test::isDark), test::countPixels(*pixels, test::isDark))
        << "the label is the image's own name";
}

TEST_F(PlaceholderImageTest, ButtonsDrawThePlaceholderAtTheSizeTheyWouldGiveTheArtwork)
{
    struct Case {
        const char* what;
        ImagePosition position;
        Size given;
        Rect expected;
    } cases[] {
        { "image only, no size given: the whole button", ImagePosition::ImageOnly, {}, Rect(40, 30, 60, 40) },
        { "image only, sized by the caller: centred", ImagePosition::ImageOnly, { 16, 16 }, Rect(62, 42, 16, 16) },
        { "with a title, no size given: the icon size, centred", ImagePosition::ImageLeft, {},
          Rect(54, 34, 32, 32) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto button = Button::create(Rect(40, 30, 60, 40));
        // Without a border or title text the placeholder is the only thing that leaves ink, so the
        // measured box is the image's own.
        button->setBordered(false);
        button->setTitle("");
        button->setImagePosition(c.position);
        auto image = Image::imageNamed("toolbar_mute");
        // An empty Size has width 0 and skips setSize, so the image keeps filling and the button
        // decides how large it is drawn.
        if (c.given.width > 0)
            image->setSize(c.given);
        button->setImage(image);
        auto pixels = renderWindowHolding(button);
        ASSERT_TRUE(pixels);
        expectBoxCovers(inkBox(*pixels), c.expected);
    }
}

} // namespace
} // namespace ui
