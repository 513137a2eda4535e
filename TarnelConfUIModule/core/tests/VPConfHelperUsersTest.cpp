// The query helper's participant records and per-user questions.
#include "confui/test/ReadyQueryHelpers.h"

#include "VCommonUI/VPUserListVideoUserInfo.h"
#include "business/IQorConfContext.h"
#include "confui/test/UIMgrStandIn.h"
#include "meetingwindow/VMSilentModeHelper.h"

namespace confui::test {
namespace {

using VPConfHelperUsersTest = ReadyQueryHelperTest;

// The record draws on two sources: the user's info structure for the name, audio, video and raised
// hand, and the user interface's answers for ids and recording. Values differ where they could be
// confused, such as user id 2 and attendee id 55.
TEST_F(VPConfHelperUsersTest, TheRecordCopiesTheUser)
{
    auto& user = participant(2, { asHost, withHandRaised, inBreakoutRoom });
    user.info().screenName = QorString("Ann");
    user.info().audioStatus.audioType = 1;
    user.info().audioStatus.isMuted = true;
    user.info().audioStatus.isTalking = true;
    // Sending is left off, so that the record has to keep a present camera apart from one that
    // sends.
    user.info().videoStatus.hasSource = 1;
    user.answers().set(&IQorUser::GetAttendeeId, 55u);
    user.answers().set(&IQorUser::GetJID, QorString("ann@chat"));
    user.answers().set(&IQorUser::CanRecord, true);
    user.answers().set(&IQorUser::IsRecording, true);

    auto record = helper().getUserInfoByID(2);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->userID(), 2u);
    EXPECT_EQ(record->attendeeID(), 55u);
    EXPECT_EQ(record->JID(), "ann@chat");
    EXPECT_EQ(record->userName(), "Ann");
    EXPECT_EQ(record->avatar(), nullptr) << "no picture path, no avatar";
    EXPECT_TRUE(record->isHost());
    EXPECT_FALSE(record->isCoHost());
    EXPECT_TRUE(record->canRecord());
    EXPECT_TRUE(record->isRecording());
    EXPECT_TRUE(record->isRaiseHand());
    EXPECT_TRUE(record->isInBOMeeting());
    EXPECT_TRUE(record->isTrueUser()) << "user type 0 is a person";
    EXPECT_TRUE(record->videoStatus().isSource());
    EXPECT_FALSE(record->videoStatus().isSending());
    EXPECT_EQ(record->audioStatus().type(), 1);
    EXPECT_TRUE(record->audioStatus().isMuted()) << "the byte at offset 8";
    EXPECT_TRUE(record->audioStatus().isTalking()) << "the byte at offset 12";

    // The record is fetched anew once the answers have changed. An empty chat id turns into nil
    // rather than "", and an id that no one in the meeting has gives a null record, which callers
    // must check for.
    user.answers().set(&IQorUser::GetUserType, 3);
    user.answers().set(&IQorUser::GetJID, QorString());
    record = helper().getUserInfoByID(2);
    EXPECT_FALSE(record->isTrueUser());
    EXPECT_EQ(record->JID(), std::nullopt) << "an empty id is not set";
    EXPECT_EQ(helper().getUserInfoByID(77), nullptr);
}

// Waiting user 3 is in neither list. The record list puts me at the end, behind users 2 and 4,
// while the chat list holds the same others without me.
TEST_F(VPConfHelperUsersTest, ChatAndListRecordsEndWithMine)
{
    participant(2);
    participant(3, { asWaiting });
    participant(4);
    auto records = helper().getUsersArray();
    ASSERT_TRUE(records.has_value());
    std::vector<uint32_t> listed;
    for (const auto& record : *records)
        listed.push_back(record->userID());
    EXPECT_EQ(listed, (std::vector<uint32_t> { 2, 4, kMe }));
    EXPECT_EQ(ids(helper().getChatUserListID()), (std::vector<uint32_t> { 2, 4 }));
}

// Users 2 and 3 have the same capability, so waiting is what rules out 3; user 4 is there but has
// no capability set.
TEST_F(VPConfHelperUsersTest, RemoteControlListSkipsWaitingUsers)
{
    participant(2).answers().set(&IQorUser::GetCapabilities, 1u);
    participant(3, { asWaiting }).answers().set(&IQorUser::GetCapabilities, 1u);
    participant(4);
    auto records = helper().getCanRemoteControlUserList();
    ASSERT_TRUE(records.has_value());
    ASSERT_EQ(records->size(), 1u);
    EXPECT_EQ(records->front()->userID(), 2u);
    // Without its source list the helper answers nil, which differs from an empty list of users.
    confApp().setPartAvailable(sim::ConfPart::RemoteControlUserList, false);
    EXPECT_EQ(helper().getCanRemoteControlUserList(), std::nullopt);
}

TEST_F(VPConfHelperUsersTest, NoVideoCountIncludesMe)
{
    participant(2, { sendingVideo });
    participant(3);
    // This user sends no video either, and would make the count 3 if waiting users were included.
    participant(4, { asWaiting });
    EXPECT_EQ(helper().getNoVideoUserCount(), 2) << "me and user 3";
}

TEST_F(VPConfHelperUsersTest, PerUserQuestions)
{
    auto& other = participant(2, { withHandRaised });
    other.info().screenName = QorString("Bo");
    other.answers().set(&IQorUser::GetVelaId, QorString("bo-123"));
    other.answers().set(&IQorUser::GetCapabilities, 0x03u);
    other.answers().set(&IQorUser::CanVideoBeStoppedByHost, true);
    // Answered with true so that the false expected below has to come from the helper itself.
    other.answers().set(&IQorUser::CanVideoBeStartedByHost, true);
    other.answers().set(&IQorUser::IsRecordingAllowed, true);
    other.info().audioStatus.isMuted = true;

    EXPECT_EQ(helper().getUserNameByID(2), "Bo");
    EXPECT_EQ(helper().getVelaIdByUserId(2), "bo-123");
    EXPECT_EQ(helper().getVelaIdByUserId(kMe), std::nullopt);
    EXPECT_TRUE(helper().isUserRaiseHandById(2));
    EXPECT_TRUE(helper().isUserSupportRemoteControlWithUserId(2));
    EXPECT_TRUE(helper().canVideoMuteByHostById(2));
    EXPECT_FALSE(helper().canVideoUnmuteByHostById(2)) << "never, whatever the user says";
    EXPECT_TRUE(helper().canUserRecordById(2));
    EXPECT_TRUE(helper().isUserAudioMuted(2));
    // An unknown user has no name at all: nil, not an empty string.
    EXPECT_EQ(helper().getUserNameByID(77), std::nullopt);

    // The user's own permission is still true. Both have to agree, and the meeting-wide setting
    // can take the right away from everyone.
    confApp().confContext().answers().set(&IQorConfContext::IsRecordDisabled, true);
    EXPECT_FALSE(helper().canUserRecordById(2)) << "recording is off for the meeting";
}

TEST_F(VPConfHelperUsersTest, PhoneAndRoomUsersCannotRecord)
{
    auto& phone = confApp().addUser(2);
    phone.setPureCallInUser(true);
    // Permission is granted, so the refusal can come from nothing but the phone mark.
    phone.answers().set(&IQorUser::IsRecordingAllowed, true);
    EXPECT_FALSE(helper().canUserRecordById(2));
}

// User 2 has audio type 0, which is what would come back if the helper read that record. Since -1
// answers both for another participant and for an id nobody has, it can't be used to tell whether
// a user is present.
TEST_F(VPConfHelperUsersTest, AudioTypeIsOnlyTheLocalUsers)
{
    participant(2).info().audioStatus.audioType = 0;
    confApp().user(kMe)->info().audioStatus.audioType = 1;
    EXPECT_EQ(helper().getUserAudioType(kMe), 1);
    EXPECT_EQ(helper().getUserAudioType(2), -1) << "the status object says it is not me";
    EXPECT_EQ(helper().getUserAudioType(77), -1);
}

// On hold takes two things at once: the user is in the waiting room, and the waiting room is
// enabled for that user. User 2 has the first, user 5 the second, and neither is on hold until 5
// also gets state 1.
TEST_F(VPConfHelperUsersTest, WaitingRoomStateOfAUser)
{
    participant(2, { asWaiting });
    // Waiting just like user 2, so the view-only role alone makes the answer differ.
    participant(3, { asWaiting, asViewOnly });
    participant(4).info().silentModeState = 2;
    participant(5).answers().set(&IQorUser::IsSilentModeEnabled, true);

    EXPECT_TRUE(helper().isUserInSilentMode(2));
    EXPECT_FALSE(helper().isUserInSilentMode(3)) << "never for a view-only attendee";
    EXPECT_FALSE(helper().isUserInSilentMode(4)) << "on hold is state 2, not the waiting room";
    EXPECT_TRUE(helper().isSilentModeEnabled4User(5));
    EXPECT_FALSE(helper().isSilentModeEnabled4User(2));

    EXPECT_FALSE(helper().isUserOnHoldById(5)) << "the waiting room is on for them, but they are not in it";
    EXPECT_FALSE(helper().isUserOnHoldById(2)) << "in it, but the waiting room is not on for them";
    confApp().user(5)->info().silentModeState = 1;
    EXPECT_TRUE(helper().isUserOnHoldById(5)) << "the meeting's waiting room offers to admit them";
}

TEST_F(VPConfHelperUsersTest, WithoutTheWaitingRoomNobodyIsOnHold)
{
    participant(2, { asWaiting }).answers().set(&IQorUser::IsSilentModeEnabled, true);
    // Checked first, so that the later false can be put down to the swap and not to a user who was
    // not on hold to begin with.
    ASSERT_TRUE(helper().isUserOnHoldById(2));
    // The meeting always has its waiting room; only a swap takes it away.
    auto ui = UIMgrStandIn::takeOver();
    // The user's own two conditions still hold from here on. The query has to get through a null
    // waiting-room manager and answer false.
    allowMissingManager("silentModeHelper");
    ui->swap(&VPConfUIMgr::silentModeHelper, std::shared_ptr<VMSilentModeHelper>());
    EXPECT_FALSE(helper().isUserOnHoldById(2));
}

TEST_F(VPConfHelperUsersTest, SpotlightAndPinSearchTheRecords)
{
    participant(2);
    participant(3).info().screenName = QorString("Cy");
    // Spotlight and pin go to different users, so a mix-up of the two would show in the ids.
    confApp().video().SpotlightVideo(1, 3);
    confApp().video().LockUser(1, 2);
    EXPECT_EQ(helper().getSpotlightVideoUser(), nullptr) << "only in lead mode";
    EXPECT_EQ(helper().getSpotlightVideoUserName(), "");
    // The spotlight set earlier is still in place and needs no second call; lead mode just makes
    // it visible to the query. Before that the user is null and the name is "", unlike the nil
    // name of an unknown user.
    confApp().video().setLeadMode(true);
    auto spotlighted = helper().getSpotlightVideoUser();
    ASSERT_NE(spotlighted, nullptr);
    EXPECT_EQ(spotlighted->userID(), 3u);
    EXPECT_EQ(helper().getSpotlightVideoUserName(), "Cy");
    auto pinned = helper().getLockedUser();
    ASSERT_NE(pinned, nullptr);
    EXPECT_EQ(pinned->userID(), 2u);
}

} // namespace
} // namespace confui::test
