#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/RunLoop.h"
#include "business/IQorShareAPI.h"
#include "confui/test/BreakoutRooms.h"
#include "confui/test/MeetingTest.h"
#include "core/MeetingManagers.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "sharing/VMFitBarMgr.h"
#include "sharing/VMFitMgr.h"
#include "sharing/VMFitStatusWindow.h"
#include "sharing/VMFitToolbarWindow.h"
#include "sharing/VMShareMgr.h"
#include "sharing/fitbar/VMFitToolbarView.h"
#include "sim/SimConfApp.h"
#include "sim/SimMeetingRoster.h"
#include "sim/SimShare.h"
#include "ui/Application.h"
#include "ui/Event.h"
#include "ui/Menu.h"
#include "ui/Screen.h"
#include "ui/TextMeasurer.h"
#include "ui/ViewAnimation.h"
#include "ui/Window.h"

namespace confui::test {

// A ready meeting of four brought up as the host brings it up, with the
// sharing hub's own status-bar manager (the floating pair), a main menu on
// the screens the test chooses, and text measured with the fixed metric.
class FitToolbarTest : public MeetingTest {
protected:
    static constexpr uint32_t kMe = 16778240;
    static constexpr double kMenuBar = 22;

    void SetUp() override
    {
        MeetingTest::SetUp();
        ui::TextMeasurer::shared()->setMetric(ui::TextMeasurer::Metric::Fixed);
        ui::Application::sharedApplication()->setMainMenu(ui::Menu::create("Main"));
        useScreens({ ui::ScreenDescription { ui::Rect(0, 0, 1440, 900), kMenuBar } });
        ASSERT_TRUE(sim::SimMeetingRoster::joinMeeting(layer(), kMe, 3));
        ASSERT_TRUE(managers::uiMgr());
        managers::uiMgr()->onConfReady();
        hub = managers::shareMgr();
        ASSERT_TRUE(hub) << "the real bring-up makes the sharing hub";
        fit = hub->getFitMgr();
        ASSERT_TRUE(fit) << "the hub makes the status-bar manager";
    }
    void TearDown() override
    {
        fit = nullptr;
        hub = nullptr;
        MeetingTest::TearDown();
    }

    static void useScreens(const std::vector<ui::ScreenDescription>& screens) { ui::Screen::setScreens(screens); }
    sim::SimShare& share() { return confApp().share(); }
    // The conference's breakout rooms, which the meeting's breakout manager follows.
    BreakoutRooms breakout() { return BreakoutRooms(layer()); }
    // This user starts sending a share: the hub shows the pair.
    void startSending()
    {
        share().setShareStatus(2);
        hub->startSendingShare();
        if (auto meeting = managers::confWindow())
            meeting->orderOut();
    }
    void stopSending() { share().setShareStatus(0); }
    void setPaused(bool paused) { share().answers().set(&IQorShareAPI::IsSharePaused, paused); }

    std::shared_ptr<VMFitStatusWindow> status() const { return fit->fitStatusWindow(); }
    std::shared_ptr<VMFitToolbarWindow> toolbar() const { return fit->fitToolbarWindow(); }
    std::shared_ptr<VMFitToolbarView> toolbarView() const { return toolbar() ? toolbar()->toolbarView() : nullptr; }
    std::shared_ptr<VMButton> toolbarButton(long tag) const
    {
        auto view = toolbarView();
        return view ? std::dynamic_pointer_cast<VMButton>(view->viewWithTag(tag)) : nullptr;
    }
    std::vector<long> visibleButtons() const
    {
        std::vector<long> tags;
        for (long tag : { 501L, 506L, 525L, 518L, 519L, 105L, 510L, 100L, 101L, 102L, 526L })
            if (auto b = toolbarButton(tag); b && !b->isHidden())
                tags.push_back(tag);
        return tags;
    }
    static void moveMouseTo(ui::Point screenPoint)
    {
        ui::Application::sharedApplication()->sendEvent(ui::Event::mouseEvent(ui::EventType::MouseMoved, screenPoint, 0));
    }
    // Lets an animation run to its end and its end be handled.
    void finishAnimation() { advance(VMFitMgr::kAnimationDuration + 0.1); }
    bool slideInPending() const { return base::RunLoop::main()->pendingPerformCount(static_cast<const base::Object*>(fit.get())) > 0; }
    static int32_t savedInt(const char* key)
    {
        int32_t value = -1;
        VPConfHelper::sharedConfHelper()->getIntSettingValueForKey(key, &value);
        return value;
    }
    static void save(int32_t x, int32_t y, int32_t dock)
    {
        auto* helper = VPConfHelper::sharedConfHelper();
        helper->setSettingIntValueForKey(VMFitMgr::kFitXPosKey, x);
        helper->setSettingIntValueForKey(VMFitMgr::kFitYPosKey, y);
        helper->setSettingIntValueForKey(VMFitMgr::kFitDockKey, dock);
    }
    // The status window's needed width, as the default frame takes it.
    double statusWidth() const { return status()->getWindowWidth(); }

    std::shared_ptr<VMShareMgr> hub;
    std::shared_ptr<VMFitMgr> fit;
};

} // namespace confui::test
