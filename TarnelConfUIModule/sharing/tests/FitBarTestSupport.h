#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "audio/VMRecordMgr.h"
#include "business/IQorRecordAPI.h"
#include "business/IQorShareAPI.h"
#include "confui/test/MeetingTest.h"
#include "confui/test/ReadyMeeting.h"
#include "core/MeetingManagers.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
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
#include "sim/SimRecord.h"
#include "sim/SimShare.h"
#include "sharing/tests/ShareServiceAnswers.h"
#include "ui/Application.h"
#include "ui/Event.h"
#include "ui/TextField.h"
#include "ui/TextMeasurer.h"
#include "ui/Window.h"

namespace confui::test {

// A ready meeting of four as the module brought it up (its own UI manager
// with its status-bar managers and recording manager, the sharing hub with
// its floating toolbar manager, the meeting window with its received-share
// view and that view's remote-control manager), text measured with the fixed
// metric. What the share and recording services answer is set
// on the simulated business layer.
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
        ASSERT_TRUE(makeMeetingReady(layer()));
        ASSERT_TRUE(managers::shareMgr()) << "the real bring-up makes the sharing hub";
        ASSERT_TRUE(fit()) << "the hub makes the floating toolbar's manager";
        meetingWindow = managers::confWindow();
        ASSERT_TRUE(meetingWindow);
        ASSERT_TRUE(controller()) << "the meeting window makes its received-share view";
        meetingWindow->setFrame(ui::Rect(0, 0, 1000, 600), false);
        meetingWindow->orderFront();
    }
    void TearDown() override
    {
        meetingWindow = nullptr;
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
    // The meeting window's received-share view, as its window manager made it.
    static std::shared_ptr<VPConfSharingMainViewController> controller() { return managers::sharingViewController(); }
    // The meeting window's received-share view shows that participant's
    // share, which arrives from a source being received.
    void showShareOf(uint32_t userId)
    {
        receiveShareOf(confApp(), userId);
        controller()->startSharingViewWithUserId(userId);
        ASSERT_EQ(controller()->getShareViewUserId(), userId);
    }
    void setRemoteControl(bool privilege, bool controlling) { answerRemoteControl(confApp().share(), privilege, controlling); }
    // The recording service: this user records to the cloud (status 1) or
    // paused that recording (2), nothing locally.
    void setCloudRecording(int32_t status)
    {
        auto& answers = confApp().record().answers();
        answers.set(&IQorRecordAPI::GetMyRecordingStatus, 1);
        answers.set(&IQorRecordAPI::GetMyLocalRecordState, 0);
        answers.set(&IQorRecordAPI::GetCloudRecordStatus, status);
        answers.set(&IQorRecordAPI::IsCloudRecordInProgress, true);
        answers.set(&IQorRecordAPI::IsCloudRecordPaused, status == 2);
    }
    // The meeting window shows the sharer's share (its toolbar hidden), and
    // its bar is attached.
    std::shared_ptr<VMFitStatusWindow> viewShare()
    {
        setMeetingToolbarShown(false);
        showShareOf(kSharer);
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

    // The meeting's own UI manager and meeting window manager.
    static VPConfUIMgr& uiMgr() { return *managers::uiMgr(); }
    static VMMainUIMgr& mainUIMgr() { return *managers::mainUIMgr(); }

    ui::WindowRef meetingWindow;
};

} // namespace confui::test
