#pragma once

// The meeting window as the module runs it: its own UI manager, window,
// controllers and managers over the simulated conference, on one 1440 x 900
// screen. A test brings the meeting to the state it is about the way the
// conference or the user brings it there, and reads what the window shows.

#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "PTSettingsKeys.h"
#include "PTSettingsStore.h"
#include "confui/test/BreakoutRooms.h"
#include "confui/test/LiveMeetingTestSupport.h"
#include "confui/test/ShownAlerts.h"
#include "confui/test/UIMgrFactoryStandIn.h"
#include "confui/test/UIMgrStandIn.h"
#include "core/MeetingManagers.h"
#include "meetingwindow/VMUserMeetingPreferences.h"
#include "meetingwindow/VPConfMainWindow.h"
#include "sim/SimMeetingRoster.h"
#include "toolbar/VPConfToolbarController.h"

namespace confui::test {

class MeetingWindowTest : public LiveMeetingTest {
protected:
    void SetUp() override
    {
        LiveMeetingTest::SetUp();
        if (HasFatalFailure())
            return;
        useScreenHeight(900);
    }

    static std::shared_ptr<VPConfMainWindow> window()
    {
        auto shown = managers::mainWindow();
        EXPECT_NE(shown, nullptr) << "the meeting has no window";
        return shown;
    }
    // The user's full-screen choice as the meeting remembers it.
    static bool userChoseFullScreen()
    {
        auto preferences = managers::userMeetingPreferences();
        return preferences && preferences->meetingMainWindowFullscreenStatusByUser();
    }
    // The user's setting that shows a received share beside the videos.
    static void setSideBySide(bool on) { PTSettingsStore::writeBool(kShouldShowSharingWithSplitViewKey, on); }
    // The host moves the local user into the waiting room, or back.
    void waitingRoom(bool waiting)
    {
        ASSERT_TRUE(sim::SimMeetingRoster::waitingRoom(layer(), waiting));
        advance(1.0);
    }
    // The meeting's toolbar fades out (or back in) as it does when the
    // pointer rests.
    void toolbarHidden(bool hidden)
    {
        auto toolbar = managers::toolbarController();
        if (hidden == toolbar->isToolbarHidden())
            return;
        if (hidden)
            toolbar->hideToolbar();
        else
            toolbar->showToolbar(60);
        advance(1.0);
        ASSERT_EQ(toolbar->isToolbarHidden(), hidden);
    }
    // The conference's breakout rooms, which the meeting's breakout manager follows.
    BreakoutRooms breakout() { return BreakoutRooms(layer()); }
    // The local user is inside the breakout room "Room 1", and the meeting's
    // UI is made again with an alert manager that has its leave-breakout
    // window at hand; everything else is the module's own. Before the
    // meeting gets ready.
    std::shared_ptr<AlertsWithLeaveBOWindow> joinBreakoutRoom()
    {
        breakout().setInside(true);
        auto factory = UIMgrFactoryStandIn::create();
        factory->swap(&VPConfUIMgrFactory::createAlertManager, std::shared_ptr<VPAlertManager>(breakoutAlerts));
        UIMgrStandIn::takeOver(factory);
        m_inBreakoutRoom = true;
        return breakoutAlerts;
    }
    void TearDown() override
    {
        if (m_inBreakoutRoom)
            breakoutAlerts->cleanUp();
        m_inBreakoutRoom = false;
        LiveMeetingTest::TearDown();
    }

    std::shared_ptr<AlertsWithLeaveBOWindow> breakoutAlerts = std::make_shared<AlertsWithLeaveBOWindow>();

private:
    bool m_inBreakoutRoom { false };
};

} // namespace confui::test
