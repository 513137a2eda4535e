// The in-meeting module's wiring: once the module is up as the host brings it
// up and the conference has made a meeting ready, every manager and
// controller the meeting has by then exists and is reachable through the
// doorway, which hands out what the owner holds; leaving the meeting and bringing
// the module down leaves none of them alive.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "audio/VMAudioMgr.h"
#include "audio/VMClosedCaptionMgr.h"
#include "audio/VMLiveStreamMgr.h"
#include "audio/VMRecordMgr.h"
#include "confui/test/MeetingTest.h"
#include "core/MeetingManagers.h"
#include "core/attention/VMAttentionTrackMgr.h"
#include "core/uimgr/VMMeetingDisplayStyleHelper.h"
#include "core/VMNotificationCenter.h"
#include "toolbar/VMShortcuts.h"
#include "core/VPConfFullscreenWindowMgr.h"
#include "core/VPConfUIMgr.h"
#include "dialogs/VPAlertManager.h"
#include "dialogs/VPConfInfoViewController.h"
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
#include "sharing/VMFitBarMgr.h"
#include "sharing/VMFitMgr.h"
#include "sharing/VMShareMgr.h"
#include "meetingwindow/VPConfMainWindow.h"
#include "sim/SimMeetingRoster.h"
#include "toolbar/VMStatusBarMenuMgr.h"
#include "toolbar/VPConfToolbarController.h"
#include "toolbar/VPConfToolbarTipsMgr.h"
#include "video/VMConfMinimalVideoMgr.h"
#include "video/VMConfWallViewController.h"
#include "video/VMPinVideoMgr.h"
#include "video/VPConfLayoutMgr.h"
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

class ConfUIWiringTest : public MeetingTest {
protected:
    void makeMeetingReady()
    {
        ASSERT_TRUE(sim::SimMeetingRoster::joinMeeting(layer(), kWiringMyUserId, 3));
        ASSERT_TRUE(layer().raiseConfStatus(kWiringConfReady, 0));
        advance(1.0);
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
    VPConfUIMgr* ui = VPConfUIMgr::sharedUIMgr();
    ASSERT_NE(ui, nullptr);
    ASSERT_TRUE(ui->isConfReady());

    std::vector<std::pair<std::string, std::weak_ptr<base::Object>>> held;
    held.emplace_back("VPConfUIMgr", ui->self<VPConfUIMgr>());
    for (const auto& wired : wiredAtReady()) {
        ObjectRef object = wired.doorway();
        EXPECT_NE(object, nullptr) << wired.name << " is missing once the meeting is ready";
        EXPECT_EQ(object, wired.owner(*ui)) << "the doorway and the owner hand out different " << wired.name;
        held.emplace_back(wired.name, object);
    }

    for (const auto& [name, weak] : held)
        ASSERT_FALSE(weak.expired()) << name << " is held by the meeting";

    leaveAndBringDown();
    EXPECT_EQ(VPConfUIMgr::sharedUIMgr(), nullptr);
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
    VPConfUIMgr* ui = VPConfUIMgr::sharedUIMgr();
    ASSERT_NE(ui, nullptr);
    std::weak_ptr<base::Object> uiMgr = ui->self<VPConfUIMgr>();
    std::weak_ptr<base::Object> fullscreen = managers::fullscreenMgr();
    ASSERT_FALSE(fullscreen.expired());

    ASSERT_TRUE(layer().raiseConfStatus(kWiringConfLeave, 0));
    advance(1.0);
    EXPECT_TRUE(uiMgr.expired());
    EXPECT_TRUE(fullscreen.expired());
    EXPECT_EQ(managers::fullscreenMgr(), nullptr);
}

} // namespace
} // namespace confui::test
