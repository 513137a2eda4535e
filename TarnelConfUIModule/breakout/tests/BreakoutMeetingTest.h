#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/RunLoop.h"
#include "breakout/VMBOMainDlg.h"
#include "breakout/VMBreakoutSessionMgr.h"
#include "breakout/rooms/VMBOAttendeeListItem.h"
#include "breakout/rooms/VMBOSessionListItem.h"
#include "business/IQorConfContext.h"
#include "confui/test/MeetingTest.h"
#include "confui/test/ReadyMeeting.h"
#include "core/MeetingManagers.h"
#include "sim/SimBOMgr.h"
#include "sim/SimConfApp.h"
#include "sim/SimConfContext.h"
#include "sim/SimUser.h"

namespace confui::test {

// A ready meeting with breakout rooms enabled: the module's own breakout
// manager and sink on the simulated breakout model and the manual clock.
class BreakoutMeetingTest : public MeetingTest {
protected:
    static constexpr const char* kMyGUID = "me";

    void SetUp() override
    {
        MeetingTest::SetUp();
        if (HasFatalFailure())
            return;
        makeLocalUser(confApp());
        me().info().guid = kMyGUID;
        bo().setMyGUID(kMyGUID);
        confApp().confContext().answers().set(&IQorConfContext::IsBOEnabled, true);
        ASSERT_TRUE(makeMeetingReady(layer()));
        ASSERT_NE(managers::BOMgr(), nullptr);
        ASSERT_NE(bo().sink(), nullptr) << "the meeting registered its breakout sink";
    }
    sim::SimBOMgr& bo() { return confApp().boMgr(); }
    IQorBOEventSink& sink() { return *bo().sink(); }
    static VMBreakoutSessionMgr& manager() { return *managers::BOMgr(); }
    sim::SimUser& me() { return *confApp().user(kLocalUserId); }
    static void advance(double seconds) { base::RunLoop::main()->advance(seconds); }

    // A participant of the main session, by id, with its GUID and name.
    sim::SimUser& participant(uint32_t userId, const std::string& guid, const std::string& name,
                              uint32_t capabilities = 0x40800)
    {
        sim::SimUser& user = confApp().addUser(userId);
        user.info().guid = guid.c_str();
        user.info().screenName = name.c_str();
        user.info().clientCapabilities = capabilities;
        return user;
    }
    // The local user is inside its room (listed there as inside).
    sim::SimBOObject& insideRoom(const std::string& bid = "bo-r", const std::string& name = "Room R")
    {
        sim::SimBOObject& room = bo().addRoom(bid.c_str(), name.c_str());
        room.addUser(kMyGUID, 2);
        bo().setInBOMeeting(true);
        bo().setStatus(2);
        return room;
    }

    // The host's main dialog, once the manager has made it.
    static std::shared_ptr<VMBOMainDlg> mainDlg() { return manager().mainDlg(); }
};

} // namespace confui::test
