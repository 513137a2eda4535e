#pragma once

// A ready meeting brought up for real, its UI made again on stand-in UI and
// meeting window managers on the real factories, so that the meeting window
// and its received-share controller are the real ones. Stand-ins answer only
// for the neighbours declared for later work: the status bars (with their
// tips and the presenter-pointer following), the recording manager's local
// status and the remote-control manager (privilege and control).

#include <memory>
#include <string>
#include <vector>

#include "PTSettingsKeys.h"
#include "audio/VMRecordMgr.h"
#include "business/IQorShareAPI.h"
#include "confui/test/MainUIFactoryStandIn.h"
#include "confui/test/MainUIMgrStandIn.h"
#include "confui/test/MeetingTest.h"
#include "confui/test/UIMgrFactoryStandIn.h"
#include "confui/test/UIMgrStandIn.h"
#include "core/MeetingManagers.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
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
#include "sim/SimShare.h"
#include "sim/SimUser.h"
#include "ui/Event.h"
#include "ui/Window.h"

namespace confui::test {

using ShareViewLog = std::vector<std::string>;

struct ShareViewStatusWindow final : VMFitStatusWindow {
    explicit ShareViewStatusWindow(std::shared_ptr<ShareViewLog> l) : VMFitStatusWindow(ui::Rect(0, 0, 200, 28), 0), log(std::move(l)) { }
    void hideNewViewShareTip() override { log->push_back("hideNewViewShareTip"); }
    void showSwitchToOriginalSizeTip() override { log->push_back("showSwitchToOriginalSizeTip"); }
    void hideSwitchToOriginalSizeTip() override { log->push_back("hideSwitchToOriginalSizeTip"); }
    void showSwitchToFitToWindowTip() override { log->push_back("showSwitchToFitToWindowTip"); }
    void hideSwitchToFitToWindowTip() override { log->push_back("hideSwitchToFitToWindowTip"); }
    void showTipForFollowPresenterPointer() override { log->push_back("showTipForFollowPresenterPointer"); }
    void showAsChildWnd() override { log->push_back("showAsChildWnd"); }
    bool isSupportCursorFollow() const override { return supportsFollow; }
    bool isMouseFollowingByAutoScrollingDisabled() const override { return followingDisabled; }
    void setMouseFollowingByAutoScrollingDisabled(bool disabled) override { followingDisabled = disabled; }
    std::shared_ptr<ShareViewLog> log;
    bool supportsFollow { false };
    bool followingDisabled { false };
};

struct ShareViewFitBar final : VMFitBar {
    explicit ShareViewFitBar(std::shared_ptr<ShareViewLog> l) : log(l), window(std::make_shared<ShareViewStatusWindow>(l)) { }
    std::shared_ptr<VMFitStatusWindow> fitWindow() const override { return window; }
    void attachStatusWnd() override { log->push_back("attachStatusWnd"); }
    void detachStatusWnd() override { log->push_back("detachStatusWnd"); }
    std::shared_ptr<ShareViewLog> log;
    std::shared_ptr<ShareViewStatusWindow> window;
};

// The meeting window's status bar only.
struct ShareViewFitBars final : VMFitBarMgr {
    explicit ShareViewFitBars(std::shared_ptr<ShareViewLog> l) : bar(std::make_shared<ShareViewFitBar>(std::move(l))) { }
    std::shared_ptr<VMFitBar> getFitBar(const std::shared_ptr<ui::Window>& window) const override
    {
        return window && window == managers::confWindow() ? bar : nullptr;
    }
    std::shared_ptr<ShareViewFitBar> bar;
};

struct ShareViewRecordMgr final : VMRecordMgr {
    int getLocalRecordStatus() const override { return localStatus; }
    int localStatus { 0 };
};

struct ShareViewRemoteControl final : VMRemoteControlMgr {
    bool amIHasPrivilegeWithShareSourceId(uint32_t) const override { return privilege; }
    bool amIControllingShareSource(uint32_t) const override { return controlling; }
    bool privilege { false };
    bool controlling { false };
};

class ShareViewTest : public MeetingTest {
protected:
    static constexpr uint32_t kShareViewMe = 16778240;
    static constexpr uint32_t kShareViewSharer = 7;
    static constexpr uint32_t kShareViewOther = 9;

    void SetUp() override
    {
        MeetingTest::SetUp();
        // One share at a time in the meeting window (no split with the videos).
        helper()->setSettingBoolValueForKey(kShouldShowSharingWithSplitViewKey, false);
        main = MainUIMgrStandIn::create();
        auto factory = UIMgrFactoryStandIn::create();
        factory->swap(&VPConfUIMgrFactory::createMainUIMgr, std::shared_ptr<VMMainUIMgr>(main));
        factory->swap(&VPConfUIMgrFactory::createFitBarMgr, std::shared_ptr<VMFitBarMgr>(fitBars));
        factory->swap(&VPConfUIMgrFactory::createRecordMgr, std::shared_ptr<VMRecordMgr>(record));
        ui = UIMgrStandIn::takeOver(factory);
        ASSERT_TRUE(sim::SimMeetingRoster::joinMeeting(layer(), kShareViewMe, 3));
        ASSERT_TRUE(layer().raiseConfStatus(8, 0));
        advance(1.0);
        controller = managers::sharingViewController();
        ASSERT_TRUE(controller && controller->scrollView()) << "the meeting window makes its received-share view";
        madeRemote = controller->remoteControlMgr();
        controller->setRemoteControlMgr(remote);
        addSharer(kShareViewSharer, "Alice");
        addSharer(kShareViewOther, "Bob");
        log->clear();
    }
    void TearDown() override
    {
        madeRemote = nullptr;
        controller = nullptr;
        main = nullptr;
        ui = nullptr;
        MeetingTest::TearDown();
    }

    static VPConfHelper* helper() { return VPConfHelper::sharedConfHelper(); }
    sim::SimShare& share() { return confApp().share(); }
    void addSharer(uint32_t userId, const std::string& name)
    {
        sim::SimUser& user = confApp().addUser(userId);
        user.info().screenName = name.c_str();
        user.info().shareStatus.isSharing = 1;
        auto& source = share().addReceivedSource(userId);
        source.answers().set(&IQorShareSource::IsReceivingFromSource, true);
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

    std::shared_ptr<ShareViewLog> log { std::make_shared<ShareViewLog>() };
    std::shared_ptr<ShareViewFitBars> fitBars { std::make_shared<ShareViewFitBars>(log) };
    std::shared_ptr<ShareViewRecordMgr> record { std::make_shared<ShareViewRecordMgr>() };
    std::shared_ptr<ShareViewRemoteControl> remote { std::make_shared<ShareViewRemoteControl>() };
    // The remote-control manager the controller made, put aside for the stand-in.
    std::shared_ptr<VMRemoteControlMgr> madeRemote;
    std::shared_ptr<MainUIMgrStandIn> main;
    std::shared_ptr<UIMgrStandIn> ui;
    std::shared_ptr<VPConfSharingMainViewController> controller;
};

} // namespace confui::test
