/*
 * Checks what happens when a test sets an answer for an operation that a simulated object answers
 * from its own state. Such a setting must throw a std::logic_error whose text says what to use
 * instead, and must leave the state alone. The tests run the setting inside refusal(), which turns
 * the exception into its text, and compare that text word for word. Other operations take the
 * answer and return it. IsHostOrCoHost lies between the two: it follows the participant's flags
 * until an answer is set, and then the answer wins.
 */
#include "sim/OwnAnswers.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "sim/Answers.h"
#include "sim/SimBuddyGroup.h"
#include "sim/SimGroup.h"
#include "sim/test/BusinessTest.h"

namespace sim {
namespace {

class OwnAnswersTest : public test::BusinessTest {
protected:
    // What setting an answer threw; empty when it threw nothing.
    static std::string refusal(const std::function<void()>& set)
    {
        // Only std::logic_error and types derived from it are caught. Another kind of exception
        // passes through and fails the test by itself.
        try {
            set();
        } catch (const std::logic_error& error) {
            return error.what();
        }
        // An empty text means the answer was accepted. A logic_error with an empty text would look
        // the same, so refusals need a text.
        return {};
    }
};

// The exception a refusal throws is reported by the test framework as the
// failure of the test that set the answer, with its text.
TEST_F(OwnAnswersTest, ARefusalFailsTheTestThatSetTheAnswer)
{
    // With this flag off, GoogleTest does not catch exceptions that leave a test body, and a
    // refusal would end the whole run instead of failing one test.
    EXPECT_TRUE(GTEST_FLAG_GET(catch_exceptions));
    EXPECT_THROW(confApp().confContext().answers().set(&IQorConfContext::IsWebinar, true), std::logic_error);
}

TEST_F(OwnAnswersTest, ARefusalNamesTheFieldToUseAndChangesNothing)
{
    SimConfContext& context = confApp().confContext();
    // The field is set to true and the refused answer is false, so a setting that took effect in
    // spite of the exception would show up in IsWebinar() below.
    context.flags().webinar = true;

    EXPECT_EQ(refusal([&] { context.answers().set(&IQorConfContext::IsWebinar, false); }),
              "IQorConfContext::IsWebinar is answered from the simulated meeting context's field; use flags().webinar");

    EXPECT_TRUE(context.IsWebinar()) << "the refused answer left the field as it was";
}

// Operations of every simulated object that keeps answers: each is refused
// with what to use instead. (That no operation ignores its answer silently is
// checked over every recorded operation by RecordedOperationsTest.)
TEST_F(OwnAnswersTest, FieldBackedOperationsAreRefused)
{
    SimConfApp& conf = confApp();
    SimPTApp& pt = ptApp();
    SimChatSession& session = pt.messenger().addSession("s1");
    SimMessage& message = session.addMessage("m1");
    // The two groups are made here with the layer's call log and are not added to any helper. They
    // must outlive the table below, whose functions hold references to them.
    SimGroup group(layer().calls(), "group");
    SimBuddyGroup buddyGroup(layer().calls(), "buddy group");
    // The setting is wrapped in a function so that it runs, and throws, inside refusal() and not
    // while the table is being built.
    struct Case {
        std::function<void()> set;
        std::string expected;
    };
    // The text for an operation backed by a field or setter. For IsHost it reads "IQorUser::IsHost
    // is answered from the simulated participant's field; use info().host".
    const auto field = [](const std::string& name, const std::string& object, const std::string& use) {
        return name + " is answered from the simulated " + object + "'s field; use " + use;
    };
    // The text for an operation whose result comes from carrying out the call, such as LockUser.
    // There is no field to point to, so it says that no answer can be set.
    const auto call = [](const std::string& name, const std::string& object) {
        return name + " is answered by what the simulated " + object + " does with the call; no answer can be set for it";
    };
    // Each row must match the thrown text exactly, including the object's wording and the setter's
    // name. Renaming a setter or rewording a refusal therefore means changing the row as well. The
    // values passed do not matter to the result, since each of them is refused. Two rows call
    // addUser(5), the second when participant 5 is already there, so addUser has to give back a
    // usable participant for a repeated id.
    const Case cases[] = {
        { [&] { conf.confStatus().answers().set(&IQorConfStatus::IsPracticeSessionOn, true); },
          field("IQorConfStatus::IsPracticeSessionOn", "meeting status", "setPracticeSessionOn(...)") },
        { [&] { conf.confStatus().answers().set(&IQorConfStatus::GetFollowedVideoLayout, 2); },
          field("IQorConfStatus::GetFollowedVideoLayout", "meeting status", "setAttendeeVideoLayout(layout, followed)") },
        { [&] { conf.share().answers().set(&IQorShareAPI::GetShareStatus, 3); },
          field("IQorShareAPI::GetShareStatus", "share", "setShareStatus(...)") },
        { [&] { conf.confContext().answers().set(&IQorConfContext::GetLaunchReason, 1); },
          field("IQorConfContext::GetLaunchReason", "meeting context", "setLaunchReason(...)") },
        { [&] { conf.addUser(5).answers().set(&IQorUser::IsHost, true); },
          field("IQorUser::IsHost", "participant", "info().host") },
        { [&] { conf.addUser(5).answers().set(&IQorUser::IsPureCallInUser, true); },
          field("IQorUser::IsPureCallInUser", "participant", "setPureCallInUser(...)") },
        { [&] { conf.audio().answers().set(&IQorAudioAPI::GetMicLevel, 7); },
          field("IQorAudioAPI::GetMicLevel", "audio", "setMicLevel(...)") },
        { [&] { conf.video().answers().set(&IQorVideoPreferenceAPI::IsHideSelfView, true); },
          field("IQorVideoPreferenceAPI::IsHideSelfView", "video", "setHideSelfView(...)") },
        { [&] { conf.video().answers().set(&IQorVideoControlAPI::LockUser, 1); },
          call("IQorVideoControlAPI::LockUser", "video") },
        { [&] { conf.answers().set(&IQorConfMgrAPI::HandleUserCmd, 1); },
          field("IQorConfMgrAPI::HandleUserCmd", "conference", "setCommandResult(...)") },
        { [&] { conf.answers().set(&IQorConfMgrAPI::GetVideoObj, nullptr); },
          field("IQorConfMgrAPI::GetVideoObj", "conference", "setPartAvailable(...)") },
        { [&] { conf.record().answers().set(&IQorRecordAPI::IsTranscodeOk, true); },
          field("IQorRecordAPI::IsTranscodeOk", "recording", "setTranscoded(...)") },
        { [&] { conf.qaComponent().answers().set(&IVelaQAComponent::GetAttendeeCount, 2); },
          field("IVelaQAComponent::GetAttendeeCount", "Q&A component", "addAttendee(...)") },
        { [&] { conf.privacyConsent().answers().set(&IQorPrivacyConsent::Agree, 1); },
          call("IQorPrivacyConsent::Agree", "privacy consent") },
        { [&] { conf.attentionTrackMgr().answers().set(&IQorAttentionTrackMgrAPI::SetEventSink, 0); },
          call("IQorAttentionTrackMgrAPI::SetEventSink", "attention tracking") },
        { [&] { pt.setAnswer(&ITNPTAppPrimaryAPI::GetBossCount, 2); },
          field("ITNPTAppPrimaryAPI::GetBossCount", "pre-meeting application", "setBosses(...)") },
        { [&] { pt.setAnswer(&ITNPTAppAccountAPI::GetQuilloState, 0); },
          field("ITNPTAppAccountAPI::GetQuilloState", "pre-meeting application", "setQuilloState(...)") },
        { [&] { pt.meetingHelper().setAnswer(&ITNPTMeetingHelper::GetMeetingCount, 1); },
          field("ITNPTMeetingHelper::GetMeetingCount", "meeting helper", "addMeeting(...)") },
        { [&] { pt.buddyHelper().setAnswer(&ITTNPTBuddyHelper::GetBuddyMyself, nullptr); },
          field("ITTNPTBuddyHelper::GetBuddyMyself", "buddy helper", "setMyself(...)") },
        { [&] { pt.imHelper().setAnswer(&ITTNIMHelper::GetUnhandledSubscriptions, true); },
          field("ITTNIMHelper::GetUnhandledSubscriptions", "instant messaging helper", "setUnhandledSubscriptions(...)") },
        { [&] { pt.userProfile().setAnswer(&ITTNPTUserProfile::TrackingFieldsCount, 1u); },
          field("ITTNPTUserProfile::TrackingFieldsCount", "user profile", "setTrackingFields(...)") },
        { [&] { session.setAnswer(&IVelaChatSession::GetMessageCount, 4u); },
          field("IVelaChatSession::GetMessageCount", "chat session", "addMessage(...)") },
        { [&] { message.setAnswer(&IVelaMessage::GetFileInfo, true); },
          field("IVelaMessage::GetFileInfo", "chat message", "setFileInfo(...)") },
        { [&] { group.setAnswer(&IVelaGroup::GetBuddyCount, 3u); },
          field("IVelaGroup::GetBuddyCount", "group", "setMembers(...)") },
        { [&] { buddyGroup.setAnswer(&IVelaBuddyGroup::GetBuddyAt, nullptr); },
          field("IVelaBuddyGroup::GetBuddyAt", "buddy group", "setMembers(...)") },
    };
    // EXPECT_EQ lets the loop go on after a mismatch, so one run shows each wrong row.
    for (const Case& c : cases)
        EXPECT_EQ(refusal(c.set), c.expected);
}

TEST_F(OwnAnswersTest, OperationsAnsweredFromAnswersTakeTheirAnswer)
{
    // The counterpart to the refusals: IsChatOff belongs to the same meeting context as IsWebinar,
    // yet it takes its answer. Refusal therefore depends on the operation, not on the object.
    SimConfContext& context = confApp().confContext();
    EXPECT_EQ(refusal([&] { context.answers().set(&IQorConfContext::IsChatOff, true); }), "");
    EXPECT_TRUE(context.IsChatOff());
}

// The participant is host or co-host as its flags say, unless a test set the
// answer: then the answer holds, whatever the flags.
TEST_F(OwnAnswersTest, HostOrCoHostFollowsTheFlagsUnlessAnswered)
{
    struct Case {
        bool host;
        bool coHost;
        // Optional, because an answer of false differs from no answer: with both flags set, no
        // answer gives true and an answer of false gives false.
        std::optional<bool> answer;
        bool expected;
    };
    // The first four rows cover the flag combinations without an answer. The last two set an
    // answer that contradicts the flags, so the result shows which one was used.
    const Case cases[] = {
        { false, false, std::nullopt, false },
        { true, false, std::nullopt, true },
        { false, true, std::nullopt, true },
        { true, true, std::nullopt, true },
        { true, true, false, false },
        { false, false, true, true },
    };
    // Each row gets a new participant, ids 1 to 6, so an answer set for one row cannot carry over
    // to another.
    uint32_t userId = 1;
    for (const Case& c : cases) {
        SimUser& user = confApp().addUser(userId++);
        user.info().host = c.host;
        user.info().coHost = c.coHost;
        // Setting happens only when the row has an answer; setting false in its place would
        // override the flags.
        if (c.answer)
            user.answers().set(&IQorUser::IsHostOrCoHost, *c.answer);
        EXPECT_EQ(user.IsHostOrCoHost(), c.expected)
            << "host " << c.host << ", co-host " << c.coHost << ", answer " << (c.answer ? (*c.answer ? "YES" : "NO") : "none");
    }
}

TEST_F(OwnAnswersTest, HostOrCoHostFollowsAFlagChangedLater)
{
    SimUser& user = confApp().addUser(3);
    // A new participant starts with both flags off.
    EXPECT_FALSE(user.IsHostOrCoHost());
    user.info().coHost = true;
    EXPECT_TRUE(user.IsHostOrCoHost());
    // Turning the flag off again shows that the result is worked out at each call and that an
    // earlier true is not kept.
    user.info().coHost = false;
    EXPECT_FALSE(user.IsHostOrCoHost());
}

} // namespace
} // namespace sim
