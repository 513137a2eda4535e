#pragma once

#include <cstdint>

#include <gtest/gtest.h>

#include "PTSettingsStore.h"
#include "base/RunLoop.h"
#include "core/MeetingManagers.h"
#include "core/VPConfUIMgr.h"
#include "sim/SimBusinessLayer.h"
#include "sim/SimConfApp.h"
#include "sim/SimConfStatus.h"
#include "sim/SimVideo.h"
#include "ui/Screen.h"

namespace confui::test {

// The conference's status event that says the meeting is ready.
constexpr uint32_t kConfStatusReady = 8;

// The local user's id in the conferences the tests simulate, and the
// conference taking a user as the local one.
constexpr uint32_t kLocalUserId = 16778240;
inline void makeLocalUser(sim::SimConfApp& conference, uint32_t userId = kLocalUserId)
{
    conference.setMyUserId(userId);
    conference.confStatus().setMyUserId(userId);
}

// Two screens side by side, a machine fast enough for a second window and
// the user's second-monitor setting on: a meeting made ready after this has
// its second window.
inline void useTwoScreensForASecondWindow(sim::SimConfApp& conference)
{
    ui::Screen::setScreens({ { ui::Rect(0, 0, 1440, 900), ui::Screen::kDefaultMenuBarHeight },
                             { ui::Rect(1440, 0, 1280, 800), 0 } });
    conference.video().setPerformance(sim::SimVideo::Performance { 1, 1, 1 });
    PTSettingsStore::writeBool("VelaDualMonitor", true);
}

// The conference tells the in-meeting module brought up on `layer` that the
// meeting is ready, and a second of the manual clock runs what readiness
// starts; fails unless the meeting's UI manager then says it is ready.
inline ::testing::AssertionResult makeMeetingReady(sim::SimBusinessLayer& layer)
{
    if (!layer.raiseConfStatus(kConfStatusReady, 0))
        return ::testing::AssertionFailure() << "no in-meeting sink heard the meeting get ready";
    base::RunLoop::main()->advance(1.0);
    auto uiMgr = managers::uiMgr();
    if (!uiMgr || !uiMgr->isConfReady())
        return ::testing::AssertionFailure() << "the meeting's UI manager is not ready";
    return ::testing::AssertionSuccess();
}

} // namespace confui::test
