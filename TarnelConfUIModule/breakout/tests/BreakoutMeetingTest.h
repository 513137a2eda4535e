#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/RunLoop.h"
#include "breakout/VMBOMainDlg.h"
#include "breakout/VMBreakoutSessionMgr.h"
#include "business/IQorConfContext.h"
#include "confui/test/MeetingTest.h"
#include "confui/test/ReadyMeeting.h"
#include "core/MeetingManagers.h"
#include "sim/SimBOMgr.h"
#include "sim/SimConfApp.h"
#include "sim/SimConfContext.h"
#include "sim/SimUser.h"

namespace confui::test {

// The host's main dialog is not built yet: this one records what the
// breakout manager tells it and shows as a window would.
class RecordingMainDlg final : public VMBOMainDlg {
public:
    static std::shared_ptr<RecordingMainDlg> make() { return std::shared_ptr<RecordingMainDlg>(new RecordingMainDlg()); }

    void showWindow(bool show) override { shown = show; }
    bool isVisible() const override { return shown; }
    void updateAllUserInfoArray(const UserInfos& users) override { pool = users; }
    void setBoStatus(int32_t value) override { status = value; }
    void updateUserActionStutasByInfoArray(const UserInfos& users, const std::string& bid) override
    {
        roomUpdates.push_back({ bid, users });
    }

    struct RoomUpdate {
        std::string bid;
        UserInfos users;
    };
    bool shown { false };
    int32_t status { 0 };
    UserInfos pool;
    std::vector<RoomUpdate> roomUpdates;

private:
    RecordingMainDlg() = default;
};

// A ready meeting with breakout rooms enabled: the module's own breakout
// manager and sink on the simulated breakout model, the manual clock and a
// recording main dialog.
class BreakoutMeetingTest : public MeetingTest {
protected:
    static constexpr const char* kMyGUID = "me";

    void SetUp() override
    {
        VMBreakoutSessionMgr::setMainDlgMaker([this] {
            mainDlg = RecordingMainDlg::make();
            return mainDlg;
        });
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
    void TearDown() override
    {
        MeetingTest::TearDown();
        VMBreakoutSessionMgr::setMainDlgMaker(nullptr);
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

    std::shared_ptr<RecordingMainDlg> mainDlg;
};

} // namespace confui::test
