/*
 * Checks how the chat input view sorts what is pasted or dropped into it: a small set of files
 * goes to its delegate, while a larger set and plain text end up as text in the view. Each test
 * gets a fresh view and a delegate that records what it is handed. The tests fill the general
 * pasteboard first, then paste or drop, and compare the recorded names with the view's string.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "chat/VPChatInMeetingTextView.h"
#include "ui/DraggingInfo.h"
#include "ui/Pasteboard.h"
#include "ui/test/UITest.h"

namespace {

// One object takes both delegate roles, so a single setDelegate() call covers accepted files and
// refused folders. Accepted paths are cut to their file names, which lets the tests compare them
// without knowing the temporary folder.
struct ChatInputFiles final : ui::TextViewDelegate, VPChatInMeetingTextViewFileDelegate {
    std::vector<std::string> sent;
    std::vector<std::string> refused;
    void dragFileWithPath(const std::string& path) override { sent.push_back(std::filesystem::path(path).filename().string()); }
    void showDictionaryErrorInfo(const std::string& folder) override { refused.push_back(folder); }
};

class ChatInputTest : public ui::test::UITest {
protected:
    void SetUp() override
    {
        UITest::SetUp();
        input = VPChatInMeetingTextView::create(ui::Rect(0, 0, 300, 60));
        input->setDelegate(files);
    }
    // The file really has to exist on disk, because the view skips paths that lead nowhere.
    std::filesystem::path makeFile(const std::string& name)
    {
        const auto path = tempDir() / name;
        std::ofstream(path) << "content";
        return path;
    }
    std::vector<std::filesystem::path> makeFiles(int count)
    {
        std::vector<std::filesystem::path> paths;
        for (int i = 0; i < count; ++i)
            paths.push_back(makeFile("file" + std::to_string(i) + ".txt"));
        return paths;
    }
    void pasteFiles(const std::vector<std::filesystem::path>& paths)
    {
        auto* pasteboard = ui::Pasteboard::generalPasteboard();
        // The general pasteboard is shared, so what an earlier paste left must go before the new
        // paths are written.
        pasteboard->clearContents();
        pasteboard->writeFilePaths(paths);
        input->paste();
    }

    std::shared_ptr<VPChatInMeetingTextView> input;
    std::shared_ptr<ChatInputFiles> files { std::make_shared<ChatInputFiles>() };
};

TEST_F(ChatInputTest, ThePlaceholderShowsOnlyWhileTheTextIsEmpty)
{
    EXPECT_FALSE(input->showsPlaceHolder()) << "none set";
    input->setPlaceHolderString("Type here");
    EXPECT_TRUE(input->showsPlaceHolder());
    input->insertText("a");
    EXPECT_FALSE(input->showsPlaceHolder());
    input->setString("");
    EXPECT_TRUE(input->showsPlaceHolder());
}

TEST_F(ChatInputTest, OneToFiveFilesGoToTheDelegateAndNoTextIsInserted)
{
    // Five is the largest set the delegate still receives; the next test takes six to cross the
    // limit.
    pasteFiles(makeFiles(5));
    EXPECT_EQ(files->sent.size(), 5u);
    EXPECT_EQ(input->string(), "");
}

TEST_F(ChatInputTest, SixFilesArePastedAsTheTextViewDoes)
{
    pasteFiles(makeFiles(6));
    EXPECT_TRUE(files->sent.empty());
    EXPECT_NE(input->string(), "");
}

TEST_F(ChatInputTest, AFolderIsReportedAndMissingFilesAreSkipped)
{
    const auto folder = tempDir() / "photos";
    std::filesystem::create_directories(folder);
    const auto kept = makeFile("notes.txt");
    // One paste mixes three kinds of path: the folder is refused under its bare name, the existing
    // file is sent, and the missing one lands in neither list. A refused folder does not stop the
    // files after it.
    pasteFiles({ folder, kept, tempDir() / "gone.txt" });
    EXPECT_EQ(files->refused, (std::vector<std::string> { "photos" }));
    EXPECT_EQ(files->sent, (std::vector<std::string> { "notes.txt" }));
}

TEST_F(ChatInputTest, DroppedFilesTakeTheSameRoad)
{
    auto* pasteboard = ui::Pasteboard::generalPasteboard();
    pasteboard->clearContents();
    pasteboard->writeFilePaths(makeFiles(2));
    ui::DraggingInfo drop;
    drop.pasteboard = pasteboard;
    // The true result tells the drag's source that the drop was taken.
    EXPECT_TRUE(input->performDragOperation(drop));
    EXPECT_EQ(files->sent.size(), 2u);
}

TEST_F(ChatInputTest, PlainTextPastesAsText)
{
    auto* pasteboard = ui::Pasteboard::generalPasteboard();
    pasteboard->clearContents();
    pasteboard->setString("hello");
    input->paste();
    EXPECT_EQ(input->string(), "hello");
    EXPECT_TRUE(files->sent.empty());
}

} // namespace
