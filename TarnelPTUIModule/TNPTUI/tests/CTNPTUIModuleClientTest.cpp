// The pre-meeting module's entry points and module client: lifecycle
// messages, the binding of the business interfaces, the UI provider and the
// process-wide sink pointer.
#include <gtest/gtest.h>

#include "ptui/test/PTUIModuleTestSupport.h"
#include "business/ITNPTAppPrimaryAPI.h"
#include "core/NotificationRegistry.h"
#include "core/VPPTAppSinkWrapper.h"
#include "chatlists/CNotifyIconMgr.h"
#include "qorlib/CQorArchiveServiceImp.h"
#include "qorlib/Logging.h"

namespace ptui::test {
namespace {

using Kind = MainboardMessageKind;

using CTNPTUIModuleClientTest = PTUIModuleTest;

// Drives the pre-meeting module through its entry points and checks what it binds, registers and
// logs. The fixture supplies a simulated business layer whose calls are recorded in order by
// calls(), while log() holds the captured log lines and root() gives the module root. Tests of the
// lifecycle make a client with initModule, send it a message and compare interface pointers, call
// counts and assertion texts. Records pile up within a test, so one that needs a fresh count
// clears them first.
TEST_F(CTNPTUIModuleClientTest, OnMessageAnswersPerNameAndPayload)
{
    auto* client = initModule();
    auto afterInit = BuildMainboardMessage(Kind::AfterInit, "vela-host");
    // Sent under a known name below, these bytes must fail to decode and give 7.
    const Qor::QorMQ_Msg garbage(20005, { 0x01, 0x02, 0x03 });
    struct Case {
        const char* what;
        const char* name;
        const Qor::QorMQ_Msg* message;
        int expected;
    };
    // The name is judged before the payload. A single lower-case "i" makes the name unknown, which
    // gives 0, and an unknown name gives 0 even without a payload. A known name needs a payload of
    // its own kind: the after-init message sent as notifyBeforeTerm gives 7.
    const std::vector<Case> cases = {
        { "null name", nullptr, afterInit.get(), 4 },
        { "name differing in case only", "com.Vela.app.mainboard.notifyafterinit", afterInit.get(), 0 },
        { "unknown name, no payload", "com.Vela.app.mainboard.somethingElse", nullptr, 0 },
        { "undecodable payload", "com.Vela.app.mainboard.notifyAfterInit", &garbage, 7 },
        { "missing payload", "com.Vela.app.mainboard.notifyAfterInit", nullptr, 7 },
        { "another kind's payload", "com.Vela.app.mainboard.notifyBeforeTerm", afterInit.get(), 7 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(client->OnMessage(c.name, nullptr, c.message), c.expected) << c.what;
    EXPECT_EQ(calls().size(), 0u) << "nothing bound by any of them";
    EXPECT_EQ(client->GetPTAppAPI(), nullptr);
    EXPECT_EQ(client->GetConfMgrAPI(), nullptr);
    // Making the root and starting it are separate steps. InitModule does the first through
    // initPTLoader, and only the after-init message leads to the second.
    ASSERT_NE(root(), nullptr) << "the entry made the root";
    EXPECT_FALSE(rootStarted());

    for (Kind kind : { Kind::ClientRegistry, Kind::ClientUnregistry, Kind::BeforeTerm })
        EXPECT_EQ(send(*client, kind), 0) << MainboardMessageName(kind);
    EXPECT_EQ(calls().size(), 0u) << "the other three messages change nothing";
    EXPECT_FALSE(rootStarted());
}

TEST_F(CTNPTUIModuleClientTest, NotifyAfterInitBindsBothInterfacesRegistersTheSinkPartsAndStartsTheRoot)
{
    auto* client = initModule();
    ASSERT_EQ(send(*client, Kind::AfterInit), 0);

    EXPECT_EQ(client->GetPTAppAPI(), layer().ptAppAPI());
    EXPECT_EQ(client->GetConfMgrAPI(), layer().confMgrAPI());
    // Stops the test here if fewer than three calls were recorded, because entries[0] to
    // entries[2] are read further down.
    ASSERT_GE(calls().size(), 3u);
    EXPECT_EQ(calls().count(&ITNPTAppAPI::RegisterSink), 1u);
    EXPECT_EQ(calls().count(&ITNPTAppAPI::RegisterUserServiceSink), 1u);
    EXPECT_EQ(calls().count(&IQorConfMgrAPI::RegisterDeviceUISink), 1u);
    // The client has several base classes, and each base can sit at its own address inside the
    // object. The casts name the base whose pointer the layer was given.
    EXPECT_EQ(calls().last(&ITNPTAppAPI::RegisterSink).arg<0>(), static_cast<ITNPTAppSink*>(client));
    EXPECT_EQ(calls().last(&ITNPTAppAPI::RegisterUserServiceSink).arg<0>(), static_cast<IVelaUserServiceSink*>(client));
    EXPECT_EQ(calls().last(&IQorConfMgrAPI::RegisterDeviceUISink).arg<0>(), static_cast<IQorDeviceUIAPI*>(client));
    const auto entries = calls().entries();
    EXPECT_TRUE(entries[0].key == sim::operationKey(&ITNPTAppAPI::RegisterSink))
        << "the sink first, then the user service, then the device UI, before the root asks anything";
    EXPECT_TRUE(entries[1].key == sim::operationKey(&ITNPTAppAPI::RegisterUserServiceSink));
    EXPECT_TRUE(entries[2].key == sim::operationKey(&IQorConfMgrAPI::RegisterDeviceUISink));
    EXPECT_EQ(ptApp().sink(), static_cast<ITNPTAppSink*>(client));
    EXPECT_EQ(ptApp().userServiceSink(), static_cast<IVelaUserServiceSink*>(client));
    EXPECT_EQ(confApp().deviceUISink(), static_cast<IQorDeviceUIAPI*>(client));
    EXPECT_TRUE(rootStarted());
    // The root sets the language once per start, so this count serves as the number of starts.
    EXPECT_EQ(calls().count(&ITNPTAppPrimaryAPI::SetLanguageID), 1u) << "the root started once";
    EXPECT_FALSE(log().contains("Assert failed"));
}

// A repeated message runs the whole binding again, so the registration counts reach 2. The message
// definition is the exception: it is kept per name and must stay at 1.
TEST_F(CTNPTUIModuleClientTest, SecondNotifyAfterInitBindsAgainButRegistersTheDefinitionOnce)
{
    auto* client = initModule();
    EXPECT_EQ(send(*client, Kind::AfterInit), 0);
    EXPECT_EQ(send(*client, Kind::AfterInit), 0);

    EXPECT_EQ(Qor::Archive::CQorArchiveServiceImp::GetImp()->CountPackageDefines(CTNMBMessage_NotifyAfterInit::kMsgName), 1u);
    EXPECT_EQ(calls().count(&ITNPTAppAPI::RegisterSink), 2u);
    EXPECT_EQ(calls().count(&IQorConfMgrAPI::RegisterDeviceUISink), 2u);
    EXPECT_EQ(calls().count(&ITNPTAppPrimaryAPI::SetLanguageID), 2u) << "the root started again";
    EXPECT_TRUE(rootStarted());
}

TEST_F(CTNPTUIModuleClientTest, WithoutThePreMeetingModuleTheConferenceInterfaceIsStillBoundAndTheRootStarted)
{
    // The layer is replaced before the client is made, so the after-init message finds no
    // pre-meeting interface to bind.
    replaceLayer({ .withPTApp = false });
    auto* client = initModule();
    EXPECT_EQ(send(*client, Kind::AfterInit), 0);

    EXPECT_EQ(client->GetPTAppAPI(), nullptr);
    EXPECT_EQ(client->GetConfMgrAPI(), layer().confMgrAPI());
    EXPECT_EQ(calls().count(&IQorConfMgrAPI::RegisterDeviceUISink), 1u);
    EXPECT_TRUE(rootStarted());
    // One missing interface gives exactly one assertion line; a second would mean that the
    // conference binding had failed as well.
    EXPECT_EQ(log().count("Assert failed: 0. "), 1u);
}

// The mirror case: the pre-meeting binding runs first and is complete before the conference
// binding fails, and the root starts all the same.
TEST_F(CTNPTUIModuleClientTest, WithoutTheConferenceModuleThePreMeetingSinkIsStillRegistered)
{
    replaceLayer({ .withConfApp = false });
    auto* client = initModule();
    EXPECT_EQ(send(*client, Kind::AfterInit), 0);

    EXPECT_EQ(client->GetPTAppAPI(), layer().ptAppAPI());
    EXPECT_EQ(client->GetConfMgrAPI(), nullptr);
    EXPECT_EQ(calls().count(&ITNPTAppAPI::RegisterSink), 1u);
    EXPECT_EQ(calls().count(&ITNPTAppAPI::RegisterUserServiceSink), 1u);
    EXPECT_TRUE(rootStarted());
    EXPECT_EQ(log().count("Assert failed: 0. "), 1u);
}

TEST_F(CTNPTUIModuleClientTest, WithoutTheServiceNothingIsBoundAndTheRootIsNotStarted)
{
    auto* client = initModule();
    // The service goes away after the client is made, so QorMQ_GetService has nothing to return
    // when the message arrives.
    QorMQ_DestroyService();
    // The answer is still 0, because it tells only that the message was decoded. The failed
    // binding shows in the log and in the null interfaces.
    EXPECT_EQ(send(*client, Kind::AfterInit), 0);

    EXPECT_EQ(client->GetPTAppAPI(), nullptr);
    EXPECT_EQ(client->GetConfMgrAPI(), nullptr);
    EXPECT_EQ(calls().size(), 0u);
    EXPECT_FALSE(rootStarted());
    EXPECT_EQ(log().count("Assert failed: 0. "), 1u);
}

TEST_F(CTNPTUIModuleClientTest, ConferenceBindingNeedsTheServiceItWasKeptFrom)
{
    auto* client = initModule();
    ASSERT_EQ(send(*client, Kind::AfterInit), 0);
    // Drops the calls of the first binding, so the count below covers only the direct
    // BindConfMgrAPI call.
    calls().clear();
    client->BindConfMgrAPI();
    EXPECT_EQ(calls().count(&IQorConfMgrAPI::RegisterDeviceUISink), 1u) << "binds again on the kept service";

    calls().clear();
    // The client was given this service during after-init. Once it is destroyed, binding again
    // must make no call at all instead of using the old pointer.
    QorMQ_DestroyService();
    client->BindConfMgrAPI();
    EXPECT_EQ(calls().size(), 0u) << "the kept service is gone";
}

// get_ptui returns null at every log level; the level decides only whether the assertion is
// written.
TEST_F(CTNPTUIModuleClientTest, GetPtuiWithoutASinkLogsTheAssertionUnderTheModulesSource)
{
    struct Case {
        // A minimum equal to LOG_ASSERT still lets the assertion through, while LOG_NUM_SEVERITIES
        // lies above it and silences it.
        logging::LogSeverity minimum;
        bool logged;
    } cases[] = { { logging::LOG_VERBOSE, true }, { logging::LOG_ASSERT, true }, { logging::LOG_NUM_SEVERITIES, false } };
    for (const auto& c : cases) {
        log().clear();
        logging::SetMinLogLevel(c.minimum);
        EXPECT_EQ(get_ptui(), nullptr);
        const auto lines = log().lines();
        if (!c.logged) {
            EXPECT_TRUE(lines.empty()) << "minimum " << c.minimum;
            continue;
        }
        ASSERT_EQ(lines.size(), 1u) << "minimum " << c.minimum;
        EXPECT_EQ(lines[0].category, "TNPTUI");
        EXPECT_EQ(lines[0].message, "Assert failed: g_pPTUI. ");
        EXPECT_EQ(lines[0].level, base::LogLevel::Fault);
    }
    // The last case left logging silenced. Without this reset the final check would pass even if
    // get_ptui did log.
    logging::SetMinLogLevel(logging::LOG_VERBOSE);
    log().clear();
    initModule();
    EXPECT_NE(get_ptui(), nullptr);
    EXPECT_FALSE(log().contains("Assert failed: g_pPTUI. ")) << "a set pointer logs nothing";
}

TEST_F(CTNPTUIModuleClientTest, InitModuleSetsTheSinkPointerListsTheSinkAndMakesTheIconAnimator)
{
    EXPECT_EQ(get_ptui(), nullptr);
    // Taken before the client exists, because the registry may already hold other handlers; the
    // test compares against this count and not against a fixed number.
    const size_t listedBefore = get_notification_registry()->count(NotificationRegistry::kHandlerId);

    auto* client = initModule();
    EXPECT_EQ(g_pPTUI, static_cast<CTNPTUI*>(client));
    EXPECT_EQ(get_ptui(), g_pPTUI);
    EXPECT_STREQ(client->GetClientName(), "com.Tarnel.module.PTUI");
    EXPECT_EQ(client->QueryInterface("velaus.class.ITNPTAppSink"), nullptr);
    ASSERT_NE(client->GetNotifyIconMgr(), nullptr);
    EXPECT_FALSE(client->GetNotifyIconMgr()->isAnimating());
    EXPECT_EQ(get_notification_registry()->count(NotificationRegistry::kHandlerId), listedBefore + 1)
        << "the sink alone, the icon animator keeps out";
    ASSERT_NE(get_pt_app_sink_wrapper(), nullptr);
    // Two calls must give the same wrapper object.
    EXPECT_EQ(get_pt_app_sink_wrapper(), get_pt_app_sink_wrapper());
    EXPECT_NE(get_pt_app_sink_wrapper()->appEventWrapper(), nullptr);

    // Ending the module deletes the client, so the pointer has to be null afterwards and the sink
    // must have left the registry; either one would otherwise refer to a destroyed object.
    EXPECT_EQ(termModule(client), -1);
    EXPECT_EQ(g_pPTUI, nullptr);
    EXPECT_EQ(get_notification_registry()->count(NotificationRegistry::kHandlerId), listedBefore);
}

// Deleting a null pointer does nothing, so the call needs no client, and the result is -1 as it is
// for a real one.
TEST_F(CTNPTUIModuleClientTest, TermModuleAnswersMinusOneAlsoForNull)
{
    EXPECT_EQ(TermModule(nullptr), -1);
    EXPECT_EQ(g_pPTUI, nullptr);
}

// A first client's destructor must not clear the pointer a second InitModule set.
TEST_F(CTNPTUIModuleClientTest, DestroyingAnOlderClientKeepsTheNewerSinkReachable)
{
    auto* first = initModule();
    EXPECT_FALSE(log().contains("Assert failed: !g_pPTUI. "));
    // The assertion only logs. The second client is still made and takes over the pointer.
    auto* second = initModule();
    EXPECT_TRUE(log().contains("Assert failed: !g_pPTUI. "));
    EXPECT_EQ(g_pPTUI, static_cast<CTNPTUI*>(second));

    // The pointer already names the second client here, so the first one's destruction has to
    // leave it alone. Only ending the second client clears it.
    termModule(first);
    EXPECT_EQ(g_pPTUI, static_cast<CTNPTUI*>(second));
    termModule(second);
    EXPECT_EQ(g_pPTUI, nullptr);
}

TEST_F(CTNPTUIModuleClientTest, UIProviderShowsOnlyThePreMeetingUIAndCleansTheRootUp)
{
    auto* client = initModule();
    // The calls go through the provider interface, as a host holding only that interface would
    // make them.
    Qor::ITNUIProvider& provider = *client;
    EXPECT_EQ(provider.createUI(), 1);
    EXPECT_FALSE(provider.ShowUI(1, 1));
    EXPECT_TRUE(provider.ShowUI(5, 2));
    EXPECT_TRUE(log().contains("showPTUI flag 5 type 2")) << "the root only writes it down";
    // Checked before CleanUp, so that the change seen afterwards can be put down to CleanUp and
    // not to ShowUI.
    EXPECT_FALSE(root()->isPTStartQuiting());
    EXPECT_TRUE(provider.CleanUp());
    EXPECT_TRUE(root()->isPTStartQuiting()) << "the root was cleaned up";
    EXPECT_FALSE(root()->isLive());

    // Takes the root away to show that the answers of ShowUI and CleanUp do not depend on it.
    VPLoader::setSharedInstance(nullptr);
    EXPECT_TRUE(provider.ShowUI(5, 2)) << "without a root it still answers";
    EXPECT_TRUE(provider.CleanUp());
}

} // namespace
} // namespace ptui::test
