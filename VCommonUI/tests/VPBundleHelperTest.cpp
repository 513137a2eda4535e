/*
 * Checks the lookup of translated strings, images and files in the resource folder. The main
 * fixture points the folder into the temporary directory through an environment variable, and each
 * test writes the tables, images or text files it needs before asking for them. That order matters
 * for strings, since the table is read once and then kept until cleanUp(). A second, smaller
 * fixture reads the project's own table instead.
 */
#include "VCommonUI/VPBundleHelper.h"

#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>

#include "base/test/PlatformTest.h"

namespace {

// Tests point the resource folder into the temporary folder and write what
// they need there.
class VPBundleHelperTest : public base::test::PlatformTest {
protected:
    void SetUp() override
    {
        base::test::PlatformTest::SetUp();
        m_resources = tempDir() / "resources";
        // The string table is written below this folder, and an ofstream does not create missing
        // directories.
        std::filesystem::create_directories(m_resources / "en.lproj");
        setenv(ui::Image::kResourceDirectoryVariable, m_resources.c_str(), 1);
    }
    void TearDown() override
    {
        // The variable belongs to the whole process, so it is removed to keep later tests away
        // from this test's folder.
        unsetenv(ui::Image::kResourceDirectoryVariable);
        base::test::PlatformTest::TearDown();
    }

    void writeFile(const std::filesystem::path& relative, std::string_view contents)
    {
        // Binary mode keeps the bytes exactly as given, which PNG data needs. The temporary stream
        // closes at the end of the statement, so the file is complete when this returns.
        std::ofstream(m_resources / relative, std::ios::binary) << contents;
    }
    void writeTable(std::string_view contents) { writeFile(VPBundleHelper::kStringTable, contents); }
    void writeImage(const std::string& fileName, ui::Size size)
    {
        // Encodes a real image of the wanted size, so that the code under test can decode it and
        // report that size back.
        auto png = ui::Image::imageWithSize(size)->PNGRepresentation();
        // A failed assertion here leaves this helper but not the calling test, which goes on
        // without the file.
        ASSERT_TRUE(png);
        writeFile(fileName, std::string(png->begin(), png->end()));
    }

    std::filesystem::path m_resources;
};

TEST_F(VPBundleHelperTest, LooksKeysUpAndFallsBackToTheKeyOrTheGivenValue)
{
    writeTable("\"LN_Hide_Self_View_40266\" = \"Hide Self View\";\n");

    struct Case {
        const char* key;
        const char* value; // nullptr: the one-argument form
        const char* expected;
    };
    // A table entry wins over the given value. Without an entry the value is used, even when it
    // differs from the key, and an empty value counts as none, so the key comes back.
    const Case cases[] {
        { "LN_Hide_Self_View_40266", nullptr, "Hide Self View" },
        { "LN_Hide_Self_View_40266", "Hide", "Hide Self View" },
        { "has joined the meeting", nullptr, "has joined the meeting" },
        { "LN_Unknown_1", nullptr, "LN_Unknown_1" },
        { "Speaker View", "Speaker View", "Speaker View" },
        { "Exit Full Screen. Meeting ID:%@", "Exit Fullscree. Meeting id:%@", "Exit Fullscree. Meeting id:%@" },
        { "LN_Unknown_2", "", "LN_Unknown_2" },
        { "", nullptr, "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // A null value selects the one-argument form, so both overloads go through the same table
        // of cases.
        auto text = c.value ? VPBundleHelper::localizedString(c.key, c.value) : VPBundleHelper::localizedString(c.key);
        EXPECT_EQ(text, c.expected);
    }
}

TEST_F(VPBundleHelperTest, ReadsCommentsEscapesAndEntriesOverSeveralLines)
{
    writeTable("/* block\n   comment */\n"
               "// line comment\n"
               "\"quote\" = \"say \\\"hi\\\"\";\n"
               "\"lines\"\n  =\n  \"one\\ntwo\\tend\\\\\";\n"
               "\"k\"=\"v\";\"k2\" = \"v2\"; // two on a line\n"
               "\"Hello %@\" = \"Héllo %@\";\n");
    EXPECT_EQ(VPBundleHelper::localizedString("quote"), "say \"hi\"");
    EXPECT_EQ(VPBundleHelper::localizedString("lines"), "one\ntwo\tend\\");
    EXPECT_EQ(VPBundleHelper::localizedString("k"), "v");
    EXPECT_EQ(VPBundleHelper::localizedString("k2"), "v2");
    EXPECT_EQ(VPBundleHelper::localizedString("Hello %@"), "Héllo %@");
    // Correct lookups alone would not show that the parser had complained about valid input.
    EXPECT_FALSE(log().contains("malformed"));
}

TEST_F(VPBundleHelperTest, AMalformedEntryCostsOnlyItself)
{
    writeTable("\"before\" = \"1\";\n"
               "\"no semicolon\" = \"x\"\n"
               "\"after1\" = \"2\";\n"
               "garbage line\n"
               "\"no equals\" \"y\";\n"
               "\"after2\" = \"3\";\n"
               "\"open quote\" = \"never closed;\n");
    EXPECT_EQ(VPBundleHelper::localizedString("before"), "1");
    EXPECT_EQ(VPBundleHelper::localizedString("after1"), "2");
    EXPECT_EQ(VPBundleHelper::localizedString("after2"), "3");
    EXPECT_EQ(VPBundleHelper::localizedString("no semicolon"), "no semicolon");
    EXPECT_EQ(VPBundleHelper::localizedString("no equals"), "no equals");
    // The warnings give the line on which the bad entry starts, counted from 1, so a translator
    // can find it.
    EXPECT_TRUE(log().contains("a malformed entry on line 2 is skipped"));
    EXPECT_TRUE(log().contains("a malformed entry on line 4 is skipped"));
    EXPECT_TRUE(log().contains("a malformed entry on line 5 is skipped"));
    EXPECT_TRUE(log().contains("a malformed entry on line 7 is skipped"));
}

TEST_F(VPBundleHelperTest, AnUnterminatedCommentEndsTheTableWithAWarning)
{
    // Everything after the open comment is lost, so "b" falls back to its key, while "a" before it
    // is kept.
    writeTable("\"a\" = \"A\";\n/* never closed\n\"b\" = \"B\";\n");
    EXPECT_EQ(VPBundleHelper::localizedString("a"), "A");
    EXPECT_EQ(VPBundleHelper::localizedString("b"), "b");
    EXPECT_TRUE(log().contains("a comment is left open"));
}

TEST_F(VPBundleHelperTest, AMissingTableGivesTheKeysAndOneWarning)
{
    EXPECT_EQ(VPBundleHelper::localizedString("OK"), "OK");
    EXPECT_EQ(VPBundleHelper::localizedString("LN_Need_Sign_In_Again_25027", "Sign in"), "Sign in");
    // Two lookups but one warning: the failed read is remembered and not tried again for each
    // string.
    EXPECT_EQ(log().count("cannot be read"), 1u);
}

TEST_F(VPBundleHelperTest, TheTableIsReadOnceUntilCleanUp)
{
    writeTable("\"Cancel\" = \"Cancel it\";");
    EXPECT_EQ(VPBundleHelper::localizedString("Cancel"), "Cancel it");
    // Rewriting the file changes nothing by itself; the next lookup still answers from the table
    // in memory.
    writeTable("\"Cancel\" = \"Abort\";");
    EXPECT_EQ(VPBundleHelper::localizedString("Cancel"), "Cancel it");
    VPBundleHelper::cleanUp();
    EXPECT_EQ(VPBundleHelper::localizedString("Cancel"), "Abort");
}

TEST_F(VPBundleHelperTest, FindsImagesAndFilesByName)
{
    std::filesystem::create_directories(m_resources / "images");
    writeImage("VPLogo.png", ui::Size(8, 6));
    // The file lies in the images subfolder but is asked for below by its bare name.
    writeImage("images/wallview_active_border.png", ui::Size(3, 3));
    writeFile("timezones.txt", "UTC\n");

    auto logo = VPBundleHelper::getImageByName("VPLogo");
    ASSERT_TRUE(logo);
    EXPECT_EQ(logo->size(), ui::Size(8, 6));
    EXPECT_TRUE(VPBundleHelper::resBundleImageForResource("wallview_active_border", "png"));
    // Artwork the folder lacks comes as a named placeholder; its file is still not there.
    for (const auto& missing : { VPBundleHelper::getImageByName("PeltoLogo"),
                                 VPBundleHelper::resBundleImageForResource("VPLogo", "jpg") }) {
        ASSERT_TRUE(missing);
        EXPECT_TRUE(missing->isPlaceholder());
        // A placeholder is non-null but not valid, so callers that need the real artwork have to
        // test isValid() or isPlaceholder().
        EXPECT_FALSE(missing->isValid());
    }
    EXPECT_EQ(VPBundleHelper::getImageByName("PeltoLogo")->name(), "PeltoLogo");
    // The path lookup has no placeholder: a missing file gives an empty string.
    EXPECT_EQ(VPBundleHelper::resBundlePathForResource("PeltoLogo", "png"), "");
    // An empty name is the exception among images, giving null instead of a placeholder.
    EXPECT_FALSE(VPBundleHelper::resBundleImageForResource("", "png"));

    EXPECT_EQ(VPBundleHelper::resBundlePathForResource("timezones", "txt"), (m_resources / "timezones.txt").string());
    EXPECT_EQ(VPBundleHelper::mainResBundlePathForResource("timezones", "txt"),
              (m_resources / "timezones.txt").string());
    EXPECT_EQ(VPBundleHelper::resBundlePathForResource("VPLogo", "png"), (m_resources / "VPLogo.png").string());
    EXPECT_EQ(VPBundleHelper::resBundlePathForResource("countrycode", "txt"), "");
    EXPECT_EQ(VPBundleHelper::resBundle(), m_resources);
}

TEST_F(VPBundleHelperTest, NamesThatWouldLeaveTheResourceFolderFindNothing)
{
    // This file really exists beside the resource folder, so an empty answer for "../secret" is a
    // refusal and not just a missing file.
    writeFile("../secret.txt", "x");
    // The names and types cover a parent step in either part, a slash inside the name, and both
    // parts empty.
    for (auto [name, type] : { std::pair { "../secret", "txt" }, { "..", "" }, { "en.lproj/Localizable", "strings" },
                               { "secret", "/../txt" }, { "", "" } }) {
        SCOPED_TRACE(std::string(name) + "." + type);
        EXPECT_EQ(VPBundleHelper::resBundlePathForResource(name, type), "");
    }
}

TEST_F(VPBundleHelperTest, AvatarsAreUsableImageFilesOnly)
{
    writeImage("avatar.png", ui::Size(40, 40));
    // The file exists but cannot be decoded. Unlike the artwork lookups, this one must then give
    // null and no placeholder, so that the caller can see there is no picture.
    writeFile("broken.png", "not an image");
    EXPECT_TRUE(VPBundleHelper::getAvatarByPath((m_resources / "avatar.png").string()));
    EXPECT_FALSE(VPBundleHelper::getAvatarByPath((m_resources / "broken.png").string()));
    EXPECT_FALSE(VPBundleHelper::getAvatarByPath((m_resources / "missing.png").string()));
    EXPECT_FALSE(VPBundleHelper::getAvatarByPath(""));
}

// The project's own table, as the modules read it.
class ProjectStringTableTest : public base::test::PlatformTest { };

TEST_F(ProjectStringTableTest, TranslatesTheKeysOfTheAlertsAndIsWellFormed)
{
    // This text differs from its key, so it can only have come from the table.
    EXPECT_EQ(VPBundleHelper::localizedString("LN_Security_Do_Not_Trust"), "Don't Trust");
    EXPECT_EQ(VMLocalized("LN_Security_Trust_Anyway"), "Trust Anyway");
    EXPECT_EQ(VPBundleHelper::localizedString("has joined the meeting"), "has joined the meeting");
    // Lookups of missing or skipped entries fall back silently to the key, so the log is what
    // shows that the whole table was found and parsed.
    EXPECT_FALSE(log().contains("malformed"));
    EXPECT_FALSE(log().contains("cannot be read"));
}

} // namespace
