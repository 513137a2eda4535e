#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "confui/test/BreakoutRooms.h"
#include "confui/test/MeetingTest.h"
#include "confui/test/QueryHelperTestSupport.h"
#include "core/MeetingManagers.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "participants/VMUser.h"
#include "participants/VPHCWindowController.h"
#include "sim/SimBusinessLayer.h"
#include "sim/SimConfApp.h"

namespace confui::test {

// Audio traits of scripted participants.
inline void plistUnmuted(sim::SimUser::Info& info) { info.audioStatus.audioType = 0; }
inline void plistMuted(sim::SimUser::Info& info)
{
    info.audioStatus.audioType = 0;
    info.audioStatus.isMuted = true;
}
inline void plistTalking(sim::SimUser::Info& info)
{
    info.audioStatus.audioType = 0;
    info.audioStatus.isTalking = true;
}
inline void plistSharingSound(sim::SimUser::Info& info) { info.sharingComputerAudio = true; }

// A small simulated meeting whose participants panel is the one the real
// meeting window manager made: the own user (16, "Me") and the participants
// a test adds, made ready as the conference makes it ready.
class PlistMeetingTest : public MeetingTest, public QueryHelpers {
public:
    static constexpr uint32_t kMe = 16;
    static constexpr uint32_t kConfReady = 8;

protected:
    void SetUp() override
    {
        MeetingTest::SetUp();
        confApp().setMyUserId(kMe);
        confApp().confStatus().setMyUserId(kMe);
        person(kMe, "Me", { plistUnmuted });
    }

    sim::SimUser& person(uint32_t id, const std::string& name, std::initializer_list<void (*)(sim::SimUser::Info&)> traits = {})
    {
        sim::SimUser& user = participant(id, traits);
        user.info().screenName = QorString(name.c_str());
        return user;
    }
    // Ids 100, 101 ... named "P100" ...; with the own user `count` people in all.
    void people(size_t count)
    {
        for (uint32_t id = 100; id < 100 + count - 1; ++id)
            person(id, "P" + std::to_string(id), { plistUnmuted });
    }
    // The conference's breakout rooms, which the meeting's breakout manager follows.
    BreakoutRooms breakout() { return BreakoutRooms(layer()); }
    void makeReady()
    {
        ASSERT_TRUE(layer().raiseConfStatus(kConfReady, 0));
        advance(1.0);
    }
    VPHCWindowController& plist()
    {
        auto panel = managers::plistMgr();
        EXPECT_NE(panel, nullptr);
        return *panel;
    }
    // In its own floating window, which is not its default place: a test
    // that opens it so says "WhenFloating" in its name.
    void openPanel()
    {
        confApp().options().popupParticipantWindow = true;
        if (auto main = managers::mainUIMgr())
            main->openParticipantPanel();
    }
    // The listed users' ids, in order.
    static std::vector<uint32_t> ids(const VPHCWindowController::UserArray& users)
    {
        std::vector<uint32_t> result;
        for (const auto& user : users)
            result.push_back(user->userId());
        return result;
    }
};

} // namespace confui::test
