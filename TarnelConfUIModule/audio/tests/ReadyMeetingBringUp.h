#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "confui/test/ReadyMeeting.h"
#include "core/MeetingManagers.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "sim/SimBusinessLayer.h"
#include "sim/SimMeetingRoster.h"

namespace confui::test {

// The local user `myId` joins a meeting of three, which the module brought
// up; unless told otherwise the conference then makes it ready. `main` and
// `ui` are the meeting's own window manager and UI manager.
inline void bringUpReadyMeeting(sim::SimBusinessLayer& layer, uint32_t myId, std::shared_ptr<VMMainUIMgr>& main,
                                std::shared_ptr<VPConfUIMgr>& ui, bool ready = true)
{
    ASSERT_TRUE(sim::SimMeetingRoster::joinMeeting(layer, myId, 3));
    if (ready) {
        ASSERT_TRUE(makeMeetingReady(layer));
    }
    main = managers::mainUIMgr();
    ui = managers::uiMgr();
    ASSERT_TRUE(main && ui) << "the module made the meeting's UI";
}

} // namespace confui::test
