#pragma once

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "business/IQorConfMgrAPI.h"
#include "business/IQorShareAPI.h"
#include "business/IQorUser.h"
#include "confui/test/BreakoutRooms.h"
#include "confui/test/QueryHelperTestSupport.h"
#include "confui/test/ReadyMeeting.h"
#include "confui/test/UIMgrStandIn.h"
#include "core/VPConfUIMgr.h"
#include "sim/SimConfApp.h"
#include "sim/SimShare.h"
#include "sim/SimVideo.h"
#include "ui/Screen.h"

namespace confui::test {

// The query helpers in a meeting the conference made ready, its local user
// 1: the module's own UI manager, meeting window and managers answer what
// the helpers ask them.
class ReadyQueryHelperTest : public MeetingTest, public QueryHelpers {
public:
    static constexpr uint32_t kMe = 1;

    // Open to the arrange steps of case tables.
    using MeetingTest::confApp;
    using MeetingTest::layer;

    // The conference says that the local user's share is being sent.
    void sendShare() { confApp().share().setShareStatus(2); }
    // The conference says that a share is being received.
    void receiveShare() { confApp().share().answers().set(&IQorShareAPI::IsReceivingShare, 1); }
    void setViewOnly() { confApp().answers().set(&IQorConfMgrAPI::IsViewOnly, true); }
    void setOrderLevel(uint32_t userId, uint32_t level)
    {
        confApp().user(userId)->answers().set(&IQorUser::GetVideoOrderLevel, level);
    }
    // The users 2 .. count + 1, all sending video.
    void addOthers(uint32_t count)
    {
        for (uint32_t id = 2; id < 2 + count; ++id)
            participant(id, { sendingVideo });
    }
    // The conference's breakout rooms, which the meeting's breakout manager follows.
    BreakoutRooms breakout() { return BreakoutRooms(layer()); }
    static std::vector<uint32_t> ids(const VPConfHelper::UserIdList& list) { return list.value_or(std::vector<uint32_t> {}); }

protected:
    void SetUp() override
    {
        MeetingTest::SetUp();
        if (HasFatalFailure())
            return;
        makeLocalUser(confApp(), kMe);
        beforeReady();
        ASSERT_TRUE(makeMeetingReady(layer()));
    }
    // What a fixture sets up before the meeting gets ready.
    virtual void beforeReady() { }
};

// The same meeting got ready on two screens, on a machine fast enough for a
// second window, with the user's second-monitor setting on: it runs in the
// dual-monitor style with its second window.
class DualMonitorQueryHelperTest : public ReadyQueryHelperTest {
protected:
    void beforeReady() override
    {
        useTwoScreensForASecondWindow(confApp());
    }
    void SetUp() override
    {
        ReadyQueryHelperTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(managers::uiMgr()->isDualMode());
        ASSERT_NE(managers::auxUIMgr(), nullptr);
    }
};

} // namespace confui::test
