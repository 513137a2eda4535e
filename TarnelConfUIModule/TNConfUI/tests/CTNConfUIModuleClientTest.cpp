// The in-meeting module's entry points and module client: lifecycle
// messages, the binding of the conference interface, the sink by class name,
// the UI provider and the process-wide sink pointer.
#include <gtest/gtest.h>

#include "confui/test/ConfUIModuleTestSupport.h"
#include "base/Singleton.h"
#include "core/MeetingManagers.h"
#include "qa_polls/PollingMgr.h"
#include "qorlib/CQorArchiveServiceImp.h"

namespace confui::test {
namespace {

using Kind = MainboardMessageKind;
using Strings = std::vector<std::string>;

using CTNConfUIModuleClientTest = ConfUIModuleTest;

// One client takes every message in turn, so the closing checks for an unbound interface and an
// empty call log cover all the cases together.
TEST_F(CTNConfUIModuleClientTest, OnMessageAnswersPerNameAndPayload)
{
    auto* client = initModule();
    auto afterInit = BuildMainboardMessage(Kind::AfterInit, "vela-host");
    const Qor::QorMQ_Msg garbage(20005, { 0x01, 0x02, 0x03 });
    struct Case {
        const char* what;
        const char* name;
        const Qor::QorMQ_Msg* message;
        int expected;
    };
    // The name is judged before the payload: a null name gives 4 even with a good payload, and an
    // unknown name gives 0 even with none. Only a known name reaches decoding, where damaged,
    // missing or mismatched payloads all give 7.
    const std::vector<Case> cases = {
        { "null name", nullptr, afterInit.get(), 4 },
        { "name differing in case only", "com.Vela.app.mainboard.NotifyAfterInit", afterInit.get(), 0 },
        { "unknown name, no payload", "com.Vela.app.mainboard.somethingElse", nullptr, 0 },
        { "undecodable payload", "com.Vela.app.mainboard.notifyAfterInit", &garbage, 7 },
        { "missing payload", "com.Vela.app.mainboard.notifyAfterInit", nullptr, 7 },
        { "another kind's payload", "com.Vela.app.mainboard.notifyClientRegistry", afterInit.get(), 7 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(client->OnMessage(c.name, nullptr, c.message), c.expected) << c.what;
    EXPECT_EQ(client->GetConfMgrAPI(), nullptr) << "nothing bound by any of them";

    // These three arrive well formed and are accepted, yet they neither bind the interface nor
    // call the conference module.
    for (Kind kind : { Kind::ClientRegistry, Kind::ClientUnregistry, Kind::BeforeTerm })
        EXPECT_EQ(send(*client, kind), 0) << MainboardMessageName(kind);
    EXPECT_EQ(client->GetConfMgrAPI(), nullptr);
    EXPECT_EQ(calls().size(), 0u);
}

TEST_F(CTNConfUIModuleClientTest, NotifyAfterInitBindsOnlyTheConferenceInterfaceAndRegistersNoSink)
{
    auto* client = initModule();
    EXPECT_EQ(send(*client, Kind::AfterInit), 0);
    EXPECT_EQ(client->GetConfMgrAPI(), layer().confMgrAPI());
    // The same binding must be visible through the process-wide sink pointer, which is how the
    // rest of the module reaches it.
    EXPECT_EQ(get_conf_ui_sink()->GetConfMgrAPI(), layer().confMgrAPI());
    // The loader the module makes reads how the user joins; nothing is
    // registered or changed: the host finds this sink by name.
    for (const auto& line : calls().lines()) {
        // A recorded line has the operation after its first space. Only reading operations may
        // appear, so a registration or a setter fails here with its line printed.
        const auto operation = line.substr(line.find(' ') + 1);
        EXPECT_TRUE(operation.starts_with("Get") || operation.starts_with("Is")) << line;
    }

    // A repeated message must leave the binding as it is and must not define the message's package
    // a second time.
    EXPECT_EQ(send(*client, Kind::AfterInit), 0);
    EXPECT_EQ(client->GetConfMgrAPI(), layer().confMgrAPI());
    EXPECT_EQ(Qor::Archive::CQorArchiveServiceImp::GetImp()->CountPackageDefines(CTNMBMessage_NotifyAfterInit::kMsgName), 1u);
    EXPECT_FALSE(log().contains("Assert failed"));
}

TEST_F(CTNConfUIModuleClientTest, NotifyAfterInitWithoutTheConferenceInterfaceBindsNothing)
{
    struct Case {
        const char* what;
        std::function<void()> arrange;
    };
    // The arrangements build on each other: the service is destroyed after the layer has already
    // been replaced by one without the conference module.
    const std::vector<Case> cases = {
        { "no conference module", [this] { replaceLayer({ .withConfApp = false }); } },
        { "no service", [] { QorMQ_DestroyService(); } },
    };
    for (const auto& c : cases) {
        c.arrange();
        // Clearing after the arrangement limits the count below to what this case's own message
        // logs.
        log().clear();
        auto* client = initModule();
        EXPECT_EQ(send(*client, Kind::AfterInit), 0) << c.what;
        EXPECT_EQ(client->GetConfMgrAPI(), nullptr) << c.what;
        // The failed lookup logs one assertion and carries on, so the message is still answered
        // with 0.
        EXPECT_EQ(log().count("Assert failed: 0. "), 1u) << c.what;
        // Ending the client here lets the next round's InitModule find the sink pointer empty.
        termModule(client);
    }
}

TEST_F(CTNConfUIModuleClientTest, QueryInterfaceAnswersTheSinkForItsExactClassNameOnly)
{
    auto* client = initModule();
    void* sink = client->QueryInterface("velaus.class.IQorConfUIAPI");
    ASSERT_NE(sink, nullptr);
    // The client has several base classes, so the untyped pointer must be the address of its
    // IQorConfUIAPI part. Casting it back to exactly that type and comparing shows that it is.
    EXPECT_EQ(static_cast<IQorConfUIAPI*>(sink), static_cast<IQorConfUIAPI*>(g_pConfUI));
    // Near misses: another letter case, a trailing blank, a different interface, an empty name and
    // null.
    for (const char* other : std::initializer_list<const char*> { "velaus.class.iqorconfuiapi", "velaus.class.IQorConfUIAPI ", "velaus.class.IQorConfMgrAPI", "", nullptr })
        EXPECT_EQ(client->QueryInterface(other), nullptr) << (other ? other : "(null)");
    EXPECT_STREQ(client->GetClientName(), "com.velaus.module.ConfUI");
}

TEST_F(CTNConfUIModuleClientTest, TermModuleClearsTheSinkPointerAndAnswersMinusOne)
{
    EXPECT_EQ(TermModule(nullptr), -1);

    auto* client = initModule();
    EXPECT_EQ(get_conf_ui_sink(), static_cast<CTNConfUI*>(client));
    EXPECT_EQ(get_conf_ui_sink()->GetLeavingFlag(), 0u);
    // Asking for a sink that exists logs nothing, which makes the single assertion counted at the
    // end attributable to the call made after the module has ended.
    EXPECT_FALSE(log().contains("Assert failed: g_pConfUI. "));

    EXPECT_EQ(termModule(client), -1);
    EXPECT_EQ(get_conf_ui_sink(), nullptr);
    EXPECT_EQ(log().count("Assert failed: g_pConfUI. "), 1u);
}

// At process exit the module's shared managers go after the module has ended:
// a manager that unregisters from the conference interface as it goes finds
// no sink then and must not ask for one.
TEST_F(CTNConfUIModuleClientTest, SharedManagersGoingAfterTermModuleAskForNoSink)
{
    auto* client = initModule();
    EXPECT_EQ(send(*client, Kind::AfterInit), 0);
    // The manager has to be created while the interface is bound, so that it has something to
    // unregister from when it goes.
    ASSERT_NE(PollingMgr::sharedInstance(), nullptr);
    termModule(client);

    // Destroys the shared managers now, in the order of a process exit: after the client. The
    // assertion text would show that one of them had asked for the missing sink.
    base::SingletonRegistry::resetAll();
    EXPECT_FALSE(log().contains("Assert failed: g_pConfUI. "));
}

// A first client's destructor must not clear the pointer a second InitModule set.
TEST_F(CTNConfUIModuleClientTest, DestroyingAnOlderClientKeepsTheNewerSinkReachable)
{
    auto* first = initModule();
    EXPECT_FALSE(log().contains("Assert failed: !g_pConfUI. "));
    // The assertion only logs, so the second client is still created and takes over the pointer.
    auto* second = initModule();
    EXPECT_TRUE(log().contains("Assert failed: !g_pConfUI. "));

    // The pointer no longer names the first client, so its destructor returns before touching the
    // UI loader or the newer sink.
    termModule(first);
    EXPECT_EQ(g_pConfUI, static_cast<CTNConfUI*>(second));
    termModule(second);
    EXPECT_EQ(g_pConfUI, nullptr);
}

TEST_F(CTNConfUIModuleClientTest, UIProviderHasTheLoaderBuildTheMeetingUI)
{
    auto* client = initModule();
    ASSERT_EQ(send(*client, Kind::AfterInit), 0);
    // This has to be checked separately, because createUI answers 1 with or without a loader.
    ASSERT_NE(VPConfUILoader::sharedInstance(), nullptr) << "the module made its loader";
    // The calls go through the provider interface, as the host makes them.
    Qor::ITNUIProvider& provider = *client;
    EXPECT_EQ(provider.createUI(), 1);
    auto uiMgr = managers::uiMgr();
    ASSERT_NE(uiMgr, nullptr) << "the loader made the meeting's UI manager";
    EXPECT_NE(managers::confWindow(), nullptr) << "and its meeting window";
    EXPECT_TRUE(provider.CleanUp());
    EXPECT_TRUE(provider.ShowUI(1, 2));
    EXPECT_EQ(provider.UIProviderReserved2(), 0);
    EXPECT_EQ(managers::uiMgr(), uiMgr) << "only createUI builds; the others leave the UI as it is";

    // The meeting UI is released while the loader still exists; then the loader is dropped, so
    // that a UI manager found afterwards could only come from the last createUI.
    VPConfUILoader::releaseMeetingUI();
    VPConfUILoader::setSharedInstance(nullptr);
    EXPECT_EQ(provider.createUI(), 1) << "without a loader it still answers";
    EXPECT_EQ(managers::uiMgr(), nullptr) << "and builds nothing";
}

} // namespace
} // namespace confui::test
