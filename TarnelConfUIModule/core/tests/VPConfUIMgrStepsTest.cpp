// The UI manager's steps on the meeting brought up for real: what readiness
// tells the managers and in which order, what leaving closes, the toggles
// (participants without video, the self spotlight, the meeting controls),
// the switch between share and videos and the small window forwards.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "audio/VMAudioMgr.h"
#include "audio/VMClosedCaptionMgr.h"
#include "base/NotificationCenter.h"
#include "base/Subscriptions.h"
#include "base/test/NotificationRecorder.h"
#include "breakout/VMBreakoutSessionMgr.h"
#include "business/IQorVideoAPI.h"
#include "chat/VPConfChatMgr.h"
#include "confui/test/MainUIMgrStandIn.h"
#include "confui/test/MeetingTest.h"
#include "confui/test/UIMgrFactoryStandIn.h"
#include "confui/test/UIMgrStandIn.h"
#include "core/MeetingManagers.h"
#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "meetingwindow/VMMeetingDisplayStyle.h"
#include "meetingwindow/VPConfVideoMainViewController.h"
#include "qa_polls/VMQAUIMgr.h"
#include "sharing/VMFitMgr.h"
#include "sharing/VMRemoteControlMgr.h"
#include "sharing/VMShareMgr.h"
#include "sim/SimConfApp.h"
#include "sim/SimMeetingRoster.h"
#include "toolbar/VMShortcuts.h"
#include "toolbar/VPConfButtonContainer.h"
#include "toolbar/VPConfToolbarController.h"
#include "ui/Application.h"
#include "ui/Menu.h"
#include "ui/Screen.h"
#include "ui/ViewSearch.h"
#include "ui/Window.h"
#include "video/VMConfWallViewController.h"
#include "video/VMPinVideoMgr.h"
#include "video/VPConfVideoMgr.h"

namespace confui::test {
namespace {

using StepLog = std::vector<std::string>;
using SharedStepLog = std::shared_ptr<StepLog>;

// Managers of other classes that write what reaches them into the log.
struct StepsDisplayStyle final : VMMeetingDisplayStyle {
    explicit StepsDisplayStyle(SharedStepLog log) : log(std::move(log)) { }
    void onConfReady() override { log->push_back("style.onConfReady"); }
    void switch2Sharing(bool sharing) override { log->push_back(std::string("style.switch2Sharing ") + (sharing ? "YES" : "NO")); }
    void onStartRecording() override { log->push_back("style.onStartRecording"); }
    void destroyAllRenders() override { log->push_back("style.destroyAllRenders"); }
    SharedStepLog log;
};

struct StepsAudioMgr final : VMAudioMgr {
    explicit StepsAudioMgr(SharedStepLog log) : log(std::move(log)) { }
    void onConfReady() override { log->push_back("audio.onConfReady"); }
    void closeAudioInfoWindow() override { log->push_back("audio.closeAudioInfoWindow"); }
    SharedStepLog log;
};

struct StepsChatMgr final : VPConfChatMgr {
    explicit StepsChatMgr(SharedStepLog log) : log(std::move(log)) { }
    void onConfReady() override { log->push_back("chat.onConfReady"); }
    void closeChat() override { log->push_back("chat.closeChat"); }
    SharedStepLog log;
};

struct StepsCaptionMgr final : VMClosedCaptionMgr {
    explicit StepsCaptionMgr(SharedStepLog log) : log(std::move(log)) { }
    void loadHistoryMsg() override { log->push_back("captions.loadHistoryMsg"); }
    void closeCCOptionWindow() override { log->push_back("captions.closeCCOptionWindow"); }
    void closeCCWindow() override { log->push_back("captions.closeCCWindow"); }
    SharedStepLog log;
};

struct StepsShortcuts final : VMShortcuts {
    explicit StepsShortcuts(SharedStepLog log) : log(std::move(log)) { }
    void onConfReady() override { log->push_back("shortcuts.onConfReady"); }
    SharedStepLog log;
};

struct StepsVideoMgr final : VPConfVideoMgr {
    explicit StepsVideoMgr(SharedStepLog log) : log(std::move(log)) { }
    void updateActiveVideo() override { log->push_back("video.updateActiveVideo"); }
    SharedStepLog log;
};

struct StepsRemoteControlMgr final : VMRemoteControlMgr {
    explicit StepsRemoteControlMgr(SharedStepLog log) : log(std::move(log)) { }
    void gainControl() override { log->push_back("remote.gainControl"); }
    SharedStepLog log;
};

struct StepsFitMgr final : VMFitMgr {
    explicit StepsFitMgr(SharedStepLog log) : log(std::move(log)) { }
    void updateToolbarShowing(bool alwaysShow) override { log->push_back(std::string("fit.updateToolbarShowing ") + (alwaysShow ? "YES" : "NO")); }
    SharedStepLog log;
};

struct StepsShareMgr final : VMShareMgr {
    explicit StepsShareMgr(SharedStepLog log) : log(std::move(log)) { }
    void closeSelectShareWindow() override { log->push_back("share.closeSelectShareWindow"); }
    void closeShareSettingWindow() override { log->push_back("share.closeShareSettingWindow"); }
    std::shared_ptr<VMRemoteControlMgr> getRemoteControlMgr() const override { return remote; }
    std::shared_ptr<VMFitMgr> getFitMgr() const override { return fit; }
    SharedStepLog log;
    std::shared_ptr<VMRemoteControlMgr> remote { std::make_shared<StepsRemoteControlMgr>(log) };
    std::shared_ptr<VMFitMgr> fit { std::make_shared<StepsFitMgr>(log) };
};

struct StepsBOMgr final : VMBreakoutSessionMgr {
    explicit StepsBOMgr(SharedStepLog log) : log(std::move(log)) { }
    void hideAllDlg() override { log->push_back("BO.hideAllDlg"); }
    SharedStepLog log;
};

struct StepsQAMgr final : VMQAUIMgr {
    explicit StepsQAMgr(SharedStepLog log) : log(std::move(log)) { }
    void closeQAWindow() override { log->push_back("qa.closeQAWindow"); }
    SharedStepLog log;
};

struct StepsPinVideoMgr final : VMPinVideoMgr {
    explicit StepsPinVideoMgr(SharedStepLog log) : log(std::move(log)) { }
    void showUnlockBtnOnMainWnd(bool show) override { log->push_back(std::string("pin.showUnlockBtnOnMainWnd ") + (show ? "YES" : "NO")); }
    void showUnlockBtnOnAuxWnd(bool show) override { log->push_back(std::string("pin.showUnlockBtnOnAuxWnd ") + (show ? "YES" : "NO")); }
    void updateUnlockBtnOnAuxWnd() override { log->push_back("pin.updateUnlockBtnOnAuxWnd"); }
    SharedStepLog log;
};

// The toolbar's button container, writing the non-video count button's changes.
struct StepsButtonContainer final : VPConfButtonContainer {
    explicit StepsButtonContainer(SharedStepLog log) : VPConfButtonContainer(ui::Rect(0, 0, 400, 40)), log(std::move(log)) { }
    void showNoVideoUserCountButton() override { log->push_back("buttons.showNoVideoUserCountButton"); }
    void hideNoVideoUserCountButton() override { log->push_back("buttons.hideNoVideoUserCountButton"); }
    SharedStepLog log;
};

// A gallery controller in gallery mode, with no grid of its own.
struct StepsGallery final : VMConfWallViewController {
    bool isWallViewMode() const override { return true; }
};

// The meeting's UI made again by the loader on a stand-in UI manager whose
// meeting window manager is a stand-in made by the real factory.
class UIMgrStepsTest : public MeetingTest {
protected:
    void SetUp() override
    {
        MeetingTest::SetUp();
        main = MainUIMgrStandIn::create();
        auto factory = UIMgrFactoryStandIn::create();
        factory->swap(&VPConfUIMgrFactory::createMainUIMgr, main);
        ui = UIMgrStandIn::takeOver(factory);
        ASSERT_EQ(managers::uiMgr(), ui);
    }
    void TearDown() override
    {
        main = nullptr;
        ui = nullptr;
        MeetingTest::TearDown();
    }

    std::shared_ptr<MainUIMgrStandIn> main;
    std::shared_ptr<UIMgrStandIn> ui;
    SharedStepLog log { std::make_shared<StepLog>() };
};

TEST_F(UIMgrStepsTest, ReadinessTellsTheManagersInTheirOrder)
{
    ui->swap(&VPConfUIMgr::displayStyle, std::shared_ptr<VMMeetingDisplayStyle>(std::make_shared<StepsDisplayStyle>(log)));
    ui->swap(&VPConfUIMgr::audioMgr, std::shared_ptr<VMAudioMgr>(std::make_shared<StepsAudioMgr>(log)));
    ui->swap(&VPConfUIMgr::chatMgr, std::shared_ptr<VPConfChatMgr>(std::make_shared<StepsChatMgr>(log)));
    ui->swap(&VPConfUIMgr::closedCaptionMgr, std::shared_ptr<VMClosedCaptionMgr>(std::make_shared<StepsCaptionMgr>(log)));
    ui->swap(&VPConfUIMgr::shortCutsMgr, std::shared_ptr<VMShortcuts>(std::make_shared<StepsShortcuts>(log)));
    ui->swap(&VPConfUIMgr::confVideoMgr, std::shared_ptr<VPConfVideoMgr>(std::make_shared<StepsVideoMgr>(log)));
    base::Subscriptions posted;
    posted.observe("Noti_ConfWindowHandleChanged", nullptr, [this](const base::Notification&) { log->push_back("Noti_ConfWindowHandleChanged"); });

    ui->onConfReady();

    const StepLog expected { "style.onConfReady", "audio.onConfReady", "chat.onConfReady", "captions.loadHistoryMsg",
                             "Noti_ConfWindowHandleChanged", "shortcuts.onConfReady", "video.updateActiveVideo" };
    EXPECT_EQ(*log, expected);
    EXPECT_TRUE(ui->isConfReady());
}

TEST_F(UIMgrStepsTest, LeavingClosesEveryWindowOfTheManagers)
{
    ui->onConfReady();
    ui->swap(&VPConfUIMgr::audioMgr, std::shared_ptr<VMAudioMgr>(std::make_shared<StepsAudioMgr>(log)));
    ui->swap(&VPConfUIMgr::shareMgr, std::shared_ptr<VMShareMgr>(std::make_shared<StepsShareMgr>(log)));
    ui->swap(&VPConfUIMgr::closedCaptionMgr, std::shared_ptr<VMClosedCaptionMgr>(std::make_shared<StepsCaptionMgr>(log)));
    ui->swap(&VPConfUIMgr::BOMgr, std::shared_ptr<VMBreakoutSessionMgr>(std::make_shared<StepsBOMgr>(log)));
    ui->swap(&VPConfUIMgr::qaMgr, std::shared_ptr<VMQAUIMgr>(std::make_shared<StepsQAMgr>(log)));
    ui->swap(&VPConfUIMgr::chatMgr, std::shared_ptr<VPConfChatMgr>(std::make_shared<StepsChatMgr>(log)));
    const StepLog expected { "audio.closeAudioInfoWindow", "share.closeSelectShareWindow", "share.closeShareSettingWindow",
                             "captions.closeCCOptionWindow", "captions.closeCCWindow", "BO.hideAllDlg",
                             "qa.closeQAWindow", "chat.closeChat" };

    ui->velaMeetingWillLeave();
    EXPECT_EQ(*log, expected);
    EXPECT_EQ(ui->statusBarMenuMgr(), nullptr);

    log->clear();
    ui->velaMeetingWillLeave();
    EXPECT_EQ(*log, expected) << "without a status-bar manager every window is still closed";
}

TEST_F(UIMgrStepsTest, HidingParticipantsWithoutVideoFlipsTheFlagAndTheCountButton)
{
    ui->onConfReady();
    auto toolbar = main->toolbarController();
    ASSERT_NE(toolbar, nullptr);
    toolbar->setButtonContainer(std::make_shared<StepsButtonContainer>(log));
    const auto gallery = std::make_shared<StepsGallery>();
    struct Case {
        bool hiddenBefore;
        bool gallery;
        StepLog buttons;
    };
    const Case cases[] = {
        { true, false, { "buttons.hideNoVideoUserCountButton" } },
        { true, true, { "buttons.hideNoVideoUserCountButton" } },
        { false, false, {} },
        { false, true, { "buttons.showNoVideoUserCountButton" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hiddenBefore);
        log->clear();
        confApp().video().setHideNoVideoUsers(c.hiddenBefore);
        ui->swap(&VPConfUIMgr::getWallViewController, c.gallery ? std::shared_ptr<VMConfWallViewController>(gallery) : nullptr);

        managers::uiMgr()->toggleNoVideoUsers();

        EXPECT_EQ(calls().last(&IQorVideoPreferenceAPI::SetHideNoVideoUsers).arguments, std::tuple(!c.hiddenBefore));
        EXPECT_EQ(confApp().video().IsHideNoVideoUsers(), !c.hiddenBefore);
        EXPECT_EQ(VPConfHelper::sharedConfHelper()->isShowNoVideoUser(), c.hiddenBefore) << "the lists read the new flag";
        EXPECT_EQ(*log, c.buttons);
    }
}

TEST_F(UIMgrStepsTest, TheSelfSpotlightPostsTheSpeakerWithTwoParticipants)
{
    constexpr uint32_t kMe = 16778240;
    constexpr uint32_t kOther = kMe + 1;
    ASSERT_TRUE(sim::SimMeetingRoster::joinMeeting(layer(), kMe, 1));
    ASSERT_TRUE(layer().raiseConfStatus(8, 0));
    advance(1.0);
    ASSERT_EQ(VMUserHelper::sharedHelper()->getAllUserCount(), 2);
    main->showTypeActiveVideo();
    ASSERT_TRUE(main->isWindowShowingActiveVideo()) << "content " << main->windowContentType();
    confApp().video().answers().set(&IQorVideoControlAPI::GetActiveVideoID, kOther);
    base::test::NotificationRecorder recorder({ "Noti_User_ActiveVideo_For_Deck" });

    confApp().video().setMyVideoSpotlighted(false);
    ui->toggleSpotlightSelf();
    EXPECT_EQ(recorder.count(), 0u) << "not spotlighted: the strip's active user is cleared instead";

    confApp().video().setMyVideoSpotlighted(true);
    ui->toggleSpotlightSelf();
    ASSERT_EQ(recorder.count(), 1u);
    const auto posted = recorder.last();
    ASSERT_TRUE(posted && posted->userInfo());
    const auto* param = posted->userInfo()->find("param");
    ASSERT_NE(param, nullptr);
    EXPECT_EQ(param->intValue(), static_cast<int64_t>(kOther));
    EXPECT_EQ(calls().last(&IQorVideoControlAPI::GetActiveVideoID).arguments, std::tuple(1));

    main->answer(&VMMainUIMgr::isWallViewMode, true);
    ASSERT_TRUE(sim::SimMeetingRoster::joinMeeting(layer(), kMe, 2));
    advance(1.0);
    ui->toggleSpotlightSelf();
    EXPECT_EQ(recorder.count(), 1u) << "three participants: nothing";
}

TEST_F(UIMgrStepsTest, MeetingControlsFollowTheAccessibilitySetting)
{
    ui->swap(&VPConfUIMgr::shareMgr, std::shared_ptr<VMShareMgr>(std::make_shared<StepsShareMgr>(log)));
    for (bool hold : { true, false }) {
        SCOPED_TRACE(hold);
        log->clear();
        VPConfHelper::sharedConfHelper()->setSettingBoolValueForKey("VelaAccessibilityNotAllowAutoHidden", hold);

        ui->toggleMeetingControls();

        EXPECT_EQ(*log, StepLog { std::string("fit.updateToolbarShowing ") + (hold ? "YES" : "NO") });
    }
}

TEST_F(UIMgrStepsTest, TheShareSwitchTellsTheStyleAndGainsRemoteControl)
{
    ui->swap(&VPConfUIMgr::displayStyle, std::shared_ptr<VMMeetingDisplayStyle>(std::make_shared<StepsDisplayStyle>(log)));
    ui->swap(&VPConfUIMgr::shareMgr, std::shared_ptr<VMShareMgr>(std::make_shared<StepsShareMgr>(log)));
    ui->swap(&VPConfUIMgr::pinVideoMgr, std::shared_ptr<VMPinVideoMgr>(std::make_shared<StepsPinVideoMgr>(log)));

    ui->updateVideoOrShareMode();
    EXPECT_EQ(*log, (StepLog { "style.switch2Sharing NO", "remote.gainControl" })) << "no share: the videos";

    log->clear();
    main->watch(&VMMainUIMgr::startReceivingShareWithUserId, [this](uint32_t userId) { log->push_back("main.receive " + std::to_string(userId)); });
    ui->startReceivingShareWithUserId(7);
    const StepLog receiving { "main.receive 7", "style.switch2Sharing NO", "remote.gainControl", "remote.gainControl", "pin.showUnlockBtnOnMainWnd NO" };
    EXPECT_EQ(*log, receiving);

    log->clear();
    ui->answer(&VPConfUIMgr::isDualMode, true);
    ui->thumbnailVideoListVisibleChanged(true);
    ui->thumbnailVideoListVisibleChanged(false);
    EXPECT_EQ(*log, StepLog { "pin.updateUnlockBtnOnAuxWnd" }) << "only when the list shows, in the dual style";
}

TEST_F(UIMgrStepsTest, WindowForwardsReachTheStyleAndTheMeetingWindow)
{
    ui->swap(&VPConfUIMgr::displayStyle, std::shared_ptr<VMMeetingDisplayStyle>(std::make_shared<StepsDisplayStyle>(log)));
    ui->onStartRecording();
    ui->destroyAllRenders();
    EXPECT_EQ(*log, (StepLog { "style.onStartRecording", "style.destroyAllRenders" }));

    ASSERT_NE(main->mainViewController(), nullptr);
    EXPECT_EQ(VPConfUIMgr::sharedMainContentView(), main->mainViewController()->view());

    ui::Screen::setScreens({ { ui::Rect(0, 0, 1440, 900), ui::Screen::kDefaultMenuBarHeight } });
    EXPECT_EQ(VPConfUIMgr::getScreenOriginInQuartz(), ui::Point(0, 900));
    ui::Screen::setScreens({ { ui::Rect(-200, 100, 800, 600), ui::Screen::kDefaultMenuBarHeight },
                             { ui::Rect(600, 0, 1440, 900), ui::Screen::kDefaultMenuBarHeight } });
    EXPECT_EQ(VPConfUIMgr::getScreenOriginInQuartz(), ui::Point(-200, 700)) << "the first screen's";
}

TEST_F(UIMgrStepsTest, AudioTypeTipsShowWhileSharingOrInTheGalleryOrMinimalView)
{
    EXPECT_FALSE(ui->shouldShowTipWhenAudioTypeChanged());
    main->answer(&VMMainUIMgr::isWallViewMode, true);
    EXPECT_TRUE(ui->shouldShowTipWhenAudioTypeChanged()) << "in the gallery";
}

// The meeting as the user sees it: participants without video leave the
// gallery when hiding them is asked for (the settings window's notice), and
// come back when asked again.
class HideNoVideoInGalleryTest : public MeetingTest {
protected:
    static size_t shownGalleryTiles()
    {
        size_t count = 0;
        std::function<void(const ui::ViewRef&)> walk = [&](const ui::ViewRef& view) {
            if (!view || view->isHidden())
                return;
            if (ui::ViewSearch::classNameOf(*view) == "VMConfWallVideoView")
                ++count;
            for (const auto& subview : view->subviews())
                walk(subview);
        };
        if (auto window = managers::confWindow())
            walk(window->contentView());
        return count;
    }
};

TEST_F(HideNoVideoInGalleryTest, HidingParticipantsWithoutVideoTakesTheirTilesOutOfTheGallery)
{
    auto bar = ui::Menu::create();
    bar->addItemWithTitle("Vela");
    app().setMainMenu(bar);
    ASSERT_TRUE(sim::SimMeetingRoster::joinMeeting(layer(), 16778240, 6)) << "every third of them without video";
    ASSERT_TRUE(layer().raiseConfStatus(8, 0));
    advance(1.0);
    std::string why;
    ASSERT_NE(app().mainMenu()->chooseItemAtPath({ "Meeting", "Gallery View" }, &why), nullptr) << why;
    advance(0.5);
    const size_t everyone = shownGalleryTiles();
    ASSERT_GE(everyone, 4u);

    base::NotificationCenter::defaultCenter()->post("Noti_HideNoVideoUser");
    advance(0.5);
    EXPECT_TRUE(confApp().video().IsHideNoVideoUsers());
    EXPECT_LT(shownGalleryTiles(), everyone);

    base::NotificationCenter::defaultCenter()->post("Noti_HideNoVideoUser");
    advance(0.5);
    EXPECT_FALSE(confApp().video().IsHideNoVideoUsers());
    EXPECT_EQ(shownGalleryTiles(), everyone);
}

} // namespace
} // namespace confui::test
