#pragma once

// The ready meeting on one 1440 x 900 screen with the minimal video panel its
// meeting window's manager made, and participants whose video the panel can
// show.

#include <memory>

#include "PTSettingsStore.h"
#include "confui/test/LiveMeetingTestSupport.h"
#include "sim/SimConfApp.h"
#include "ui/Application.h"
#include "ui/Event.h"
#include "VCommonUI/VMMouseDownCanMoveWindowButton.h"
#include "video/VMConfMinimalVideoMgr.h"
#include "video/VPConfVideoMgr.h"
#include "video/minimal/VMConfMiniVideoToolbar.h"
#include "video/minimal/VMConfMiniVideoToolbarController.h"
#include "video/minimal/VMConfMinimalVideoWindow.h"
#include "video/minimal/VMConfSmallVideoContainer.h"

namespace confui::test {

class LiveMinimalVideoTest : public LiveMeetingTest {
protected:
    // Participants whose video the panel can show, once they joined.
    static constexpr uint32_t kAnn = kMe + 1;
    static constexpr uint32_t kBob = kMe + 2;
    static constexpr uint32_t kCid = kMe + 3;

    void SetUp() override
    {
        LiveMeetingTest::SetUp();
        if (HasFatalFailure())
            return;
        useScreenHeight(900);
        makeReady();
        layer().calls().clear();
    }

    static VMConfMinimalVideoMgr& panel()
    {
        auto minimal = managers::minimalVideoMgr();
        EXPECT_NE(minimal, nullptr) << "the meeting window has no minimal video panel";
        return *minimal;
    }
    static std::shared_ptr<VMConfMiniVideoToolbar> strip() { return panel().miniToolbar()->toolbarView(); }
    static bool buttonHidden(long tag) { return strip()->buttonWithTag(tag)->isHidden(); }
    // The pointer moves to `point` on the screen.
    static void movePointerTo(ui::Point point)
    {
        ui::Application::sharedApplication()->sendEvent(ui::Event::mouseEvent(ui::EventType::MouseMoved, point));
    }
    // Ann, Bob and Cid join with their video on.
    void addVideoUsers() { othersSendVideo(3); }
    // The meeting's active video moves to the user.
    static void makeActive(uint32_t userId) { managers::confVideoMgr()->setActiveVideoID(static_cast<int32_t>(userId)); }
};

// The same with the user's setting that keeps controls shown turned on
// before the meeting came up.
class LiveMinimalVideoControlsAlwaysShownTest : public LiveMinimalVideoTest {
protected:
    void beforeStartUp() override
    {
        LiveMinimalVideoTest::beforeStartUp();
        PTSettingsStore::writeBool(kControlsAlwaysShownKey, true);
    }
};

} // namespace confui::test
