// The shared MIME database: extensions to types, with weights, case and
// the first folder winning; conformance through aliases and subclasses; a
// broken database (loops, junk lines) answers without hanging.
#include "base/MimeDatabase.h"

#include <gtest/gtest.h>

#include "base/test/Files.h"
#include "base/test/PlatformTest.h"
#include "base/test/ScopedEnvironment.h"

namespace base {
namespace {

class MimeDatabaseTest : public test::PlatformTest {
protected:
    // Creates the folder `<temp>/<name>/mime` with the three files a database is read from, and
    // returns the `mime` folder itself, because that is the path the constructor takes. A file is
    // written even for an empty string, so a test that leaves out subclasses or aliases gives the
    // database an empty file, not an absent one.
    std::filesystem::path makeFolder(const std::string& name, std::string_view globs, std::string_view subclasses,
                                     std::string_view aliases)
    {
        auto folder = tempDir() / name / "mime";
        std::filesystem::create_directories(folder);
        test::writeFile(folder / "globs2", globs);
        test::writeFile(folder / "subclasses", subclasses);
        test::writeFile(folder / "aliases", aliases);
        return folder;
    }
};

TEST_F(MimeDatabaseTest, ExtensionsTakeTheHeaviestPatternOfTheFirstFolder)
{
    auto local = makeFolder("local", "50:image/x-local:*.loc\n", "", "");
    // Each line is there for one rule. `*.heavy` has its lighter pattern first, so 60 has to beat
    // 40 by weight and not by position. `*.C` carries the `cs` flag, which makes it
    // case-sensitive, while `*.c` has none. `*~` is a pattern with no extension in it. `*.loc` has
    // the same weight, 50, as in the local folder, so only the folder order can decide.
    auto shared = makeFolder("shared",
        "# comment\n"
        "junk line\n"
        "50:image/png:*.png\n"
        "40:text/x-low:*.heavy\n"
        "60:text/x-high:*.heavy\n"
        "50:text/x-c:*.C:cs\n"
        "50:text/x-lower-c:*.c\n"
        "50:text/x-backup:*~\n"
        "50:image/x-shared:*.loc\n",
        "", "");
    // The last folder is never created, so an absent path in the list must not disturb the others.
    MimeDatabase database({ local, shared, tempDir() / "missing" });

    struct Case {
        const char* extension;
        std::optional<std::string> type;
    } cases[] = {
        { "png", "image/png" }, { "PNG", "image/png" }, { "heavy", "text/x-high" },
        { "C", "text/x-c" }, { "c", "text/x-lower-c" }, { "loc", "image/x-local" },
        { "", std::nullopt }, { "unknown", std::nullopt },
    };
    for (const auto& c : cases)
        EXPECT_EQ(database.typeForExtension(c.extension), c.type) << c.extension;
    // The dot in the directory `a.b` must not be taken for the start of the extension. The next
    // check turns this round: `a.png` is a directory, so the file itself has no extension and no
    // type.
    EXPECT_EQ(database.typeOfFile("/tmp/a.b/Shot.PNG"), "image/png");
    EXPECT_EQ(database.typeOfFile("/tmp/a.png/noextension"), std::nullopt);
}

TEST_F(MimeDatabaseTest, ConformanceFollowsAliasesAndSubclassesAndSurvivesLoops)
{
    // A subclasses line gives the child and then its parent; an aliases line gives the alias and
    // then the real type. So `x-thing` leads to `x-old-image`, which stands for `image/x-legacy`,
    // and that makes it an image. The two loop types are each other's parent, so a walk that did
    // not remember where it had been would never end.
    auto folder = makeFolder("db",
        "50:image/x-raw:*.raw\n50:application/x-thing:*.thing\n50:application/x-loop:*.loop\n",
        "image/x-raw image/tiff\n"
        "application/x-thing application/x-old-image\n"
        "application/x-loop application/x-loop2\n"
        "application/x-loop2 application/x-loop\n",
        "application/x-old-image image/x-legacy\n");
    MimeDatabase database({ folder });

    EXPECT_TRUE(database.typeConformsTo("image/x-raw", "image"));
    EXPECT_TRUE(database.typeConformsTo("image/x-raw", "image/tiff"));
    EXPECT_TRUE(database.typeConformsTo("application/x-thing", "image")) << "through the alias of its parent";
    EXPECT_TRUE(database.typeConformsTo("application/x-old-image", "image/x-legacy"));
    EXPECT_FALSE(database.typeConformsTo("application/x-loop", "image"));
    EXPECT_FALSE(database.typeConformsTo("", "image"));

    EXPECT_TRUE(database.extensionConformsToImage("RAW"));
    EXPECT_TRUE(database.extensionConformsToImage("thing"));
    EXPECT_FALSE(database.extensionConformsToImage("loop"));
    EXPECT_FALSE(database.extensionConformsToImage("nothing"));
}

// The machine's own database, as the application reads it.
TEST_F(MimeDatabaseTest, TheMachineDatabaseKnowsCommonPictures)
{
    // Under the XDG base directory rules an empty value counts as unset, so the standard system
    // folders apply whatever the test run's environment says. The checks below need a MIME
    // database installed there.
    test::ScopedEnvironment dirs("XDG_DATA_DIRS", "");
    auto* database = MimeDatabase::sharedDatabase();
    ASSERT_TRUE(database);
    for (const char* picture : { "png", "JPG", "jpeg", "gif", "tiff", "bmp", "heic" })
        EXPECT_TRUE(database->extensionConformsToImage(picture)) << picture;
    for (const char* other : { "pdf", "txt", "zip", "mp4" })
        EXPECT_FALSE(database->extensionConformsToImage(other)) << other;
}

} // namespace
} // namespace base
