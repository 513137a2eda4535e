#pragma once

// The meeting the module brought up, with its own UI manager, meeting window,
// managers and query helper over the simulated conference: the layout
// manager, the strip and the tiles read their neighbours as the running
// client has them. A test changes what they read the way the user, the
// conference or a setting changes it.

#include <cstdint>
#include <memory>
#include <string_view>

#include <gtest/gtest.h>

#include "confui/test/QueryHelperTestSupport.h"
#include "confui/test/ReadyMeeting.h"
#include "core/MeetingManagers.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "sharing/VPConfSendingSharingController.h"
#include "sim/SimConfApp.h"
#include "sim/SimMeetingRoster.h"
#include "sim/SimShare.h"
#include "sim/SimVideo.h"
#include "ui/Screen.h"
#include "ui/Window.h"
#include "video/VPConfLayoutMgr.h"

namespace confui::test {

class LiveMeetingTest : public MeetingTest, public QueryHelpers {
protected:
    static constexpr uint32_t kMe = 16778240;
    // The user's settings the layout follows.
    static constexpr const char* kControlsAlwaysShownKey = "VelaAccessibilityNotAllowAutoHidden";
    static constexpr const char* kGallery49Key = "VelaEnableShow49WallViewKey";

    void SetUp() override
    {
        MeetingTest::SetUp();
        if (HasFatalFailure())
            return;
        makeLocalUser(confApp(), kMe);
    }

    static VPConfLayoutMgr& layout()
    {
        auto layoutMgr = managers::layoutMgr();
        EXPECT_NE(layoutMgr, nullptr) << "the meeting has no layout manager";
        return *layoutMgr;
    }
    static VMMainUIMgr& main()
    {
        auto mainUIMgr = managers::mainUIMgr();
        EXPECT_NE(mainUIMgr, nullptr) << "the meeting has no window manager";
        return *mainUIMgr;
    }
    // One screen of that height, 1440 wide, with the menu bar.
    static void useScreenHeight(double height)
    {
        ui::Screen::setScreens({ ui::ScreenDescription { ui::Rect(0, 0, 1440, height), ui::Screen::kDefaultMenuBarHeight } });
    }
    // The meeting window, its content of that size with its bottom left at
    // (0, 40) of the first screen.
    static ui::WindowRef meetingWindow(double width, double height)
    {
        auto window = managers::confWindow();
        EXPECT_NE(window, nullptr) << "the meeting has no window";
        if (window)
            window->setFrame(window->frameRectForContentRect(ui::Rect(0, 40, width, height)), false);
        return window;
    }
    static ui::Size contentSize(const ui::WindowRef& window)
    {
        return window->contentRectForFrameRect(window->frame()).size;
    }

    // The conference tells the module that the meeting is ready.
    void makeReady() { ASSERT_TRUE(makeMeetingReady(layer())); }
    // The meeting gets ready on two screens, on a machine fast enough for a
    // second window, with the user's second-monitor setting on: it opens its
    // second window.
    void makeReadyOnTwoScreens()
    {
        useTwoScreensForASecondWindow(confApp());
        makeReady();
        ASSERT_TRUE(managers::uiMgr()->isDualMode());
        ASSERT_NE(managers::auxWindow(), nullptr);
    }
    // Participants after the local user join, each sending video, until
    // `count` others are in the meeting.
    void othersSendVideo(uint32_t count)
    {
        for (uint32_t index = 0; index < count; ++index) {
            const uint32_t id = kMe + 1 + index;
            if (confApp().user(id))
                continue;
            ASSERT_TRUE(sim::SimMeetingRoster::participantJoins(layer(), id, sim::SimMeetingRoster::participantName(index), true, false));
        }
        advance(1.0);
    }
    // The user turns a setting of the meeting's on.
    static void turnOnSetting(std::string_view key) { helper().setSettingBoolValueForKey(key, true); }
    // The user takes the ready meeting's window to full screen.
    void enterFullScreen()
    {
        main().toggleFullScreen();
        advance(1.0);
        ASSERT_TRUE(main().isFullScreen());
    }
    void exitFullScreen()
    {
        main().toggleFullScreen();
        advance(1.0);
        ASSERT_FALSE(main().isFullScreen());
    }
    // A participant's share arrives in the ready meeting's window.
    void receiveShare(uint32_t sharer = kMe + 1)
    {
        ASSERT_TRUE(confApp().share().participantStartsSharing(sharer));
        advance(1.0);
    }
    // The ready meeting's window switches to gallery view, as the user
    // switches it, on a machine fast enough for it.
    void enterGallery()
    {
        confApp().video().setPerformance(sim::SimVideo::Performance { 1, 0, 0 });
        main().enterWallViewMode();
        advance(1.0);
        ASSERT_TRUE(main().isWallViewMode());
    }
    // The conference says that the local user's share is being sent.
    void sendShare() { confApp().share().setShareStatus(2); }
    // The user shares the first screen through the meeting's sending
    // controller, and the conference says the share is being sent.
    void sendScreenShare()
    {
        managers::sharingSendingController()->startShareWithWindowID(0, ui::Screen::screens().front()->displayId(), 2, false);
        sendShare();
        confApp().share().eventSink()->OnStartSendShare();
        advance(1.0);
    }
    // The conference says that the local user's share stopped.
    void stopScreenShare()
    {
        confApp().share().setShareStatus(0);
        confApp().share().eventSink()->OnStopSendShare();
        advance(1.0);
    }
};

} // namespace confui::test
