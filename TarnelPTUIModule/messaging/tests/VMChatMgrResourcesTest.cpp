/*
 * Drives one chat manager through the resources it handles for chats: add-on images, the
 * code-snippet add-on, screenshots, removed history and call records. A test takes the manager
 * from the fixture, calls it or posts the notification the messenger would send, and then compares
 * recorded messenger calls, log lines and the state of the panes. Images travel through a cache
 * folder on disk, so a test plays the messenger's part by writing the file first and reporting the
 * end of the download afterwards. The log and the call recorder are shared by the whole fixture,
 * which is why tests clear them after their setup.
 */
#include "messaging/VMChatMgr.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "ChatMgrTestSupport.h"
#include "base/NotificationCenter.h"
#include "base/StandardPaths.h"
#include "emoji/VMIMScreenShotMgr.h"
#include "ui/TextAttachmentCell.h"
#include "VCommonUI/VMPTAppIntegrationCell.h"
#include "base/UserDefaults.h"
#include "chatview/VMChatScreenCaptureImageCell.h"
#include "chatview/VMChatMessagesTextView.h"
#include "chatwindows/VMChatInputTextView.h"
#include "emoji/VMDownloadMgr.h"
#include "ui/AttributedString.h"
#include "ui/ScreenCaptureTool.h"
#include "ui/TextStorage.h"
#include "ptui/test/CodeSnippetAddOn.h"

namespace ptui::test {
namespace {

using Messenger = IVelaMessenger;

// Add-on images, code-snippet add-on downloads, screenshots, outdated
// history and the call history.
class VMChatMgrResourcesTest : public ChatMgrTest {
protected:
    // Builds the manager and its chat window on the first call and returns the same one
    // afterwards. A test that needs the window before anything else calls this once up front.
    VMChatMgr& chats()
    {
        if (!m_chats) {
            m_chats = &makeChatMgr();
            m_chats->createChatWindow();
            // A nonzero answer stands for an accepted download. A test can set 0 later to have
            // requests refused, because this line runs only on the first call.
            messenger().setAnswer(&Messenger::DownloadFileByURL, 1);
            // Drops the calls made while the manager and window were built, so the counts in the
            // tests start at zero.
            calls().clear();
        }
        return *m_chats;
    }
    // The tests both write pictures here and expect it in the download arguments, so it has to
    // match the folder the manager uses.
    static std::filesystem::path cacheFolder() { return base::StandardPaths::userDataFolder("pelto") / "image"; }
    // The messenger reports the last download's end.
    void downloaded(int result)
    {
        // The id is that of the most recent request, so this must follow the request it answers,
        // with no other request in between. A result of 0 reports success and 1 a failure.
        base::NotificationCenter::defaultCenter()->post(
            "kIM_DownloadWebAddonImageBack", {},
            base::Dictionary { { "requestID", messenger().lastRequestId().str() }, { "result", result } });
    }
    static void writePicture(const std::filesystem::path& path, ui::Size size)
    {
        // The picture is drawn at the given size and encoded as a real PNG, so whoever reads the
        // file back can check its dimensions.
        const auto png = ui::Image::imageWithSize(size)->PNGRepresentation();
        // Binary mode keeps the bytes unchanged. The temporary stream closes at the end of the
        // statement, so the file is complete on return; the stream creates no folders, so the
        // parent must already exist.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png->data()), static_cast<std::streamsize>(png->size()));
    }

    // The screenshot cells in that input box.
    static int screenshotsIn(VMChatInputTextView& input)
    {
        int count = 0;
        const auto& storage = input.textStorage();
        for (uint64_t i = 0; i < storage->length(); ++i) {
            const auto attachment = storage->attributesAtIndex(i).attachment;
            // The cast leaves out attachments with other cells, such as add-on cards, and text
            // without an attachment counts as 0.
            count += attachment && std::dynamic_pointer_cast<VMChatScreenCaptureImageCell>(attachment->cell) ? 1 : 0;
        }
        return count;
    }

private:
    // Not owned here: it points at the manager that makeChatMgr() returned by reference, and is
    // null until chats() is first called.
    VMChatMgr* m_chats { nullptr };
};

TEST_F(VMChatMgrResourcesTest, OneDownloadPerImageAndEveryWindowGetsTheImage)
{
    chats();
    auto card = VMPTAppIntegrationCell::create();
    card->setImageURL(std::string("https://hook/a.png"));
    // The card sits in a popped-out chat rather than in the chat window, so the finished image has
    // to reach separate windows as well.
    popOut("ann@x")->textView()->textStorage()->appendAttributedString(ui::AttributedString::withAttachment(card->attachment()));
    EXPECT_EQ(chats().requestToGetWebAddonImageWithURL("https://hook/a.png", "a.png"), nullptr);
    // The first request is still pending, so this one also returns null but must not start a
    // second download.
    EXPECT_EQ(chats().requestToGetWebAddonImageWithURL("https://hook/a.png", "a.png"), nullptr);
    ASSERT_EQ(calls().count(&Messenger::DownloadFileByURL), 1u);
    const auto path = (cacheFolder() / "a.png").string();
    EXPECT_EQ(calls().last(&Messenger::DownloadFileByURL).arguments,
              std::tuple(QorString("https://hook/a.png"), QorString(path), 0, false, 0));

    // The file has to be in place before the end is reported, since the picture is expected in the
    // card right after that.
    writePicture(path, { 720, 200 });
    downloaded(0);
    EXPECT_EQ(log->lines, std::vector<std::string> { "chat updateWebHook https://hook/a.png image" });
    ASSERT_TRUE(card->image()) << "the popped-out chat's card of that address shows the picture";
    EXPECT_EQ(card->image()->size(), ui::Size(720, 200));
    // The same request now returns the picture itself, and the download count stays at 1.
    auto image = chats().requestToGetWebAddonImageWithURL("https://hook/a.png", "a.png");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->size(), ui::Size(720, 200));
    EXPECT_EQ(calls().count(&Messenger::DownloadFileByURL), 1u);
}

TEST_F(VMChatMgrResourcesTest, AFailedDownloadIsNotTriedAgain)
{
    chats().requestToGetWebAddonImageWithURL("https://hook/b.png", "b.png");
    // A readable picture lies at the expected path although the download is reported as failed, so
    // the null below shows that the result decides and not the presence of a file.
    writePicture(cacheFolder() / "b.png", { 10, 10 });
    downloaded(1);
    EXPECT_TRUE(log->lines.empty());
    EXPECT_EQ(chats().requestToGetWebAddonImageWithURL("https://hook/b.png", "b.png"), nullptr);
    EXPECT_EQ(calls().count(&Messenger::DownloadFileByURL), 1u);

    // A refused request differs from a failed download: it may be tried again. The total of 3 is
    // one call for b.png, the refused one for c.png and its repeat.
    messenger().setAnswer(&Messenger::DownloadFileByURL, 0);
    EXPECT_EQ(chats().requestToGetWebAddonImageWithURL("https://hook/c.png", "c.png"), nullptr);
    messenger().setAnswer(&Messenger::DownloadFileByURL, 1);
    chats().requestToGetWebAddonImageWithURL("https://hook/c.png", "c.png");
    EXPECT_EQ(calls().count(&Messenger::DownloadFileByURL), 3u) << "a refused request leaves nothing pending";
}

TEST_F(VMChatMgrResourcesTest, AnImageNameFromAMessageStaysInTheCache)
{
    // Only the last part of the name is kept, so "../../etc/passwd" becomes "passwd" inside the
    // cache folder. Where that part is empty, "." or "..", as in "a/" or "dir/..", no download is
    // requested.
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
        // A new address for each case keeps it from being taken for a repeat of an earlier, still
        // pending request.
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
    // Wide images shrink in proportion: 720 by 200 is halved to 360 by 100. A width of exactly 360
    // stays as it is, and the height has no limit of its own, so 100 by 400 is unchanged.
    struct Case {
        ui::Size image;
        ui::Size cell;
    } cases[] = { { { 720, 200 }, { 360, 100 } }, { { 360, 50 }, { 360, 50 } }, { { 100, 400 }, { 100, 400 } } };
    for (const auto& c : cases)
        EXPECT_EQ(ui::TextAttachmentCell::create(ui::Image::imageWithSize(c.image))->cellSize(), c.cell);
    // Without an image there is nothing to measure, and both the cell and the manager's function
    // fall back to 50 by 50.
    EXPECT_EQ(ui::TextAttachmentCell::create()->cellSize(), ui::Size(50, 50));
    EXPECT_EQ(VMChatMgr::cellSize(nullptr), ui::Size(50, 50));
}

TEST_F(VMChatMgrResourcesTest, TheCodeSnippetAddOnResumesTheWaitingAction)
{
    auto& manager = chats();
    auto ann = popOut("ann@x");
    log->lines.clear();
    auto* defaults = base::UserDefaults::standardUserDefaults();
    // The setting must start out off, or finding it on after the download would prove nothing.
    ASSERT_FALSE(defaults->boolForKey(VMChatViewController::kShowCodeSnippetSetting));

    // Snippets waiting for the add-on: the pane's refresh clears the mark.
    ann->setIChatViewFlag(VMChatViewController::kRefreshCodeSnippetsFlag);
    // The waiting session has to be set before the result is reported, because it names the pane
    // whose action goes on. It is empty again afterwards.
    manager.setDownloadCodeSnippetSession("ann@x");
    ptui::test::placeCodeSnippetAddOn(true); // the download installed it
    manager.onCodeSnippetBundleDownload(true);
    EXPECT_EQ(log->lines, std::vector<std::string> { "chat onCodeSnippetBundleDownloadSuccess" });
    EXPECT_TRUE(defaults->boolForKey(VMChatViewController::kShowCodeSnippetSetting))
        << "the pane's button click went on: every pane shows the button from now on";
    EXPECT_EQ(ann->iChatViewFlag(), 0u) << "the popped-out pane was told to refresh its snippets";
    EXPECT_TRUE(manager.downloadCodeSnippetSession().empty());

    log->lines.clear();
    // The successful half switched the setting on, so it is put back before the failure is tried.
    defaults->setBool(false, VMChatViewController::kShowCodeSnippetSetting);
    manager.setDownloadCodeSnippetSession("ann@x");
    manager.setDownloadCodeSnippetMsgId("m1");
    ann->setIChatViewFlag(VMChatViewController::kRefreshCodeSnippetsFlag);
    manager.onCodeSnippetBundleDownload(false);
    ptui::test::placeCodeSnippetAddOn(false);
    EXPECT_TRUE(log->lines.empty());
    EXPECT_EQ(ann->iChatViewFlag(), VMChatViewController::kRefreshCodeSnippetsFlag) << "no add-on: nothing to refresh";
    EXPECT_FALSE(defaults->boolForKey(VMChatViewController::kShowCodeSnippetSetting));
    EXPECT_TRUE(manager.downloadCodeSnippetMsgId().empty()) << "a failure clears the waiting action";
}

TEST_F(VMChatMgrResourcesTest, ScreenshotsGoToTheChatThatShouldReceiveThem)
{
    auto& manager = chats();
    EXPECT_FALSE(manager.shouldShowScreenShot());
    // Panes take their input box from this factory when they are built, so it must be set before
    // the session is opened.
    chatWindow->paneParts.inputTextView = [](const ui::Rect& frame) { return VMChatInputTextView::create(frame); };
    manager.openSessionWindow("ann@x"); // the chat window is key
    EXPECT_TRUE(manager.shouldShowScreenShot());
    auto& input = *chatWindow->views.at("ann@x")->inputTextView();
    // No screenshot helper is there: the capture tool runs, a script writing a picture.
    const auto tool = tempDir() / "capture";
    writePicture(tempDir() / "shot.png", { 8, 6 });
    // The script ignores its arguments and writes the picture to its standard output. The stream
    // closes with the statement, so the script is complete before it is run.
    std::ofstream(tool) << "#!/bin/sh\ncat '" << (tempDir() / "shot.png").string() << "'\n";
    std::filesystem::permissions(tool, std::filesystem::perms::owner_all);
    ui::ScreenCaptureTool::sharedTool()->setProgram(tool);
    log->lines.clear();

    manager.onScreenShot();
    // The tool is shared, so the script is taken out again at once and cannot serve a later
    // capture.
    ui::ScreenCaptureTool::sharedTool()->setProgram({});
    EXPECT_EQ(screenshotsIn(input), 1) << "the chat shown in the key chat window captured one";
    auto finished = VMScreenShotItem::create("ann@x");
    finished->setItemState(VMScreenShotItem::kStateFinished);
    finished->setImage(ui::Image::imageWithSize({ 4, 4 }));
    manager.screenShotReceivedWithInfo(finished);
    EXPECT_EQ(screenshotsIn(input), 2) << "the helper's picture went to its chat";
    // A finished picture with an empty session id has no chat to go to, and a null item carries
    // nothing; both are dropped, and the count stays at 2.
    auto unnamed = VMScreenShotItem::create("");
    unnamed->setItemState(VMScreenShotItem::kStateFinished);
    unnamed->setImage(ui::Image::imageWithSize({ 4, 4 }));
    manager.screenShotReceivedWithInfo(unnamed);
    manager.screenShotReceivedWithInfo(nullptr);
    EXPECT_EQ(screenshotsIn(input), 2);
    EXPECT_TRUE(log->lines.empty());
}

TEST_F(VMChatMgrResourcesTest, OutdatedHistoryReloadsTheViewsOnScreenNow)
{
    auto& manager = chats();
    manager.openSessionWindow("ann@x");
    chatWindow->open("bob@x");
    auto carl = popOut("carl@x");
    log->lines.clear();
    // Four situations in one call: ann is the shown tab, bob is open in the chat window but not
    // shown, carl is popped out, and "gone@x" has no view and must be passed over.
    manager.onOutdatedHistoryRemoved({ "ann@x", "bob@x", "carl@x", "gone@x" });
    EXPECT_EQ(log->lines, std::vector<std::string> { "chat onReloadFileContents" });
    // Only this bit is tested for the two visible chats, so other marks on them do not matter. For
    // bob the whole flag value is compared.
    const uint64_t contents = VMChatViewController::kReloadContentsFlag;
    EXPECT_EQ(chatWindow->views["ann@x"]->iChatViewFlag() & contents, 0u) << "the shown tab reloads now";
    EXPECT_EQ(carl->iChatViewFlag() & contents, 0u) << "so does the popped-out chat";
    EXPECT_EQ(chatWindow->views["bob@x"]->iChatViewFlag(), 5u) << "redraws when shown";
}

TEST_F(VMChatMgrResourcesTest, MeetingCallsAreRecordedAsIncomingWithTheCallTypeAsStatus)
{
    chats().addCallHistory("123456789", "ann@x", 3, true, "msg-1", base::Date());
    // The entry does not follow the argument order: the contact comes first, then the meeting
    // number, and the call type 3 stands in the fourth place.
    EXPECT_EQ(history->entries, std::vector<std::string> { "ann@x|123456789|YES|3|1|msg-1" });
}

} // namespace
} // namespace ptui::test
