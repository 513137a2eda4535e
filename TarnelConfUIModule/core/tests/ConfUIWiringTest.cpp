// The in-meeting module's wiring: once the module is up as the host brings it
// up and the conference has made a meeting ready, every manager and
// controller the meeting has by then exists and is reachable through the
// doorway, which hands out what the owner holds; leaving the meeting and bringing
// the module down leaves none of them alive. Every accessor of the doorway
// answers in a ready meeting unless the declared list names it, and a live
// meeting that lost a held manager reports it.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "PTSettingsStore.h"
#include "annotation/VMAnnotationMgr.h"
#include "audio/VMAudioMgr.h"
#include "audio/VMClosedCaptionMgr.h"
#include "audio/VMLiveStreamMgr.h"
#include "audio/VMRecordMgr.h"
#include "breakout/VMBreakoutSessionMgr.h"
#include "chat/VPConfChatMgr.h"
#include "confui/test/MeetingTest.h"
#include "confui/test/MissingManagers.h"
#include "confui/test/ReadyMeeting.h"
#include "confui/test/UIMgrStandIn.h"
#include "core/MeetingManagers.h"
#include "core/attention/VMAttentionTrackMgr.h"
#include "core/uimgr/VMMeetingDisplayStyleHelper.h"
#include "core/VMNotificationCenter.h"
#include "toolbar/VMShortcuts.h"
#include "core/VPConfFullscreenWindowMgr.h"
#include "core/VPConfUIMgr.h"
#include "dialogs/VPAlertManager.h"
#include "dialogs/VPConfInfoViewController.h"
#include "meetingwindow/VMAuxUIMgr.h"
#include "meetingwindow/VMConfStyleHelper.h"
#include "meetingwindow/VMEventMonitorMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "meetingwindow/VMMeetingDisplayStyle.h"
#include "meetingwindow/VMMeetingMenuMgr.h"
#include "meetingwindow/VMQuickStartHelper.h"
#include "meetingwindow/VMQuickStartMgr.h"
#include "meetingwindow/VMSidePanelMgr.h"
#include "meetingwindow/VMSilentModeFrameView.h"
#include "meetingwindow/VMSilentModeHelper.h"
#include "meetingwindow/VMSplitViewOnMainViewController.h"
#include "meetingwindow/VMUserMeetingPreferences.h"
#include "qa_polls/VMQAUIMgr.h"
#include "sharing/VMFitBarMgr.h"
#include "sharing/VMFitMgr.h"
#include "sharing/VMShareAudioMgr.h"
#include "sharing/VMShareMgr.h"
#include "sharing/VPConfSendingSharingController.h"
#include "meetingwindow/VPConfMainWindow.h"
#include "sim/SimConfApp.h"
#include "sim/SimMeetingRoster.h"
#include "sim/SimShare.h"
#include "sim/SimVideo.h"
#include "sim/SimUser.h"
#include "sim/SimWorkingDay.h"
#include "sim/test/DeclaredList.h"
#include "toolbar/VMStatusBarMenuMgr.h"
#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/Screen.h"
#include "toolbar/VPConfToolbarController.h"
#include "toolbar/VPConfToolbarTipsMgr.h"
#include "video/VMCameraControlHelper.h"
#include "video/VMConfMinimalVideoMgr.h"
#include "video/VMConfWallViewController.h"
#include "video/VMPinVideoMgr.h"
#include "video/VPConfLayoutMgr.h"
#include "video/VPConfVideoMgr.h"
#include "video/VPConfVideoActiveFrameViewController.h"
#include "meetingwindow/VPConfVideoMainViewController.h"
#include "participants/VPHCWindowController.h"
#include "sharing/VMCastrelMgr.h"
#include "sharing/VMRemoteControlMgr.h"
#include "sharing/VPConfSharingMainViewController.h"
#include "video/VPConfVideoThumbnailViewBarController.h"

namespace confui::test {
namespace {

constexpr uint32_t kWiringMyUserId = 16778240;
constexpr uint32_t kWiringConfReady = 8;
constexpr uint32_t kWiringConfLeave = 1;

using ObjectRef = std::shared_ptr<base::Object>;

// One manager or controller: how the rest of the module reaches it (the
// doorway) and how its owner hands it out.
struct Wired {
    const char* name;
    std::function<ObjectRef()> doorway;
    std::function<ObjectRef(VPConfUIMgr&)> owner;
};

// Through the meeting window manager.
template <class Get>
std::function<ObjectRef(VPConfUIMgr&)> viaMainUI(Get get)
{
    return [get](VPConfUIMgr& ui) -> ObjectRef {
        auto main = ui.mainUIMgr();
        return main ? ObjectRef(get(*main)) : nullptr;
    };
}

#define WIRED_UI(name) { #name, [] { return ObjectRef(managers::name()); }, [](VPConfUIMgr& ui) { return ObjectRef(ui.name()); } }
#define WIRED_MAIN(name) { "mainUIMgr." #name, [] { return ObjectRef(managers::name()); }, viaMainUI([](VMMainUIMgr& m) { return m.name(); }) }

// What a meeting of one monitor has once it is ready: the UI manager's
// managers in their order of creation, the attention tracker made at
// readiness, then what the meeting window manager makes for its window.
const std::vector<Wired>& wiredAtReady()
{
    static const std::vector<Wired> wired {
        WIRED_UI(fitbarMgr),
        { "shareMgr.fitMgr", [] { return ObjectRef(managers::getFitMgr()); },
          [](VPConfUIMgr& ui) { return ui.shareMgr() ? ObjectRef(ui.shareMgr()->getFitMgr()) : nullptr; } },
        WIRED_UI(userMeetingPreferences),
        WIRED_UI(layoutMgr),
        WIRED_UI(displayStyleHelper),
        WIRED_UI(silentModeHelper),
        WIRED_UI(displayStyle),
        WIRED_UI(mainUIMgr),
        WIRED_UI(meetingMenuMgr),
        WIRED_UI(thumbnailController),
        WIRED_UI(alertManager),
        WIRED_UI(confStyleHelper),
        WIRED_UI(audioMgr),
        WIRED_UI(recordMgr),
        WIRED_UI(castrelMgr),
        WIRED_UI(notificationCenter),
        WIRED_UI(closedCaptionMgr),
        WIRED_UI(pinVideoMgr),
        WIRED_UI(shortCutsMgr),
        WIRED_UI(liveStreamMgr),
        WIRED_UI(eventMonitorMgr),
        WIRED_UI(statusBarMenuMgr),
        WIRED_UI(attentionTrackMgr),
        WIRED_UI(chatMgr),
        WIRED_MAIN(fullscreenMgr),
        WIRED_MAIN(mainWindow),
        WIRED_MAIN(mainViewController),
        WIRED_MAIN(wallViewController),
        WIRED_MAIN(minimalVideoMgr),
        WIRED_MAIN(activeVideoController),
        WIRED_MAIN(quickStartMgr),
        WIRED_MAIN(quickStartHelper),
        WIRED_MAIN(confInfoViewController),
        WIRED_MAIN(toolbarController),
        WIRED_MAIN(sharingVideoSplitViewController),
        WIRED_MAIN(plistMgr),
        WIRED_MAIN(sidePanelMgr),
        WIRED_MAIN(sharingViewController),
        { "sharingViewController.remoteControlMgr", [] { return ObjectRef(managers::getRemoteControlMgr()); },
          viaMainUI([](VMMainUIMgr& m) { return m.sharingViewController() ? m.sharingViewController()->remoteControlMgr() : nullptr; }) },
        { "mainUIMgr.confWindow", [] { return ObjectRef(managers::confWindow()); },
          viaMainUI([](VMMainUIMgr& m) { return m.confWindow(); }) },
        { "toolbarController.tipsMgr", [] { return ObjectRef(managers::tipsMgr()); },
          viaMainUI([](VMMainUIMgr& m) { return m.toolbarController() ? m.toolbarController()->tipsMgr() : nullptr; }) },
        { "silentModeHelper.silentView",
          [] { return managers::silentModeHelper() ? ObjectRef(managers::silentModeHelper()->silentView()) : nullptr; },
          [](VPConfUIMgr& ui) { return ui.silentModeHelper() ? ObjectRef(ui.silentModeHelper()->silentView()) : nullptr; } },
    };
    return wired;
}

#undef WIRED_UI
#undef WIRED_MAIN

// One accessor of the doorway, by its name.
struct Accessor {
    const char* name;
    std::function<ObjectRef()> call;
};

#define ACCESSOR(name) { #name, [] { return ObjectRef(managers::name()); } }

// Every accessor of core/MeetingManagers.h.
const std::vector<Accessor>& everyAccessor()
{
    static const std::vector<Accessor> accessors {
        ACCESSOR(uiMgr), ACCESSOR(mainUIMgr), ACCESSOR(auxUIMgr), ACCESSOR(layoutMgr), ACCESSOR(thumbnailController),
        ACCESSOR(shareMgr), ACCESSOR(fitbarMgr), ACCESSOR(audioMgr), ACCESSOR(recordMgr), ACCESSOR(BOMgr),
        ACCESSOR(confStyleHelper), ACCESSOR(meetingMenuMgr), ACCESSOR(sharingSendingController), ACCESSOR(alertManager),
        ACCESSOR(chatMgr), ACCESSOR(pinVideoMgr), ACCESSOR(shortCutsMgr), ACCESSOR(silentModeHelper),
        ACCESSOR(userMeetingPreferences), ACCESSOR(closedCaptionMgr), ACCESSOR(displayStyle), ACCESSOR(displayStyleHelper),
        ACCESSOR(attentionTrackMgr), ACCESSOR(confVideoMgr), ACCESSOR(getActiveVideoMgr), ACCESSOR(castrelMgr), ACCESSOR(qaMgr),
        ACCESSOR(liveStreamMgr), ACCESSOR(getWallViewController), ACCESSOR(cameraRemoteController),
        ACCESSOR(notificationCenter), ACCESSOR(statusBarMenuMgr), ACCESSOR(eventMonitorMgr),
        { "getAnnotationMgrWithShareView",
          [] {
              auto sharing = managers::sharingViewController();
              return ObjectRef(managers::getAnnotationMgrWithShareView(sharing ? sharing->sharingVideo() : nullptr));
          } },
        ACCESSOR(confWindow), ACCESSOR(mainWindow), ACCESSOR(fullscreenMgr), ACCESSOR(mainViewController),
        ACCESSOR(activeVideoController), ACCESSOR(sharingViewController), ACCESSOR(confInfoViewController),
        ACCESSOR(toolbarController), ACCESSOR(wallViewController), ACCESSOR(minimalVideoMgr), ACCESSOR(plistMgr),
        ACCESSOR(quickStartMgr), ACCESSOR(quickStartHelper), ACCESSOR(sidePanelMgr), ACCESSOR(sharingVideoSplitViewController),
        ACCESSOR(auxWindow), ACCESSOR(getFitMgr), ACCESSOR(getRemoteControlMgr), ACCESSOR(shareAudioMgr), ACCESSOR(tipsMgr),
    };
    return accessors;
}

#undef ACCESSOR

constexpr std::string_view kDeclaredManagerPrefix = "managers.";

class ConfUIWiringTest : public MeetingTest {
protected:
    void makeMeetingReady()
    {
        ASSERT_TRUE(sim::SimMeetingRoster::joinMeeting(layer(), kWiringMyUserId, 3));
        ASSERT_TRUE(layer().raiseConfStatus(kWiringConfReady, 0));
        advance(1.0);
    }
    // A meeting on two screens with the second-monitor setting on, so that it
    // also has the second window.
    void makeDualMeetingReady()
    {
        useTwoScreensForASecondWindow(confApp());
        makeMeetingReady();
    }
    // The local user hosts the ready meeting (on two screens, with a share
    // received), starts a local recording from the toolbar's Record button
    // and types the closed captions (Closed Caption, "I will type"), as the
    // user does, on the simulated recording service and caption stream.
    void hostWithARecordingAndCaptions()
    {
        sim::SimWorkingDay::seedRecordingAndCaptions(layer());
        makeDualMeetingReady();
        confApp().user(kWiringMyUserId)->info().host = true;
        receiveAShare();
        clickTitled("Record");
        ASSERT_TRUE(confApp().record().runningRecording()) << "the toolbar's Record button starts a local recording";
        clickTitled("Closed Caption");
        auto captions = managers::closedCaptionMgr();
        ASSERT_TRUE(captions && captions->getCCOptionWindowVisible()) << "the host is asked who types the captions";
        clickTitled("I will type");
        ASSERT_TRUE(captions->getCCWindowVisible()) << "the host types the captions";
    }
    // A participant's share arrives, so what a received share makes is there too.
    void receiveAShare()
    {
        ASSERT_TRUE(confApp().share().participantStartsSharing(kWiringMyUserId + 1));
        advance(1.0);
    }
    // A click on the button with that title in the frontmost window on
    // screen that shows one, then what it asked of the simulated layer is
    // answered.
    void clickTitled(const std::string& title)
    {
        for (const auto& window : ui::Application::sharedApplication()->orderedWindows()) {
            auto button = window->isVisible() ? findView<ui::Button>(window, ui::test::ViewMatch::titled(title)) : nullptr;
            if (button && !button->isHidden()) {
                clickView(button);
                advance(1.0);
                return;
            }
        }
        ADD_FAILURE() << "no " << title << " button on screen";
    }
    // Every accessor of the doorway answers a live object unless the
    // project's declared list names it, and the list names no accessor that
    // now answers, nor one the doorway does not have, so it can only shrink.
    void expectEveryAccessorLiveUnlessDeclared()
    {
        std::set<std::string, std::less<>> names;
        for (const auto& accessor : everyAccessor()) {
            names.emplace(accessor.name);
            const bool declared = isDeclaredManager(accessor.name);
            const ObjectRef object = accessor.call();
            if (declared)
                EXPECT_EQ(object, nullptr) << accessor.name << " answers now: take managers." << accessor.name << " off DECLARED.txt";
            else
                EXPECT_NE(object, nullptr) << accessor.name << " is missing in a ready meeting and DECLARED.txt does not name it";
        }
        for (const auto& entry : sim::test::DeclaredList::project().entries()) {
            if (!entry.name.starts_with(kDeclaredManagerPrefix))
                continue;
            EXPECT_TRUE(names.contains(std::string_view(entry.name).substr(kDeclaredManagerPrefix.size())))
                << "DECLARED.txt names " << entry.name << ", which the doorway does not have";
        }
    }
    // The conference ends the meeting, then the host brings the module down.
    void leaveAndBringDown()
    {
        ASSERT_TRUE(layer().raiseConfStatus(kWiringConfLeave, 0));
        advance(1.0);
        bringUp().shutDown();
    }
};

TEST_F(ConfUIWiringTest, EveryManagerOfAReadyMeetingExistsAndNoneOutlivesTheModule)
{
    makeMeetingReady();
    auto ui = managers::uiMgr();
    ASSERT_NE(ui, nullptr);
    ASSERT_TRUE(ui->isConfReady());

    std::vector<std::pair<std::string, std::weak_ptr<base::Object>>> held;
    held.emplace_back("VPConfUIMgr", ui);
    for (const auto& wired : wiredAtReady()) {
        ObjectRef object = wired.doorway();
        EXPECT_NE(object, nullptr) << wired.name << " is missing once the meeting is ready";
        EXPECT_EQ(object, wired.owner(*ui)) << "the doorway and the owner hand out different " << wired.name;
        held.emplace_back(wired.name, object);
    }
    ui.reset();

    for (const auto& [name, weak] : held)
        ASSERT_FALSE(weak.expired()) << name << " is held by the meeting";

    leaveAndBringDown();
    EXPECT_EQ(managers::uiMgr(), nullptr);
    for (const auto& wired : wiredAtReady())
        EXPECT_EQ(wired.doorway(), nullptr) << "the doorway still hands out " << wired.name << " after the module went down";
    for (const auto& [name, weak] : held)
        EXPECT_TRUE(weak.expired()) << name << " is still alive after the module went down";
}

// Leaving the meeting alone (the module stays up for the next one) already
// releases the meeting's managers.
TEST_F(ConfUIWiringTest, LeavingTheMeetingReleasesItsManagersBeforeTheModuleGoes)
{
    makeMeetingReady();
    std::weak_ptr<base::Object> uiMgr = managers::uiMgr();
    ASSERT_FALSE(uiMgr.expired());
    std::weak_ptr<base::Object> fullscreen = managers::fullscreenMgr();
    ASSERT_FALSE(fullscreen.expired());

    ASSERT_TRUE(layer().raiseConfStatus(kWiringConfLeave, 0));
    advance(1.0);
    EXPECT_TRUE(uiMgr.expired());
    EXPECT_TRUE(fullscreen.expired());
    EXPECT_EQ(managers::fullscreenMgr(), nullptr);
}

// Every accessor of the doorway answers a live object in a ready meeting (on
// two screens, so the second window is there too, and with a share
// received), except those the project's declared list names as not built yet.
TEST_F(ConfUIWiringTest, EveryAccessorAnswersInAReadyMeetingUnlessTheDeclaredListNamesIt)
{
    makeDualMeetingReady();
    ASSERT_TRUE(managers::uiMgr() && managers::uiMgr()->isDualMode()) << "the meeting uses the second screen";
    receiveAShare();
    expectEveryAccessorLiveUnlessDeclared();
}

// The same once the host records the meeting and types its captions: the
// recording's and the captions' windows and bars take nothing away.
TEST_F(ConfUIWiringTest, EveryAccessorAnswersWithARecordingAndCaptionsRunningUnlessTheDeclaredListNamesIt)
{
    hostWithARecordingAndCaptions();
    if (HasFatalFailure())
        return;
    expectEveryAccessorLiveUnlessDeclared();
}

// The accessors that answer null and report nothing on purpose are the
// managers the project's declared list names, no more and no fewer.
TEST_F(ConfUIWiringTest, TheQuietAccessorsAreTheManagersTheDeclaredListNames)
{
    std::set<std::string, std::less<>> listed;
    for (const auto& entry : sim::test::DeclaredList::project().entries())
        if (entry.name.starts_with(kDeclaredManagerPrefix))
            listed.emplace(std::string_view(entry.name).substr(kDeclaredManagerPrefix.size()));
    const std::set<std::string, std::less<>> quiet(managers::declaredNullAccessors().begin(),
                                                   managers::declaredNullAccessors().end());
    EXPECT_EQ(quiet, listed);
}

// The doorway's missing-manager reports: a held manager that a live meeting
// answers null for is reported by name (and fails the test under the module's
// fixtures), while the creation and teardown phases, managers a meeting only
// has at times and managers the declared list names stay quiet.

// The meeting's UI built again on a stand-in UI manager (live, as the
// module's bring-up leaves it), whose managers a test takes away.
class MissingManagerTest : public MeetingTest {
protected:
    void SetUp() override
    {
        MeetingTest::SetUp();
        ui = UIMgrStandIn::takeOver();
    }
    void TearDown() override
    {
        ui = nullptr;
        MeetingTest::TearDown();
    }
    // From here on the reports go to `reported` in place of the fixture's.
    void recordReports()
    {
        managers::setMissingReporter([this](std::string_view name) { reported.emplace_back(name); });
    }

    std::shared_ptr<UIMgrStandIn> ui;
    std::vector<std::string> reported;
};

TEST_F(MissingManagerTest, TheFixtureFailsATestWhoseLiveMeetingHasLostAHeldManager)
{
    ASSERT_TRUE(ui->isLive());
    ui->swap(&VPConfUIMgr::audioMgr, std::shared_ptr<VMAudioMgr>());
    EXPECT_NONFATAL_FAILURE(managers::audioMgr(), "audioMgr");
    ui->restore(&VPConfUIMgr::audioMgr);
}

TEST_F(MissingManagerTest, ALiveMeetingReportsTheHeldManagerItLostByName)
{
    struct Case {
        const char* name;
        std::function<void(UIMgrStandIn&)> takeAway;
        std::function<void()> ask;
        std::vector<std::string> reported;
    };
    const Case cases[] = {
        { "the UI manager's own", [](UIMgrStandIn& ui) { ui.swap(&VPConfUIMgr::shareMgr, std::shared_ptr<VMShareMgr>()); },
          [] { managers::shareMgr(); }, { "shareMgr" } },
        { "the meeting window manager's, through it",
          [](UIMgrStandIn& ui) { ui.swap(&VPConfUIMgr::mainUIMgr, std::shared_ptr<VMMainUIMgr>()); },
          [] { managers::toolbarController(); }, { "mainUIMgr" } },
        { "what the share manager owns, with the share manager gone",
          [](UIMgrStandIn& ui) { ui.swap(&VPConfUIMgr::shareMgr, std::shared_ptr<VMShareMgr>()); },
          [] { managers::getFitMgr(); }, { "shareMgr" } },
        { "nothing lost, nothing reported", [](UIMgrStandIn&) { }, [] { managers::tipsMgr(); }, {} },
        { "no second monitor is not a loss", [](UIMgrStandIn&) { }, [] { managers::auxUIMgr(); }, {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        recordReports();
        c.takeAway(*ui);
        c.ask();
        EXPECT_EQ(reported, c.reported);
        reported.clear();
        ui->restore(&VPConfUIMgr::shareMgr);
        ui->restore(&VPConfUIMgr::mainUIMgr);
    }
}

TEST_F(MissingManagerTest, BeforeTheUIIsMadeAndOnceTeardownBeganNothingIsReported)
{
    recordReports();
    ui->cleanUp();
    EXPECT_FALSE(ui->isLive());
    EXPECT_EQ(managers::audioMgr(), nullptr);
    EXPECT_EQ(managers::toolbarController(), nullptr);

    VPConfUIMgr::uninitUIMgr();
    auto fresh = UIMgrStandIn::install();
    EXPECT_FALSE(fresh->isLive()) << "made, initUI not run";
    EXPECT_EQ(managers::audioMgr(), nullptr);
    EXPECT_TRUE(reported.empty()) << reported.front();
}

TEST_F(MissingManagerTest, TheRunningClientLogsAMissingManagerOncePerName)
{
    managers::setMissingReporter(nullptr);
    ui->swap(&VPConfUIMgr::audioMgr, std::shared_ptr<VMAudioMgr>());
    ui->swap(&VPConfUIMgr::shareMgr, std::shared_ptr<VMShareMgr>());
    log().clear();
    managers::audioMgr();
    managers::audioMgr();
    managers::shareMgr();
    EXPECT_EQ(log().count("the meeting has no audioMgr"), 1u);
    EXPECT_EQ(log().count("the meeting has no shareMgr"), 1u);
}

TEST_F(MissingManagerTest, TheRunningClientLogsALostManagerWhenItIsAsked)
{
    managers::setMissingReporter(nullptr);
    ui->swap(&VPConfUIMgr::liveStreamMgr, std::shared_ptr<VMLiveStreamMgr>());
    log().clear();
    EXPECT_NE(managers::qaMgr(), nullptr);
    EXPECT_NE(managers::chatMgr(), nullptr);
    EXPECT_NE(managers::BOMgr(), nullptr);
    EXPECT_EQ(log().count("the meeting has no"), 0u) << "the managers the meeting has report nothing";
    managers::liveStreamMgr();
    EXPECT_EQ(log().count("the meeting has no liveStreamMgr"), 1u);
}

TEST_F(MissingManagerTest, OnlyAManagerTheDeclaredListDoesNotNameFailsTheTest)
{
    EXPECT_NONFATAL_FAILURE(failOnMissingManager("audioMgr"), "the live meeting has no audioMgr");
    for (const auto& entry : sim::test::DeclaredList::project().entries())
        if (entry.name.starts_with("managers."))
            failOnMissingManager(std::string_view(entry.name).substr(std::string_view("managers.").size()));
}

} // namespace
} // namespace confui::test
