/*
 * Checks how an image name turns into an icon of the desktop theme, and how that icon is tinted,
 * sized and drawn. Set-up writes a table of names into a temporary resource folder and points an
 * environment variable at the folder, which has to happen before a test asks for an image. Usable
 * rows give vector images, unusable ones give placeholders, and an image file of the same name
 * wins over its row. The tests need a theme that has the microphone and search icons they name.
 */
#include <cstdlib>
#include <filesystem>

#include "RenderingTestSupport.h"
#include "base/test/Files.h"
#include "ui/Button.h"
#include "ui/Color.h"
#include "ui/Image.h"
#include "ui/WindowRenderer.h"
#include "ui/test/UITest.h"

namespace ui {
namespace {

namespace fs = std::filesystem;
using test::Pixel;

// A resource folder whose table maps a few names to the desktop theme's icons.
class ThemeIconImageTest : public test::UITest {
protected:
    void SetUp() override
    {
        UITest::SetUp();
        fs::create_directories(resources());
        // A row holds the image name, the icon, the tint and an optional size. The last three rows
        // are there to fail: a tint with letters that are not hexadecimal, a name without an icon,
        // and an icon that is not found.
        base::test::writeFile(resources() / Image::kThemeIconTable,
                              "# image name    theme icon    tint    size\n"
                              "\n"
                              "mute_normal     audio-input-microphone-symbolic   #FFFFFF\n"
                              "mute_disabled   audio-input-microphone-symbolic   #FFFFFF80\n"
                              "mutedmic        microphone-sensitivity-muted-symbolic  #FF0000  16\n"
                              "badly_tinted    camera-web-symbolic  #GG0000\n"
                              "no_icon\n"
                              "not_in_theme    no-such-icon-in-any-theme\n");
        // The last argument makes setenv replace a value the variable may already have.
        setenv(Image::kResourceDirectoryVariable, resources().c_str(), 1);
    }
    void TearDown() override
    {
        // The variable belongs to the whole process, so it is removed to keep later tests from
        // looking in this test's folder.
        unsetenv(Image::kResourceDirectoryVariable);
        UITest::TearDown();
    }
    fs::path resources() const { return tempDir() / "res"; }
};

TEST_F(ThemeIconImageTest, ANameInTheTableIsTheThemesVectorIconInItsTint)
{
    // The row has no extension, so the lookup must match with or without .png, while name() still
    // returns the name as it was asked for.
    for (const char* name : { "mute_normal", "mute_normal.png" }) {
        auto image = Image::imageNamed(name);
        ASSERT_TRUE(image) << name;
        EXPECT_FALSE(image->isPlaceholder()) << name;
        EXPECT_TRUE(image->isVector()) << name;
        EXPECT_TRUE(image->isValid()) << name;
        EXPECT_EQ(image->name(), name);
        EXPECT_TRUE(image->fillsDestination()) << "no size given: it takes the room it is drawn in";
        // The tint is optional, so its presence is asserted before the next line dereferences it.
        ASSERT_TRUE(image->tint());
        EXPECT_TRUE(image->tint()->isEqualToColor(*Color::colorWithSRGBRed(1, 1, 1, 1)));
    }
    // This row ends in a size of 16, which gives the image a size of its own, 16 by 16, so it no
    // longer takes the room it is drawn in.
    auto badge = Image::imageNamed("mutedmic.png");
    ASSERT_TRUE(badge && badge->isVector());
    EXPECT_EQ(badge->size(), (Size { 16, 16 }));
    EXPECT_FALSE(badge->fillsDestination());
    EXPECT_EQ(badge->bitmap()->pixelsWide(), 16);
}

// The platform's own controls ask the theme for an icon by its name.
TEST_F(ThemeIconImageTest, AThemeIconAskedByItsNameIsDrawnAtTheSizeGivenOrIsNull)
{
    // Size and tint come from the caller here, and the name is the theme's own, not one from the
    // table.
    auto icon = Image::imageWithThemeIcon("edit-find-symbolic", { 12, 12 }, Color::redColor());
    ASSERT_TRUE(icon);
    EXPECT_TRUE(icon->isVector());
    EXPECT_FALSE(icon->isPlaceholder());
    EXPECT_EQ(icon->name(), "edit-find-symbolic");
    EXPECT_EQ(icon->size(), (Size { 12, 12 }));
    EXPECT_EQ(icon->bitmap()->pixelsWide(), 12);
    ASSERT_TRUE(icon->tint());
    EXPECT_TRUE(icon->tint()->isEqualToColor(*Color::redColor()));
    // A failed request gives null here, where imageNamed gives a placeholder object, so callers of
    // this function have to test the pointer.
    EXPECT_EQ(Image::imageWithThemeIcon("no-such-icon-in-any-theme", { 12, 12 }), nullptr);
    EXPECT_EQ(Image::imageWithThemeIcon("edit-find-symbolic", { 0, 12 }), nullptr) << "no usable size";
    EXPECT_EQ(Image::imageWithThemeIcon("../edit-find-symbolic", { 12, 12 }), nullptr) << "a path is no icon name";
}

TEST_F(ThemeIconImageTest, NamesWithoutAUsableEntryStayPlaceholders)
{
    // The first name has no row at all, the others have one that fails. The pointer is set in all
    // four cases, so isPlaceholder is what tells a caller that nothing was found.
    for (const char* name : { "unknown_name", "badly_tinted", "no_icon", "not_in_theme" }) {
        auto image = Image::imageNamed(name);
        ASSERT_TRUE(image) << name;
        EXPECT_TRUE(image->isPlaceholder()) << name;
        EXPECT_FALSE(image->isVector()) << name;
    }
}

TEST_F(ThemeIconImageTest, ArtworkInTheResourcesWinsOverTheTheme)
{
    auto bitmap = BitmapImageRep::create(3, 3);
    auto png = bitmap->representationUsingType(BitmapImageRep::FileType::PNG);
    // Building the string from both iterators keeps the full length, so zero bytes in the PNG data
    // do not cut it short.
    base::test::writeFile(resources() / "mute_normal.png", std::string(png->begin(), png->end()));
    // This name also has a row in the table. The size of 3 by 3 and the missing vector flag show
    // that the file was used.
    auto image = Image::imageNamed("mute_normal");
    ASSERT_TRUE(image);
    EXPECT_FALSE(image->isVector());
    EXPECT_EQ(image->size(), (Size { 3, 3 }));
}

TEST_F(ThemeIconImageTest, AThemeIconIsDrawnAfreshAtTheSizeItIsDrawnAt)
{
    auto image = Image::imageNamed("mute_normal");
    ASSERT_TRUE(image);
    // Width and height are asked for separately and need not be equal; the bitmap takes exactly
    // the pixels requested.
    EXPECT_EQ(image->bitmapForPixelSize(64, 48)->pixelsWide(), 64);
    EXPECT_EQ(image->bitmapForPixelSize(64, 48)->pixelsHigh(), 48);
    // Scaling gives the result a size of its own, so it stops filling its destination, yet it
    // stays a vector and can be drawn sharply again.
    auto scaled = image->imageScaledToSize({ 20, 20 });
    ASSERT_TRUE(scaled && scaled->isVector());
    EXPECT_EQ(scaled->bitmap()->pixelsWide(), 20);
    EXPECT_FALSE(scaled->fillsDestination());
    auto copy = image->copy();
    EXPECT_TRUE(copy->isVector());

    // An image-only button of 48 x 48 on black shows the white microphone in
    // it: ink of the tint inside the button, none outside it.
    auto window = makeWindow(Rect(100, 100, 96, 96), WindowStyle::Borderless);
    window->setBackgroundColor(Color::blackColor());
    // The button covers 24 to 72 on both axes of the 96 by 96 window. The margins are equal on all
    // sides, so the area is the same whichever way y runs.
    auto button = Button::create({ 24, 24, 48, 48 });
    // Without a border or title, the icon is the only thing the button can add to the black
    // background.
    button->setBordered(false);
    button->setImagePosition(ImagePosition::ImageOnly);
    button->setImage(image);
    window->contentView()->addSubview(button);
    auto picture = WindowRenderer::renderWindow(*window);
    ASSERT_TRUE(picture);
    int white = 0, outside = 0;
    for (int y = 0; y < picture->pixelsHigh(); ++y)
        for (int x = 0; x < picture->pixelsWide(); ++x) {
            const Pixel p = picture->colorAt(x, y);
            const bool inButton = x >= 24 && x < 72 && y >= 24 && y < 72;
            // Edge pixels blend white into black and come out grey, so only pixels above 200 in
            // all three channels count as ink.
            if (p.red > 200 && p.green > 200 && p.blue > 200)
                (inButton ? white : outside)++;
        }
    // The button has 48 * 48 = 2304 pixels; a floor of 100 asks for a real drawing without fixing
    // the icon's shape.
    EXPECT_GT(white, 100) << "the icon drawn at the button's size";
    EXPECT_EQ(outside, 0);
}

} // namespace
} // namespace ui
