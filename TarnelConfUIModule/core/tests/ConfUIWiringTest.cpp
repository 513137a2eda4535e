// The in-meeting module's wiring: once the module is up as the host brings it
// up and the conference has made a meeting ready, every manager and
// controller the meeting has by then exists and is reachable through the UI
// manager and the meeting window manager; leaving the meeting and bringing
// the module down leaves none of them alive.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "audio/VMAudioMgr.h"
#include "confui/test/MeetingTest.h"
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
#include "meetingwindow/VPConfMainWindow.h"
#include "sim/SimMeetingRoster.h"
#include "toolbar/VMStatusBarMenuMgr.h"
#include "toolbar/VPConfToolbarController.h"
#include "video/VMConfMinimalVideoMgr.h"
#include "video/VMConfWallViewController.h"
#include "video/VMPinVideoMgr.h"
#include "video/VPConfLayoutMgr.h"
#include "video/VPConfVideoActiveFrameViewController.h"
#include "meetingwindow/VPConfVideoMainViewController.h"
#include "video/VPConfVideoThumbnailViewBarController.h"

namespace confui::test {
namespace {

constexpr uint32_t kWiringMyUserId = 16778240;
constexpr uint32_t kWiringConfReady = 8;
constexpr uint32_t kWiringConfLeave = 1;

using ObjectRef = std::shared_ptr<base::Object>;

// One manager or controller and how it is reached from the UI manager.
struct Wired {
    const char* name;
    std::function<ObjectRef(VPConfUIMgr&)> get;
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

// What a meeting of one monitor has once it is ready: the UI manager's
// managers in their order of creation, the attention tracker made at
// readiness, then what the meeting window manager makes for its window.
const std::vector<Wired>& wiredAtReady()
{
    static const std::vector<Wired> wired {
        { "userMeetingPreferences", [](VPConfUIMgr& ui) { return ObjectRef(ui.userMeetingPreferences()); } },
        { "layoutMgr", [](VPConfUIMgr& ui) { return ObjectRef(ui.layoutMgr()); } },
        { "displayStyleHelper", [](VPConfUIMgr& ui) { return ObjectRef(ui.displayStyleHelper()); } },
        { "silentModeHelper", [](VPConfUIMgr& ui) { return ObjectRef(ui.silentModeHelper()); } },
        { "displayStyle", [](VPConfUIMgr& ui) { return ObjectRef(ui.displayStyle()); } },
        { "mainUIMgr", [](VPConfUIMgr& ui) { return ObjectRef(ui.mainUIMgr()); } },
        { "meetingMenuMgr", [](VPConfUIMgr& ui) { return ObjectRef(ui.meetingMenuMgr()); } },
        { "thumbnailController", [](VPConfUIMgr& ui) { return ObjectRef(ui.thumbnailController()); } },
        { "alertManager", [](VPConfUIMgr& ui) { return ObjectRef(ui.alertManager()); } },
        { "confStyleHelper", [](VPConfUIMgr& ui) { return ObjectRef(ui.confStyleHelper()); } },
        { "audioMgr", [](VPConfUIMgr& ui) { return ObjectRef(ui.audioMgr()); } },
        { "notificationCenter", [](VPConfUIMgr& ui) { return ObjectRef(ui.notificationCenter()); } },
        { "pinVideoMgr", [](VPConfUIMgr& ui) { return ObjectRef(ui.pinVideoMgr()); } },
        { "shortCutsMgr", [](VPConfUIMgr& ui) { return ObjectRef(ui.shortCutsMgr()); } },
        { "eventMonitorMgr", [](VPConfUIMgr& ui) { return ObjectRef(ui.eventMonitorMgr()); } },
        { "statusBarMenuMgr", [](VPConfUIMgr& ui) { return ObjectRef(ui.statusBarMenuMgr()); } },
        { "attentionTrackMgr", [](VPConfUIMgr& ui) { return ObjectRef(ui.attentionTrackMgr()); } },
        { "mainUIMgr.fullscreenMgr", viaMainUI([](VMMainUIMgr& m) { return m.fullscreenMgr(); }) },
        { "mainUIMgr.confWindow", viaMainUI([](VMMainUIMgr& m) { return m.mainWindow(); }) },
        { "mainUIMgr.mainViewController", viaMainUI([](VMMainUIMgr& m) { return m.mainViewController(); }) },
        { "mainUIMgr.wallViewController", viaMainUI([](VMMainUIMgr& m) { return m.wallViewController(); }) },
        { "mainUIMgr.minimalVideoMgr", viaMainUI([](VMMainUIMgr& m) { return m.minimalVideoMgr(); }) },
        { "mainUIMgr.activeVideoController", viaMainUI([](VMMainUIMgr& m) { return m.activeVideoController(); }) },
        { "mainUIMgr.quickStartMgr", viaMainUI([](VMMainUIMgr& m) { return m.quickStartMgr(); }) },
        { "mainUIMgr.quickStartHelper", viaMainUI([](VMMainUIMgr& m) { return m.quickStartHelper(); }) },
        { "silentModeHelper.silentView",
          [](VPConfUIMgr& ui) { return ui.silentModeHelper() ? ObjectRef(ui.silentModeHelper()->silentView()) : nullptr; } },
        { "mainUIMgr.confInfoViewController", viaMainUI([](VMMainUIMgr& m) { return m.confInfoViewController(); }) },
        { "mainUIMgr.toolbarController", viaMainUI([](VMMainUIMgr& m) { return m.toolbarController(); }) },
        { "mainUIMgr.sharingVideoSplitViewController",
          viaMainUI([](VMMainUIMgr& m) { return m.sharingVideoSplitViewController(); }) },
        { "mainUIMgr.sidePanelMgr", viaMainUI([](VMMainUIMgr& m) { return m.sidePanelMgr(); }) },
    };
    return wired;
}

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
        ObjectRef object = wired.get(*ui);
        EXPECT_NE(object, nullptr) << wired.name << " is missing once the meeting is ready";
        held.emplace_back(wired.name, object);
    }

    for (const auto& [name, weak] : held)
        ASSERT_FALSE(weak.expired()) << name << " is held by the meeting";

    leaveAndBringDown();
    EXPECT_EQ(VPConfUIMgr::sharedUIMgr(), nullptr);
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
    std::weak_ptr<base::Object> fullscreen = ui->mainUIMgr() ? ui->mainUIMgr()->fullscreenMgr() : nullptr;
    ASSERT_FALSE(fullscreen.expired());

    ASSERT_TRUE(layer().raiseConfStatus(kWiringConfLeave, 0));
    advance(1.0);
    EXPECT_TRUE(uiMgr.expired());
    EXPECT_TRUE(fullscreen.expired());
}

} // namespace
} // namespace confui::test
