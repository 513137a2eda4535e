#pragma once

// The joining and leaving windows among the neighbours the module runs them
// with: its own start-up object, query helpers and audio and recording
// managers over the simulated conference. A test sets the local user's role,
// audio, share and recording the way the conference reports them, and reads
// what the windows set going from the conference's recorded calls, the
// start-up object's own windows and flags.

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "VCommonUI/VMUIInterfaceBridge.h"
#include "VCommonUI/VMUIInterfaceBridgeTarget.h"
#include "base/Value.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorConfStatus.h"
#include "business/IQorRecordAPI.h"
#include "confui/test/MeetingTest.h"
#include "confui/test/ReadyMeeting.h"
#include "confui/test/BreakoutRooms.h"
#include "core/VPConfUILoader.h"
#include "core/VPConfUIMgr.h"
#include "sim/SimAudio.h"
#include "sim/SimConfApp.h"
#include "sim/SimConfStatus.h"
#include "sim/SimRecord.h"
#include "sim/SimShare.h"
#include "sim/SimUser.h"

namespace confui::test {

class DialogMeetingTest : public MeetingTest {
protected:
    static constexpr uint32_t kMe = 16778240;
    static constexpr int32_t kShareStatusSending = 2;
    // The bridge's meeting events, and the one that says the computer sleeps.
    static constexpr int32_t kBridgeMeeting = 3;
    static constexpr int32_t kBridgeSystemSleeps = 14;

    void SetUp() override
    {
        MeetingTest::SetUp();
        if (HasFatalFailure())
            return;
        makeLocalUser(confApp(), kMe);
    }

    // The conference names the local user host (or not), in the meeting's
    // status and on the user.
    void setHost(bool host)
    {
        confApp().confStatus().answers().set(&IQorConfStatus::IsMyselfHost, host);
        confApp().user(kMe)->info().host = host;
    }
    // The local user's audio: the telephone, or the computer.
    void setAudioByTelephone(bool telephone) { confApp().audio().setAudioType(telephone ? 1 : 0); }
    // The conference says the local user's share is being sent (or nothing is).
    void setSendingShare(bool sending) { confApp().share().setShareStatus(sending ? kShareStatusSending : 0); }
    // The local user's own local recording runs.
    void setRecording()
    {
        auto& answers = confApp().record().answers();
        answers.set(&IQorRecordAPI::GetMyRecordingStatus, 1);
        answers.set(&IQorRecordAPI::GetMyLocalRecordState, 1);
        answers.set(&IQorRecordAPI::GetLocalRecordStatus, 1);
    }
    // The conference's breakout rooms, which the meeting's breakout manager follows.
    BreakoutRooms breakout() { return BreakoutRooms(layer()); }

    // The pre-meeting side tells the meeting that the computer goes to sleep.
    static void systemGoesToSleep()
    {
        VMUIInterfaceBridge::sharedBridge()->vmpMTData().eventChangedWithType(kBridgeMeeting, kBridgeSystemSleeps, base::Value());
    }

    static VPConfUILoader& loader()
    {
        auto* loader = VPConfUILoader::sharedInstance();
        EXPECT_NE(loader, nullptr) << "the module has no start-up object";
        return *loader;
    }
    // The start-up object carries a leave out a tenth of a second after it
    // is asked to: the manual clock runs that long.
    void runDelayedLeave() { advance(0.1); }

    // The conference commands sent, in order.
    std::vector<int32_t> confCommands()
    {
        std::vector<int32_t> commands;
        for (const auto& call : calls().calls(&IQorConfMgrAPI::HandleConfCmd))
            commands.push_back(call.arg<0>());
        return commands;
    }
    // What was written to the conference's monitor log under `category`.
    std::vector<std::string> monitorLines(const std::string& category)
    {
        std::vector<std::string> lines;
        for (const auto& call : calls().calls(&IQorConfMgrAPI::WriteMonitorLog))
            if (call.arg<0>().str() == category)
                lines.push_back(call.arg<1>().str());
        return lines;
    }
    // The calls of the named operations, in the order they were made, as
    // "Operation(arguments)".
    std::vector<std::string> callsOf(const std::set<std::string>& operations)
    {
        std::vector<std::string> made;
        for (const auto& call : calls().entries())
            if (operations.contains(call.operation))
                made.push_back(call.operation + "(" + call.arguments + ")");
        return made;
    }
};

// The dialogs' meeting, made ready by the conference before the test.
class ReadyDialogMeetingTest : public DialogMeetingTest {
protected:
    void SetUp() override
    {
        DialogMeetingTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(makeMeetingReady(layer()));
    }
};

} // namespace confui::test
