#include "ui/IconTheme.h"

#include "ui/FileTypeIcon.h"

#include <gtest/gtest.h>

#include "base/test/Files.h"
#include "base/test/PlatformTest.h"

namespace ui {
namespace {

namespace fs = std::filesystem;

// Two base folders: the theme under test in the first, the theme it inherits
// and hicolor in the second, and a loose icon as /usr/share/pixmaps holds them.
class IconThemeTest : public base::test::PlatformTest {
protected:
    void SetUp() override
    {
        PlatformTest::SetUp();
        theme("first", "Test", "Inherits=Parent\nDirectories=16x16/actions,32x32/actions,scalable/actions,24x24/missing\n"
                               "[16x16/actions]\nSize=16\nType=Fixed\n[32x32/actions]\nSize=32\nType=Fixed\n"
                               "[scalable/actions]\nSize=16\nMinSize=8\nMaxSize=512\nType=Scalable\n");
        icon("first/Test/16x16/actions/go.png");
        icon("first/Test/32x32/actions/go.png");
        icon("first/Test/scalable/actions/go.svg");
        icon("first/Test/scalable/actions/only-vector.svg");
        theme("second", "Parent", "Inherits=Test\nDirectories=48x48/apps\n[48x48/apps]\nSize=48\n");
        icon("second/Parent/48x48/apps/parent-icon.png");
        theme("second", "hicolor", "Directories=24x24/apps\n[24x24/apps]\nSize=24\nType=Fixed\n");
        icon("second/hicolor/24x24/apps/hicolor-icon.png");
        icon("second/loose.png");
    }

    void theme(const std::string& base, const std::string& name, const std::string& index) const
    {
        fs::create_directories(tempDir() / base / name);
        base::test::writeFile(tempDir() / base / name / "index.theme", "[Icon Theme]\nName=" + name + "\n" + index);
    }
    void icon(const std::string& path) const
    {
        fs::create_directories((tempDir() / path).parent_path());
        base::test::writeFile(tempDir() / path, "icon");
    }
    IconTheme make(const std::string& name) const { return IconTheme(name, { tempDir() / "first", tempDir() / "second" }); }
};

TEST_F(IconThemeTest, LooksIconsUpBySizeThroughTheInheritedThemesHicolorAndTheBaseFolders)
{
    const auto theme = make("Test");
    ASSERT_TRUE(theme.exists());
    struct Case {
        const char* icon;
        int size;
        const char* expected; // relative to the temporary folder; null: none
    };
    const Case cases[] = {
        { "go", 16, "first/Test/16x16/actions/go.png" },
        { "go", 32, "first/Test/32x32/actions/go.png" },
        { "go", 100, "first/Test/scalable/actions/go.svg" },
        { "only-vector", 16, "first/Test/scalable/actions/only-vector.svg" },
        { "parent-icon", 16, "second/Parent/48x48/apps/parent-icon.png" },
        { "hicolor-icon", 64, "second/hicolor/24x24/apps/hicolor-icon.png" },
        { "loose", 16, "second/loose.png" },
        { "missing", 16, nullptr },
        { "../Test/index", 16, nullptr },
        { "", 16, nullptr },
        { "go", 0, nullptr },
    };
    for (const auto& c : cases) {
        const auto found = theme.lookupIcon(c.icon, c.size);
        if (c.expected)
            EXPECT_EQ(found, tempDir() / c.expected) << c.icon << " at " << c.size;
        else
            EXPECT_FALSE(found) << c.icon << " at " << c.size;
    }
}

TEST_F(IconThemeTest, AMatchingFolderWinsOverACloserOneAndTheScaleMustMatch)
{
    theme("first", "Scaled", "Directories=16x16@2/apps,20x20/apps\n[16x16@2/apps]\nSize=16\nScale=2\nType=Fixed\n"
                             "[20x20/apps]\nSize=20\nType=Threshold\nThreshold=4\n");
    icon("first/Scaled/16x16@2/apps/app.png");
    icon("first/Scaled/20x20/apps/app.png");
    const auto theme = make("Scaled");
    EXPECT_EQ(theme.lookupIcon("app", 16, 2), tempDir() / "first/Scaled/16x16@2/apps/app.png");
    EXPECT_EQ(theme.lookupIcon("app", 17), tempDir() / "first/Scaled/20x20/apps/app.png") << "within the threshold";
    EXPECT_EQ(theme.lookupIcon("app", 30), tempDir() / "first/Scaled/16x16@2/apps/app.png")
        << "the closest in pixels (32 against 20 + 4)";
}

TEST_F(IconThemeTest, AMissingOrBrokenThemeFindsOnlyWhatHicolorAndTheBaseFoldersHold)
{
    fs::create_directories(tempDir() / "first" / "NoIndex");
    theme("first", "Garbage", "Directories=,,broken\n=\n[broken]\nSize=abc\n");
    for (const char* name : { "Nowhere", "NoIndex", "Garbage", "..", "a/b" }) {
        const auto theme = make(name);
        EXPECT_EQ(theme.lookupIcon("hicolor-icon", 24), tempDir() / "second/hicolor/24x24/apps/hicolor-icon.png") << name;
        EXPECT_EQ(theme.lookupIcon("loose", 24), tempDir() / "second/loose.png") << name;
        EXPECT_FALSE(theme.lookupIcon("go", 16)) << name;
    }
    EXPECT_FALSE(make("Nowhere").exists());
    EXPECT_TRUE(make("Garbage").exists());
}

// The desktop's own theme, which the build installs (adwaita-icon-theme).
TEST_F(IconThemeTest, TheDesktopThemeHasItsSymbolicIconsAsScalableVectors)
{
    auto* theme = IconTheme::defaultTheme();
    ASSERT_TRUE(theme);
    ASSERT_TRUE(theme->exists()) << "the Adwaita icon theme is not installed";
    for (const char* name : { "audio-input-microphone-symbolic", "camera-web-symbolic", "dialog-warning-symbolic" }) {
        const auto found = theme->lookupIcon(name, 32);
        ASSERT_TRUE(found) << name;
        EXPECT_EQ(found->extension(), ".svg") << name;
    }
}

// A file type's icon comes from the desktop's theme, at one size for every
// type; a type the theme has no icon of gets the generic file's.
TEST_F(IconThemeTest, AFileTypesIconIsTheThemesIconOfItsTypeOrTheGenericFilesOne)
{
    ASSERT_TRUE(IconTheme::defaultTheme()->exists()) << "the Adwaita icon theme is not installed";
    for (const char* extension : { "pdf", "txt", "no-such-extension" }) {
        auto icon = iconForFileType(extension);
        ASSERT_TRUE(icon) << extension;
        EXPECT_FALSE(icon->isPlaceholder()) << extension;
        EXPECT_EQ(icon->size(), kFileTypeIconSize) << extension;
    }
    EXPECT_FALSE(iconForFileType(""));
}

} // namespace
} // namespace ui
