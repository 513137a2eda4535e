/*
 * Exercises Image::imageNamed, which finds artwork files in a resource folder, finds theme icons
 * by way of a table in that folder, and gives a placeholder when neither has the name. Both search
 * places come from environment variables, which the fixture overrides through useFolder and
 * useIconsFrom, so a test can move the lookup halfway through. Found artwork is one shared image
 * and a miss is remembered, both until the folder changes; theme icons and placeholders are
 * separate images for each caller.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "base/test/Files.h"
#include "base/test/PlatformTest.h"
#include "base/test/ScopedEnvironment.h"
#include "ui/Image.h"

namespace ui {
namespace {

namespace fs = std::filesystem;

// A red square, as a theme's scalable icon.
constexpr const char* kRedSquare = R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16">)"
                                   R"(<rect x="2" y="2" width="12" height="12" fill="#ff0000"/></svg>)";

// Two resource folders and two icon search paths in the temporary folder; a
// test points the image lookup at one or the other.
class NamedImageLookupTest : public base::test::PlatformTest {
protected:
    void SetUp() override
    {
        // The base class goes first because the folders below are made in its temporary folder.
        PlatformTest::SetUp();
        for (const auto* folder : { "first", "second" })
            fs::create_directories(tempDir() / folder);
        // In the icon theme under "share" only.
        const auto theme = tempDir() / "share" / "icons" / "Adwaita";
        fs::create_directories(theme / "scalable" / "apps");
        // The index has to list the directory with the icon: under the icon theme rules, unlisted
        // directories are not searched.
        base::test::writeFile(theme / "index.theme", "[Icon Theme]\nName=Adwaita\nDirectories=scalable/apps\n"
                                                     "[scalable/apps]\nSize=16\nMinSize=8\nMaxSize=512\nType=Scalable\n");
        base::test::writeFile(theme / "scalable" / "apps" / "lookup-test-square.svg", kRedSquare);
        fs::create_directories(tempDir() / "other-share" / "icons");
        // Both resource folders get the table, which ties the name "square" to the theme's icon
        // and a blue tint, so changing the folder does not by itself lose the icon.
        for (const auto* folder : { "first", "second" })
            base::test::writeFile(tempDir() / folder / Image::kThemeIconTable, "square  lookup-test-square  #0000FF\n");
        useFolder("first");
        useIconsFrom("share");
    }
    void TearDown() override
    {
        // The overrides end before the base class tears down, in the reverse order of SetUp.
        m_resources.reset();
        m_icons.reset();
        PlatformTest::TearDown();
    }

    // The folder need not exist; one test names a missing one to get a lookup without artwork.
    void useFolder(const char* folder)
    {
        m_resources.reset();
        m_resources.emplace(Image::kResourceDirectoryVariable, (tempDir() / folder).string());
    }
    void useIconsFrom(const char* share)
    {
        m_icons.reset();
        m_icons.emplace("XDG_DATA_DIRS", (tempDir() / share).string());
    }
    // The picture has no content of its own: its size is what tells a test which file was found.
    void writeArtwork(const char* folder, const char* file, int width, int height) const
    {
        auto png = Image::imageWithSize({ double(width), double(height) })->PNGRepresentation();
        ASSERT_TRUE(png);
        base::test::writeFile(tempDir() / folder / file, std::string(png->begin(), png->end()));
    }

private:
    // Optional, so that an override can be replaced in the middle of a test and ended before
    // teardown.
    std::optional<base::test::ScopedEnvironment> m_resources;
    std::optional<base::test::ScopedEnvironment> m_icons;
};

TEST_F(NamedImageLookupTest, ArtworkIsOneSharedImageAndAThemeIconDrawsTheSamePixelsEachTime)
{
    writeArtwork("first", "logo.png", 12, 8);
    auto logo = Image::imageNamed("logo");
    ASSERT_TRUE(logo && logo->isValid());
    // Compares the references, so it must be the same object and not an equal copy.
    EXPECT_EQ(Image::imageNamed("logo"), logo);

    auto first = Image::imageNamed("square");
    auto second = Image::imageNamed("square");
    ASSERT_TRUE(first && second);
    ASSERT_TRUE(first->isVector() && second->isVector());
    EXPECT_EQ(first->name(), "square");
    EXPECT_EQ(second->name(), "square");
    // The two icons are separate objects, so their pixels are compared instead.
    EXPECT_EQ(first->bitmap()->bitmapData(), second->bitmap()->bitmapData());
    const auto large = first->bitmapForPixelSize(48, 40);
    ASSERT_TRUE(large);
    EXPECT_EQ(large->pixelsWide(), 48) << "drawn afresh at the size asked";
    EXPECT_EQ(large->bitmapData(), second->bitmapForPixelSize(48, 40)->bitmapData());
    // The middle of the 48 by 40 picture lies inside the drawn square. The icon file is red, so
    // blue here can only come from the table.
    EXPECT_EQ(large->colorAt(24, 20), (BitmapImageRep::Pixel { 0, 0, 255, 255 })) << "in the table's tint";
}

TEST_F(NamedImageLookupTest, EachCallerSizesItsOwnThemeIconAndPlaceholder)
{
    for (const char* name : { "square", "nothing_of_that_name" }) {
        auto sized = Image::imageNamed(name);
        ASSERT_TRUE(sized) << name;
        // Read before the resize, to be compared with what the next caller gets.
        const Size asFound = sized->size();
        sized->setSize({ 100, 50 });
        auto other = Image::imageNamed(name);
        EXPECT_NE(other, sized) << name;
        EXPECT_EQ(other->size(), asFound) << name;
        EXPECT_TRUE(other->fillsDestination()) << name;
    }
}

// Artwork written after the name was asked is not looked for again: the miss
// is remembered, until the lookup moves to another folder.
TEST_F(NamedImageLookupTest, AMissIsRememberedUntilTheResourceFolderChanges)
{
    // This first request is what records the miss.
    ASSERT_TRUE(Image::imageNamed("late")->isPlaceholder());
    writeArtwork("first", "late.png", 5, 5);
    EXPECT_TRUE(Image::imageNamed("late")->isPlaceholder()) << "no second look on disk";

    writeArtwork("second", "late.png", 7, 3);
    useFolder("second");
    auto found = Image::imageNamed("late");
    ASSERT_FALSE(found->isPlaceholder());
    EXPECT_EQ(found->size(), (Size { 7, 3 })) << "the new folder's artwork";

    // The change of folder dropped the earlier miss, so the 5 by 5 file written after it is now
    // found.
    useFolder("first");
    auto back = Image::imageNamed("late");
    ASSERT_FALSE(back->isPlaceholder()) << "looked for afresh in the folder";
    EXPECT_EQ(back->size(), (Size { 5, 5 }));
}

TEST_F(NamedImageLookupTest, ArtworkFoundInOneFolderIsNotTheArtworkOfAnother)
{
    writeArtwork("first", "badge.png", 4, 4);
    writeArtwork("second", "badge.png", 6, 2);
    EXPECT_EQ(Image::imageNamed("badge")->size(), (Size { 4, 4 }));
    useFolder("second");
    EXPECT_EQ(Image::imageNamed("badge")->size(), (Size { 6, 2 }));
    // With no such folder the name must fail, and neither earlier image may be handed out.
    useFolder("missing-folder");
    EXPECT_TRUE(Image::imageNamed("badge")->isPlaceholder());
}

TEST_F(NamedImageLookupTest, ThemeIconsFollowTheIconSearchPath)
{
    ASSERT_TRUE(Image::imageNamed("square")->isVector());
    // The table still names the icon; only the place where icons are searched has changed, to one
    // with an empty icons folder.
    useIconsFrom("other-share");
    EXPECT_TRUE(Image::imageNamed("square")->isPlaceholder()) << "the theme under the new path lacks the icon";
    useIconsFrom("share");
    EXPECT_TRUE(Image::imageNamed("square")->isVector());
}

} // namespace
} // namespace ui
