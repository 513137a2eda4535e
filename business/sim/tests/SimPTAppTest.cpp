#include "sim/SimPTApp.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "LoggedSlots.h"
#include "sim/test/BusinessTest.h"

namespace sim {
namespace {

using QorString = Qor::CStringT<char>;

class SimPTAppTest : public test::BusinessTest {
protected:
    // The interface as a module finds it: by module and class name on the service.
    ITNPTAppAPI& api()
    {
        auto* module = QorMQ_GetService()->GetModule("com.velaus.module.PTApp");
        return *static_cast<ITNPTAppAPI*>(module->QueryInterface("velaus.class.ITNPTAppAPI"));
    }
};

// A call through each of the six tables lands under that table's name and
// slot: the sim's overrides sit in the tables the interface declares.
TEST_F(SimPTAppTest, ACallThroughEachTableIsLoggedUnderThatTable)
{
    struct Case {
        std::function<void(ITNPTAppAPI&)> call;
        const char* line;
    };
    const Case cases[] = {
        { [](ITNPTAppAPI& a) { a.RegisterSink(nullptr); }, "ITNPTAppAPI#8 RegisterSink(null)" },
        { [](ITNPTAppAPI& a) { a.uiCommandLog()->LoginWindow(3, "Sign In"); },
          "ITNPTAppUICommandLogAPI#8 LoginWindow(3, \"Sign In\")" },
        { [](ITNPTAppAPI& a) { a.meetingOperations()->MeetingReserved_0(); }, "ITNPTAppMeetingAPI#0 MeetingReserved_0()" },
        { [](ITNPTAppAPI& a) { static_cast<ITNPTAppUnusedAPI&>(a).UnusedReserved_0(); },
          "ITNPTAppUnusedAPI#0 UnusedReserved_0()" },
        { [](ITNPTAppAPI& a) { a.accountOperations()->GetUserService(); }, "ITNPTAppAccountAPI#5 GetUserService()" },
        { [](ITNPTAppAPI& a) { a.schedulingOperations()->ScheduleReserved_0(); },
          "ITNPTAppScheduleAPI#0 ScheduleReserved_0()" },
    };
    for (const Case& c : cases) {
        calls().clear();
        c.call(api());
        EXPECT_EQ(calls().lines(), std::vector<std::string> { c.line });
    }
}

TEST_F(SimPTAppTest, EveryPrimaryOperationIsLoggedAtItsSlot)
{
    ITNPTAppAPI& a = api();
    QorString text;
    BossInfo boss;
    test::expectLogged(calls(), "ITNPTAppAPI", {
        SIM_LOGGED(ITNPTAppPrimaryAPI, RegisterSink, [&] { a.RegisterSink(nullptr); }),
        SIM_LOGGED(ITNPTAppPrimaryAPI, GetMeetingHelper, [&] { a.GetMeetingHelper(); }),
        SIM_LOGGED(ITNPTAppPrimaryAPI, GetBuddyHelper, [&] { a.GetBuddyHelper(); }),
        SIM_LOGGED(ITNPTAppPrimaryAPI, GetSettingHelper, [&] { a.GetSettingHelper(); }),
        SIM_LOGGED(ITNPTAppPrimaryAPI, GetMessenger, [&] { a.GetMessenger(); }),
        SIM_LOGGED(ITNPTAppPrimaryAPI, GetFileContentMgr, [&] { a.GetFileContentMgr(); }),
        SIM_LOGGED(ITNPTAppPrimaryAPI, GetLinkCrawler, [&] { a.GetLinkCrawler(); }),
        SIM_LOGGED(ITNPTAppPrimaryAPI, GetFBAuthHelper, [&] { a.GetFBAuthHelper(); }),
        SIM_LOGGED(ITNPTAppPrimaryAPI, GetUserProfile, [&] { a.GetUserProfile(); }),
        SIM_LOGGED(ITNPTAppPrimaryAPI, GetIMHelper, [&] { a.GetIMHelper(); }),
        SIM_LOGGED(ITNPTAppPrimaryAPI, GetCurrentMeetingItem, [&] { a.GetCurrentMeetingItem(); }),
        SIM_LOGGED(ITNPTAppPrimaryAPI, GetRealNameAuthHelper, [&] { a.GetRealNameAuthHelper(); }),
        SIM_LOGGED(ITNPTAppPrimaryAPI, CanAccessVelaWebservice, [&] { a.CanAccessVelaWebservice(); }),
        SIM_LOGGED(ITNPTAppPrimaryAPI, GetMyName, [&] { a.GetMyName(text); }),
        SIM_LOGGED(ITNPTAppPrimaryAPI, GetBossCount, [&] { a.GetBossCount(); }),
        SIM_LOGGED(ITNPTAppPrimaryAPI, GetBossInfo, [&] { a.GetBossInfo(0, boss); }),
        SIM_LOGGED(ITNPTAppPrimaryAPI, SendCommandToConf, [&] { a.SendCommandToConf(6, "{}", ""); }),
    });
}

TEST_F(SimPTAppTest, EveryCommandLogAndAccountOperationIsLoggedAtItsSlot)
{
    ITNPTAppUICommandLogAPI& log = *api().uiCommandLog();
    test::expectLogged(calls(), "ITNPTAppUICommandLogAPI", {
        SIM_LOGGED(ITNPTAppUICommandLogAPI, IconTray, [&] { log.IconTray(1, ""); }),
        SIM_LOGGED(ITNPTAppUICommandLogAPI, SettingDlg, [&] { log.SettingDlg(1, ""); }),
        SIM_LOGGED(ITNPTAppUICommandLogAPI, StartGroupVideo, [&] { log.StartGroupVideo(1, 2, 3); }),
        SIM_LOGGED(ITNPTAppUICommandLogAPI, BuddyList, [&] { log.BuddyList(1, ""); }),
        SIM_LOGGED(ITNPTAppUICommandLogAPI, ChatWindow, [&] { log.ChatWindow(1, ""); }),
        SIM_LOGGED(ITNPTAppUICommandLogAPI, MainWindow, [&] { log.MainWindow(1, ""); }),
        SIM_LOGGED(ITNPTAppUICommandLogAPI, BubbleWindow, [&] { log.BubbleWindow(1, ""); }),
        SIM_LOGGED(ITNPTAppUICommandLogAPI, LoginWindow, [&] { log.LoginWindow(1, ""); }),
        SIM_LOGGED(ITNPTAppUICommandLogAPI, InviteBuddyWindow, [&] { log.InviteBuddyWindow(1, ""); }),
        SIM_LOGGED(ITNPTAppUICommandLogAPI, CallingWindow, [&] { log.CallingWindow(1, ""); }),
    });
    ITNPTAppAccountAPI& account = *api().accountOperations();
    test::expectLogged(calls(), "ITNPTAppAccountAPI", {
        SIM_LOGGED(ITNPTAppAccountAPI, RegisterUserServiceSink, [&] { account.RegisterUserServiceSink(nullptr); }),
        SIM_LOGGED(ITNPTAppAccountAPI, GetUserService, [&] { account.GetUserService(); }),
    });
}

TEST_F(SimPTAppTest, HelperOperationsAreLoggedAtTheirSlots)
{
    ITNPTMeetingHelper& meeting = *api().GetMeetingHelper();
    test::expectLogged(calls(), "ITNPTMeetingHelper", {
        SIM_LOGGED(ITNPTMeetingHelper, ApplyMeetingDefaults, [&] { meeting.ApplyMeetingDefaults(); }),
        SIM_LOGGED(ITNPTMeetingHelper, SetDefaultMeetingTopic, [&] { meeting.SetDefaultMeetingTopic("t"); }),
    });
    ITTNPTUserProfile& profile = *api().GetUserProfile();
    test::expectLogged(calls(), "ITTNPTUserProfile", {
        SIM_LOGGED(ITTNPTUserProfile, GetDefaultMeetingTopic, [&] { profile.GetDefaultMeetingTopic(); }),
    });
    IVelaUserService& service = *api().GetUserService();
    IVelaUserService::SSOProviderList providers;
    test::expectLogged(calls(), "IVelaUserService", {
        SIM_LOGGED(IVelaUserService, GetSSOProviders, [&] { service.GetSSOProviders(providers); }),
        SIM_LOGGED(IVelaUserService, FetchSSOSites, [&] { service.FetchSSOSites(); }),
    });
}

TEST_F(SimPTAppTest, RegisteredSinksAreKeptAndNullRemovesThem)
{
    class Sink : public ITNPTAppSink { } sink;
    class ServiceSink : public IVelaUserServiceSink { } serviceSink;

    api().RegisterSink(&sink);
    api().accountOperations()->RegisterUserServiceSink(&serviceSink);
    EXPECT_EQ(ptApp().sink(), &sink);
    EXPECT_EQ(ptApp().userServiceSink(), &serviceSink);
    EXPECT_EQ(calls().last("ITNPTAppAPI", 8)->arguments, "object");
    EXPECT_EQ(calls().last("ITNPTAppAccountAPI", 4)->arguments, "object");

    api().RegisterSink(nullptr);
    api().accountOperations()->RegisterUserServiceSink(nullptr);
    EXPECT_EQ(ptApp().sink(), nullptr);
    EXPECT_EQ(ptApp().userServiceSink(), nullptr);
}

TEST_F(SimPTAppTest, HelpersAreNullOnlyWhileMadeAbsent)
{
    ASSERT_NE(api().GetBuddyHelper(), nullptr);
    ASSERT_NE(api().GetUserService(), nullptr);
    EXPECT_EQ(api().GetCurrentMeetingItem(), nullptr) << "not in a meeting at first";

    ptApp().setHelperAvailable(PTAppHelper::BuddyHelper, false);
    ptApp().setHelperAvailable(PTAppHelper::UserService, false);
    ptApp().setInMeeting(true);
    EXPECT_EQ(api().GetBuddyHelper(), nullptr);
    EXPECT_EQ(api().GetUserService(), nullptr);
    EXPECT_NE(api().GetMessenger(), nullptr) << "other helpers stay";
    EXPECT_EQ(api().GetCurrentMeetingItem(), ptApp().currentMeetingItem());

    ptApp().setHelperAvailable(PTAppHelper::BuddyHelper, true);
    EXPECT_NE(api().GetBuddyHelper(), nullptr);
}

TEST_F(SimPTAppTest, TheNameIsTheSignedInUsersAndNoneAfterSignOut)
{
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
    ptApp().setBosses({ first, BossInfo {} });
    EXPECT_EQ(api().GetBossCount(), 2);

    BossInfo info;
    ASSERT_TRUE(api().GetBossInfo(0, info));
    EXPECT_EQ(info.email, QorString("boss@example.com"));
    EXPECT_EQ(info.personalMeetingNumber, 1234567890);
    for (int32_t bad : { -1, 2, INT32_MAX }) {
        BossInfo untouched;
        EXPECT_FALSE(api().GetBossInfo(bad, untouched)) << bad;
        EXPECT_TRUE(untouched.email.IsEmpty()) << bad;
    }
}

TEST_F(SimPTAppTest, ADefaultTopicReachesTheProfileWhenApplied)
{
    ptApp().userProfile().setDefaultMeetingTopic("Old");
    api().GetMeetingHelper()->SetDefaultMeetingTopic("Weekly sync");
    EXPECT_EQ(api().GetUserProfile()->GetDefaultMeetingTopic(), QorString("Old")) << "pending until applied";

    api().GetMeetingHelper()->ApplyMeetingDefaults();
    EXPECT_EQ(api().GetUserProfile()->GetDefaultMeetingTopic(), QorString("Weekly sync"));
    api().GetMeetingHelper()->ApplyMeetingDefaults();
    EXPECT_EQ(api().GetUserProfile()->GetDefaultMeetingTopic(), QorString("Weekly sync")) << "nothing pending";
}

TEST_F(SimPTAppTest, SSOProvidersAreUnknownUntilSet)
{
    IVelaUserService& service = *api().GetUserService();
    IVelaUserService::SSOProviderList providers;
    EXPECT_FALSE(service.GetSSOProviders(providers));
    EXPECT_TRUE(service.FetchSSOSites());

    ptApp().userService().setSSOProviders({ { "acme", "Acme Corp" } });
    ASSERT_TRUE(service.GetSSOProviders(providers));
    ASSERT_EQ(providers.size(), 1u);
    EXPECT_EQ(providers[0].name, QorString("Acme Corp"));
}

} // namespace
} // namespace sim
