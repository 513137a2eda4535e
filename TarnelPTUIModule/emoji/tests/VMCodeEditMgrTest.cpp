#include "emoji/VMCodeEditMgr.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/NamedClass.h"
#include "base/test/Files.h"
#include "emoji/VMCodeSnippetUploadDownloadMgr.h"
#include "emoji/snippets/PropSetFile.h"
#include "emoji/tests/CodeSnippetTestSupport.h"
#include "net/ZipExtractor.h"
#include "net/test/ZipBuilder.h"

namespace ptui::test {
namespace {

namespace fs = std::filesystem;

// The snippet transfers (built by a later issue) reduced to the folder they
// choose for the session's new snippets, and for edits of one message.
class FolderSnippetFiles final : public VMCodeSnippetUploadDownloadMgr {
public:
    // Keeps the session it was asked for, so a test can check that the manager passed the window's
    // own session, and gives the same folder whatever the session is.
    std::optional<std::string> snippetFolder(const std::string& sessionID, const std::optional<std::string>&) override
    {
        askedSession = sessionID;
        return folder;
    }
    // Only "m1" has a folder. Any other message yields nullopt, which is how a test reaches the
    // missing folder case with arguments that are otherwise valid.
    std::optional<std::string> editFolder(const std::string&, const std::string& messageID) override
    {
        return messageID == "m1" ? std::optional<std::string>(folder) : std::nullopt;
    }
    std::string folder;
    std::string askedSession;
};

class VMCodeEditMgrTest : public CodeSnippetEditorTest {
protected:
    void SetUp() override
    {
        CodeSnippetEditorTest::SetUp();
        fs::create_directories(folder());
        snippets->folder = folder().string();
        VMCodeSnippetUploadDownloadMgr::setSharedInstanceForTesting(snippets);
    }
    void TearDown() override
    {
        VMCodeSnippetUploadDownloadMgr::setSharedInstanceForTesting(nullptr);
        CodeSnippetEditorTest::TearDown();
    }
    fs::path folder() const { return tempDir() / "F"; }
    std::vector<std::string> folderContents() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder()))
            names.push_back(entry.path().filename().string());
        // Directory iteration has no defined order, so the names are sorted before they are
        // compared with a fixed list.
        std::sort(names.begin(), names.end());
        return names;
    }
    // The names the archive holds, unpacked as any receiver unpacks it.
    std::vector<std::string> archiveNames(const fs::path& archive) const
    {
        const fs::path unpacked = tempDir() / "unpacked";
        // One test unpacks two archives in turn. Without this removal, names left from the first
        // would appear in the second list.
        fs::remove_all(unpacked);
        std::string problem;
        EXPECT_TRUE(net::ZipExtractor::extract(archive, unpacked, {}, &problem)) << problem;
        std::vector<std::string> names;
        // The walk is recursive and the names are relative to the root, so an archive entry stored
        // under a folder would add that folder's name and fail the comparison with bare names.
        for (const auto& entry : fs::recursive_directory_iterator(unpacked))
            names.push_back(fs::relative(entry.path(), unpacked).string());
        std::sort(names.begin(), names.end());
        return names;
    }
    static std::string twelveLines()
    {
        std::string text;
        // The last line gets no line break, so the text has 11 breaks for 12 lines, the count the
        // test passes to the manager.
        for (int line = 1; line <= 12; ++line)
            text += "line " + std::to_string(line) + (line < 12 ? "\n" : "");
        return text;
    }

    std::shared_ptr<FolderSnippetFiles> snippets { std::make_shared<FolderSnippetFiles>() };
};

TEST_F(VMCodeEditMgrTest, ANewSnippetWritesItsFourFilesAndAnArchiveOfTheirBareNames)
{
    VMCodeEditMgr* manager = bringUpEditor();
    ASSERT_TRUE(manager);
    const std::string text = twelveLines();
    view().setText(text);
    const fs::path before = fs::current_path();

    // The line count of 12 and the type "Text" come back in the properties file checked below, as
    // total_lines and type.
    ASSERT_TRUE(manager->createCodeSnippetFile("main", static_cast<int64_t>(text.size()), ".txt", 12, "Text"));
    EXPECT_EQ(fs::current_path(), before) << "the process's working directory never changes";
    EXPECT_EQ(snippets->askedSession, window->session);
    EXPECT_EQ(folderContents(), (std::vector<std::string> { "main._html", "main._properties", "main._rtf", "main.txt", "main.txt.zip" }));
    EXPECT_EQ(base::test::readFile(folder() / "main.txt"), text);
    EXPECT_EQ(base::test::readFile(folder() / "main._properties"), "{\"description\":\"\",\"total_lines\":12,\"type\":\"Text\"}\n");
    // Calling rfind with position 0 can only match at the very start, so this checks the prefix
    // without comparing the rest of the RTF.
    EXPECT_EQ(base::test::readFile(folder() / "main._rtf").rfind("{\\rtf1", 0), 0u);
    EXPECT_EQ(archiveNames(folder() / "main.txt.zip"),
              (std::vector<std::string> { "main._html", "main._properties", "main._rtf", "main.txt" }));
    EXPECT_EQ(view().codeFile, (folder() / "main.txt").string());
    EXPECT_EQ(view().zipFile, (folder() / "main.txt.zip").string());

    // Built again: the archive is replaced, not added to.
    ASSERT_TRUE(net::test::ZipBuilder().file("stray.txt", "old").write(folder() / "main.txt.zip"));
    // The archive now holds only stray.txt. Adding to it would leave five names in the list below
    // instead of four.
    ASSERT_TRUE(manager->createEditCodeSnippetFile("main", static_cast<int64_t>(text.size()), ".txt", 12, "Text", "m1"));
    EXPECT_EQ(archiveNames(folder() / "main.txt.zip"),
              (std::vector<std::string> { "main._html", "main._properties", "main._rtf", "main.txt" }));
}

TEST_F(VMCodeEditMgrTest, AnEmptySnippetOrAMissingFolderWritesNothing)
{
    VMCodeEditMgr* manager = bringUpEditor();
    ASSERT_TRUE(manager);
    view().setText("x");
    struct Case {
        const char* name;
        int64_t length;
        const char* extension;
        int64_t lines;
        const char* language;
    };
    // Each row spoils a single argument, by a zero or an empty string, and keeps the others valid,
    // so a refusal can be put down to that argument alone.
    const Case cases[] = {
        { "main", 0, ".txt", 1, "Text" }, { "main", 1, ".txt", 1, "" }, { "", 1, ".txt", 1, "Text" },
        { "main", 1, "", 1, "Text" },     { "main", 1, ".txt", 0, "Text" },
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(manager->createCodeSnippetFile(c.name, c.length, c.extension, c.lines, c.language)) << c.name << c.length << c.language;
        EXPECT_FALSE(manager->createEditCodeSnippetFile(c.name, c.length, c.extension, c.lines, c.language, "m1"));
    }
    EXPECT_FALSE(manager->createEditCodeSnippetFile("main", 1, ".txt", 1, "Text", "unknown message"));
    EXPECT_TRUE(folderContents().empty());
}

TEST_F(VMCodeEditMgrTest, TheLanguageMenuIsTheExpandedPropertySplitAtDoubleBars)
{
    VMCodeEditMgr* manager = bringUpEditor("others=B||||C\nmenu.language=A||$(others)\nif PLAT_MAC\n  mac=yes\n");
    ASSERT_TRUE(manager);
    // Expansion turns the property into A||B||||C. The four bars in a row are two separators with
    // an empty part between them, and that part is kept in the list.
    EXPECT_EQ(manager->supportLanguageArray(), (std::vector<std::string> { "A", "B", "", "C" }));
    EXPECT_EQ(manager->props()->Get("mac"), "yes") << "the platform's sections apply";
    manager->props()->Set("menu.language", "");
    // An empty property gives no list at all, not a list with one empty name.
    EXPECT_EQ(manager->supportLanguageArray(), std::nullopt);
}

// An old system, missing pieces or a component that is not the installed
// one: no editor, no loaded component.
TEST_F(VMCodeEditMgrTest, TheEditorNeedsARecentSystemAndTheVerifiedComponent)
{
    installCodeSnippetAddOnFiles("a=1\n");
    // The add-on's files are already in place, so the system version is the only reason for the
    // refusal. 10.8.5 is too old and 10.9.0 is enough.
    ui::SystemInfo::shared()->setOperatingSystemVersion({ 10, 8, 5 });
    EXPECT_FALSE(VMCodeEditMgr::isSupportCodeEditorFeature());
    EXPECT_FALSE(VMCodeEditMgr::isCodeEditorEnabled());
    EXPECT_EQ(VMCodeEditMgr::sharedInstance(), nullptr);

    ui::SystemInfo::shared()->setOperatingSystemVersion({ 10, 9, 0 });
    EXPECT_TRUE(VMCodeEditMgr::isSupportCodeEditorFeature());
    // With the system version accepted, removing this one file is enough to make the feature
    // unsupported again.
    fs::remove(VMDownloadMgr::resourcesFolder() / VMDownloadMgr::kCodeSnippetProperties);
    EXPECT_FALSE(VMCodeEditMgr::isSupportCodeEditorFeature());
    EXPECT_EQ(VMCodeEditMgr::sharedInstance(), nullptr);

    installCodeSnippetAddOnFiles("a=1\n");
    base::UserDefaults::standardUserDefaults()->setString(std::string(64, '0'), VMDownloadMgr::kCodeSnippetDigestSetting);
    // The files are complete again, so what stops the component is the digest setting just
    // written. The manager is still handed out, but without a view class.
    VMCodeEditMgr* manager = VMCodeEditMgr::sharedInstance();
    ASSERT_TRUE(manager) << "the manager exists while the component is refused";
    EXPECT_EQ(manager->scintillaViewClass(), nullptr);
    EXPECT_FALSE(VMCodeEditMgr::loadScintillaFramework());
}

TEST_F(VMCodeEditMgrTest, TheWindowClosesForItsOwnSessionOnly)
{
    VMCodeEditMgr* manager = bringUpEditor();
    ASSERT_TRUE(manager);
    // The window must count as visible, because the last check shows that a hidden one is left
    // alone.
    window->visible = true;
    manager->tryToCloseCodeWndWhenSessionClosed("bob@xmpp.example");
    // An empty session matches no window, so it closes nothing, just like another user's session.
    manager->tryToCloseCodeWndWhenSessionClosed("");
    EXPECT_EQ(window->closes, 0);
    manager->tryToCloseCodeWndWhenSessionClosed(window->session);
    EXPECT_EQ(window->closes, 1);
    manager->closeCodeEditorWindow();
    EXPECT_EQ(window->closes, 1) << "a hidden window is not closed again";
}

} // namespace
} // namespace ptui::test
