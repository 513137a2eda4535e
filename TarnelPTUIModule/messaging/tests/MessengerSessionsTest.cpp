// The messenger facade's sessions, messages, unread state and options, on the
// module brought up over the simulated messenger.
#include <gtest/gtest.h>

#include "business/IVelaChatSession.h"
#include "business/IVelaMessenger.h"
#include "core/VMMessageSessionAdapter.h"
#include "MessengerTestSupport.h"
#include "VCommonUI/VPBundleHelper.h"

namespace ptui::test {
namespace {

using Messenger = IVelaMessenger;
using MessengerSessionsTest = MessengerFacadeTest;

ChatSendMessage_s lastSent(const sim::test::TypedCallLog& log)
{
    return std::get<0>(log.last(&Messenger::SendMessage).arguments);
}

std::vector<std::string> sentTexts(const std::vector<Qor::CStringT<char>>& list)
{
    std::vector<std::string> out;
    for (const auto& text : list)
        out.push_back(text.str());
    return out;
}

TEST_F(MessengerSessionsTest, MentionsOfEveryoneBecomeTheSessionsOwnEntryLast)
{
    const struct {
        std::vector<std::string> atList;
        std::vector<std::string> passed;
        int32_t atAll;
    } cases[] = {
        { { "##@EVERYONE##", "a@x" }, { "a@x", "s1.atall" }, 1 },
        { { "##@EVERYONE##" }, { "s1.atall" }, 1 },
        { { "", "a@x", "b@x" }, { "a@x", "b@x" }, 0 },
        { {}, {}, 0 },
    };
    for (const auto& c : cases) {
        int32_t error = -1;
        const auto id = facade().sendText("s1", "s1", "hello", c.atList, nullptr, false, &error);
        const ChatSendMessage_s sent = lastSent(calls());
        EXPECT_EQ(sentTexts(sent.atList), c.passed);
        EXPECT_EQ(sent.atAll, c.atAll);
        EXPECT_EQ(sent.messageType, 0);
        EXPECT_EQ(sent.sessionID, "s1");
        EXPECT_EQ(sent.body, "hello");
        EXPECT_EQ(error, 0);
        ASSERT_TRUE(id.has_value());
        EXPECT_FALSE(id->empty()) << "the second out text is the new ID";
    }
}

TEST_F(MessengerSessionsTest, AnEncryptedTextCarriesTheDisplayBodyBesideTheRealOne)
{
    facade().sendText("s1", "s1", "secret", std::nullopt, nullptr, true, nullptr);
    const ChatSendMessage_s sent = lastSent(calls());
    EXPECT_EQ(sent.isE2E, 1);
    EXPECT_EQ(sent.body, "secret");
    EXPECT_EQ(sent.e2eDisplayBody, "[This is an encrypted message]");

    facade().sendText("s1", "s1", "plain", std::nullopt, nullptr, false, nullptr);
    EXPECT_EQ(lastSent(calls()).e2eDisplayBody, "");
}

TEST_F(MessengerSessionsTest, AFailedSendHandsTheExtensionBackOnce)
{
    int emojiInfo = 0;
    const struct {
        int32_t code;
        void* extension;
        size_t takenBack;
        bool sent;
    } cases[] = {
        { 5, &emojiInfo, 1, false },
        { 5, nullptr, 0, false },
        { 0, &emojiInfo, 0, true },
    };
    for (const auto& c : cases) {
        calls().clear();
        messenger().setSendCode(c.code);
        const size_t before = messenger().takenBackExtensions().size();
        int32_t error = -1;
        const auto id = facade().sendText("s1", "s1", "hi", std::nullopt, c.extension, false, &error);
        EXPECT_EQ(error, c.code);
        EXPECT_EQ(id.has_value(), c.sent) << c.code;
        EXPECT_EQ(messenger().takenBackExtensions().size() - before, c.takenBack) << c.code;
        EXPECT_EQ(calls().count(&Messenger::TakeBackMessageExtension), c.takenBack);
        if (c.takenBack) {
            EXPECT_EQ(messenger().takenBackExtensions().back(), c.extension);
        }
    }
}

TEST_F(MessengerSessionsTest, ASendWithoutSessionReceiverOrBodyAsksNothing)
{
    EXPECT_EQ(facade().sendText(std::nullopt, "s1", "hi", std::nullopt, nullptr, false, nullptr), std::nullopt);
    EXPECT_EQ(facade().sendText("s1", std::nullopt, "hi", std::nullopt, nullptr, false, nullptr), std::nullopt);
    EXPECT_EQ(facade().sendText("s1", "s1", std::nullopt, std::nullopt, nullptr, false, nullptr), std::nullopt);
    EXPECT_EQ(calls().count(&Messenger::SendMessage), 0u);
}

TEST_F(MessengerSessionsTest, AtMostThirtyLastOpenedSessionsAreReopened)
{
    std::vector<Qor::CStringT<char>> stored;
    std::vector<Qor::CStringT<char>> order;
    for (int i = 0; i < 32; ++i) {
        stored.push_back(Qor::CStringT<char>("s" + std::to_string(i)));
        order.push_back(Qor::CStringT<char>("s" + std::to_string(31 - i))); // the messenger's order runs backwards
    }
    messenger().setLastOpenedSessions(stored);
    messenger().setSessionSortOrder(order);

    const auto reopened = facade().getLastOpenedSessionsID();
    ASSERT_TRUE(reopened.has_value());
    ASSERT_EQ(reopened->size(), 30u);
    EXPECT_EQ(reopened->front(), "s31");
    EXPECT_EQ(reopened->back(), "s2");
    const auto closed = calls().calls(&Messenger::SetLastOpenedSession);
    ASSERT_EQ(closed.size(), 2u);
    EXPECT_EQ(closed[0].arguments, std::tuple(Qor::CStringT<char>("s1"), false));
    EXPECT_EQ(closed[1].arguments, std::tuple(Qor::CStringT<char>("s0"), false));
    EXPECT_EQ(messenger().lastOpenedSessions().size(), 30u);

    messenger().setLastOpenedSessions({});
    EXPECT_EQ(facade().getLastOpenedSessionsID(), std::nullopt);
}

TEST_F(MessengerSessionsTest, TheInsertIndexCountsFromTheEndOfTheMessengersOrder)
{
    const std::vector<std::string> three { "a", "b", "c" };
    EXPECT_EQ(facade().getInsertIndexForSessionID("new", three), 3) << "the sort sets no flag";
    EXPECT_EQ(std::get<0>(calls().last(&Messenger::SortSessionIDs).arguments),
              (std::vector<Qor::CStringT<char>> { "new", "a", "b", "c" }));

    messenger().setSessionSortOrder(std::vector<Qor::CStringT<char>> { "a", "new", "b", "c" });
    EXPECT_EQ(facade().getInsertIndexForSessionID("new", three), 2);
    messenger().setSessionSortOrder(std::vector<Qor::CStringT<char>> { "a", "b", "c" });
    EXPECT_EQ(facade().getInsertIndexForSessionID("new", three), 0) << "not returned by the sort";
    EXPECT_EQ(facade().getInsertIndexForSessionID("", three), 0);
    EXPECT_EQ(facade().getInsertIndexForSessionID("new", {}), 0);
}

TEST_F(MessengerSessionsTest, SessionOrderIsAskedLastFirstAndNilWithoutAnOrder)
{
    EXPECT_EQ(facade().sortSessionByIDs({ "a", "b" }), std::nullopt);
    EXPECT_EQ(std::get<0>(calls().last(&Messenger::SortSessionIDs).arguments),
              (std::vector<Qor::CStringT<char>> { "b", "a" }));
    messenger().setSessionSortOrder(std::vector<Qor::CStringT<char>> { "b", "a" });
    EXPECT_EQ(facade().sortSessionByIDs({ "a", "b" }), (std::vector<std::string> { "b", "a" }));
}

TEST_F(MessengerSessionsTest, SessionsListInTheMessengersOrderAndUnreadCountsAddUp)
{
    messenger().addSession("s1").setAnswer(&IVelaChatSession::GetUnreadMessageCount, 2u);
    messenger().addSession("s2");
    messenger().addSession("s3").setMarkedUnreadTimes(std::vector<int64_t> { 100 });
    messenger().setAnswer(&Messenger::GetUnreadMessageCount, 2u);
    messenger().setAnswer(&Messenger::GetMarkedUnreadMessageCount, 1u);

    const auto sessions = facade().getChatSessions();
    ASSERT_TRUE(sessions.has_value());
    ASSERT_EQ(sessions->size(), 3u);
    EXPECT_EQ((*sessions)[2]->getSessionID(), "s3");
    EXPECT_EQ(facade().getMessageSessionCount(), 3u);
    EXPECT_EQ(facade().getTotalUnreadMessageCount(), 3u);
    EXPECT_EQ(facade().getTotalMarkedUnreadMsgCount(), 1u);
    EXPECT_EQ(facade().getAllUnreadSessionsID(), (std::vector<std::string> { "s1", "s3" }));
    EXPECT_NE(facade().getSessionByID("s2"), nullptr);
    EXPECT_EQ(facade().getSessionByID("none"), nullptr);
}

TEST_F(MessengerSessionsTest, SessionStateBlockingAndNotificationSwitch)
{
    EXPECT_EQ(facade().querySessionState(""), 4);
    EXPECT_EQ(facade().querySessionState(std::nullopt), 4);
    EXPECT_EQ(calls().count(&Messenger::GetSessionState), 0u);
    messenger().setSessionState("s1", 2);
    EXPECT_EQ(facade().querySessionState("s1"), 2);
    EXPECT_EQ(facade().querySessionState("s9"), 4) << "the out value starts at 4";

    EXPECT_TRUE(facade().blackListSetSessionBlocked("s1", true));
    EXPECT_TRUE(facade().blackListIsSessionBlocked("s1"));
    EXPECT_FALSE(facade().blackListIsSessionBlocked("s2"));

    EXPECT_FALSE(facade().isBlockingAllMessageNotifications());
    EXPECT_TRUE(facade().blockAllMessageNotifications(true));
    EXPECT_EQ(messenger().notificationMode(), 2);
    EXPECT_TRUE(facade().isBlockingAllMessageNotifications());
    facade().blockAllMessageNotifications(false);
    EXPECT_EQ(messenger().notificationMode(), 1);
}

TEST_F(MessengerSessionsTest, WithoutAMessengerTheOptionsAnswerTheirOwnFallbacks)
{
    ptApp().setHelperAvailable(sim::PTAppHelper::Messenger, false);
    EXPECT_TRUE(facade().isBlockingAllMessageNotifications());
    EXPECT_FALSE(facade().isIMChatDisabled());
    EXPECT_EQ(facade().querySessionState("s1"), 4);
    EXPECT_EQ(facade().getTotalUnreadMessageCount(), 0u);
    EXPECT_EQ(facade().getAllUnreadSessionsID(), std::nullopt);
    EXPECT_EQ(facade().getE2EAutoLogoutMinutes(), -1);
    EXPECT_FALSE(facade().notifyMissedCall(5));
    EXPECT_EQ(facade().localStorageTimeString(), "");
}

TEST_F(MessengerSessionsTest, RetentionReadsAsItsLargestUnit)
{
    const struct {
        std::optional<std::array<int64_t, 3>> retention;
        std::string text;
    } cases[] = {
        { std::array<int64_t, 3> { 0, 0, 1 }, VPBundleHelper::localizedString("LN_24_Hours_33477") },
        { std::array<int64_t, 3> { 2, 6, 0 }, "2 Years" },
        { std::array<int64_t, 3> { 1, 0, 0 }, VPBundleHelper::localizedString("LN_1_Year_33477") },
        { std::array<int64_t, 3> { 0, 3, 5 }, "3 Months" },
        { std::array<int64_t, 3> { 0, 0, 7 }, "7 Days" },
        { std::array<int64_t, 3> { 0, 0, 0 }, "" },
        { std::nullopt, "" },
    };
    for (const auto& c : cases) {
        messenger().setRetention(c.retention);
        EXPECT_EQ(facade().localStorageTimeString(), c.text);
        EXPECT_EQ(facade().isLocalStorageEnabled(), c.retention.has_value());
    }
    EXPECT_NE(VPBundleHelper::localizedString("LN_24_Hours_33477"), "LN_24_Hours_33477") << "the string table has it";
}

TEST_F(MessengerSessionsTest, MissedCallsFromPeopleAreWrittenUnread)
{
    contact("room@x", "Room").setAnswer(&IVelaBuddy::IsVelaRoom, true);
    contact("ann@x", "Ann");
    const struct {
        const char* jid;
        bool missed;
        int32_t isRead;
    } cases[] = {
        { "room@x", true, 1 },
        { "ann@x", true, 0 },
        { "ann@x", false, 1 },
    };
    for (const auto& c : cases) {
        const auto id = facade().insertDeclineCallMessage(
            { { "bodyID", base::Value(c.jid) }, { "isMissCall", base::Value(c.missed) }, { "messageType", base::Value(int32_t(7)) } });
        EXPECT_TRUE(id.has_value());
        const auto args = calls().last(&Messenger::InsertSystemMessage).arguments;
        EXPECT_EQ(std::get<0>(args), "") << "no session";
        EXPECT_EQ(std::get<1>(args), c.jid);
        EXPECT_EQ(std::get<2>(args), "") << "no body";
        EXPECT_EQ(std::get<4>(args), 7);
        EXPECT_EQ(std::get<5>(args), c.isRead) << c.jid << " missed " << c.missed;
    }
    calls().clear();
    EXPECT_EQ(facade().insertDeclineCallMessage({ { "bodyID", base::Value("nobody@x") } }), std::nullopt);
    EXPECT_EQ(facade().insertDeclineCallMessage({}), std::nullopt);
    EXPECT_EQ(calls().count(&Messenger::InsertSystemMessage), 0u);
}

TEST_F(MessengerSessionsTest, ASystemMessageKeepsAGivenIDAndConvertsItsTime)
{
    const auto id = facade().insertSystemMessage("s1", "given", std::nullopt, "notice", base::Date(1000.0), 3, true, 5, 6);
    EXPECT_EQ(id, "given");
    const auto args = calls().last(&Messenger::InsertSystemMessage).arguments;
    EXPECT_EQ(std::get<3>(args).ToSeconds(), 1000);
    EXPECT_EQ(std::get<5>(args), 1);
    EXPECT_EQ(std::get<6>(args), 5);
    EXPECT_EQ(std::get<7>(args), 6);
    messenger().setInsertSystemMessageAnswer(false);
    EXPECT_EQ(facade().insertSystemMessage("s1", "", "b@x", "notice", base::Date(0.0), 3, false, 0, 0), std::nullopt);
    EXPECT_EQ(facade().insertSystemMessage(std::nullopt, "", "b@x", "notice", base::Date(0.0), 3, false, 0, 0),
              std::nullopt);
}

TEST_F(MessengerSessionsTest, HistorySyncUsesTheTimeGivenOrNowInMilliseconds)
{
    messenger().setAnswer(&Messenger::SyncSessionHistory, 1);
    std::optional<std::string> requestID;
    EXPECT_TRUE(facade().syncSessionHistory("s1", 1234, 20, &requestID));
    EXPECT_FALSE(requestID.value_or("").empty());
    EXPECT_EQ(calls().last(&Messenger::SyncSessionHistory).arguments, std::tuple(Qor::CStringT<char>("s1"), int64_t(1234), 20));
    facade().syncSessionHistory("s1", std::nullopt, 20, &requestID);
    EXPECT_EQ(std::get<1>(calls().last(&Messenger::SyncSessionHistory).arguments), Qor::Time::Now().ToSeconds() * 1000);
    messenger().setAnswer(&Messenger::SyncSessionHistory, 2);
    EXPECT_FALSE(facade().syncSessionHistory("s1", 1, 1, &requestID)) << "only an answer of 1 is YES";
    messenger().setAnswer(&Messenger::SyncSessionHistory, 0);
    EXPECT_FALSE(facade().syncSessionHistory("s1", 1, 1, &requestID));
    EXPECT_EQ(requestID, "") << "the empty text when the messenger gave no request ID";
    EXPECT_FALSE(facade().syncSessionHistory("", 1, 1, &requestID));
}

TEST_F(MessengerSessionsTest, AnInteractiveValueIsSetButNeverLogged)
{
    auto& item = ptApp().messageEventHelper().addItem("s1", "m1");
    item.setAnswer(&MessageEventItem::SetValue, true);
    log().clear();
    EXPECT_TRUE(facade().setValue("my-password", "field-7", "s1", "m1"));
    EXPECT_EQ(calls().last(&MessageEventItem::SetValue).arguments,
              std::tuple(Qor::CStringT<char>("field-7"), Qor::CStringT<char>("my-password")));
    EXPECT_TRUE(log().contains("setValue:byEventID:forSession:andMessage:] ------ field-7"));
    EXPECT_FALSE(log().contains("my-password")) << "what the user entered stays out of the log";

    EXPECT_FALSE(facade().setValue("v", "e", "s1", "other")) << "no item";
    EXPECT_FALSE(facade().setValue("", "e", "s1", "m1"));
}

TEST_F(MessengerSessionsTest, RobotCommandsOfKindOneAreAddedAndOthersKept)
{
    messenger().setRobotCommands("bot@x", { { "Say hi", 1, "/hi" }, { "hidden", 2, "/h" }, { "", 1, "/empty" } });
    std::map<std::string, std::string> commands { { "/old", "kept" } };
    EXPECT_TRUE(facade().getAllRobotCmdBySessionId("bot@x", &commands));
    EXPECT_EQ(commands, (std::map<std::string, std::string> { { "/hi", "Say hi" }, { "/old", "kept" } }));
    EXPECT_FALSE(facade().getAllRobotCmdBySessionId("other@x", &commands));
    EXPECT_FALSE(facade().getAllRobotCmdBySessionId("bot@x", nullptr));
}

} // namespace
} // namespace ptui::test
