/*
 * Drives the chat manager's custom-emoji manager and checks what reaches the sticker manager and
 * the chat's messages. The fixture puts the pane in a window the chat manager knows, so a send
 * goes from a sticker and a session ID to the pane of that session. From there it becomes a
 * sticker request, an ordinary picture message, a sticker kept until the chat exists, or nothing.
 * The last test follows an upload instead: the answer to it decides the tip and whether the emoji
 * list scrolls to its end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "business/IPrivateStickerMgr.h"
#include "chatlists/VMChatToolTipWindowCtrl.h"
#include "chatview/tests/ChatPaneFilesTestSupport.h"
#include "core/VPLoader.h"
#include "emoji/VMCustomEmojiMgr.h"
#include "emoji/VMCutomEmojiDataSrcMgr.h"
#include "emoji/VMStickerInfo.h"
#include "messaging/VMChatMgr.h"
#include "ptui/test/PTRootStandIn.h"
#include "sim/SimPTApp.h"

namespace ptui::test {
namespace {

// The chat with Bob in a chat window that the chat manager knows, and the
// chat manager's own custom-emoji manager, as the running client makes it.
class ChatPaneCustomEmojiTest : public ChatPaneFilesTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the makers below hand out its host window, and its
        // pane goes into that same window.
        ChatPaneFilesTest::SetUp();
        VMChatMgr::Makers makers;
        makers.chatWindow = [window = host] { return window; };
        makers.customEmojiMgr = [] { return VMCustomEmojiMgr::create(); };
        chat = VMChatMgr::create(makers);
        installRootWith({ nullptr, nullptr, chat, nullptr, nullptr });
        chat->createChatWindow();
        host->window()->contentView()->addSubview(pane->view());
        host->window()->makeKeyAndOrderFront();
    }
    void TearDown() override
    {
        // The shared root was given this chat manager in SetUp, so it is taken away before the
        // fixture lets go of the manager and the base fixture is torn down.
        VPLoader::setSharedInstance(nullptr);
        chat.reset();
        ChatPaneFilesTest::TearDown();
    }
    VMCustomEmojiMgr& emoji() { return *chat->customEmojiMgr(); }
    // In these tests status 0 is a sticker already on the server and 1 one whose upload is
    // unfinished; the second argument is the local path of the file being uploaded, empty by
    // default.
    static std::shared_ptr<VMStickerInfo> sticker(int32_t status, const std::string& uploading = {})
    {
        return VMStickerInfo::initWithStickerInfo({ status, QorString("F1"), QorString(uploading.c_str()) });
    }

    std::shared_ptr<VMChatMgr> chat;
};

TEST_F(ChatPaneCustomEmojiTest, AStickerOnTheServerIsSentAsASticker)
{
    emoji().sendEmoji(sticker(0), kSession);
    ASSERT_EQ(calls().count(&IPrivateStickerMgr::SendPrivateSticker), 1u);
    const auto& call = calls().last(&IPrivateStickerMgr::SendPrivateSticker);
    EXPECT_EQ(call.arg<0>()._file_id, QorString("F1"));
    EXPECT_EQ(call.arg<1>(), QorString(kSession));
    EXPECT_TRUE(sent().empty());
}

TEST_F(ChatPaneCustomEmojiTest, AnUnfinishedUploadGoesAsAPictureAndNothingGoesWhenItsFileIsGone)
{
    const auto png = picture("up.png", 4, 4);
    emoji().sendEmoji(sticker(1, png.string()), kSession);
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].type, 5);
    EXPECT_EQ(calls().count(&IPrivateStickerMgr::SendPrivateSticker), 0u);

    // A path with no file behind it and an empty path must both be dropped, so the counts below
    // stay at the one picture and no stickers from the first send.
    for (const std::string& gone : { (tempDir() / "gone.png").string(), std::string() })
        emoji().sendEmoji(sticker(1, gone), kSession);
    EXPECT_EQ(sent().size(), 1u);
    EXPECT_EQ(calls().count(&IPrivateStickerMgr::SendPrivateSticker), 0u);
}

TEST_F(ChatPaneCustomEmojiTest, ARefusedStickerTellsThePane)
{
    messenger().setConnected(false);
    // With an answer of 0 the sticker manager refuses the request; as the messenger is
    // disconnected too, the pane explains the refusal with its offline notice.
    ptApp().privateStickerMgr().answers().set(&IPrivateStickerMgr::SendPrivateSticker, 0);
    emoji().sendEmoji(sticker(0), kSession);
    EXPECT_TRUE(listShows(VMChatViewController::kOfflineNotice));
}

TEST_F(ChatPaneCustomEmojiTest, NothingIsSentWithoutAStickerOrAPaneOfTheSession)
{
    emoji().sendEmoji(nullptr, kSession);
    // The sticker is good here, but no pane in the window has this session ID; the empty ID below
    // must find none either.
    emoji().sendEmoji(sticker(0), "nobody@x");
    emoji().sendEmoji(sticker(0), "");
    EXPECT_EQ(calls().count(&IPrivateStickerMgr::SendPrivateSticker), 0u);
}

TEST_F(ChatPaneCustomEmojiTest, AChatBeingCreatedKeepsTheStickerAndSendsItOnceItExists)
{
    auto creating = makePane("new-chat", true);
    // The pane has to be in the window before the send, since the emoji manager is given only a
    // session ID and must find the pane by it.
    host->addSessionWithViewController(creating);
    const auto kept = sticker(0);
    emoji().sendEmoji(kept, "new-chat");
    const base::Dictionary& pending = creating->paraDictOfCreateChat();
    EXPECT_EQ(pending["Type"].intValue(), 1);
    // This compares pointers, so the pane must keep the very sticker it was given, not an equal
    // copy.
    EXPECT_EQ(pending["StickerInfo"].objectAs<VMStickerInfo>(), kept);
    EXPECT_EQ(calls().count(&IPrivateStickerMgr::SendPrivateSticker), 0u) << "not before the chat exists";

    // Bob's pane plays the chat once created: it sends from the kept dictionary under its own
    // session ID, which is why kSession and not "new-chat" is expected below.
    pane->sendParaDictOfCreateView(pending);
    ASSERT_EQ(calls().count(&IPrivateStickerMgr::SendPrivateSticker), 1u);
    EXPECT_EQ(calls().last(&IPrivateStickerMgr::SendPrivateSticker).arg<1>(), QorString(kSession));
    creating->cleanUp();
}

TEST_F(ChatPaneCustomEmojiTest, AnUploadShowsItsTipAtThePanesEmojiButton)
{
    struct Case {
        int32_t result;
        // Null means the tooltip window must stay closed for this result.
        const char* tip;
        bool scrollsToEnd;
    };
    const Case cases[] = { { 1, "Added", true }, { 4, "This emoji already exists.", false }, { 0, nullptr, false } };
    auto* tooltip = VMChatToolTipWindowCtrl::sharedController();
    const ui::Rect button = pane->emojiButtonFrame();
    ASSERT_NE(button, ui::Rect()) << "the pane's emoji button is on screen";
    for (const Case& c : cases) {
        // The tooltip controller is shared and the scroll flag stays set, so both are reset for
        // each case. Otherwise the tip of result 4 would still be open when result 0 expects none,
        // and the flag set by result 1 would still be true for result 4.
        tooltip->closeWindow();
        emoji().customEmojiDataSrcMgr()->setIsNeedScrollToEnd(false);
        ptApp().privateStickerMgr().answers().set(&IPrivateStickerMgr::UploadAndMakeSticker, c.result);
        emoji().uploadAndMakeEmoji("/tmp/pic.png", kSession);
        EXPECT_EQ(calls().last(&IPrivateStickerMgr::UploadAndMakeSticker).arg<0>(), QorString("/tmp/pic.png"));
        EXPECT_EQ(tooltip->isWindowVisible(), c.tip != nullptr) << c.result;
        if (c.tip) {
            EXPECT_EQ(tooltip->window()->parentWindow(), host->window());
            EXPECT_NE(tooltip->toolTipView(), nullptr);
        }
        EXPECT_EQ(emoji().customEmojiDataSrcMgr()->isNeedScrollToEnd(), c.scrollsToEnd) << c.result;
    }
}

} // namespace
} // namespace ptui::test
