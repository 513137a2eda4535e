/*
 * Checks how the custom emoji manager keeps its sticker list, fetches missing pictures and shows
 * its tips. Tests put stickers into a simulated sticker manager, report events through the
 * registered sink or by direct calls, and then read the list, the call log or what the picker was
 * told. List changes are applied on a later pass of the main queue and retries wait on a timer, so
 * a test has to run the loop or advance the time before it looks. Sign-in registers the sink and
 * sign-out removes it, so reports through the sink belong between the two.
 */
#include "emoji/VMCustomEmojiMgr.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/VPLoader.h"
#include "core/VPPTSinkEventHandler.h"
#include "chatlists/VMChatAlertWindowController.h"
#include "chatlists/VMChatToolTipWindowCtrl.h"
#include "chatlists/VMCollectionView.h"
#include "chatlists/VMIMMessageHelper.h"
#include "emoji/VMEmojiItemData.h"
#include "emoji/VMIMStickerUISink.h"
#include "emoji/tests/CustomEmojiTestSupport.h"
#include "ptui/test/PTRootStandIn.h"
#include "sim/SimPTApp.h"
#include "ui/Event.h"

namespace ptui::test {
namespace {

// What the grid told its delegate: the item counts of its reloads.
class CountingGridDelegate final : public VMGridViewDelegate {
public:
    // One entry is kept for each reload, so the length of the vector shows how often the grid
    // reloaded and the values show with how many items.
    void gridViewItemCountChanged(VMCollectionView&, uint64_t count, uint64_t) override { counts.push_back(count); }
    std::vector<uint64_t> counts;
};

// The shared tooltip window, with the points and texts it was shown with.
class RecordingTooltip final : public VMChatToolTipWindowCtrl {
public:
    static std::shared_ptr<RecordingTooltip> make()
    {
        // The constructor is private, which rules out make_shared. init() follows as a second
        // step, once the object is owned by its shared pointer.
        auto tip = std::shared_ptr<RecordingTooltip>(new RecordingTooltip());
        tip->init();
        return tip;
    }
    void showWindowAtPoint(ui::Point point, const std::string& text, const std::shared_ptr<ui::Screen>& screen) override
    {
        // The call is recorded and then passed on, because tests also check the real window's
        // visibility and parent.
        shown.push_back({ point, text });
        VMChatToolTipWindowCtrl::showWindowAtPoint(point, text, screen);
    }
    std::vector<std::pair<ui::Point, std::string>> shown;

private:
    RecordingTooltip() = default;
};

class VMCustomEmojiMgrTest : public CustomEmojiTest {
protected:
    // The recorder replaces the shared tooltip controller, so tips shown by the manager arrive
    // here without the manager being told about the test.
    void SetUp() override
    {
        CustomEmojiTest::SetUp();
        tooltip = RecordingTooltip::make();
        VMChatToolTipWindowCtrl::setSharedController(tooltip);
    }
    void TearDown() override
    {
        // The shared controller is cleared while the base fixture still stands, so the next test
        // does not meet this recorder.
        VMChatToolTipWindowCtrl::setSharedController(nullptr);
        CustomEmojiTest::TearDown();
    }
    // Sign-in and sign-out go through the event handler's notification and not to the manager
    // directly, so these tests also cover the route by which the manager hears of them.
    static void signIn() { VPPTSinkEventHandler::notifyWparamLparam(kNotiLoginTN, 0, 0); }
    static void signOut() { VPPTSinkEventHandler::notifyWparamLparam(kNotiLogOut, 0, 0); }
    // The callback is null after sign-out, so this may be used only while the sink is registered.
    ns_vela_messager::PrivateStickerUICallBack& sink() { return *stickers().callback(); }
    static vStickerInfo record(const char* id, int32_t status = 0, const char* uploading = "")
    {
        return { status, QorString(id), QorString(uploading) };
    }
    // The request id of the last download asked for.
    std::string lastDownload() { return stickers().downloads().back().requestId.str(); }
    std::string lastDownloadPath() { return stickers().downloads().back().localPath.str(); }
    size_t downloadsAsked() { return calls().count(&IPrivateStickerMgr::DownloadSticker); }
    // The list as the grid has it once the main queue has run.
    std::vector<std::string> shown()
    {
        // The pending work has to run first. Calling listed() alone shows the list as it stands,
        // before queued changes are applied.
        runLoop().runPending();
        return listed();
    }

    std::shared_ptr<RecordingTooltip> tooltip;
};

// ---- Sink and paths ----

TEST_F(VMCustomEmojiMgrTest, SignInRegistersTheSinkAndSignOutClearsTheListAndUnregistersIt)
{
    signIn();
    auto* registered = stickers().callback();
    ASSERT_NE(registered, nullptr);
    EXPECT_EQ(registered, ptmanagers::imMessageHelper()->imStickerUISink());
    addSticker("F1", 100, writePicture("a.png"));
    sink().OnPrivateStickersUpdated();
    // The picture is already on disk, so the report alone lists the sticker and no download is
    // needed.
    ASSERT_EQ(shown(), std::vector<std::string> { "F1" });

    signOut();
    EXPECT_EQ(stickers().callback(), nullptr);
    EXPECT_EQ(calls().last(&IPrivateStickerMgr::SetUISink).arg<0>(), nullptr);
    EXPECT_TRUE(shown().empty()) << "the list starts empty again";
    EXPECT_FALSE(manager()->isUISinkEnabled());

    // F1 is still in the simulated sticker manager at this point, yet the list stays empty,
    // because signing in does not fill it by itself.
    signIn();
    EXPECT_EQ(stickers().callback(), registered) << "the same sink object again";
    EXPECT_TRUE(shown().empty()) << "until the sticker manager reports its list";
}

TEST_F(VMCustomEmojiMgrTest, AMadeStickerWithoutItsPictureIsDownloadedIntoTheUsersStickerFolder)
{
    struct Case {
        int32_t fileType;
        const char* extension;
    };
    // Type 5 gives .gif and type 1 gives .jpg, while 4, 3 and 0 all end up as .png.
    const Case cases[] = { { 5, ".gif" }, { 4, ".png" }, { 1, ".jpg" }, { 3, ".png" }, { 0, ".png" } };
    ptApp().messenger().setMyself("me@x");
    signIn();
    for (const Case& c : cases) {
        // Every round uses its own id, for example "F5" and then "F4", so each one makes a
        // separate request and the requests add up at the end.
        const std::string id = "F" + std::to_string(c.fileType);
        addSticker(id, 100, {}, c.fileType);
        sink().OnMakePrivateSticker(0, 77, record(id.c_str()));
        ASSERT_EQ(calls().last(&IPrivateStickerMgr::DownloadSticker).arg<0>()._file_id, QorString(id.c_str()));
        const std::string path = lastDownloadPath();
        const std::string folder = stickerFolder("me@x");
        ASSERT_EQ(path.substr(0, folder.size()), folder) << c.fileType;
        EXPECT_EQ(std::filesystem::path(path).extension().string(), c.extension) << c.fileType;
        // A GUID in text form has 32 hexadecimal digits and 4 hyphens, which makes 36 characters.
        EXPECT_EQ(std::filesystem::path(path).stem().string().size(), 36u) << "a GUID names the picture";
        EXPECT_TRUE(std::filesystem::is_directory(folder)) << "the folders are made on the way";
    }
    // No result has been reported for any of the five requests, so all of them still count as
    // running.
    EXPECT_EQ(manager()->requstDownloadItemCount(), 5u);
}

TEST_F(VMCustomEmojiMgrTest, WithoutAnOwnJIDThePathHasNoJIDLevel)
{
    addSticker("F1", 100);
    manager()->try2RequestDownload(sticker("F1"));
    ASSERT_EQ(downloadsAsked(), 1u);
    // The paths are compared as text, so the double slash before stickerInfo is part of what is
    // expected.
    EXPECT_EQ(lastDownloadPath().substr(0, stickerFolder("").size()), Qor::UserDataFolder().string() + "//stickerInfo/");
}

TEST_F(VMCustomEmojiMgrTest, AJIDThatWouldLeaveTheDataFolderMakesNoFolderLevel)
{
    // The name would climb out of the data folder with its ".." parts. The expected path is the
    // one for an empty JID, so the name is dropped as a whole and not shortened.
    ptApp().messenger().setMyself("../../etc");
    addSticker("F1", 100);
    manager()->try2RequestDownload(sticker("F1"));
    ASSERT_EQ(downloadsAsked(), 1u);
    EXPECT_EQ(lastDownloadPath().substr(0, stickerFolder("").size()), stickerFolder(""));
}

TEST_F(VMCustomEmojiMgrTest, MakeResultsOtherThanSuccessDownloadNothing)
{
    signIn();
    addSticker("F1", 100);
    // The first report has a good record with a result other than 0, the second has result 0 with
    // an empty id. Either is enough to prevent a download.
    sink().OnMakePrivateSticker(1, 0, record("F1"));
    sink().OnMakePrivateSticker(0, 0, record(""));
    EXPECT_EQ(downloadsAsked(), 0u);
}

TEST_F(VMCustomEmojiMgrTest, AStickerWhoseFileIsPendingDeletionIsNeitherDownloadedNorShown)
{
    signIn();
    // F1 has its picture and would otherwise be shown, while F2 has none and would otherwise be
    // downloaded. The two together cover both halves of the rule.
    addSticker("F1", 100, writePicture("a.png")).setAnswer(&IVelaFileInterface::IsDeletePending, true);
    addSticker("F2", 200).setAnswer(&IVelaFileInterface::IsDeletePending, true);
    sink().OnPrivateStickersUpdated();
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(downloadsAsked(), 0u);
}

TEST_F(VMCustomEmojiMgrTest, AReportWithoutAChatManagerHasNoEffect)
{
    std::vector<std::string> missing;
    // The reporter holds a reference to the local vector, so it must be replaced again before the
    // test returns, as is done at the end.
    ptmanagers::setMissingReporter([&missing](std::string_view name) { missing.emplace_back(name); });
    installRootWithoutChatMgr();
    addSticker("F1", 100);
    // This sink is made on its own and not taken from the message helper, so its reports can be
    // sent with no chat manager installed.
    VMIMStickerUISink orphan;
    // Counted after the set-up calls, so only calls caused by the three reports can change it. The
    // failure message prints just the calls from this position on.
    const size_t before = calls().size();
    orphan.OnMakePrivateSticker(0, 0, record("F1"));
    orphan.OnPrivateStickersUpdated();
    orphan.OnStickerDownloaded(QorString("download-req-1"), 0);
    const auto lines = calls().lines();
    EXPECT_EQ(calls().size(), before) << "nothing reached the business layer: "
                                      << ::testing::PrintToString(std::vector<std::string>(lines.begin() + long(before), lines.end()));
    ptmanagers::setMissingReporter(&failUnlessDeclared);
    VPLoader::setSharedInstance(nullptr);
}

// ---- Downloads ----

TEST_F(VMCustomEmojiMgrTest, ADownloadReportIsReadByItsResult)
{
    struct Case {
        int32_t result;
        std::vector<std::string> shown;
        const char* told;
    };
    // Result 0 lists the sticker and tells the picker of progress. 5061 counts as a lasting
    // failure at once, so the picker hears of it and no retry is planned.
    const Case cases[] = {
        { 0, { "F0" }, "progress 1/1/0" },
        { 5061, {}, "failed 1/0/0" },
    };
    for (const Case& c : cases) {
        auto& picker = usePicker();
        // Without clearing, F0 from the first round could still be listed in the second, which
        // expects an empty list.
        stickers().clearStickers();
        const std::string id = "F" + std::to_string(c.result);
        auto& file = addSticker(id, 100);
        manager()->try2RequestDownload(sticker(id));
        ASSERT_EQ(manager()->requstDownloadItemCount(), 1u);
        // The picture is put in place before the result is reported, since a sticker is shown only
        // when its file exists.
        downloaded(file, writePicture(id + ".png"));
        const size_t asked = downloadsAsked();

        manager()->onStickerDownloaded(lastDownload(), c.result);
        // Sixty seconds is well past the longest retry delay of 8 seconds, so a retry planned by
        // mistake would show in the count below.
        advance(60);
        EXPECT_EQ(shown(), c.shown) << c.result;
        EXPECT_EQ(picker.told, std::vector<std::string> { c.told }) << c.result;
        EXPECT_EQ(downloadsAsked(), asked) << c.result << " asks nothing again";
        EXPECT_EQ(manager()->requstDownloadItemCount(), 0u);
    }
}

TEST_F(VMCustomEmojiMgrTest, AnUnknownOrEmptyRequestIdIsIgnored)
{
    auto& picker = usePicker();
    addSticker("F1", 100);
    manager()->try2RequestDownload(sticker("F1"));
    manager()->onStickerDownloaded("download-req-99", 0);
    // Result 7 on a known request would start a retry. With an empty id it must do nothing, and
    // the 60 seconds that follow give any retry time to appear.
    manager()->onStickerDownloaded("", 7);
    advance(60);
    EXPECT_TRUE(picker.told.empty());
    // The real request is untouched by the two stray reports and is still waiting for its own
    // result.
    EXPECT_EQ(manager()->requstDownloadItemCount(), 1u);
    EXPECT_EQ(downloadsAsked(), 1u);
}

// A passing failure is asked again after 1, 2, 4 and 8 seconds, then counts
// as lasting.
TEST_F(VMCustomEmojiMgrTest, AFailedDownloadIsAskedAgainAfterAGrowingDelayAndThenGivenUp)
{
    auto& picker = usePicker();
    addSticker("F1", 100);
    manager()->try2RequestDownload(sticker("F1"));
    for (double delay : { 1.0, 2.0, 4.0, 8.0 }) {
        const size_t asked = downloadsAsked();
        // The result is always reported for the newest request, because after a retry that is the
        // one still running.
        manager()->onStickerDownloaded(lastDownload(), 7);
        // The two steps enclose the due time. For the delay of 4 seconds, nothing may have
        // happened at 3.9 and the new request must be there at 4.1.
        advance(delay - 0.1);
        ASSERT_EQ(downloadsAsked(), asked) << "not before " << delay << " s";
        advance(0.2);
        ASSERT_EQ(downloadsAsked(), asked + 1) << "after " << delay << " s";
    }
    // This is the fifth failure, after the first request and four retries, which makes the 5
    // downloads expected below. Only now is the picker told, and only once.
    manager()->onStickerDownloaded(lastDownload(), 7);
    advance(120);
    EXPECT_EQ(downloadsAsked(), 5u);
    EXPECT_EQ(picker.told, std::vector<std::string> { "failed 1/0/0" });
}

TEST_F(VMCustomEmojiMgrTest, SignOutCancelsAWaitingRetry)
{
    signIn();
    addSticker("F1", 100);
    sink().OnMakePrivateSticker(0, 0, record("F1"));
    // This failure plans a retry after one second. Ten seconds pass after sign-out, so a count
    // still at 1 shows that the retry was dropped.
    sink().OnStickerDownloaded(QorString(lastDownload().c_str()), 7);
    signOut();
    advance(10);
    EXPECT_EQ(downloadsAsked(), 1u);
}

TEST_F(VMCustomEmojiMgrTest, TheFirstCheckAfterSignInOnlyEnablesLoadingAndRebuildsTheList)
{
    signIn();
    addSticker("F1", 100, writePicture("a.png"));
    addSticker("F2", 300, writePicture("b.png"));
    // F3 has no picture, so it is missing from the rebuilt list and causes the single download.
    // The other two are ordered by their times, 100 before 300.
    addSticker("F3", 200);
    ASSERT_FALSE(manager()->isUISinkEnabled());

    manager()->checkNotDownloadedItems();
    EXPECT_TRUE(manager()->isUISinkEnabled());
    EXPECT_EQ(shown(), (std::vector<std::string> { "F1", "F2" })) << "oldest first";
    EXPECT_EQ(downloadsAsked(), 1u) << "the rebuild asks for the missing picture";

    // 5061 ends the request without a retry, so the second download can come only from the check
    // that follows.
    manager()->onStickerDownloaded(lastDownload(), 5061);
    manager()->checkNotDownloadedItems();
    EXPECT_EQ(downloadsAsked(), 2u) << "a later check asks for pictures still missing";
}

TEST_F(VMCustomEmojiMgrTest, ARebuildReloadsTheGridOnceWithTheStickersOnDisk)
{
    auto grid = VMCollectionView::create(ui::Rect(0, 0, 300, 200));
    auto delegate = std::make_shared<CountingGridDelegate>();
    grid->setGridDelegate(delegate);
    list().attach2GridView(grid);
    signIn();
    addSticker("F1", 300, writePicture("a.png"));
    addSticker("F2", 100, writePicture("b.gif"));
    // A path is on record but no file is there, which must count the same as having no picture.
    addSticker("F3", 200, "/no/such/picture.png");
    stickers().addSticker(QorString("U1"), 1, QorString(writePicture("u.png").c_str()));
    // Reloads caused by attaching the grid and signing in are run and then cleared, so only those
    // of the report below are counted.
    runLoop().runPending();
    delegate->counts.clear();

    sink().OnPrivateStickersUpdated();
    EXPECT_TRUE(delegate->counts.empty()) << "applied on a later pass of the main queue";
    runLoop().runPending();
    // The three items are F2, F1 and the upload U1. A separate reload for clearing the old list
    // would show up as an additional count.
    EXPECT_EQ(delegate->counts, std::vector<uint64_t> { 3 }) << "the removal and the additions reload once";
    ASSERT_EQ(grid->gridItemCount(), 3u) << "not the sticker whose picture is missing";
    auto first = std::dynamic_pointer_cast<VMCustomEmojiItemData>(grid->content()[0].objectAs<VMEmojiItemData>());
    ASSERT_TRUE(first);
    // F2 has time 100 and F1 has 300, so F2 comes first although it was added later.
    EXPECT_EQ(first->stickerFiledId(), "F2");
    EXPECT_TRUE(first->isGifImage());
    EXPECT_TRUE(first->itemImage());
    EXPECT_EQ(listed().back(), "U1") << "an unfinished upload shows its local picture, dated now";
}

TEST_F(VMCustomEmojiMgrTest, ExpectedCountIsZeroUnlessTheListIsHandedOut)
{
    addSticker("F1", 100);
    addSticker("F2", 100);
    // Neither sticker has a picture, so the expected count covers what the sticker manager lists
    // and not what can be shown already.
    EXPECT_EQ(manager()->expectCustomEmojiItemCount(), 2u);
    // The two stickers are still there, but a failing list call makes the count 0.
    stickers().setListResult(2);
    EXPECT_EQ(manager()->expectCustomEmojiItemCount(), 0u);
}

// ---- Making, deleting and tips ----

TEST_F(VMCustomEmojiMgrTest, MakeResultsShowTheirTipAtTheTopMiddleOfTheButton)
{
    struct Case {
        int32_t result;
        const char* tip;
    };
    // Result 1 shows the tip for an added emoji, 2 and 4 share the tip for an existing one, and 0
    // and 3 show nothing.
    const Case cases[] = { { 1, "Added" }, { 2, "This emoji already exists." }, { 4, "This emoji already exists." },
                           { 0, nullptr }, { 3, nullptr } };
    auto parent = makeWindow(ui::Rect(100, 100, 400, 300));
    parent->makeKeyAndOrderFront();
    const ui::Rect button(200, 150, 20, 30);
    for (const Case& c : cases) {
        // Both the record and the window are reset, so the checks on count and visibility speak
        // for this round only.
        tooltip->shown.clear();
        tooltip->closeWindow();
        stickers().answers().set(&IPrivateStickerMgr::MakeStickerByMsgWebFileID, c.result);
        manager()->makePrivateStickerByMsgWebFileID("web-1", button, parent);
        if (!c.tip) {
            EXPECT_TRUE(tooltip->shown.empty()) << c.result;
            continue;
        }
        ASSERT_EQ(tooltip->shown.size(), 1u) << c.result;
        // The middle of the button is 200 + 20 / 2 = 210, and its top edge is 150 + 30 = 180, as y
        // grows upwards.
        EXPECT_EQ(tooltip->shown[0].first, (ui::Point { 210, 180 })) << c.result;
        EXPECT_EQ(tooltip->shown[0].second, c.tip) << c.result;
        EXPECT_EQ(tooltip->window()->parentWindow(), parent);
        EXPECT_TRUE(tooltip->window()->isVisible());
    }
    EXPECT_EQ(calls().last(&IPrivateStickerMgr::MakeStickerByMsgWebFileID).arg<0>(), QorString("web-1"));
}

TEST_F(VMCustomEmojiMgrTest, TheTipClosesAfterTwoSecondsOrAtTheFirstClick)
{
    auto parent = makeWindow(ui::Rect(100, 100, 400, 300));
    parent->makeKeyAndOrderFront();
    manager()->showAddEmojiTip(ui::Rect(200, 150, 20, 30), parent);
    // The checks stand at 1.9 and 2.1 seconds, on either side of the two second limit.
    advance(1.9);
    EXPECT_TRUE(tooltip->window()->isVisible());
    advance(0.2);
    EXPECT_FALSE(tooltip->window()->isVisible()) << "closed at 2 s";
    // Closing also detaches the tooltip from its parent, so the shared window is not left tied to
    // a chat window.
    EXPECT_EQ(tooltip->window()->parentWindow(), nullptr);

    manager()->showAlreadyExistedEmojiTip(ui::Rect(200, 150, 20, 30), parent);
    click(parent, ui::Point { 10, 10 });
    EXPECT_FALSE(tooltip->window()->isVisible()) << "closed at the click";
    // The previous tip was closed by a click. Showing another and clicking again proves that the
    // click watch is set up anew and not used up by the first tip.
    manager()->showAddEmojiTip(ui::Rect(200, 150, 20, 30), parent);
    click(parent, ui::Point { 10, 10 });
    EXPECT_FALSE(tooltip->window()->isVisible()) << "each tip installs its own monitor";
}

TEST_F(VMCustomEmojiMgrTest, NoTipWhileThePickerIsOpenOrForAZeroRectangle)
{
    auto parent = makeWindow(ui::Rect(100, 100, 400, 300));
    parent->makeKeyAndOrderFront();
    // The picker is not open yet, so the zero rectangle alone prevents this tip. The second call
    // has a proper rectangle and is stopped by the open picker.
    manager()->showAddEmojiTip(ui::Rect(), parent);
    auto& picker = usePicker();
    picker.window()->makeKeyAndOrderFront();
    manager()->showAddEmojiTip(ui::Rect(200, 150, 20, 30), parent);
    EXPECT_TRUE(tooltip->shown.empty());
}

TEST_F(VMCustomEmojiMgrTest, DeletingSeveralRemovesThoseTheMessengerDiscards)
{
    signIn();
    for (const char* id : { "F1", "F2", "F3" })
        addSticker(id, 100, writePicture(std::string(id) + ".png"));
    sink().OnPrivateStickersUpdated();
    // The records are taken once and used for both attempts. They stay valid after the first,
    // because it removes nothing.
    const auto records = list().emojiItmeDataArray();
    ASSERT_EQ(records.size(), 3u);

    stickers().answers().set(&IPrivateStickerMgr::DiscardPrivateSticker, 0);
    EXPECT_FALSE(manager()->discardMultiEmoji({ records[0], records[1] }));
    EXPECT_EQ(listed().size(), 3u) << "nothing discarded, nothing removed";

    // The answer is now 1, so the first and third records leave the list and F2 remains. The
    // return value is the same as in the refused attempt, so callers cannot learn the outcome from
    // it.
    stickers().answers().set(&IPrivateStickerMgr::DiscardPrivateSticker, 1);
    EXPECT_FALSE(manager()->discardMultiEmoji({ records[0], records[2] })) << "always NO";
    EXPECT_EQ(shown(), std::vector<std::string> { "F2" });
    EXPECT_EQ(calls().last(&IPrivateStickerMgr::DiscardPrivateSticker).arg<0>()._file_id, QorString("F3"));
    EXPECT_TRUE(manager()->discardEmoji(nullptr));
    EXPECT_EQ(calls().last(&IPrivateStickerMgr::DiscardPrivateSticker).arg<0>()._file_id, QorString(""))
        << "a nil sticker passes an empty record";
}

TEST_F(VMCustomEmojiMgrTest, AnUploadedStickerNotListedYetIsFetchedAndThePickerScrolls)
{
    auto& picker = usePicker();
    signIn();
    addSticker("F1", 100, writePicture("a.png"));
    // The record is valid here, so it is the empty first text alone that makes the report count
    // for nothing.
    sink().OnNewStickerUploaded(QorString(""), 0, record("F1"));
    EXPECT_TRUE(shown().empty()) << "an empty first text is ignored";
    sink().OnNewStickerUploaded(QorString("upload-req-1"), 9, record("F1"));
    EXPECT_EQ(shown(), std::vector<std::string> { "F1" }) << "whatever its result";
    // F1 is already listed by now, so this report neither adds it again nor scrolls a second time.
    sink().OnNewStickerUploaded(QorString("upload-req-2"), 0, record("F1"));
    EXPECT_EQ(std::count(picker.told.begin(), picker.told.end(), "scroll bottom"), 1) << "once: then it is listed";
}

TEST_F(VMCustomEmojiMgrTest, TheFileSizeAlertIsTheChatAlertOfItsKindAsASheet)
{
    auto parent = makeWindow(ui::Rect(100, 100, 400, 300));
    parent->makeKeyAndOrderFront();
    manager()->showCustomEmojiFileSizeExceed4MAlert(parent);
    VMChatAlertWindowController* alert = VMChatAlertWindowController::sharedAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->alertType(), VMChatAlertWindowController::kImageTooLarge);
    EXPECT_EQ(alert->delegate(), nullptr);
    // The sentence is searched for within the text and not compared with the whole, so other
    // wording around it does not matter.
    EXPECT_NE(alert->textView()->string().find("The image size exceeds the limit (8MB)."), std::string::npos);
    EXPECT_EQ(alert->buttonTitles(), std::vector<std::string> { "OK" });
    EXPECT_EQ(parent->attachedSheet(), alert->window());
}

TEST_F(VMCustomEmojiMgrTest, TheRunningClientsChatManagerMakesTheManagerWithItsOwnList)
{
    auto made = manager();
    ASSERT_NE(made, nullptr);
    const VMCustomEmojiMgr& real = *made;
    EXPECT_EQ(typeid(real), typeid(VMCustomEmojiMgr));
    EXPECT_NE(made->customEmojiDataSrcMgr(), nullptr);
    auto picker = made->emojiWindowController();
    ASSERT_NE(picker, nullptr) << "the manager makes the one picker";
    EXPECT_TRUE(picker->isWindowLoaded());
    EXPECT_EQ(picker->chatWindowController(), nullptr) << "made for no chat window";
    EXPECT_NE(ptmanagers::imMessageHelper()->imStickerUISink(), nullptr);
}

} // namespace
} // namespace ptui::test
