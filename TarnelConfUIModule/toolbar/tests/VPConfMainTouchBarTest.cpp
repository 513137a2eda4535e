// The meeting touch bar: its items by meeting state, their actions, sharing a
// screen from it and the Control Strip item.
#include "toolbar/VPConfMainTouchBar.h"

#include <functional>
#include <optional>
#include <set>
#include <thread>

#include "ToolbarActionStandIns.h"
#include "business/IQorConfContext.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorConfStatus.h"
#include "business/IQorRecordAPI.h"
#include "business/IQorShareAPI.h"
#include "meetingwindow/VPConfMainWindow.h"
#include "sharing/VMFitMgr.h"
#include "sharing/VPConfSendingSharingController.h"
#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/ControlStrip.h"
#include "ui/PopoverTouchBarItem.h"
#include "ui/Screen.h"
#include "ui/SegmentedControl.h"
#include "ui/SystemInfo.h"
#include "ui/TextField.h"

namespace confui::test {
namespace {

using Bar = VPConfMainTouchBar;
using Ids = std::vector<std::string>;

constexpr int32_t kTouchBarShareSending = 2;

struct TouchBarFitMgr final : VMFitMgr {
    ActionNote note;
    void updateUI() override { note("updateUI"); }
};

struct TouchBarShareMgr final : VMShareMgr {
    ActionNote note;
    bool disabled { false };
    int32_t settingType { 0 };
    std::shared_ptr<TouchBarFitMgr> fit;
    bool isScreenShareDisabled() const override { return disabled; }
    int32_t getShareSettingType() const override { return settingType; }
    void stopShare() override { note("stopShare"); }
    void closeSelectShareWindow() override { note("closeSelectShareWindow"); }
    std::shared_ptr<VMFitMgr> getFitMgr() const override { return fit; }
};

struct TouchBarSending final : VPConfSendingSharingController {
    ActionNote note;
    void enableVideoShare(bool video, bool audio) override { note("enableVideoShare:" + std::to_string(video) + "," + std::to_string(audio)); }
    void startShareWithWindowID(uint32_t windowId, uint32_t screenId, int32_t type, bool restart) override
    {
        note("start:" + std::to_string(windowId) + "," + std::to_string(screenId) + "," + std::to_string(type) + "," + std::to_string(restart));
    }
};

// What the touch bar reaches through the UI manager, handed out by the
// stand-in UI manager (installUIMgrOver and the fixture's own answers).
struct TouchBarUIMgr {
    bool ready { true };
    std::shared_ptr<ActionMainUIMgr> main;
    std::shared_ptr<ActionAudioMgr> audio;
    std::shared_ptr<ActionVideoMgr> video;
    std::shared_ptr<ActionRecordMgr> record;
    std::shared_ptr<ActionCaptionMgr> captions;
    std::shared_ptr<TouchBarShareMgr> share;
    std::shared_ptr<ActionChatMgr> chat = std::make_shared<ActionChatMgr>();
    std::shared_ptr<ActionBreakoutMgr> breakout;
    std::shared_ptr<AlertsWithLeaveBOWindow> alerts;
    std::shared_ptr<TouchBarSending> sending;
};

class VPConfMainTouchBarTest : public MeetingTest, public QueryHelpers {
protected:
    static constexpr uint32_t kMe = 1;
    void SetUp() override
    {
        MeetingTest::SetUp();
        confApp().setMyUserId(kMe);
        confApp().confStatus().setMyUserId(kMe);
        ui::SystemInfo::shared()->setTouchBarAvailable(true);
        ui::ControlStrip::shared()->setAvailable(true);
        ui->main = make<ActionMainUIMgr>("main");
        ui->main->toolbar = make<ActionToolbarController>("toolbar");
        ui->audio = make<ActionAudioMgr>("audio");
        ui->video = make<ActionVideoMgr>("video");
        ui->record = make<ActionRecordMgr>("record");
        ui->captions = make<ActionCaptionMgr>("captions");
        ui->share = make<TouchBarShareMgr>("share");
        ui->share->fit = make<TouchBarFitMgr>("fit");
        ui->breakout = make<ActionBreakoutMgr>("breakout");
        ui->alerts = std::make_shared<AlertsWithLeaveBOWindow>();
        ui->sending = make<TouchBarSending>("sending");
        m_standIn = installUIMgrOver(*ui);
        TouchBarUIMgr* state = ui.get();
        m_standIn->answerWith(&VPConfUIMgr::sharingSendingController, [state] { return state->sending; });
        m_standIn->answer(&VPConfUIMgr::shouldStartShareDirectly, false);
        bringUpLoader();
    }
    void TearDown() override
    {
        ui->alerts->cleanUp();
        takeDownLoader();
        UIMgrStandIn::uninstall();
        m_standIn.reset();
        ui->main.reset();
        MeetingTest::TearDown();
    }
    template <class T>
    std::shared_ptr<T> make(const std::string& name)
    {
        return makeNoted<T>(journal, name);
    }
    Bar& bar()
    {
        auto* shared = Bar::sharedMainTouchBar();
        EXPECT_NE(shared, nullptr);
        return *shared;
    }
    Ids shownIds(ui::TouchBar& touchBar)
    {
        Ids ids;
        for (const auto& item : touchBar.items())
            ids.push_back(item->identifier());
        return ids;
    }
    template <class View>
    std::shared_ptr<View> viewOf(ui::TouchBar& touchBar, const std::string& identifier)
    {
        auto item = touchBar.itemForIdentifier(identifier);
        return item ? std::dynamic_pointer_cast<View>(item->view()) : nullptr;
    }
    void setSending(bool sending) { confApp().share().setShareStatus(sending ? kTouchBarShareSending : 0); }
    void setReceiving(bool receiving) { confApp().share().answers().set(&IQorShareAPI::IsReceivingShare, receiving ? 1 : 0); }
    sim::SimUser& me() { return *confApp().user(kMe); }

    ActionJournal journal;
    std::shared_ptr<TouchBarUIMgr> ui = std::make_shared<TouchBarUIMgr>();
    std::shared_ptr<UIMgrStandIn> m_standIn;
};

const Ids kFullMeeting { Bar::kTouchBarItemCofSegmentedAV, Bar::kTouchBarItemCofRecording, Bar::kTouchBarItemCofShareScreen,
                         Bar::kTouchBarItemCofToggleChat, ui::TouchBarItemIdentifier::FlexibleSpace, Bar::kTouchBarItemCofQuit,
                         Bar::kTouchBarItemCofToggleSetting };
const Ids kLeaveAndSettings { ui::TouchBarItemIdentifier::FlexibleSpace, Bar::kTouchBarItemCofQuit, Bar::kTouchBarItemCofToggleSetting };

TEST_F(VPConfMainTouchBarTest, BeforeTheMeetingIsReadyOnlyConnectingShowsCentred)
{
    ui->ready = false;
    bar().reload();
    EXPECT_EQ(bar().defaultItemIdentifiers(), Ids { Bar::kTouchBarItemCofConnecting });
    EXPECT_EQ(bar().principalItemIdentifier(), Bar::kTouchBarItemCofConnecting);
    auto label = viewOf<ui::TextField>(bar(), Bar::kTouchBarItemCofConnecting);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->stringValue(), "Connecting...");

    ui->ready = true;
    bar().reload();
    EXPECT_TRUE(bar().principalItemIdentifier().empty()) << "the meeting's items are not centred";
}

TEST_F(VPConfMainTouchBarTest, TheItemsFollowTheMeetingState)
{
    ui->record->cloud = true;
    struct Case {
        const char* what;
        std::function<void()> set;
        Ids items;
    };
    const Case cases[] = {
        { "in the meeting", [] { }, kFullMeeting },
        { "view-only attendee", [this] { confApp().answers().set(&IQorConfMgrAPI::IsViewOnly, true); },
          { Bar::kTouchBarItemCofToggleChat, kLeaveAndSettings[0], kLeaveAndSettings[1], kLeaveAndSettings[2] } },
        { "view-only with chat off",
          [this] {
              confApp().answers().set(&IQorConfMgrAPI::IsViewOnly, true);
              confApp().confContext().answers().set(&IQorConfContext::IsChatOff, true);
          },
          kLeaveAndSettings },
        { "waiting room", [this] { confApp().confContext().answers().set(&IQorConfContext::IsInSilentMode, true); }, {} },
        { "recording and sharing off",
          [this] {
              ui->record->cloud = false;
              ui->record->localOff = true;
              ui->share->disabled = true;
          },
          { Bar::kTouchBarItemCofSegmentedAV, Bar::kTouchBarItemCofToggleChat, kLeaveAndSettings[0], kLeaveAndSettings[1], kLeaveAndSettings[2] } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.set();
        bar().reload();
        EXPECT_EQ(bar().defaultItemIdentifiers(), c.items);
        confApp().answers().set(&IQorConfMgrAPI::IsViewOnly, false);
        confApp().confContext().answers().set(&IQorConfContext::IsChatOff, false);
        confApp().confContext().answers().set(&IQorConfContext::IsInSilentMode, false);
        ui->record->cloud = true;
        ui->record->localOff = false;
        ui->share->disabled = false;
    }
}

TEST_F(VPConfMainTouchBarTest, TheChatItemShowsTheUnreadCountOnlyWhenThereIsOne)
{
    bar().reload();
    auto chat = viewOf<ui::Button>(bar(), Bar::kTouchBarItemCofToggleChat);
    ASSERT_NE(chat, nullptr);
    EXPECT_TRUE(chat->isHidden());
    ui->chat->unreadCount = 3;
    bar().update();
    EXPECT_FALSE(chat->isHidden());
    EXPECT_EQ(chat->title(), "3");
    ui->chat->unreadCount = 0;
    bar().update();
    EXPECT_TRUE(chat->isHidden());
}

TEST_F(VPConfMainTouchBarTest, TheLeaveItemNamesWhatLeavingDoes)
{
    struct Case {
        const char* what;
        bool host;
        bool breakoutRoom;
        const char* title;
        ActionJournal reached;
    };
    const Case cases[] = {
        { "attendee", false, false, "Leave Meeting", { "toolbar.hideAllTips", "captions.closeCCOptionWindow" } },
        { "host", true, false, "End Meeting", { "toolbar.hideAllTips", "captions.closeCCOptionWindow" } },
        { "host in a breakout room", true, true, "Leave Breakout Room", { "toolbar.hideAllTips", "captions.closeCCOptionWindow" } },
    };
    bar().reload();
    auto quit = viewOf<ui::Button>(bar(), Bar::kTouchBarItemCofQuit);
    ASSERT_NE(quit, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        confApp().confStatus().answers().set(&IQorConfStatus::IsMyselfHost, c.host);
        ui->breakout->session = c.breakoutRoom;
        bar().update();
        EXPECT_EQ(quit->title(), c.title);
        EXPECT_EQ(quit->attributedTitle().string(), c.title);
        journal.clear();
        closeLeaveConfirm();
        quit->performClick();
        EXPECT_EQ(journal, c.reached);
        EXPECT_EQ(leaveConfirmShowing(), !c.breakoutRoom) << "the meeting's leave confirmation";
        EXPECT_EQ(ui->alerts->leaveBOShowing(), c.breakoutRoom) << "the breakout room's own leave window";
    }
}

TEST_F(VPConfMainTouchBarTest, TheAudioAndVideoSegmentsReachTheirManagers)
{
    bar().reload();
    auto segments = viewOf<ui::SegmentedControl>(bar(), Bar::kTouchBarItemCofSegmentedAV);
    ASSERT_NE(segments, nullptr);
    EXPECT_EQ(segments->trackingMode(), ui::SegmentSwitchTracking::Momentary);
    EXPECT_EQ(segments->widthForSegment(0), 56);
    segments->performClickOnSegment(0);
    segments->performClickOnSegment(1);
    EXPECT_EQ(journal, (ActionJournal { "toolbar.hideAllTips", "captions.closeCCOptionWindow", "audio.onAudio", "toolbar.hideAllTips",
                                        "captions.closeCCOptionWindow", "video.onMyVideo" }));
}

TEST_F(VPConfMainTouchBarTest, TheMeetingWindowRefreshesOnlyTheSharedBarAndOnlyWhereBarsExist)
{
    auto window = VPConfMainWindow::initWindow();
    EXPECT_EQ(window->touchBar().get(), &bar()) << "the meeting window shows the shared bar";
    auto chat = viewOf<ui::Button>(bar(), Bar::kTouchBarItemCofToggleChat);
    ASSERT_NE(chat, nullptr);
    ui->chat->unreadCount = 5;
    window->updateTouchBar();
    EXPECT_EQ(chat->title(), "5");

    window->setTouchBar(ui::TouchBar::create());
    ui->chat->unreadCount = 7;
    window->updateTouchBar();
    EXPECT_EQ(chat->title(), "5") << "another bar shows: the shared one is left alone";

    ui::SystemInfo::shared()->setTouchBarAvailable(false);
    window->setTouchBar(nullptr);
    window->updateTouchBar();
    EXPECT_EQ(chat->title(), "5") << "no touch bar on this machine";
    ui->ready = false;
    window->reloadTouchBar();
    EXPECT_EQ(bar().defaultItemIdentifiers(), kFullMeeting);
    ui::SystemInfo::shared()->setTouchBarAvailable(true);
    window->reloadTouchBar();
    EXPECT_EQ(bar().defaultItemIdentifiers(), Ids { Bar::kTouchBarItemCofConnecting });
    window->cleanUp();
}

// Sharing ------------------------------------------------------------------------------

TEST_F(VPConfMainTouchBarTest, WithOneScreenShareStartsSharingItAtOnce)
{
    ui::Screen::setScreens({ { ui::Rect(0, 0, 1440, 900), 25, 0, 1, 7001 } });
    me().info().host = true;
    ui->share->settingType = 1;
    bar().reload();
    auto share = viewOf<ui::Button>(bar(), Bar::kTouchBarItemCofShareScreen);
    ASSERT_NE(share, nullptr);
    EXPECT_EQ(share->title(), "Share Screen");
    share->performClick();
    EXPECT_EQ(journal, (ActionJournal { "sending.enableVideoShare:0,0", "sending.start:0,7001,2,1", "fit.updateUI" }));
}

TEST_F(VPConfMainTouchBarTest, WithTwoScreensAPopoverOffersThemByName)
{
    ui::Screen::setScreens({ { ui::Rect(0, 0, 1440, 900), 25, 0, 1, 7001 }, { ui::Rect(1440, 0, 1920, 1080), 0, 0, 1, 7002 } });
    bar().reload();
    auto item = std::dynamic_pointer_cast<ui::PopoverTouchBarItem>(bar().itemForIdentifier(Bar::kTouchBarItemCofShareScreen));
    ASSERT_NE(item, nullptr);
    auto share = std::dynamic_pointer_cast<ui::Button>(item->collapsedRepresentation());
    share->performClick();
    EXPECT_TRUE(journal.empty()) << "nothing starts before the user chooses";
    ASSERT_TRUE(item->isPopoverShown());
    EXPECT_EQ(item->popoverSender(), share);
    auto offered = item->popoverTouchBar();
    EXPECT_EQ(shownIds(*offered), (Ids { "Screen 1", "Screen 2" }));

    viewOf<ui::Button>(*offered, "Screen 2")->performClick();
    EXPECT_FALSE(item->isPopoverShown());
    EXPECT_EQ(journal, (ActionJournal { "sending.enableVideoShare:0,0", "sending.start:0,7002,2,1", "fit.updateUI" }));
}

TEST_F(VPConfMainTouchBarTest, TheShareRulesRefuseOrStop)
{
    struct Case {
        const char* what;
        int32_t settingType;
        bool host;
        bool receiving;
        bool sending;
        ActionJournal reached;
        std::optional<VPAlertManager::AlertField> alert;
    };
    using Field = VPAlertManager::AlertField;
    const Case cases[] = {
        { "attendee, host-only sharing", 1, false, false, false, { "share.closeSelectShareWindow" }, Field::ShareByHostLocked },
        { "attendee while another shares", 0, false, true, false, {}, Field::OneButton },
        { "host while another shares", 0, true, true, false, {}, Field::StopOtherShare },
        { "anyone takes over", 2, false, true, false, {}, Field::StopOtherShare },
        { "while sharing", 3, false, false, true, { "share.stopShare" }, std::nullopt },
    };
    bar().reload();
    auto share = viewOf<ui::Button>(bar(), Bar::kTouchBarItemCofShareScreen);
    ASSERT_NE(share, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui->share->settingType = c.settingType;
        me().info().host = c.host;
        setReceiving(c.receiving);
        setSending(c.sending);
        journal.clear();
        ui->alerts->cleanUp();
        share->performClick();
        EXPECT_EQ(journal, c.reached);
        for (auto field : { Field::ShareByHostLocked, Field::OneButton, Field::StopOtherShare })
            EXPECT_EQ(alertShowing(*ui->alerts, field), field == c.alert) << static_cast<int>(field);
        if (c.alert == Field::OneButton)
            EXPECT_TRUE(ui->alerts->isShareInProgressAlert4AttendeeShowing());
    }
    bar().update();
    EXPECT_EQ(share->title(), "Stop Share") << "the button follows the user's share";
}

// Recording ----------------------------------------------------------------------------

TEST_F(VPConfMainTouchBarTest, RecordingOffersLocalOrCloudOrControlsTheRecording)
{
    ui->record->cloud = true;
    bar().reload();
    auto button = viewOf<ui::Button>(bar(), Bar::kTouchBarItemCofRecording);
    auto item = bar().recordPopoverItem();
    ASSERT_TRUE(item && button);
    EXPECT_EQ(item, bar().itemForIdentifier(Bar::kTouchBarItemCofRecording));

    button->performClick();
    ASSERT_TRUE(item->isPopoverShown());
    EXPECT_EQ(shownIds(*item->popoverTouchBar()), (Ids { Bar::kPopoverTouchBarItemLocal, Bar::kPopoverTouchBarItemCloud }));
    EXPECT_EQ(item->pressAndHoldTouchBar(), item->popoverTouchBar());
    viewOf<ui::Button>(*item->popoverTouchBar(), Bar::kPopoverTouchBarItemCloud)->performClick();
    EXPECT_FALSE(item->isPopoverShown());
    EXPECT_EQ(journal, ActionJournal { "record.onCMRRecord" });

    journal.clear();
    ui->record->localOff = true;
    button->performClick();
    EXPECT_FALSE(item->isPopoverShown()) << "only cloud: started at once";
    EXPECT_EQ(journal, ActionJournal { "record.onCMRRecord" });

    journal.clear();
    ui->record->recording = true;
    confApp().record().answers().set(&IQorRecordAPI::GetMyRecordingStatus, 1);
    button->performClick();
    ASSERT_TRUE(item->isPopoverShown());
    auto controls = viewOf<ui::SegmentedControl>(*item->popoverTouchBar(), Bar::kPopoverTouchBarItemSegmented);
    ASSERT_NE(controls, nullptr);
    controls->performClickOnSegment(1);
    EXPECT_FALSE(item->isPopoverShown());
    EXPECT_EQ(journal, ActionJournal { "record.stopRecording:YES" });
}

// The Control Strip ------------------------------------------------------------------------

TEST_F(VPConfMainTouchBarTest, SharingFromTheBackgroundPutsTheAppInTheControlStrip)
{
    auto& strip = *ui::ControlStrip::shared();
    auto* app = ui::Application::sharedApplication();
    bar().reload();
    app->deactivate();
    EXPECT_FALSE(bar().controlStripItemInstalled()) << "not sharing";

    setSending(true);
    app->activateIgnoringOtherApps(true);
    app->deactivate();
    ASSERT_TRUE(bar().controlStripItemInstalled());
    const std::string icon = bar().controlStripItem()->identifier();
    EXPECT_TRUE(strip.isPresentInControlStrip(icon));
    EXPECT_TRUE(strip.modalShowsCloseBoxWhenFrontMost());

    ASSERT_TRUE(strip.pressControlStripItem(icon));
    EXPECT_TRUE(bar().showModel());
    auto modal = strip.systemModalFunctionBar();
    ASSERT_NE(modal, nullptr);
    EXPECT_EQ(modal, bar().modelTouchBar());
    ui->record->cloud = true;
    bar().reload();
    EXPECT_EQ(modal->defaultItemIdentifiers(), kFullMeeting) << "the modal bar follows the list";
    auto modalIds = shownIds(*modal);
    EXPECT_EQ(std::count(modalIds.begin(), modalIds.end(), Bar::kTouchBarItemCofRecording), 0) << "never a recording control there";
    EXPECT_EQ(modalIds.size(), kFullMeeting.size() - 1);

    app->activateIgnoringOtherApps(true);
    EXPECT_FALSE(bar().controlStripItemInstalled());
    EXPECT_FALSE(bar().showModel());
    EXPECT_EQ(strip.systemModalFunctionBar(), nullptr);
    EXPECT_TRUE(strip.systemTrayItems().empty());
}

TEST_F(VPConfMainTouchBarTest, EightThreadsAskingAtOnceGetOneBar)
{
    ui->ready = false;
    std::vector<Bar*> seen(8, nullptr);
    std::vector<std::thread> threads;
    for (size_t index = 0; index < seen.size(); ++index)
        threads.emplace_back([&seen, index] { seen[index] = Bar::sharedMainTouchBar(); });
    for (auto& thread : threads)
        thread.join();
    EXPECT_NE(seen.front(), nullptr);
    EXPECT_EQ(std::set<Bar*>(seen.begin(), seen.end()).size(), 1u);
    EXPECT_EQ(seen.front(), Bar::sharedMainTouchBar());
}

} // namespace
} // namespace confui::test
