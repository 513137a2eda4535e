/*
 * Drives the simulated PTApp through the interface a module would use and checks what the sim
 * makes of each step. Calls go in through api(), which finds the object by name on the service,
 * while ptApp() gives the sim's own side, where tests prepare state and read it back. Both lead to
 * the same object, so a sink registered through one shows up in the other. calls() is the shared
 * record: it holds readable lines for comparing text and typed arguments for comparing values.
 */
#include "sim/SimPTApp.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "sim/test/BusinessTest.h"

namespace sim {
namespace {

using QorString = Qor::CStringT<char>;

class SimPTAppTest : public test::BusinessTest {
protected:
    // The interface as a module finds it: by module and class name on the service.
    ITNPTAppAPI& api()
    {
        // The cast starts from whatever QueryInterface hands back, so the class name string and
        // the type in the cast have to change together.
        auto* module = QorMQ_GetService()->GetModule("com.velaus.module.PTApp");
        return *static_cast<ITNPTAppAPI*>(module->QueryInterface("velaus.class.ITNPTAppAPI"));
    }
};

// A call through each of the six tables lands under that table's name and
// slot: the sim's overrides sit in the tables the interface declares.
TEST_F(SimPTAppTest, ACallThroughEachTableIsLoggedUnderThatTable)
{
    struct Case {
        // Takes the whole interface instead of one table, so each case reaches its table through
        // an accessor, a cast or a direct call.
        std::function<void(ITNPTAppAPI&)> call;
        // Expected text: table name, slot number after the #, then the method with its printed
        // arguments. Strings are printed in quotes and a null pointer as null, as in
        // RegisterSink(null).
        const char* line;
    };
    const Case cases[] = {
        { [](ITNPTAppAPI& a) { a.RegisterSink(nullptr); }, "ITNPTAppPrimaryAPI#8 RegisterSink(null)" },
        { [](ITNPTAppAPI& a) { a.uiCommandLog()->LoginWindow(3, "Sign In"); },
          "ITNPTAppUICommandLogAPI#8 LoginWindow(3, \"Sign In\")" },
        { [](ITNPTAppAPI& a) { a.meetingOperations()->GetCallStatus(); }, "ITNPTAppMeetingAPI#0 GetCallStatus()" },
        { [](ITNPTAppAPI& a) { static_cast<ITNPTAppUnusedAPI&>(a).UnusedReserved_0(); },
          "ITNPTAppUnusedAPI#0 UnusedReserved_0()" },
        { [](ITNPTAppAPI& a) { a.accountOperations()->GetUserService(); }, "ITNPTAppAccountAPI#5 GetUserService()" },
        { [](ITNPTAppAPI& a) { a.schedulingOperations()->ScheduleReserved_0(); },
          "ITNPTAppScheduleAPI#0 ScheduleReserved_0()" },
    };
    for (const Case& c : cases) {
        // The comparison below is with a list of exactly one line, so lines of the previous case
        // have to go first. api() runs after the clear, which means that neither the lookup nor
        // accessors such as uiCommandLog() may add a line of their own.
        calls().clear();
        c.call(api());
        EXPECT_EQ(calls().lines(), std::vector<std::string> { c.line });
    }
}

TEST_F(SimPTAppTest, RegisteredSinksAreKeptAndNullRemovesThem)
{
    // The sinks have no code of their own because only their addresses matter here; no report is
    // raised in this test.
    class Sink : public ITNPTAppSink { } sink;
    class ServiceSink : public IVelaUserServiceSink { } serviceSink;

    api().RegisterSink(&sink);
    api().accountOperations()->RegisterUserServiceSink(&serviceSink);
    EXPECT_EQ(ptApp().sink(), &sink);
    EXPECT_EQ(ptApp().userServiceSink(), &serviceSink);
    // The record keeps the pointer itself and not just its printed form. The second method is
    // named through ITNPTAppAPI although the call went through accountOperations(), and both must
    // lead to the same entry.
    EXPECT_EQ(calls().last(&ITNPTAppAPI::RegisterSink).arg<0>(), &sink);
    EXPECT_EQ(calls().last(&ITNPTAppAPI::RegisterUserServiceSink).arg<0>(), &serviceSink);

    // Null is how a sink is unregistered. Here it also makes the sim drop its pointers to two
    // stack objects before they go out of scope.
    api().RegisterSink(nullptr);
    api().accountOperations()->RegisterUserServiceSink(nullptr);
    EXPECT_EQ(ptApp().sink(), nullptr);
    EXPECT_EQ(ptApp().userServiceSink(), nullptr);
}

TEST_F(SimPTAppTest, HelpersAreNullOnlyWhileMadeAbsent)
{
    ASSERT_NE(api().GetBuddyHelper(), nullptr);
    ASSERT_NE(api().GetUserService(), nullptr);
    // The meeting item differs from the helpers above: it starts out null and depends on the
    // meeting state.
    EXPECT_EQ(api().GetCurrentMeetingItem(), nullptr) << "not in a meeting at first";

    ptApp().setHelperAvailable(PTAppHelper::BuddyHelper, false);
    ptApp().setHelperAvailable(PTAppHelper::UserService, false);
    // Entering the meeting while two helpers are away shows that the meeting item does not depend
    // on them.
    ptApp().setInMeeting(true);
    EXPECT_EQ(api().GetBuddyHelper(), nullptr);
    EXPECT_EQ(api().GetUserService(), nullptr);
    EXPECT_NE(api().GetMessenger(), nullptr) << "other helpers stay";
    EXPECT_EQ(api().GetCurrentMeetingItem(), ptApp().currentMeetingItem());

    // Absence can be undone: the helper is handed out again once it is made available.
    ptApp().setHelperAvailable(PTAppHelper::BuddyHelper, true);
    EXPECT_NE(api().GetBuddyHelper(), nullptr);
}

TEST_F(SimPTAppTest, TheNameIsTheSignedInUsersAndNoneAfterSignOut)
{
    // A marker value, so that the failed call can be seen to leave the caller's string alone
    // instead of emptying it.
    QorString name = "unchanged";
    EXPECT_FALSE(api().GetMyName(name));
    EXPECT_EQ(name, QorString("unchanged"));

    ptApp().setSignedInUser("Ann Lee", "ann@example.com");
    EXPECT_TRUE(api().GetMyName(name));
    EXPECT_EQ(name, QorString("Ann Lee"));
    EXPECT_EQ(ptApp().userEmail(), QorString("ann@example.com"));

    ptApp().setSignedOut();
    EXPECT_FALSE(api().GetMyName(name));
    EXPECT_TRUE(ptApp().userEmail().IsEmpty());
}

TEST_F(SimPTAppTest, BossInfoAnswersOnlyForAnIndexInRange)
{
    BossInfo first;
    first.email = "boss@example.com";
    first.personalMeetingNumber = 1234567890;
    // Two entries make 0 and 1 the valid indexes. The second one is left at its defaults because
    // it is there just for the count.
    ptApp().setBosses({ first, BossInfo {} });
    EXPECT_EQ(api().GetBossCount(), 2);

    BossInfo info;
    ASSERT_TRUE(api().GetBossInfo(0, info));
    EXPECT_EQ(info.email, QorString("boss@example.com"));
    EXPECT_EQ(info.personalMeetingNumber, 1234567890);
    // One below the range, the first index past the end, and the largest value. INT32_MAX would
    // overflow in a range check that adds one to the index before comparing.
    for (int32_t bad : { -1, 2, INT32_MAX }) {
        // Declared inside the loop so that each bad index gets a fresh object, whose email must
        // still be empty after the refused call.
        BossInfo untouched;
        EXPECT_FALSE(api().GetBossInfo(bad, untouched)) << bad;
        EXPECT_TRUE(untouched.email.IsEmpty()) << bad;
    }
}

TEST_F(SimPTAppTest, ADefaultTopicReachesTheProfileWhenApplied)
{
    ptApp().userProfile().setDefaultMeetingTopic("Old");
    // The helper holds the new topic as pending; the profile keeps "Old" until
    // ApplyMeetingDefaults() carries it over.
    api().GetMeetingHelper()->SetDefaultMeetingTopic("Weekly sync");
    EXPECT_EQ(api().GetUserProfile()->GetDefaultMeetingTopic(), QorString("Old")) << "pending until applied";

    api().GetMeetingHelper()->ApplyMeetingDefaults();
    EXPECT_EQ(api().GetUserProfile()->GetDefaultMeetingTopic(), QorString("Weekly sync"));
    // A second apply must not write an emptied pending value over the topic that was just stored.
    api().GetMeetingHelper()->ApplyMeetingDefaults();
    EXPECT_EQ(api().GetUserProfile()->GetDefaultMeetingTopic(), QorString("Weekly sync")) << "nothing pending";
}

TEST_F(SimPTAppTest, SSOProvidersAreUnknownUntilSet)
{
    // Stays in use after the providers are set on ptApp().userService() below, so the service a
    // module already holds has to see the change.
    IVelaUserService& service = *api().GetUserService();
    IVelaUserService::SSOProviderList providers;
    EXPECT_FALSE(service.GetSSOProviders(providers));
    // The fetch is accepted although no providers are known yet; the list itself comes from
    // setSSOProviders().
    EXPECT_TRUE(service.FetchSSOSites());

    ptApp().userService().setSSOProviders({ { "acme", "Acme Corp" } });
    ASSERT_TRUE(service.GetSSOProviders(providers));
    ASSERT_EQ(providers.size(), 1u);
    EXPECT_EQ(providers[0].name, QorString("Acme Corp"));
}

// Passwords, tokens and codes never reach the readable log the host prints;
// the typed values keep them for the tests.
TEST_F(SimPTAppTest, SecretsAreMaskedInTheReadableLog)
{
    using Q = Qor::CStringT<char>;
    struct Case {
        std::function<void(ITNPTAppAPI&)> call;
        const char* line;
    };
    // Captured by reference in the token case below, so it has to outlive the table. Its two
    // fields are masked separately, giving {"***", "***"}.
    GoogleToken_s token;
    token.accessToken = "at-1";
    token.refreshToken = "rt-1";
    LarkspanLogin_s login;
    login.password = "pw";
    // Arguments that are not secret must still print as they are, such as the proxy's port 8080
    // and user name "me", so masking too much fails as well.
    const Case cases[] = {
        { [](ITNPTAppAPI& a) { a.LoginVelaWithEmail("a@x", "pw", true); },
          "ITNPTAppPrimaryAPI#75 LoginVelaWithEmail(\"a@x\", \"***\", true)" },
        { [](ITNPTAppAPI& a) { a.LoginFacebookWithUserIDAndToken("u", "tok", 3600, 0); },
          "ITNPTAppPrimaryAPI#52 LoginFacebookWithUserIDAndToken(\"u\", \"***\", 3600, 0)" },
        { [](ITNPTAppAPI& a) { a.LoginGoogleWithAuthCode("code", 0); },
          "ITNPTAppPrimaryAPI#69 LoginGoogleWithAuthCode(\"***\", 0)" },
        { [&](ITNPTAppAPI& a) { a.LoginGoogleWithToken(token, 0); },
          "ITNPTAppPrimaryAPI#70 LoginGoogleWithToken({\"***\", \"***\"}, 0)" },
        { [](ITNPTAppAPI& a) { a.LoginWithSSOToken("sso"); }, "ITNPTAppPrimaryAPI#79 LoginWithSSOToken(\"***\")" },
        { [](ITNPTAppAPI& a) { a.UserInputUsernamePasswordForProxy("proxy", 8080, "me", "pw", 0); },
          "ITNPTAppPrimaryAPI#123 UserInputUsernamePasswordForProxy(\"proxy\", 8080, \"me\", \"***\", 0)" },
        { [](ITNPTAppAPI& a) {
             // The password value holds an escaped quote. Masking that ended at the first quote
             // character would leave the rest of the password in the log, so it has to step over
             // the escape to find the real end of the string. The harmless key "a" keeps its
             // value.
             a.SendCommandToConf(6, "{\"a\":\"1\",\"velaPresencePassword\":\"p\\\"w\",\"velaPresenceToken\":\"t\"}", "");
         },
          "ITNPTAppPrimaryAPI#159 SendCommandToConf(6, \"{\\\"a\\\":\\\"1\\\",\\\"velaPresencePassword\\\":\\\"***\\\",\\\"velaPresenceToken\\\":\\\"***\\\"}\", \"\")" },
    };
    for (const Case& c : cases) {
        calls().clear();
        c.call(api());
        EXPECT_EQ(calls().lines(), std::vector<std::string> { c.line });
    }
    // Works because SendCommandToConf is the last case: the loop clears the record before each
    // call, so the earlier cases are gone by now.
    EXPECT_EQ(calls().last(&ITNPTAppPrimaryAPI::SendCommandToConf).arg<0>(), 6);
    api().LoginVelaWithEmail("a@x", "pw", false);
    // The same argument prints as "***" in the line, while the typed value still gives "pw".
    EXPECT_EQ(calls().last(&ITNPTAppPrimaryAPI::LoginVelaWithEmail).arg<1>(), Q("pw")) << "kept for the tests";
    (void)login;
}

} // namespace
} // namespace sim
