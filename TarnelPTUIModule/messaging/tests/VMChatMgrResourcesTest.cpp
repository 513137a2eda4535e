#include "messaging/VMChatMgr.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "ChatMgrTestSupport.h"
#include "base/NotificationCenter.h"
#include "base/StandardPaths.h"
#include "emoji/VMIMScreenShotMgr.h"
#include "ui/TextAttachmentCell.h"

namespace ptui::test {
namespace {

using Messenger = IVelaMessenger;

// Add-on images, code-snippet add-on downloads, screenshots, outdated
// history and the call history.
class VMChatMgrResourcesTest : public ChatMgrTest {
protected:
    VMChatMgr& chats()
    {
        if (!m_chats) {
            m_chats = &makeChatMgr();
            m_chats->createChatWindow();
            messenger().setAnswer(&Messenger::DownloadFileByURL, 1);
            calls().clear();
        }
        return *m_chats;
    }
    static std::filesystem::path cacheFolder() { return base::StandardPaths::userDataFolder("pelto") / "image"; }
    // The messenger reports the last download's end.
    void downloaded(int result)
    {
        base::NotificationCenter::defaultCenter()->post(
            "kIM_DownloadWebAddonImageBack", {},
            base::Dictionary { { "requestID", messenger().lastRequestId().str() }, { "result", result } });
    }
    static void writePicture(const std::filesystem::path& path, ui::Size size)
    {
        const auto png = ui::Image::imageWithSize(size)->PNGRepresentation();
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png->data()), static_cast<std::streamsize>(png->size()));
    }

private:
    VMChatMgr* m_chats { nullptr };
};

TEST_F(VMChatMgrResourcesTest, OneDownloadPerImageAndEveryWindowGetsTheImage)
{
    chats();
    popOut("ann@x");
    EXPECT_EQ(chats().requestToGetWebAddonImageWithURL("https://hook/a.png", "a.png"), nullptr);
    EXPECT_EQ(chats().requestToGetWebAddonImageWithURL("https://hook/a.png", "a.png"), nullptr);
    ASSERT_EQ(calls().count(&Messenger::DownloadFileByURL), 1u);
    const auto path = (cacheFolder() / "a.png").string();
    EXPECT_EQ(calls().last(&Messenger::DownloadFileByURL).arguments,
              std::tuple(QorString("https://hook/a.png"), QorString(path), 0, false, 0));

    writePicture(path, { 720, 200 });
    downloaded(0);
    EXPECT_EQ(log->lines, (std::vector<std::string> { "chat updateWebHook https://hook/a.png image",
                                                     "ann@x updateWebHook https://hook/a.png image" }));
    auto image = chats().requestToGetWebAddonImageWithURL("https://hook/a.png", "a.png");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->size(), ui::Size(720, 200));
    EXPECT_EQ(calls().count(&Messenger::DownloadFileByURL), 1u);
}

TEST_F(VMChatMgrResourcesTest, AFailedDownloadIsNotTriedAgain)
{
    chats().requestToGetWebAddonImageWithURL("https://hook/b.png", "b.png");
    writePicture(cacheFolder() / "b.png", { 10, 10 });
    downloaded(1);
    EXPECT_TRUE(log->lines.empty());
    EXPECT_EQ(chats().requestToGetWebAddonImageWithURL("https://hook/b.png", "b.png"), nullptr);
    EXPECT_EQ(calls().count(&Messenger::DownloadFileByURL), 1u);

    messenger().setAnswer(&Messenger::DownloadFileByURL, 0);
    EXPECT_EQ(chats().requestToGetWebAddonImageWithURL("https://hook/c.png", "c.png"), nullptr);
    messenger().setAnswer(&Messenger::DownloadFileByURL, 1);
    chats().requestToGetWebAddonImageWithURL("https://hook/c.png", "c.png");
    EXPECT_EQ(calls().count(&Messenger::DownloadFileByURL), 3u) << "a refused request leaves nothing pending";
}

TEST_F(VMChatMgrResourcesTest, AnImageNameFromAMessageStaysInTheCache)
{
    struct Case {
        const char* fileName;
        const char* cached; // nullptr: nothing requested
    } cases[] = {
        { "../x.png", "x.png" }, { "../../etc/passwd", "passwd" }, { "/tmp/y.png", "y.png" },
        { "", nullptr }, { ".", nullptr }, { "..", nullptr }, { "dir/..", nullptr }, { "a/", nullptr },
    };
    int url = 0;
    for (const auto& c : cases) {
        calls().clear();
        chats().requestToGetWebAddonImageWithURL("https://hook/" + std::to_string(++url), c.fileName);
        if (!c.cached) {
            EXPECT_EQ(calls().count(&Messenger::DownloadFileByURL), 0u) << c.fileName;
            continue;
        }
        ASSERT_EQ(calls().count(&Messenger::DownloadFileByURL), 1u) << c.fileName;
        EXPECT_EQ(std::get<1>(calls().last(&Messenger::DownloadFileByURL).arguments).str(),
                  (cacheFolder() / c.cached).string());
    }
    EXPECT_EQ(chats().requestToGetWebAddonImageWithURL("", "z.png"), nullptr);
}

// The chat manager installs the rule on the text system's image cells, so
// the cells themselves report it.
TEST_F(VMChatMgrResourcesTest, ImageCellsAreAtMost360PointsWide)
{
    struct Case {
        ui::Size image;
        ui::Size cell;
    } cases[] = { { { 720, 200 }, { 360, 100 } }, { { 360, 50 }, { 360, 50 } }, { { 100, 400 }, { 100, 400 } } };
    for (const auto& c : cases)
        EXPECT_EQ(ui::TextAttachmentCell::create(ui::Image::imageWithSize(c.image))->cellSize(), c.cell);
    EXPECT_EQ(ui::TextAttachmentCell::create()->cellSize(), ui::Size(50, 50));
    EXPECT_EQ(VMChatMgr::cellSize(nullptr), ui::Size(50, 50));
}

TEST_F(VMChatMgrResourcesTest, TheCodeSnippetAddOnResumesTheWaitingAction)
{
    auto& manager = chats();
    popOut("ann@x");
    log->lines.clear();

    manager.setDownloadCodeSnippetSession("ann@x");
    manager.onCodeSnippetBundleDownload(true);
    EXPECT_EQ(log->lines, (std::vector<std::string> { "chat onCodeSnippetBundleDownloadSuccess", "ann@x onCodeSnippetBtnClicked",
                                                     "ann@x refreshAllCodeSnippetMsg 8" }));
    EXPECT_TRUE(manager.downloadCodeSnippetSession().empty());

    log->lines.clear();
    manager.setDownloadCodeSnippetSession("ann@x");
    manager.setDownloadCodeSnippetMsgId("m1");
    manager.onCodeSnippetBundleDownload(false);
    EXPECT_TRUE(log->lines.empty());
    EXPECT_TRUE(manager.downloadCodeSnippetMsgId().empty()) << "a failure clears the waiting action";
}

TEST_F(VMChatMgrResourcesTest, ScreenshotsGoToTheChatThatShouldReceiveThem)
{
    auto& manager = chats();
    EXPECT_FALSE(manager.shouldShowScreenShot());
    manager.openSessionWindow("ann@x"); // the chat window is key
    EXPECT_TRUE(manager.shouldShowScreenShot());
    log->lines.clear();
    manager.onScreenShot();
    manager.screenShotReceivedWithInfo(VMScreenShotItem::create("ann@x"));
    manager.screenShotReceivedWithInfo(VMScreenShotItem::create(""));
    manager.screenShotReceivedWithInfo(nullptr);
    EXPECT_EQ(log->lines, (std::vector<std::string> { "ann@x startScreenshot", "ann@x screenShotReceived" }));
}

TEST_F(VMChatMgrResourcesTest, OutdatedHistoryReloadsTheViewsOnScreenNow)
{
    auto& manager = chats();
    manager.openSessionWindow("ann@x");
    chatWindow->open("bob@x");
    popOut("carl@x");
    log->lines.clear();
    manager.onOutdatedHistoryRemoved({ "ann@x", "bob@x", "carl@x", "gone@x" });
    EXPECT_EQ(log->lines, (std::vector<std::string> { "ann@x updateUIByChatViewFlag 5", "carl@x updateUIByChatViewFlag 5",
                                                     "chat onReloadFileContents" }));
    EXPECT_EQ(chatWindow->views["bob@x"]->flag, 5u) << "redraws when shown";
}

TEST_F(VMChatMgrResourcesTest, MeetingCallsAreRecordedAsIncomingWithTheCallTypeAsStatus)
{
    chats().addCallHistory("123456789", "ann@x", 3, true, "msg-1", base::Date());
    EXPECT_EQ(history->entries, std::vector<std::string> { "ann@x|123456789|YES|3|1|msg-1" });
}

} // namespace
} // namespace ptui::test
