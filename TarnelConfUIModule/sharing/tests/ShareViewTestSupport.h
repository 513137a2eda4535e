#pragma once

// A ready meeting as the module brought it up: the meeting's own UI manager,
// meeting window, its received-share controller, the status bars, the
// recording manager and the controller's remote-control manager. What they answer
// (the recording's status, the remote-control privilege, whether a share's
// pointer can be followed) is set on the simulated business layer.

#include <memory>
#include <string>
#include <vector>

#include "PTSettingsKeys.h"
#include "audio/VMRecordMgr.h"
#include "business/IQorRecordAPI.h"
#include "business/IQorShareAPI.h"
#include "confui/test/MeetingTest.h"
#include "confui/test/ReadyMeeting.h"
#include "core/MeetingManagers.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "sharing/tests/FitStatusTipText.h"
#include "sharing/tests/ShareServiceAnswers.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "sharing/VMFitBar.h"
#include "sharing/VMFitBarMgr.h"
#include "sharing/VMFitStatusWindow.h"
#include "sharing/VMRemoteControlMgr.h"
#include "sharing/VMShareMgr.h"
#include "sharing/VPConfSharingMainViewController.h"
#include "sharing/viewing/VPConfSharingContent.h"
#include "sharing/viewing/VPConfSharingScrollView.h"
#include "sharing/viewing/VPConfSharingView.h"
#include "sim/SimConfApp.h"
#include "sim/SimMeetingRoster.h"
#include "sim/SimRecord.h"
#include "sim/SimShare.h"
#include "sim/SimShareSource.h"
#include "sim/SimUser.h"
#include "ui/Event.h"
#include "ui/Screen.h"
#include "ui/Window.h"

namespace confui::test {

using ShareViewLog = std::vector<std::string>;

class ShareViewTest : public MeetingTest {
protected:
    static constexpr uint32_t kShareViewMe = 16778240;
    static constexpr uint32_t kShareViewSharer = 7;
    static constexpr uint32_t kShareViewOther = 9;

    // A fixture that wants the meeting on two screens, with the user's
    // second-monitor setting on, says so.
    virtual bool onTwoScreens() const { return false; }

    void SetUp() override
    {
        MeetingTest::SetUp();
        if (HasFatalFailure())
            return;
        if (onTwoScreens()) {
            ui::Screen::setScreens({ { ui::Rect(0, 0, 1440, 900), ui::Screen::kDefaultMenuBarHeight },
                                     { ui::Rect(1440, 0, 1280, 800), 0 } });
            helper()->setSettingBoolValueForKey("VelaDualMonitor", true);
        }
        // One share at a time in the meeting window (no split with the videos).
        helper()->setSettingBoolValueForKey(kShouldShowSharingWithSplitViewKey, false);
        ASSERT_TRUE(sim::SimMeetingRoster::joinMeeting(layer(), kShareViewMe, 3));
        ASSERT_TRUE(makeMeetingReady(layer()));
        ASSERT_EQ(managers::uiMgr()->isDualMode(), onTwoScreens());
        controller = managers::sharingViewController();
        ASSERT_TRUE(controller && controller->scrollView()) << "the meeting window makes its received-share view";
        madeRemote = controller->remoteControlMgr();
        addSharer(kShareViewSharer, "Alice");
        addSharer(kShareViewOther, "Bob");
        log->clear();
    }
    void TearDown() override
    {
        madeRemote = nullptr;
        controller = nullptr;
        MeetingTest::TearDown();
    }

    static VPConfHelper* helper() { return VPConfHelper::sharedConfHelper(); }
    // The meeting's own meeting window manager.
    static VMMainUIMgr& mainUIMgr() { return *managers::mainUIMgr(); }
    sim::SimShare& share() { return confApp().share(); }
    void addSharer(uint32_t userId, const std::string& name)
    {
        sim::SimUser& user = confApp().addUser(userId);
        user.info().screenName = name.c_str();
        receiveShareOf(confApp(), userId);
    }
    sim::SimShareSource& source(uint32_t userId) { return *share().source(static_cast<int32_t>(userId)); }
    void* renderView() const { return controller->sharingVideoView().get(); }

    // The user's share in a viewport of `viewport`, with a content size.
    void showShare(uint32_t userId, ui::Size viewport, uint16_t width, uint16_t height)
    {
        share().setContentSize(userId, width, height);
        controller->startSharingViewWithUserId(userId);
        controller->scrollView()->setFrame(ui::Rect(0, 0, viewport.width, viewport.height));
        controller->layoutSharingContent();
    }
    ui::Size documentSize() const { return controller->contentView()->frame().size; }
    ui::Point scrolledTo() const { return controller->scrollView()->contentView()->bounds().origin; }

    // The meeting window's status bar, as the real status-bar manager holds it.
    static std::shared_ptr<VMFitStatusWindow> statusBar()
    {
        auto bars = managers::fitbarMgr();
        auto bar = bars ? bars->getFitBar(managers::confWindow()) : nullptr;
        return bar ? bar->fitWindow() : nullptr;
    }
    // Whether the status bar hangs on the meeting window for a shown share.
    static bool statusBarAttached()
    {
        auto bar = statusBar();
        return bar && bar->isNeedAttachShareWnd();
    }
    // The tip the status bar shows; "<no tip>" when none shows.
    static std::string statusTip()
    {
        auto bar = statusBar();
        return fitStatusTipText(bar ? bar->statusView() : nullptr);
    }
    void setRemoteControl(bool privilege, bool controlling) { answerRemoteControl(share(), privilege, controlling); }
    // The sharer's share lets its pointer be followed; the status bar follows
    // it (its menu's "Follow presenter's pointer") or not.
    void setPointerFollowable(uint32_t userId) { source(userId).answers().set(&IQorShareSource::IsCursorFollowSupported, true); }
    static void setFollowingPointer(bool following) { statusBar()->setMouseFollowingByAutoScrollingDisabled(!following); }
    static bool followsPointer() { return !statusBar()->isMouseFollowingByAutoScrollingDisabled(); }
    // The recording service's status of the local recording (1 recording).
    void setLocalRecordStatus(int32_t status) { confApp().record().answers().set(&IQorRecordAPI::GetLocalRecordStatus, status); }

    // What the presenter's remote-control windows of the tests write down.
    std::shared_ptr<ShareViewLog> log { std::make_shared<ShareViewLog>() };
    // The remote-control manager the controller made.
    std::shared_ptr<VMRemoteControlMgr> madeRemote;
    std::shared_ptr<VPConfSharingMainViewController> controller;
};

} // namespace confui::test
