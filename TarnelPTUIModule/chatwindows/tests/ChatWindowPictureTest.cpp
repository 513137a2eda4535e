// The chat window as a person sees it: the user's own header, a few chats
// and groups in the list, a chat open with the real pane, the retention bar
// over the panes; drawn into a picture kept in the temporary folder.
#include "ChatWindowTestSupport.h"

#include <filesystem>

#include "business/IVelaMessenger.h"
#include "chatwindows/VMChatNotifyView.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/TextField.h"
#include "ui/Window.h"
#include "ui/WindowRenderer.h"

namespace ptui::test {
namespace {

class ChatWindowPictureTest : public ChatWindowTest {
protected:
    void TearDown() override
    {
        if (chatWindow)
            for (const auto& pane : chatWindow->sessionViewControllers())
                if (!pane->isCleanedUp())
                    pane->cleanUp();
        ChatWindowTest::TearDown();
    }
    // Every shown text is in words (no key shown as such) and every shown picture has artwork.
    void expectWordsAndArtwork(const ui::View& view)
    {
        if (view.isHidden())
            return;
        if (auto* field = dynamic_cast<const ui::TextField*>(&view)) {
            EXPECT_NE(field->stringValue().rfind("LN_", 0), 0u) << field->stringValue();
        }
        if (auto* button = dynamic_cast<const ui::Button*>(&view)) {
            EXPECT_NE(button->title().rfind("LN_", 0), 0u) << button->title();
        }
        if (auto* picture = dynamic_cast<const ui::ImageView*>(&view); picture && picture->image()) {
            EXPECT_FALSE(picture->image()->isPlaceholder()) << "no artwork for " << picture->image()->name();
        }
        for (const auto& child : view.subviews())
            expectWordsAndArtwork(*child);
    }
};

TEST_F(ChatWindowPictureTest, AChatOpenUnderTheRetentionBarWithTheUsersHeader)
{
    messenger().setMyself("me@x").setAnswer(&IVelaBuddy::GetScreenName, QorString("Mia Lindqvist"));
    messenger().setConnected(true);
    messenger().setRetention(std::array<int64_t, 3> { 0, 0, 7 });
    chat("ann@x", "Ann Berg", 300);
    chat("bob@x", "Bob Marsh", 200);
    chat("cid@x", "Cid Novak", 100);
    room("team@conference.x", "Design team");
    lastOpened({ "ann@x", "bob@x", "cid@x", "team@conference.x" });
    chatWindow = SessionListChatWindow::make();
    chatWindow->window()->setFrame(ui::Rect(100, 100, 900, 600), false);
    chatWindow->showWindow();
    chatWindow->addSession("ann@x", true);
    chatWindow->checkNotification();
    ASSERT_FALSE(chatWindow->notifiyView()->isHidden());

    expectWordsAndArtwork(*chatWindow->window()->contentView());
    auto picture = ui::WindowRenderer::renderWindow(*chatWindow->window());
    ASSERT_TRUE(picture);
    EXPECT_TRUE(ui::WindowRenderer::writePNG(*picture, std::filesystem::temp_directory_path() / "chat-window.png"));
}

} // namespace
} // namespace ptui::test
