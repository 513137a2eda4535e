// What the participants panel reads of the simulated conference, and the
// user and conference commands it and the host controls send.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <tuple>

#include "sim/SimConfApp.h"
#include "sim/test/BusinessTest.h"

namespace sim {
namespace {

class SimConferenceParticipantsTest : public test::BusinessTest { };

TEST_F(SimConferenceParticipantsTest, EveryUserCommandIsRecordedWithItsCodeAndId)
{
    // User ids 0 and 0xFFFFFFFF are in the table to show that the ends of the unsigned range reach
    // the log unchanged.
    const struct {
        int32_t code;
        uint32_t userId;
    } commands[] = { { 27, 40 }, { 30, 16 }, { 37, 0 }, { 46, 7 }, { 47, 7 }, { 48, 0xFFFFFFFFu }, { 49, 0xFFFFFFFFu } };
    for (const auto& c : commands) {
        confApp().HandleUserCmd(c.code, c.userId);
        // last() gives the latest recorded call, so the check has to run inside the loop, before
        // the next command takes its place.
        EXPECT_EQ(calls().last(&IQorConfMgrAPI::HandleUserCmd).arguments, std::tuple(c.code, c.userId)) << c.code;
    }
    const int32_t confCommands[] = { 79, 80, 83, 84, 102, 118, 119 };
    for (int32_t code : confCommands) {
        confApp().HandleConfCmd(code);
        EXPECT_EQ(calls().last(&IQorConfMgrAPI::HandleConfCmd).arg<0>(), code);
    }
    // Seven user commands were sent and seven are counted. The conference commands sent in between
    // are logged under their own method and do not add to this number.
    EXPECT_EQ(calls().count(&IQorConfMgrAPI::HandleUserCmd), std::size(commands));
}

TEST_F(SimConferenceParticipantsTest, AUserAnswersItsSoundHandAndModeratorState)
{
    // addUser returns the stored user by reference. What is written through info() is what the
    // IQorUser found by id 7 answers below.
    SimUser& user = confApp().addUser(7);
    user.info().sharingComputerAudio = true;
    user.info().raiseHandOrder = 3;
    user.info().moderator = true;
    user.info().audioStatus.talkOrder = 42;
    IQorUser* asked = confApp().GetUserById(7);
    ASSERT_NE(asked, nullptr);
    EXPECT_TRUE(asked->IsSharingComputerAudio());
    EXPECT_EQ(asked->GetRaiseHandOrder(), 3u);
    EXPECT_TRUE(asked->IsModerator());
    EXPECT_EQ(asked->GetAudioStatus()->talkOrder, 42);
    // The count is 1 because the order was read once above. Another read of it in this test would
    // change the number.
    EXPECT_EQ(calls().count(&IQorUser::GetRaiseHandOrder), 1u) << "recorded as every call";
}

TEST_F(SimConferenceParticipantsTest, EachPartThePanelReadsCanBeAbsent)
{
    const struct {
        const char* name;
        ConfPart part;
        // The lambdas capture nothing and so convert to plain function pointers. The interface is
        // handed to them as an argument instead.
        bool (*present)(IQorConfMgrAPI&);
    } parts[] = {
        { "user list", ConfPart::UserList, [](IQorConfMgrAPI& api) { return api.GetUserList() != nullptr; } },
        { "audio", ConfPart::Audio, [](IQorConfMgrAPI& api) { return api.GetAudioObj() != nullptr; } },
        { "webinar hands", ConfPart::RaiseHandInWebinar, [](IQorConfMgrAPI& api) { return api.GetRaiseHandInWebinar() != nullptr; } },
        { "attendees", ConfPart::QAComponent, [](IQorConfMgrAPI& api) { return api.GetQAComponent() != nullptr; } },
        { "status", ConfPart::ConfStatus, [](IQorConfMgrAPI& api) { return api.GetConfStatusObj() != nullptr; } },
        { "attention", ConfPart::AttentionTrackMgr, [](IQorConfMgrAPI& api) { return api.GetAttentionTrackMgr() != nullptr; } },
    };
    for (const auto& p : parts) {
        EXPECT_TRUE(p.present(confApp())) << p.name;
        confApp().setPartAvailable(p.part, false);
        EXPECT_FALSE(p.present(confApp())) << p.name;
        // The part is put back before the next one is taken away, so one part at a time is absent
        // and a failure points at that part.
        confApp().setPartAvailable(p.part, true);
    }
}

} // namespace
} // namespace sim
