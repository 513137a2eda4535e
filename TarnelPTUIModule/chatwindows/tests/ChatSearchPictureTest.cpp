// The all-files page and the search results as a person sees them: drawn
// into pictures, with words on every shown text and artwork behind every
// shown picture. CHAT_SEARCH_PICTURES names a folder to keep the pictures in,
// for a person to look at.
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "SearchResultsTestSupport.h"
#include "chatwindows/VMChatContentViewController.h"
#include "chatwindows/VMChatSearchResultViewCtrl.h"
#include "chatwindows/VMChatTokenSearchField.h"
#include "chatwindows/VMChatWindowController.h"
#include "messaging/VMChatMgr.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/TextField.h"
#include "ui/Window.h"
#include "ui/WindowRenderer.h"

namespace ptui::test {
namespace {

// Runs the real chat window at a fixed size of 900 by 600, so that the pictures are comparable
// between runs.
class ChatSearchPictureTest : public ChatSearchTest {
protected:
    void SetUp() override
    {
        ChatSearchTest::SetUp();
        messenger().setRetention(std::array<int64_t, 3> { 0, 0, 30 });
        auto chats = ptmanagers::chatMgr();
        chats->createChatWindow();
        chatWindow = chats->chatWindowController();
        chatWindow->window()->setFrame(ui::Rect(100, 100, 900, 600), false);
        chatWindow->window()->makeKeyAndOrderFront();
    }
    void TearDown() override
    {
        // The window is cleaned up and released before the base class takes down what it was built
        // on.
        chatWindow->cleanUp();
        chatWindow.reset();
        ChatSearchTest::TearDown();
    }

    // A shown text without words (a key shown as such) or a shown picture without artwork fails.
    void expectWordsAndArtwork(const ui::View& view)
    {
        // Ends the walk for the whole branch: children of a hidden view are not checked, even if
        // they are not hidden themselves.
        if (view.isHidden())
            return;
        if (auto* field = dynamic_cast<const ui::TextField*>(&view)) {
            // rfind with position 0 can match only at the start, so it returns 0 just for texts
            // beginning with "LN_". An empty text passes.
            EXPECT_NE(field->stringValue().rfind("LN_", 0), 0u) << field->stringValue();
        }
        if (auto* button = dynamic_cast<const ui::Button*>(&view)) {
            EXPECT_NE(button->title().rfind("LN_", 0), 0u) << button->title();
            if (button->image()) {
                EXPECT_FALSE(button->image()->isPlaceholder()) << "no artwork for " << button->image()->name();
            }
        }
        if (auto* picture = dynamic_cast<const ui::ImageView*>(&view)) {
            if (picture->image()) {
                EXPECT_FALSE(picture->image()->isPlaceholder()) << "no artwork for " << picture->image()->name();
            }
        }
        for (const auto& child : view.subviews())
            expectWordsAndArtwork(*child);
    }
    void keepPicture(const std::string& name)
    {
        auto picture = ui::WindowRenderer::renderWindow(*chatWindow->window());
        // A failure here leaves only this helper; the test itself goes on to its next step.
        ASSERT_TRUE(picture);
        const char* dir = std::getenv("CHAT_SEARCH_PICTURES");
        // Without the variable the pictures go to the test's temporary folder.
        const std::filesystem::path folder = dir ? std::filesystem::path(dir) : tempDir();
        EXPECT_TRUE(ui::WindowRenderer::writePNG(*picture, folder / name));
    }

    std::shared_ptr<VMChatWindowController> chatWindow;
};

TEST_F(ChatSearchPictureTest, TheAllFilesPageAndTheSearchResultsShowWordsAndArtwork)
{
    FileContentMgr::FileList list;
    // Gives four notes (0, 2, 4, 6) and three reports (1, 3, 5), each 3600000 earlier than the one
    // before, with bob@x on files 0, 3 and 6.
    for (int i = 0; i < 7; ++i) {
        const std::string id = i % 2 ? "Quarterly report " + std::to_string(i) : "Design notes " + std::to_string(i);
        addFile(id, kNoon - i * 3600000LL, i % 3 ? "ann@x" : "bob@x");
        list.push_back({ QorString(id), QorString("ann@x"), QorString(id) });
    }
    // Set before the tab is selected, so the answer is ready when the page asks for its files.
    files().setQueryAnswer(list, false);
    chatWindow->selectContentTab(true);
    auto page = chatWindow->contentViewController();
    ASSERT_NE(page, nullptr);
    page->allFilesButtonClicked();
    chatWindow->window()->display();
    expectWordsAndArtwork(*page->view());
    keepPicture("all-files.png");

    auto box = page->tokenSearchField();
    chatWindow->window()->makeFirstResponder(box->field());
    // Goes through the field as typing and Return do, which starts both searches. Their request
    // IDs can be read only after this, and each answer must carry the ID of its own search.
    box->field()->insertText("hello");
    box->field()->doCommandBySelector("insertNewline:");
    answerMessages(page->searchResultViewCtrl()->searchMessagesRequestID().value_or(""), 0, 4);
    answerFiles(page->searchResultViewCtrl()->searchContentsRequestID().value_or(""), 0,
                { "Design notes 0", "Quarterly report 1" });
    chatWindow->window()->display();
    // The window is displayed before each check, so that the views have taken up the answers.
    expectWordsAndArtwork(*page->view());
    keepPicture("search-messages.png");
    page->searchResultViewCtrl()->showFoundFiles();
    chatWindow->window()->display();
    keepPicture("search-contents.png");

    // This search gets no answer. Once 60 seconds have passed, the page is checked in the state an
    // unanswered search leaves behind.
    page->searchResultViewCtrl()->startSearchWithSearchInfo(
        base::Dictionary { { "info", base::Value(base::Array { base::Value("nothing") }) } });
    advance(60);
    chatWindow->window()->display();
    expectWordsAndArtwork(*page->view());
    keepPicture("search-timed-out.png");
}

} // namespace
} // namespace ptui::test
