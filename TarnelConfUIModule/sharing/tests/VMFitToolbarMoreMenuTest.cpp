// The floating toolbar's More menu: its entries for the meeting the sharer
// is in, the separators between its groups, and what the entries do.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FitMenuTestSupport.h"
#include "FitToolbarTestSupport.h"
#include "audio/VMAudioMgr.h"
#include "audio/VMClosedCaptionMgr.h"
#include "audio/VMRecordMgr.h"
#include "business/IQorRecordAPI.h"
#include "business/IQorConfContext.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorConfStatus.h"
#include "business/QorConfRecords.h"
#include "chat/VPConfChatMgr.h"
#include "confui/test/AlertsOnScreen.h"
#include "confui/test/UIMgrStandIn.h"
#include "sharing/VPConfSendingSharingController.h"
#include "sim/SimConfContext.h"
#include "sim/SimConfStatus.h"
#include "sim/SimRecord.h"
#include "sim/SimUser.h"
#include "ui/Color.h"
#include "ui/Pasteboard.h"

namespace confui::test {
namespace {

using MoreToolbar = VMFitToolbarView;

struct MoreChat final : VPConfChatMgr {
    int32_t unread() const override { return count; }
    bool isChatShowing() const override { return showing; }
    int32_t count { 0 };
    bool showing { false };
};

QorLiveStreamChannel_s streamChannel(const char* key, const char* name, bool liveOn = false)
{
    QorLiveStreamChannel_s made;
    made.key = key;
    made.name = name;
    made.viewerURL = (std::string("https://watch.example/") + key).c_str();
    made.liveOn = liveOn ? 1 : 0;
    return made;
}

// The sharer's meeting with the chat manager of the test's own (declared, not
// built); the rest, the audio, recording, caption and breakout managers
// included, is the real meeting (computer audio without call-me or dial-in,
// both kinds of recording allowed, breakout rooms open with the user listed
// in one).
class VMFitToolbarMoreMenuTest : public FitToolbarTest {
protected:
    void SetUp() override
    {
        FitToolbarTest::SetUp();
        ui = UIMgrStandIn::takeOver();
        ui->onConfReady();
        ui->swap(&VPConfUIMgr::chatMgr, std::shared_ptr<VPConfChatMgr>(chat));
        breakout().openWithMeAssigned();
        hub = managers::shareMgr();
        ASSERT_TRUE(hub);
        fit = hub->getFitMgr();
        ASSERT_TRUE(fit);
        me().info().host = true;
        allowRecording(true);
        managers::sharingSendingController()->setSharingType(2);
        startSending();
        ASSERT_TRUE(toolbarView());
    }
    void TearDown() override
    {
        ui = nullptr;
        FitToolbarTest::TearDown();
    }

    sim::SimUser& me() { return *confApp().user(kMe); }
    // Whether the meeting lets the user record, on this computer and to the cloud.
    void allowRecording(bool allowed)
    {
        confApp().record().answers().set(&IQorRecordAPI::CanStartLocalRecord, allowed);
        confApp().record().answers().set(&IQorRecordAPI::CanStartCloudRecord, allowed);
        confApp().confContext().answers().set(&IQorConfContext::IsLocalRecordDisabled, !allowed);
    }
    Entries entries() { return menuEntries(toolbarView()->getMoreControlsMenu()); }
    // The menu opened by the More button.
    std::shared_ptr<VMMenu> open()
    {
        toolbarView()->closeMoreControlMenu();
        toolbarView()->onMoreButtonClicked();
        return toolbarView()->moreControlMenu();
    }
    void choose(long tag)
    {
        auto item = menuItemWithTag(open(), tag);
        ASSERT_TRUE(item) << tag;
        item->sendAction();
        EXPECT_EQ(toolbarView()->moreControlMenu(), nullptr) << tag;
    }
    // The share starts again on a screen that also shows the meeting's windows.
    void ownWindowMode()
    {
        stopSending();
        fit->hideToolbarWindow();
        confApp().confContext().answers().set(&IQorConfContext::IsShareVelaWindowsAllowed, true);
        VPConfHelper::sharedConfHelper()->setSettingBoolValueForKey("VelaEnableShareVelaWindows", true);
        startSending();
        ASSERT_TRUE(hub->isEnableShareVelaWindows());
    }
    void supportAnnotation(bool supported) { share().answers().set(&IQorShareAPI::IsSenderSupportAnnotation, supported); }
    static bool wellSeparated(const Entries& list)
    {
        if (list.empty())
            return true;
        const auto twice = std::adjacent_find(list.begin(), list.end(), [](const auto& a, const auto& b) { return a == "-" && b == "-"; });
        return list.front() != "-" && list.back() != "-" && twice == list.end();
    }

    std::shared_ptr<UIMgrStandIn> ui;
    std::shared_ptr<MoreChat> chat { std::make_shared<MoreChat>() };
};

// The full menu of a host who shares a screen with both kinds of recording
// possible, on computer audio without call-me or dial-in.
TEST_F(VMFitToolbarMoreMenuTest, AHostSharingAScreenGetsTheFullMenu)
{
    supportAnnotation(true);
    EXPECT_EQ(entries(), (Entries { "Chat", "Breakout Rooms", "Invite", "-", "Record on this Computer", "Record to the Cloud", "-",
                                    "Disable Attendee Annotation", "Hide Video Panel", "-", "Video Settings...", "-",
                                    "Optimize for full-screen video clip", "-", "End Meeting" }));
    auto cloud = menuItemWithTag(toolbarView()->getMoreControlsMenu(), MoreToolbar::kCloudRecordItem);
    ASSERT_TRUE(cloud);
    EXPECT_EQ(cloud->shortcutField()->stringValue(), "\u21E7\u2318C");
}

// Whichever groups are empty, no separator leads, trails or doubles.
TEST_F(VMFitToolbarMoreMenuTest, EmptyGroupsLeaveNoStraySeparators)
{
    struct Case {
        const char* what;
        bool ownWindows;
        bool annotation;
        bool recording;
        int32_t settingType;
        Entries expected;
    };
    const Case cases[] = {
        { "no recording", false, false, false, 0,
          { "Chat", "Breakout Rooms", "Invite", "-", "Hide Video Panel", "-", "Video Settings...", "-", "Optimize for full-screen video clip", "-",
            "End Meeting" } },
        { "several sharers at once", false, true, false, 3,
          { "Chat", "Breakout Rooms", "Invite", "-", "Disable Attendee Annotation", "Hide Video Panel", "-", "Video Settings...", "-",
            "End Meeting" } },
        { "own windows, annotation only", true, true, true, 3, { "Disable Attendee Annotation" } },
        { "own windows, video clip only", true, false, true, 0, { "Optimize for full-screen video clip" } },
        { "own windows, both", true, true, true, 0, { "Disable Attendee Annotation", "-", "Optimize for full-screen video clip" } },
    };
    for (const Case& c : cases) {
        if (c.ownWindows)
            ownWindowMode();
        supportAnnotation(c.annotation);
        allowRecording(c.recording);
        hub->setShareSettingType(c.settingType);
        const Entries list = entries();
        EXPECT_EQ(list, c.expected) << c.what;
        EXPECT_TRUE(wellSeparated(list)) << c.what;
    }
}

TEST_F(VMFitToolbarMoreMenuTest, UnreadChatIsCountedWhileTheChatIsHidden)
{
    chat->count = 3;
    auto item = menuItemWithTag(toolbarView()->getMoreControlsMenu(), MoreToolbar::kChatItem);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->title(), "Chat (3)");
    EXPECT_NE(item->normalImage(), nullptr);
    const auto orange = ui::Color::colorWithCalibratedRed(253 / 255.0, 98 / 255.0, 9 / 255.0, 1);
    EXPECT_TRUE(item->titleField()->textColor()->isEqualToColor(*orange));

    chat->showing = true;
    item = menuItemWithTag(toolbarView()->getMoreControlsMenu(), MoreToolbar::kChatItem);
    EXPECT_EQ(item->title(), "Chat");
    EXPECT_EQ(item->normalImage(), nullptr);
    EXPECT_TRUE(item->titleField()->textColor()->isEqualToColor(*orange)) << "still orange";

    chat->count = 0;
    item = menuItemWithTag(toolbarView()->getMoreControlsMenu(), MoreToolbar::kChatItem);
    EXPECT_FALSE(item->titleField()->textColor()->isEqualToColor(*orange));
}

TEST_F(VMFitToolbarMoreMenuTest, AnAttendeeInABreakoutRoomAsksForHelpAndLeavesTheRoom)
{
    me().info().host = false;
    breakout().setInside(true);
    const Entries list = entries();
    EXPECT_EQ(list.front(), "Chat");
    EXPECT_EQ(list[1], "Ask for Help");
    EXPECT_EQ(std::count(list.begin(), list.end(), "Invite"), 0);
    EXPECT_EQ(list.back(), "Leave Breakout Room");
    auto help = menuItemWithTag(toolbarView()->getMoreControlsMenu(), MoreToolbar::kBreakoutRoomsItem);
    auto chatItem = menuItemWithTag(toolbarView()->getMoreControlsMenu(), MoreToolbar::kChatItem);
    EXPECT_TRUE(help->titleField()->textColor()->isEqualToColor(*chatItem->titleField()->textColor())) << "not orange";
}

// Switching the optimisation on shares the computer's sound too; switching
// it off leaves the sound shared.
TEST_F(VMFitToolbarMoreMenuTest, TheVideoClipOptimisationKeepsTheSoundOn)
{
    ownWindowMode();
    supportAnnotation(false);
    share().answers().set(&IQorShareAPI::IsComputerAudioShareEnabled, true); // the computer's sound is shared
    ASSERT_EQ(entries(), (Entries { "Optimize for full-screen video clip" }));
    choose(MoreToolbar::kVideoClipItem);
    EXPECT_EQ(calls().last(&IQorShareAPI::EnableVideoShare).arguments, std::tuple(true, true));
    share().answers().set(&IQorShareAPI::IsVideoShareEnabled, true);
    EXPECT_EQ(entries(), (Entries { "[x] Optimize for full-screen video clip" }));
    choose(MoreToolbar::kVideoClipItem);
    EXPECT_EQ(calls().last(&IQorShareAPI::EnableVideoShare).arguments, std::tuple(false, true));
}

// A host with nobody to type captions toggles the caption options beside
// the sending toolbar's status bar; anybody else switches caption viewing
// and its window.
TEST_F(VMFitToolbarMoreMenuTest, TheCaptionEntryTogglesOptionsForTheHostAndViewingForOthers)
{
    confApp().answers().set(&IQorConfMgrAPI::CanShowCCButton, true);
    auto captions = managers::closedCaptionMgr();
    ASSERT_TRUE(captions);
    auto status = fit->statusWindow();
    ASSERT_TRUE(status);
    auto chooseCaptions = [&] {
        auto item = menuItemWithTag(open(), MoreToolbar::kClosedCaptionItem);
        ASSERT_TRUE(item);
        item->sendAction();
    };
    EXPECT_EQ(menuEntries(toolbarView()->getMoreControlsMenu())[2], "Closed Caption");
    chooseCaptions();
    ASSERT_TRUE(captions->getCCOptionWindowVisible());
    // The options window hangs on the sharing toolbar, beside the status bar.
    auto toolbarWindow = fit->toolbarWindow();
    ASSERT_TRUE(toolbarWindow);
    ASSERT_EQ(toolbarWindow->childWindows().size(), 1u);
    const ui::Rect bar = status->frame();
    const ui::Rect options = toolbarWindow->childWindows().front()->frame();
    EXPECT_EQ(options.origin, ui::Point(bar.maxX() + 5, bar.maxY() - options.size.height - 5));
    // Opening the menu closes the options; the entry shows them again.
    open();
    EXPECT_FALSE(captions->getCCOptionWindowVisible());
    toolbarView()->closeMoreControlMenu();
    chooseCaptions();
    EXPECT_TRUE(captions->getCCOptionWindowVisible());
    // The entry of a menu made while they show closes them.
    auto entry = menuItemWithTag(toolbarView()->getMoreControlsMenu(), MoreToolbar::kClosedCaptionItem);
    ASSERT_TRUE(entry);
    entry->sendAction();
    EXPECT_FALSE(captions->getCCOptionWindowVisible());
    EXPECT_FALSE(captions->isCCRecvTurnOn()) << "the host types, and views nothing";

    me().info().host = false;
    chooseCaptions();
    EXPECT_TRUE(captions->isCCRecvTurnOn());
    EXPECT_TRUE(captions->isCCRecvWndVisible());
    EXPECT_FALSE(captions->getCCOptionWindowVisible());
    EXPECT_EQ(menuEntries(toolbarView()->getMoreControlsMenu())[2], "[x] Closed Caption");
    chooseCaptions();
    EXPECT_FALSE(captions->isCCRecvTurnOn());
    EXPECT_FALSE(captions->isCCRecvWndVisible());
}

// A cloud recording that is still connecting is stopped only after the
// user confirms; otherwise the entry starts one.
TEST_F(VMFitToolbarMoreMenuTest, TheCloudEntryAsksFirstWhileTheRecordingConnects)
{
    choose(MoreToolbar::kCloudRecordItem);
    ASSERT_EQ(calls().count(&IQorRecordAPI::StartRecord), 1u) << "a cloud recording starts";
    EXPECT_TRUE(alertsOnScreen().empty());
    confApp().confStatus().answers().set(&IQorConfStatus::IsCloudRecordConnecting, true);
    choose(MoreToolbar::kCloudRecordItem);
    EXPECT_EQ(calls().count(&IQorRecordAPI::StartRecord), 1u) << "nothing stopped or started yet";
    const auto alerts = alertsOnScreen();
    ASSERT_EQ(alerts.size(), 1u) << "the stop question";
    EXPECT_EQ(alerts[0].buttons, (std::vector<std::string> { "Cancel", "Yes" }));
}

// The host chooses a channel; once live, the host can stop and anybody can
// copy each live channel's link.
TEST_F(VMFitToolbarMoreMenuTest, LiveStreamEntriesFollowTheChannels)
{
    auto& status = confApp().confStatus();
    status.setLiveStreamChannels({ streamChannel("k1", "Tube"), streamChannel("", "Nameless"), streamChannel("k2", "Cast") });
    Entries list = entries();
    ASSERT_GE(list.size(), 4u);
    EXPECT_EQ(Entries(list.end() - 4, list.end()), (Entries { "Live on Tube", "Live on Cast", "-", "End Meeting" }));
    auto menu = open();
    auto cast = std::dynamic_pointer_cast<VMMenuItem>(menu->itemArray()[menu->itemArray().size() - 3]);
    ASSERT_EQ(cast->title(), "Live on Cast");
    EXPECT_EQ(cast->extraInfo().stringValue(), "k2");
    cast->sendAction();
    EXPECT_EQ(std::get<0>(calls().last(&IQorConfContext::GetLiveStreamStartURL).arguments), Qor::CStringT<char>("k2"));
    EXPECT_EQ(toolbarView()->moreControlMenu(), nullptr);

    status.setLiveStreamChannels({ streamChannel("k1", "Tube", true), streamChannel("k2", "Cast", true) });
    status.setLiveStreamOn(true);
    list = entries();
    EXPECT_EQ(Entries(list.end() - 5, list.end()), (Entries { "Stop Live Stream", "Copy Streaming Link", "Copy Streaming Link", "-", "End Meeting" }));
    choose(MoreToolbar::kStopLiveStreamItem);
    EXPECT_EQ(calls().count(&IQorConfStatus::StopLiveStream), 1u);

    me().info().host = false;
    list = entries();
    EXPECT_EQ(std::count(list.begin(), list.end(), "Stop Live Stream"), 0) << "only the host stops";
    EXPECT_EQ(std::count(list.begin(), list.end(), "Copy Streaming Link"), 2);
    menu = open();
    std::shared_ptr<VMMenuItem> second;
    for (const auto& view : menu->itemArray())
        if (auto item = std::dynamic_pointer_cast<VMMenuItem>(view); item && item->extraInfo().stringValue() == "k2")
            second = item;
    ASSERT_TRUE(second);
    second->sendAction();
    EXPECT_EQ(ui::Pasteboard::generalPasteboard()->stringForType().value_or(""), "https://watch.example/k2");
}

// A channel query that answers YES without channels, or refuses, offers no
// channel.
TEST_F(VMFitToolbarMoreMenuTest, AnEmptyOrRefusedChannelListOffersNoChannel)
{
    auto& status = confApp().confStatus();
    status.setLiveStreamChannelsAnswer(1);
    EXPECT_EQ(entries().back(), "End Meeting");
    EXPECT_EQ(entries()[entries().size() - 2], "-");
    status.setLiveStreamChannels({ streamChannel("k1", "Tube") });
    status.setLiveStreamChannelsAnswer(0);
    const Entries list = entries();
    EXPECT_EQ(std::count(list.begin(), list.end(), "Live on Tube"), 0);
}

} // namespace
} // namespace confui::test
