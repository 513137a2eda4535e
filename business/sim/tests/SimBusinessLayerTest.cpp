/*
 * Checks how the simulated business layer puts its two modules on the message service and passes
 * events to the sinks registered with it. A lookup goes from module name to class name to
 * interface pointer, and both names must match exactly. Registration lasts as long as the layer,
 * which must cope with the service being destroyed first. Events travel the other way: a raise
 * call finds the sink, calls it and returns whether there was one. The recording sinks turn what
 * reaches them into lines or numbers that the tests compare in order.
 */
#include "sim/SimBusinessLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim/test/BusinessTest.h"

namespace sim {
namespace {

// Looks up as a module would, in two steps. An unknown module and an unknown class both end in
// null, so a test that expects null has to get the other name right to show which one failed.
void* lookUp(const char* module, const char* className)
{
    auto* found = QorMQ_GetService()->GetModule(module);
    return found ? found->QueryInterface(className) : nullptr;
}

// Sinks that write what reached them, as a module's sinks would act on it.
class RecordingPTAppSink : public ITNPTAppSink {
public:
    void OnPTAppEvent(uint32_t event, uint32_t value) override { heard.push_back("PTApp " + pair(event, value)); }
    // The middle argument is dropped, so the recorded line holds the event and the item.
    void OnIMEvent(uint32_t event, uint32_t, uintptr_t item) override { heard.push_back("IM " + pair(event, item)); }
    void OnSignOutRequest() override { heard.push_back("sign out"); }

    std::vector<std::string> heard;

private:
    // Takes 64-bit numbers so that the pointer-sized item of an IM event fits as well as the
    // 32-bit values.
    static std::string pair(uint64_t a, uint64_t b) { return std::to_string(a) + "," + std::to_string(b); }
};

class RecordingUserServiceSink : public IVelaUserServiceSink {
public:
    void OnSSOSitesFetched(uint32_t value) override { values.push_back(value); }
    std::vector<uint32_t> values;
};

class RecordingDeviceSink : public IQorDeviceUIAPI {
public:
    int OnDeviceStatusChanged(uint32_t status, uint32_t param, uint32_t handle) override
    {
        heard.push_back({ status, param, handle });
        return 0;
    }
    std::vector<std::vector<uint32_t>> heard;
};

class RecordingConfUISink : public IQorConfUIAPI {
public:
    int OnUserEvent(uint32_t event, uint32_t value) override { return note("user", event, value); }
    int OnConfStatusEvent(uint32_t event, uint32_t value) override { return note("status", event, value); }
    int OnMeetingStartupEvent(uint32_t event, uint32_t value) override { return note("startup", event, value); }
    // The list is a pointer to a pointer: *list is the start of one contiguous array of count
    // entries, so entries are read as first[i] and not as list[i]. A null at either level is noted
    // as "none", which keeps an empty event apart from one that never came.
    int OnRosterEvent(uint32_t event, const QorRosterChange_s* const* list, uint32_t count) override
    {
        std::string line = "roster " + std::to_string(event) + ":";
        const QorRosterChange_s* first = list ? *list : nullptr;
        for (uint32_t i = 0; first && i < count; ++i)
            line += " " + std::to_string(first[i].userId) + "/" + std::to_string(first[i].changeCode);
        if (!first)
            line += " none";
        heard.push_back(line);
        return 0;
    }

    std::vector<std::string> heard;

private:
    int note(const char* kind, uint32_t event, uint32_t value)
    {
        heard.push_back(std::string(kind) + " " + std::to_string(event) + "," + std::to_string(value));
        return 0;
    }
};

class SimBusinessLayerTest : public test::BusinessTest { };

TEST_F(SimBusinessLayerTest, ModulesAnswerTheirInterfacesByExactClassName)
{
    EXPECT_EQ(lookUp("com.velaus.module.PTApp", "velaus.class.ITNPTAppAPI"), layer().ptAppAPI());
    EXPECT_EQ(lookUp("com.velaus.module.ConfApp", "velaus.class.IQorConfMgrAPI"), layer().confMgrAPI());
    // The lookup returns a bare void pointer, so the cast has to name the very interface that was
    // asked for. Comparing with ptApp() shows that the pointer then leads to the simulated object
    // itself.
    EXPECT_EQ(static_cast<ITNPTAppAPI*>(lookUp("com.velaus.module.PTApp", "velaus.class.ITNPTAppAPI")), &ptApp());

    // Each pair is wrong in one way: the class of the other module, twice, then a class name in
    // lower case, a null class name and a module name in lower case.
    const std::pair<const char*, const char*> wrong[] = {
        { "com.velaus.module.PTApp", "velaus.class.IQorConfMgrAPI" },
        { "com.velaus.module.ConfApp", "velaus.class.ITNPTAppAPI" },
        { "com.velaus.module.PTApp", "velaus.class.itnptappapi" },
        { "com.velaus.module.PTApp", nullptr },
        { "com.velaus.module.ptapp", "velaus.class.ITNPTAppAPI" },
    };
    for (const auto& [module, className] : wrong)
        EXPECT_EQ(lookUp(module, className), nullptr) << module << " " << (className ? className : "(null)");
}

TEST_F(SimBusinessLayerTest, AModuleLeftOutIsNotFoundWhileTheOtherIs)
{
    // Only the named option changes; the other module keeps its default and stays registered, as
    // the next lookups show.
    replaceLayer({ .withPTApp = false });
    EXPECT_EQ(QorMQ_GetService()->GetModule("com.velaus.module.PTApp"), nullptr);
    EXPECT_EQ(lookUp("com.velaus.module.ConfApp", "velaus.class.IQorConfMgrAPI"), layer().confMgrAPI());

    replaceLayer({ .withConfApp = false });
    EXPECT_EQ(QorMQ_GetService()->GetModule("com.velaus.module.ConfApp"), nullptr);
    EXPECT_EQ(lookUp("com.velaus.module.PTApp", "velaus.class.ITNPTAppAPI"), layer().ptAppAPI());
}

TEST_F(SimBusinessLayerTest, ASecondLayerCannotTakeTheNamesAndTheFirstStays)
{
    SimBusinessLayer second;
    // The fixture's layer already holds both names, so registering fails, and the failed attempt
    // must not displace the holder.
    EXPECT_FALSE(second.registerOn(*QorMQ_GetService()));
    EXPECT_EQ(lookUp("com.velaus.module.PTApp", "velaus.class.ITNPTAppAPI"), layer().ptAppAPI());
}

TEST_F(SimBusinessLayerTest, ALayerLeavesTheServiceWhenDestroyed)
{
    {
        // A layer without modules frees both names first. Otherwise registering the scoped layer
        // would fail, as in the test above.
        replaceLayer({ .withPTApp = false, .withConfApp = false });
        SimBusinessLayer scoped;
        ASSERT_TRUE(scoped.registerOn(*QorMQ_GetService()));
        EXPECT_EQ(lookUp("com.velaus.module.PTApp", "velaus.class.ITNPTAppAPI"), scoped.ptAppAPI());
    }
    // The inner block has ended, so the scoped layer's destructor has run and must have taken both
    // names off the service.
    EXPECT_EQ(QorMQ_GetService()->GetModule("com.velaus.module.PTApp"), nullptr);
    EXPECT_EQ(QorMQ_GetService()->GetModule("com.velaus.module.ConfApp"), nullptr);
}

// The orphan must neither touch the destroyed service (the sanitizer build
// checks) nor take its names off the service that replaced it.
TEST_F(SimBusinessLayerTest, ALayerOutlivingItsServiceLeavesTheNextServiceAlone)
{
    auto orphan = std::make_unique<SimBusinessLayer>();
    replaceLayer({ .withPTApp = false, .withConfApp = false });
    ASSERT_TRUE(orphan->registerOn(*QorMQ_GetService()));
    // The service goes while the orphan is still registered on it. The next layer then takes the
    // same names on a new service before the orphan is destroyed, so a clean-up by name alone
    // would remove the wrong modules.
    QorMQ_DestroyService();

    SimBusinessLayer next;
    ASSERT_TRUE(next.registerOn(*QorMQ_CreateService()));
    orphan.reset();
    EXPECT_EQ(lookUp("com.velaus.module.PTApp", "velaus.class.ITNPTAppAPI"), next.ptAppAPI());
    EXPECT_EQ(lookUp("com.velaus.module.ConfApp", "velaus.class.IQorConfMgrAPI"), next.confMgrAPI());
}

TEST_F(SimBusinessLayerTest, PreMeetingEventsReachTheRegisteredSinkOnly)
{
    EXPECT_FALSE(layer().raisePTAppEvent(1, 2)) << "no sink yet";

    RecordingPTAppSink sink;
    layer().ptAppAPI()->RegisterSink(&sink);
    // 4294967295 is the largest 32-bit value; it has to arrive unsigned and not as -1.
    EXPECT_TRUE(layer().raisePTAppEvent(0, 4294967295u));
    EXPECT_TRUE(layer().raiseIMEvent(24, 99));
    EXPECT_TRUE(layer().raisePTApp([](ITNPTAppSink& s) { s.OnSignOutRequest(); }));
    EXPECT_EQ(sink.heard, (std::vector<std::string> { "PTApp 0,4294967295", "IM 24,99", "sign out" }));

    // Registering null takes the sink away: raising returns false again and the three lines heard
    // so far stay the last.
    layer().ptAppAPI()->RegisterSink(nullptr);
    EXPECT_FALSE(layer().raisePTAppEvent(1, 2));
    EXPECT_EQ(sink.heard.size(), 3u);
}

TEST_F(SimBusinessLayerTest, UserServiceAndDeviceEventsReachTheirSinks)
{
    RecordingUserServiceSink serviceSink;
    RecordingDeviceSink deviceSink;
    EXPECT_FALSE(layer().raiseSSOSitesFetched(1));
    EXPECT_FALSE(layer().raiseDeviceStatusChanged(1, 2, 3));

    // The two sinks are registered in different places: the user service sink through the account
    // operations of the PT app, the device sink with the conference manager.
    layer().ptAppAPI()->accountOperations()->RegisterUserServiceSink(&serviceSink);
    layer().confMgrAPI()->RegisterDeviceUISink(&deviceSink);
    EXPECT_TRUE(layer().raiseSSOSitesFetched(7));
    EXPECT_TRUE(layer().raiseDeviceStatusChanged(4, 5, 6));
    EXPECT_EQ(serviceSink.values, std::vector<uint32_t> { 7 });
    EXPECT_EQ(deviceSink.heard, (std::vector<std::vector<uint32_t>> { { 4, 5, 6 } }));
}

TEST_F(SimBusinessLayerTest, InMeetingEventsReachTheSinkTheHostHandedOver)
{
    RecordingConfUISink sink;
    EXPECT_FALSE(layer().raiseUserEvent(1, 2)) << "no sink yet";

    // Unlike the other sinks, this one is handed to the layer directly and not through a module's
    // interface.
    layer().setConfUISink(&sink);
    EXPECT_TRUE(layer().raiseUserEvent(1, 16778240));
    EXPECT_TRUE(layer().raiseConfStatus(9, 1));
    EXPECT_TRUE(layer().raiseMeetingStartupEvent(3, 0));
    EXPECT_TRUE(layer().raiseRosterEvent(0, { { 16778240, 1 }, { 16779264, 3 } }));
    // Raised with no changes, the event still reaches the sink and returns true, but with no array
    // to read, hence "roster 0: none".
    EXPECT_TRUE(layer().raiseRosterEvent(0, {}));
    EXPECT_EQ(sink.heard, (std::vector<std::string> {
                              "user 1,16778240",
                              "status 9,1",
                              "startup 3,0",
                              "roster 0: 16778240/1 16779264/3",
                              "roster 0: none",
                          }));

    layer().setConfUISink(nullptr);
    EXPECT_FALSE(layer().raiseConfStatus(9, 1));
}

TEST_F(SimBusinessLayerTest, RaisingAnEventIsNotABusinessCall)
{
    RecordingPTAppSink sink;
    layer().ptAppAPI()->RegisterSink(&sink);
    // Clears the log after the sink is registered, so that what is counted below can come only
    // from the raise.
    calls().clear();
    layer().raisePTAppEvent(1, 2);
    EXPECT_EQ(calls().size(), 0u);
}

} // namespace
} // namespace sim
