#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "audio/VMRecordMgr.h"
#include "business/IQorShareAPI.h"
#include "confui/test/MainUIFactoryStandIn.h"
#include "confui/test/MainUIMgrStandIn.h"
#include "confui/test/MeetingTest.h"
#include "confui/test/UIMgrFactoryStandIn.h"
#include "confui/test/UIMgrStandIn.h"
#include "core/MeetingManagers.h"
#include "meetingwindow/VMMainUIFactory.h"
#include "sharing/VMFitBar.h"
#include "sharing/VMFitBarMgr.h"
#include "sharing/VMFitMgr.h"
#include "sharing/VMFitStatusView.h"
#include "sharing/VMFitStatusWindow.h"
#include "sharing/VMRemoteControlMgr.h"
#include "sharing/VMShareMgr.h"
#include "sharing/VPConfSharingMainViewController.h"
#include "toolbar/VPConfToolbarController.h"
#include "sim/SimConfApp.h"
#include "sim/SimMeetingRoster.h"
#include "sim/SimShare.h"
#include "ui/Application.h"
#include "ui/Event.h"
#include "ui/TextField.h"
#include "ui/TextMeasurer.h"
#include "ui/Window.h"

namespace confui::test {

// Remote control of the shown share, as the test sets it; notes what it
// is asked to do.
struct FitBarRemoteControl final : VMRemoteControlMgr {
    bool amIHasPrivilegeWithShareSourceId(uint32_t) const override { return privilege; }
    bool amIControllingShareSource(uint32_t) const override { return controlling; }
    bool hasPrivilegeWithUserId(uint32_t, uint32_t) const override { return privilege; }
    bool isControllingWithUserId(uint32_t, uint32_t) const override { return controlling; }
    void giveUpRemoteControlPrivilegeWithShareSourceId(uint32_t sourceId) override { requests.push_back("give up " + std::to_string(sourceId)); }
    void showRequestRemoteControlWindowWithShareSourceId(uint32_t sourceId) override { requests.push_back("request " + std::to_string(sourceId)); }
    void onSupportCenterRequestRemoteControlWithType(int type) override { requests.push_back("support " + std::to_string(type)); }
    bool privilege { false };
    bool controlling { false };
    std::vector<std::string> requests;
};

// The meeting window's received-share view: the share it shows (0: none).
struct FitBarShareView final : VPConfSharingMainViewController {
    ui::ViewRef sharingVideo() const override { return video; }
    uint32_t getShareViewUserId() const override { return shown; }
    std::shared_ptr<VMRemoteControlMgr> remoteControlMgr() const override { return remote; }
    uint32_t shown { 0 };
    ui::ViewRef video { ui::View::create(ui::Rect(0, 0, 10, 10)) };
    std::shared_ptr<FitBarRemoteControl> remote { std::make_shared<FitBarRemoteControl>() };
};

// The cloud recording status and the pause, as the test sets them; notes
// the recording contents it is given.
struct FitBarRecordMgr final : VMRecordMgr {
    int32_t getCMRStatus() const override { return cloud ? 1 : 0; }
    bool isRecordingPaused() const override { return paused; }
    void setRecordContent(int32_t content) override { contents.push_back(content); }
    bool cloud { false };
    bool paused { false };
    std::vector<int32_t> contents;
};

// A ready meeting of four whose UI the real factories made (the UI manager
// with its real status-bar managers, the sharing hub with its real floating
// toolbar manager), with the meeting window's share view of the test's own,
// text measured with the fixed metric.
class FitBarTest : public MeetingTest {
protected:
    static constexpr uint32_t kMe = 16778240;
    static constexpr uint32_t kSharer = 7;

    void SetUp() override
    {
        MeetingTest::SetUp();
        ui::TextMeasurer::shared()->setMetric(ui::TextMeasurer::Metric::Fixed);
        ASSERT_TRUE(sim::SimMeetingRoster::joinMeeting(layer(), kMe, 3));
        ASSERT_TRUE(sim::SimMeetingRoster::participantJoins(layer(), kSharer, "Sam Sharer", true, false));
        auto mainFactory = MainUIFactoryStandIn::create();
        mainFactory->answerWith(&VMMainUIFactory::createSharingViewController,
                                [this](const ui::ViewRef& parent) -> std::shared_ptr<VPConfSharingMainViewController> {
                                    shareView->setView(ui::View::create(ui::Rect(0, 0, 100, 100)));
                                    if (parent)
                                        parent->addSubview(shareView->view());
                                    return shareView;
                                });
        main = MainUIMgrStandIn::create(mainFactory);
        auto factory = UIMgrFactoryStandIn::create();
        factory->swap(&VPConfUIMgrFactory::createMainUIMgr, std::shared_ptr<VMMainUIMgr>(main));
        factory->swap(&VPConfUIMgrFactory::createRecordMgr, std::shared_ptr<VMRecordMgr>(record));
        ui = UIMgrStandIn::takeOver(factory);
        ui->onConfReady();
        ASSERT_TRUE(managers::shareMgr()) << "the real bring-up makes the sharing hub";
        ASSERT_TRUE(fit()) << "the hub makes the floating toolbar's manager";
        meetingWindow = managers::confWindow();
        ASSERT_TRUE(meetingWindow);
        meetingWindow->setFrame(ui::Rect(0, 0, 1000, 600), false);
        meetingWindow->orderFront();
    }
    void TearDown() override
    {
        meetingWindow = nullptr;
        main = nullptr;
        ui = nullptr;
        MeetingTest::TearDown();
    }

    std::shared_ptr<VMFitBarMgr> bars() { return managers::fitbarMgr(); }
    // The floating toolbar's manager the sharing hub made.
    static std::shared_ptr<VMFitMgr> fit() { return managers::shareMgr()->getFitMgr(); }
    // The share service reports this user's share paused or not.
    void setSharePaused(bool paused) { confApp().share().answers().set(&IQorShareAPI::IsSharePaused, paused); }
    std::shared_ptr<VMFitStatusWindow> barWindow(int32_t type)
    {
        auto bar = bars() ? (type == 1 ? bars()->getSharingFitBar(meetingWindow) : bars()->getViewingFitBar(meetingWindow, type)) : nullptr;
        return bar ? bar->fitWindow() : nullptr;
    }
    std::shared_ptr<VMFitStatusView> barView(int32_t type)
    {
        auto window = barWindow(type);
        return window ? window->statusView() : nullptr;
    }
    // The meeting toolbar shows or has hidden (as it does over a viewed share).
    static void setMeetingToolbarShown(bool shown)
    {
        auto controller = managers::toolbarController();
        if (auto view = controller ? controller->view() : nullptr)
            view->setHidden(!shown);
    }
    // The meeting window shows the sharer's share (its toolbar hidden), and
    // its bar is attached.
    std::shared_ptr<VMFitStatusWindow> viewShare()
    {
        setMeetingToolbarShown(false);
        shareView->shown = kSharer;
        auto bar = bars()->getFitBar(meetingWindow);
        bar->attachStatusWnd();
        return bar->fitWindow();
    }
    // This user sends a share: the floating toolbar's manager shows its
    // sending status window with the floating toolbar.
    std::shared_ptr<VMFitStatusWindow> sendShare()
    {
        confApp().share().setShareStatus(2);
        managers::shareMgr()->startSendingShare();
        auto sending = fit()->fitStatusWindow();
        EXPECT_TRUE(sending && sending->isVisible()) << "sending shows the sending bar";
        return sending;
    }
    // Lets the floating toolbar's slide run to its end.
    void finishAnimation() { advance(VMFitMgr::kAnimationDuration + 0.1); }
    static void moveMouseTo(ui::Point screenPoint)
    {
        ui::Application::sharedApplication()->sendEvent(ui::Event::mouseEvent(ui::EventType::MouseMoved, screenPoint, 0));
    }
    static ui::ViewRef subview(const std::shared_ptr<VMFitStatusView>& view, long tag) { return view ? view->viewWithTag(tag) : nullptr; }
    static std::string labelText(const std::shared_ptr<VMFitStatusView>& view)
    {
        auto label = std::dynamic_pointer_cast<ui::TextField>(subview(view, VMFitStatusView::kLabelTag));
        return label ? label->stringValue() : std::string("<no label>");
    }

    std::shared_ptr<FitBarShareView> shareView { std::make_shared<FitBarShareView>() };
    std::shared_ptr<FitBarRecordMgr> record { std::make_shared<FitBarRecordMgr>() };
    std::shared_ptr<MainUIMgrStandIn> main;
    std::shared_ptr<UIMgrStandIn> ui;
    ui::WindowRef meetingWindow;
};

} // namespace confui::test
