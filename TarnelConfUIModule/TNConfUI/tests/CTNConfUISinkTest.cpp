// The in-meeting sink: its gates, roster events, event tables, the leave it
// starts and the slots that carry more than a forward.
#include "confui/test/MeetingTest.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "TNConfUI/CTNConfUI.h"
#include "base/test/NotificationRecorder.h"
#include "business/IQorConfMgrAPI.h"
#include "business/IQorConfContext.h"
#include "business/IQorConfStatus.h"
#include "core/MeetingManagers.h"
#include "core/LeaveConference.h"
#include "core/VPConfUILoader.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "ui/Image.h"

namespace confui::test {
namespace {

// What the module's own loader tells the pre-meeting side as the meeting
// ends: the leave's reason when it takes the meeting's UI down ("reason
// <n>"), then that the conference ended ("ended").
std::vector<std::string> endSteps(const base::test::NotificationRecorder& recorder)
{
    // The steps keep the order of posting, so a test can check what came first and last. A reason
    // notification without user info is left out.
    std::vector<std::string> steps;
    for (const auto& posted : recorder.notifications()) {
        if (posted.name() == "Noti_ConferenceEndedEvent")
            steps.push_back("ended");
        else if (posted.name() == "Noti_ConfLeavingReasonForPT" && posted.userInfo())
            steps.push_back("reason " + std::to_string((*posted.userInfo())["keyVelausMeetingLeaveReason"].intValue()));
    }
    return steps;
}

// Brings up a meeting in which the local user is kMe. The helpers drive the sink through the
// process-wide pointer, as the conference module's calls would arrive.
class CTNConfUISinkTest : public MeetingTest {
protected:
    static constexpr uint32_t kMe = 16778240;

    void SetUp() override
    {
        MeetingTest::SetUp();
        // Both the conference interface and its status object get the id, so code that asks either
        // one recognises the same user as me.
        confApp().setMyUserId(kMe);
        confApp().confStatus().setMyUserId(kMe);
    }
    void TearDown() override
    {
        // The picture test points this variable at its temporary folder; clearing it after every
        // test keeps that folder from being used by the next one.
        unsetenv(ui::Image::kResourceDirectoryVariable);
        MeetingTest::TearDown();
    }
    CTNConfUI& sink() { return *g_pConfUI; }
    int roster(uint32_t event, const std::vector<QorRosterChange_s>& changes)
    {
        // Mirrors the slot's argument form: the address of a pointer to the first record. An empty
        // vector gives a null inner pointer and a count of 0.
        const QorRosterChange_s* first = changes.empty() ? nullptr : changes.data();
        return sink().OnRosterEvent(event, &first, static_cast<uint32_t>(changes.size()));
    }
    void enterSilentMode() { confApp().confContext().answers().set(&IQorConfContext::IsInSilentMode, true); }
    // How often the meeting window has read the layout the host set for
    // view-only attendees.
    size_t attendeeLayoutChecks() { return calls().count(&IQorConfStatus::GetAttendeeVideoLayout); }
};

using Qor::CStringT;

TEST_F(CTNConfUISinkTest, RosterChangesPostJoinsLeavesAndOneUpdateButNothingForMe)
{
    base::test::NotificationRecorder recorder({ "Noti_User_Join", "Noti_User_Left", "Noti_User_Updated" });
    // My join is dropped, user 7's join and user 8's leave are posted, and the closing update
    // makes three notifications in all.
    roster(2, { { kMe, 1 }, { 7, 1 }, { 8, 3 } });

    const auto posted = recorder.notifications();
    ASSERT_EQ(posted.size(), 3u);
    EXPECT_EQ(posted[0].name(), "Noti_User_Join");
    EXPECT_EQ(posted[0].userInfo(), (base::Dictionary { { "Param_Roster_Change_ID", 7 }, { "Param_Roster_Change_Flag", 0 } }));
    EXPECT_EQ(posted[1].name(), "Noti_User_Left");
    EXPECT_EQ(posted[1].userInfo(), (base::Dictionary { { "Param_Roster_Change_ID", 8 }, { "Param_Roster_Change_Flag", 0 } }));
    EXPECT_EQ(posted[2].name(), "Noti_User_Updated");
    // The closing update carries no user info, which sets it apart from an update about one user.
    EXPECT_EQ(posted[2].userInfo(), std::nullopt);
    EXPECT_EQ(attendeeLayoutChecks(), 0u);

    recorder.clear();
    // Three ways to have no records: a count of 0, a null inner pointer with a count of 3, and a
    // null list. Each must return before the closing update.
    EXPECT_EQ(roster(2, {}), 0);
    const QorRosterChange_s* none = nullptr;
    sink().OnRosterEvent(2, &none, 3);
    sink().OnRosterEvent(2, nullptr, 3);
    EXPECT_EQ(recorder.count(), 0u) << "an empty or missing list posts nothing";

    confApp().answers().set(&IQorConfMgrAPI::IsViewOnly, true);
    confApp().answers().set(&IQorConfMgrAPI::IsViewOnlyClientOnMMR, true);
    // Change code 2 is the second form of joining, so the flag posted is 1.
    roster(2, { { 9, 2 } });
    EXPECT_EQ(recorder.notifications()[0].userInfo(),
              (base::Dictionary { { "Param_Roster_Change_ID", 9 }, { "Param_Roster_Change_Flag", 1 } }));
    EXPECT_EQ(attendeeLayoutChecks(), 0u) << "a view-only attendee follows the webinar layout, delayed";
    // The two steps add up to 1.5 seconds: the layout is still unread at 0.5 and has been read
    // once when the one-second delay is over.
    advance(0.5);
    EXPECT_EQ(attendeeLayoutChecks(), 0u);
    advance(1.0);
    EXPECT_EQ(attendeeLayoutChecks(), 1u) << "the meeting window reads the layout a second later";
}

TEST_F(CTNConfUISinkTest, AudioStatusesAreQueuedMineFirst)
{
    base::test::NotificationRecorder recorder({ "Noti_User_MyAudioMutedByOther", "Noti_User_AudioStatus" });
    // My record yields two notifications and user 7's yields one, so three are expected once the
    // loop has run.
    roster(9, { { kMe, 1 }, { 7, 0 } });
    EXPECT_EQ(recorder.count(), 0u) << "queued";
    runLoop().runPending();

    const auto posted = recorder.notifications();
    ASSERT_EQ(posted.size(), 3u);
    EXPECT_EQ(posted[0].name(), "Noti_User_MyAudioMutedByOther");
    // The first notification carries the change code 1, not a user id; the two after it carry the
    // ids in list order.
    EXPECT_EQ(posted[0].userInfo(), (base::Dictionary { { "param", 1u } }));
    EXPECT_EQ(posted[1].userInfo(), (base::Dictionary { { "param", kMe } }));
    EXPECT_EQ(posted[2].userInfo(), (base::Dictionary { { "param", 7u } }));
}

// Status event 1 starts the leave. The flag goes up at once, while the UI is taken down by a
// timer, so the test looks at both sides of the delay.
TEST_F(CTNConfUISinkTest, TheLeaveSilencesTheSinkAndEndsTheUIATenthOfASecondLater)
{
    ASSERT_NE(VPConfUILoader::sharedInstance(), nullptr) << "the module made its loader";
    base::test::NotificationRecorder recorder({ "kNoti_chat_fileSended", "Noti_Chat_OnMessage" });
    base::test::NotificationRecorder ending({ "Noti_ConfLeavingReasonForPT", "Noti_ConferenceEndedEvent" });

    // The second argument is the leave code; 3 gives reason 16, which is checked once the UI has
    // gone.
    EXPECT_EQ(sink().OnConfStatusEvent(1, 3), 1);
    EXPECT_EQ(sink().GetLeavingFlag(), 1u);
    // The flag is already set, so the code 9 given here is ignored and cannot replace the first
    // reason.
    EXPECT_EQ(sink().OnConfStatusEvent(1, 9), 0) << "a second leave does nothing";
    EXPECT_EQ(sink().OnChatMessage(CStringT<char>("hello")), 0);
    // File transfer results pass the leaving gate that stops the chat message above.
    sink().OnChatFileSent(CStringT<char>("m1"), 2);
    EXPECT_EQ(recorder.count("Noti_Chat_OnMessage"), 0u);
    EXPECT_EQ(recorder.count("kNoti_chat_fileSended"), 1u) << "file transfers go on while leaving";

    // At 0.05 seconds nothing has ended yet. The next step brings the total to 0.11, just past the
    // tenth of a second.
    advance(0.05);
    EXPECT_TRUE(endSteps(ending).empty()) << "the sink call returns first";
    EXPECT_NE(VPConfUILoader::sharedInstance(), nullptr);
    advance(0.06);
    // Delivers what the timer may have queued before the steps are read.
    runLoop().runPending();
    ASSERT_FALSE(endSteps(ending).empty());
    EXPECT_EQ(endSteps(ending).front(), "reason 16") << "the reason is set before the UI goes";
    EXPECT_EQ(endSteps(ending).back(), "ended");
    EXPECT_EQ(VPConfUILoader::sharedInstance(), nullptr);
}

TEST_F(CTNConfUISinkTest, LeaveCodesMapToLeaveReasons)
{
    // Pairs of leave code and the reason the pre-meeting side is given. Code 3 is left to the test
    // above, and code 9 gives reason 0.
    const std::pair<uint32_t, int32_t> cases[] = { { 1, 8 }, { 2, 4 }, { 5, 128 }, { 6, 64 }, { 7, 256 }, { 9, 0 } };
    bool first = true;
    for (const auto& [code, reason] : cases) {
        SCOPED_TRACE(code);
        // Each leave takes the module's loader with it: the module comes up again.
        if (!std::exchange(first, false)) {
            TearDown();
            SetUp();
        }
        base::test::NotificationRecorder ending({ "Noti_ConfLeavingReasonForPT", "Noti_ConferenceEndedEvent" });
        // A raised flag would make the leave event return 0 without doing anything, so each round
        // starts with it lowered.
        sink().SetLeavingFlag(0);
        sink().OnConfStatusEvent(1, code);
        advance(0.1);
        runLoop().runPending();
        ASSERT_FALSE(endSteps(ending).empty());
        EXPECT_EQ(endSteps(ending).front(), "reason " + std::to_string(reason));
    }
}

TEST_F(CTNConfUISinkTest, InSilentModeOnlyTheMeetingsLifeGetsThrough)
{
    enterSilentMode();
    base::test::NotificationRecorder recorder(
        { "Noti_ConfReady", "Noti_Silent_Mode_Changed", "Noti_Meeting_Lock", "Noti_User_ActiveShare" });

    // Event 8 passes the silent-mode gate and posts two notifications, readiness first.
    EXPECT_EQ(sink().OnConfStatusEvent(8, 1), 1);
    EXPECT_EQ(recorder.names(), (std::vector<std::string> { "Noti_ConfReady", "Noti_Silent_Mode_Changed" }));
    recorder.clear();
    // Outside silent mode this event posts Noti_Meeting_Lock; here it is dropped and answered 0.
    EXPECT_EQ(sink().OnConfStatusEvent(3, 1), 0);
    // User event 51 names the user whose share is active. With user 5 it is dropped, while with 0,
    // meaning no share, it gets through further down.
    EXPECT_EQ(sink().OnUserEvent(51, 5), 0);
    EXPECT_EQ(sink().OnDeviceStatusChanged(0, 0, 0), 0);
    runLoop().runPending();
    EXPECT_EQ(recorder.count(), 0u);

    // The answer is 0 in this case too, so only the queued notification shows that the event was
    // let through.
    EXPECT_EQ(sink().OnUserEvent(51, 0), 0);
    runLoop().runPending();
    ASSERT_EQ(recorder.count("Noti_User_ActiveShare"), 1u) << "a share that ends still reaches the window";
    EXPECT_EQ(recorder.last()->userInfo(), (base::Dictionary { { "param", 0u } }));
}

TEST_F(CTNConfUISinkTest, EventTablesPostAtOnceOrQueued)
{
    // The first field picks the slot: user events go to OnUserEvent and the rest to
    // OnConfStatusEvent. The last tells whether the notification waits for the run loop.
    struct Case {
        bool userEvent;
        uint32_t event;
        const char* name;
        bool queued;
    };
    const Case cases[] = {
        { true, 1, "Noti_Host_Changed", false },       { true, 3, "Noti_User_VideoStatus", true },
        { true, 43, "Noti_CoHost_Changed", false },    { true, 54, "Noti_User_ShareSizeChanged", true },
        { false, 3, "Noti_Meeting_Lock", false },      { false, 5, "Noti_AudioReady", true },
        { false, 67, "Param_NoHost", false },          { false, 69, "Noti_Record_Error", true },
        { false, 125, "Noti_Waiting_Room_Data_Ready", false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        base::test::NotificationRecorder recorder({ c.name });
        const int answer = c.userEvent ? sink().OnUserEvent(c.event, 10) : sink().OnConfStatusEvent(c.event, 10);
        EXPECT_EQ(answer, 1);
        // Counted before the loop runs: a direct notification is already there, a queued one is
        // not. The count of exactly 1 after the loop also shows that none is posted both ways.
        EXPECT_EQ(recorder.count(), c.queued ? 0u : 1u);
        runLoop().runPending();
        ASSERT_EQ(recorder.count(), 1u);
        EXPECT_EQ(recorder.last()->userInfo(), (base::Dictionary { { "param", 10u } }));
    }
    // Quality events carry two numbers, so they use a dictionary of their own: the event number 14
    // as the type and the value 3 as the score.
    base::test::NotificationRecorder quality({ "Noti_Conf_Quality" });
    sink().OnConfStatusEvent(14, 3);
    runLoop().runPending();
    ASSERT_EQ(quality.count(), 1u);
    EXPECT_EQ(quality.last()->userInfo(),
              (base::Dictionary { { "Param_ConfQuality_Type", 14 }, { "Param_ConfQuality_Score", 3 } }));

    // A recorder made without names listens to everything, so it catches a notification of any
    // name. Both events are still answered 1.
    base::test::NotificationRecorder everything;
    EXPECT_EQ(sink().OnUserEvent(2, 1), 1);
    EXPECT_EQ(sink().OnConfStatusEvent(4, 1), 1);
    runLoop().runPending();
    EXPECT_EQ(everything.count(), 0u) << "events without an entry post nothing";
}

TEST_F(CTNConfUISinkTest, SharedWindowAndAnnotationStates)
{
    struct Case {
        uint32_t event, value;
        const char* name; // null: nothing
    };
    // For event 1 the value decides: 0 resumes, 2 pauses and 4 posts nothing. Event 0 means
    // closed, here with the value 3, and event 5 has no meaning of its own and posts Noti_Unknow.
    const Case windowCases[] = { { 1, 4, nullptr }, { 1, 0, "Noti_Shared_Window_Resumed" },
                                 { 1, 2, "Noti_Shared_Window_Paused" }, { 0, 3, "Noti_Shared_Window_Closed" },
                                 { 5, 3, "Noti_Unknow" } };
    for (const auto& c : windowCases) {
        SCOPED_TRACE(testing::Message() << c.event << "/" << c.value);
        base::test::NotificationRecorder recorder({ "Noti_Shared_Window_Resumed", "Noti_Shared_Window_Paused",
                                                    "Noti_Shared_Window_Closed", "Noti_Unknow" });
        sink().OnSharedWindowStateChanged(c.event, c.value);
        if (!c.name) {
            EXPECT_EQ(recorder.count(), 0u);
            continue;
        }
        ASSERT_EQ(recorder.count(), 1u);
        EXPECT_EQ(recorder.last()->name(), c.name);
        // The notification carries the value, not the event: the pair 5 and 3 posts 3.
        EXPECT_EQ(recorder.last()->userInfo(), (base::Dictionary { { "param", c.value } }));
    }

    base::test::NotificationRecorder annotation;
    // State 7 is not a known one and is posted as Noti_Unknow with its number; state 3 has a
    // notification of its own.
    sink().OnAnnotationStateChanged(7);
    sink().OnAnnotationStateChanged(3);
    ASSERT_EQ(annotation.count(), 2u);
    EXPECT_EQ(annotation.notifications()[0].name(), "Noti_Unknow");
    EXPECT_EQ(annotation.notifications()[0].userInfo(), (base::Dictionary { { "param", 7u } }));
    EXPECT_EQ(annotation.notifications()[1].name(), "Noti_Annotation_Tool_Changed");
}

TEST_F(CTNConfUISinkTest, ResultCodesFailLeaveOrDoNothing)
{
    base::test::NotificationRecorder recorder({ "Noti_ConfFail", "Noti_ConfLeave" });
    // None of these may be taken for a handled code: "-5" keeps its sign, "0x4" stops at the x and
    // reads 0, text without digits reads 0, and the long number stops growing at 9999999999.
    for (const char* nothing : { "abc", "", "-5", "   ", "99999999999999999999999", "+", "0x4" }) {
        sink().OnConfResultCode(CStringT<char>(nothing));
        EXPECT_EQ(recorder.count(), 0u) << "'" << nothing << "' is no handled code";
    }
    EXPECT_EQ(calls().count(&IQorConfMgrAPI::HandleConfCmd), 0u);
    // A leading blank is skipped, so this is code 5, whose notification carries 1.
    sink().OnConfResultCode(CStringT<char>(" 5"));
    ASSERT_EQ(recorder.count(), 1u);
    EXPECT_EQ(recorder.last()->userInfo(), (base::Dictionary { { "param", 1 } }));

    // Emptied so that the calls examined below come from code 8 alone.
    calls().clear();
    sink().OnConfResultCode(CStringT<char>("+8"));
    EXPECT_EQ(calls().last(&IQorConfMgrAPI::ReportConfResultCode).arguments, std::tuple(CStringT<char>("8"), 1, 0)) << "the code written again as decimal text";
    EXPECT_EQ(calls().last(&IQorConfMgrAPI::HandleConfCmd).arguments, std::tuple(0));
    const auto lines = calls().lines();
    // Compares the first position of each call in the recorded order. A report that never happened
    // would be found at the end of the list and fail the comparison.
    EXPECT_LT(std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.find("ReportConfResultCode") != std::string::npos; }),
              std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.find("HandleConfCmd") != std::string::npos; }))
        << "the result goes first, then the leave";
}

TEST_F(CTNConfUISinkTest, LeavingThroughTheInterfaceKeepsTheTelephoneWhileAsleep)
{
    // Without an interface there is nothing to leave through, so no command is sent.
    leave_conference_by_api(nullptr);
    EXPECT_EQ(calls().count(&IQorConfMgrAPI::HandleConfCmd), 0u);
    // Only the sleep flag differs between the two leaves: with it set command 51 is sent, without
    // it command 0.
    managers::uiMgr()->setIsSystemSleep(true);
    leave_conference_by_api(layer().confMgrAPI());
    EXPECT_EQ(calls().last(&IQorConfMgrAPI::HandleConfCmd).arguments, std::tuple(51));
    managers::uiMgr()->setIsSystemSleep(false);
    leave_conference_by_api(layer().confMgrAPI());
    EXPECT_EQ(calls().last(&IQorConfMgrAPI::HandleConfCmd).arguments, std::tuple(0));
}

TEST_F(CTNConfUISinkTest, ATelephoneUsersPictureIsTheTelephoneImageAsBMP)
{
    const auto artwork = tempDir() / "artwork";
    std::filesystem::create_directories(artwork);
    // A small picture is made on the spot and stored under the file name the sink looks for, so
    // the test needs no installed artwork.
    const auto png = ui::Image::imageWithSize({ 8, 6 })->PNGRepresentation();
    std::ofstream(artwork / "avatar_phone.png", std::ios::binary).write(reinterpret_cast<const char*>(png->data()), png->size());
    setenv(ui::Image::kResourceDirectoryVariable, artwork.c_str(), 1);
    // Being a pure call-in user is what makes the sink answer with the telephone image for user 7.
    confApp().addUser(7).setPureCallInUser(true);

    // With a null buffer the call only writes the needed size, and this still counts as success.
    uint32_t size = 0;
    EXPECT_EQ(sink().GetUserPicture(7, nullptr, &size), 0) << "a first call learns the size";
    ASSERT_GT(size, 2u);
    // One byte too small and filled with 0xAA, so even a partial copy would show in the comparison
    // below.
    std::vector<uint8_t> shortBuffer(size - 1, 0xAA);
    uint32_t shortSize = size - 1;
    EXPECT_EQ(sink().GetUserPicture(7, shortBuffer.data(), &shortSize), 0);
    // The size argument works both ways: it goes in as the room available and comes back as the
    // room needed, even when nothing was copied.
    EXPECT_EQ(shortSize, size);
    EXPECT_EQ(shortBuffer, std::vector<uint8_t>(size - 1, 0xAA)) << "a short buffer gets nothing";

    // Ten spare bytes show that the size coming back is that of the picture and not of the buffer.
    std::vector<uint8_t> buffer(size + 10, 0);
    uint32_t capacity = static_cast<uint32_t>(buffer.size());
    EXPECT_EQ(sink().GetUserPicture(7, buffer.data(), &capacity), 0);
    EXPECT_EQ(capacity, size);
    // A BMP file begins with the letters BM, so the stored PNG has been converted.
    EXPECT_EQ(buffer[0], 'B');
    EXPECT_EQ(buffer[1], 'M');

    // Here 1 means failure: an unknown user, or no place to put the size, as in the next call.
    EXPECT_EQ(sink().GetUserPicture(99, buffer.data(), &capacity), 1) << "no such user";
    EXPECT_EQ(sink().GetUserPicture(7, buffer.data(), nullptr), 1);
}

} // namespace
} // namespace confui::test
