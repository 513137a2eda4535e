/*
 * Checks the two lists of sink events, one for the pre-meeting module and one for the meeting,
 * through which a callback can be raised by name. An entry holds its name, the operation it calls
 * written as table and slot, and its typed parameters. Its raise() takes loose values, turns them
 * into a call on the sink registered with the layer, and tells whether there was a sink to call.
 * The tests look entries up by name, check what they say of themselves, then raise some and read
 * what the sinks noted.
 */
#include "sim/SinkEvents.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "sim/test/BusinessTest.h"

namespace sim {
namespace {

using QorString = Qor::CStringT<char>;

class SinkEventsTest : public test::BusinessTest {
protected:
    // Returns a reference into the list, so the list must outlive it and must not be empty.
    static const SinkEvent& event(const std::vector<SinkEvent>& events, std::string_view name)
    {
        for (const SinkEvent& e : events) {
            if (e.name == name)
                return e;
        }
        // A reference has to be returned even when the name is missing. The failure is recorded
        // without stopping the test, and the first entry stands in, so later failures may only
        // follow from this one.
        ADD_FAILURE() << "no sink event " << name;
        return events.front();
    }
};

class PTSink : public ITNPTAppSink {
public:
    void OnReleaseNote(const QorString& version, const QorString& note) override
    {
        // The arguments are joined with spaces: version "5.1" and note "fixes" become "release 5.1
        // fixes".
        heard.push_back("release " + std::string(version.view()) + " " + std::string(note.view()));
    }
    void OnFavoriteEvent(int32_t kind, uint32_t result) override
    {
        heard.push_back("favorite " + std::to_string(kind) + " " + std::to_string(result));
    }
    std::vector<std::string> heard;
};

class DeviceSink : public IQorDeviceUIAPI {
public:
    // Writes "pt device" where ConfSink writes "conf device", so the text shows which of the two
    // sinks was called.
    int OnDeviceStatusChanged(uint32_t status, uint32_t, uint32_t) override
    {
        heard.push_back("pt device " + std::to_string(status));
        return 0;
    }
    std::vector<std::string> heard;
};

class ConfSink : public IQorConfUIAPI {
public:
    int OnDeviceStatusChanged(uint32_t status, uint32_t, uint32_t) override
    {
        heard.push_back("conf device " + std::to_string(status));
        return 0;
    }
    int ShowMeetingUI(bool show) override
    {
        heard.push_back(show ? "show" : "hide");
        return 0;
    }
    std::vector<std::string> heard;
};

// The operation each event calls is named from its member pointer: the table
// that declares it and its slot there.
TEST_F(SinkEventsTest, EachEventNamesTheSinkOperationItCalls)
{
    struct Case {
        const std::vector<SinkEvent>& events;
        const char* name;
        const char* operation;
    };
    // The number after # is the slot within the named table, so an operation added before it in
    // that table changes the text expected here. The in-meeting deviceStatus belongs to
    // IQorDeviceUIAPI, not to IQorConfUIAPI like its neighbours.
    const Case cases[] = {
        { SinkEvents::preMeeting(), "appEvent", "ITNPTAppSink#9" },
        { SinkEvents::preMeeting(), "checkUpdateResult", "ITNPTAppSink#43" },
        { SinkEvents::preMeeting(), "ssoSitesFetched", "IVelaUserServiceSink#0" },
        { SinkEvents::preMeeting(), "deviceLevel", "IQorDeviceUIAPI#1" },
        { SinkEvents::inMeeting(), "rosterEvent", "IQorConfUIAPI#7" },
        { SinkEvents::inMeeting(), "askToLeave", "IQorConfUIAPI#68" },
        { SinkEvents::inMeeting(), "deviceStatus", "IQorDeviceUIAPI#0" },
        { SinkEvents::inMeeting(), "waitingRoom", "IQorConfUIAPI#8" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(event(c.events, c.name).operation, c.operation) << c.name;
}

TEST_F(SinkEventsTest, EventsAndTheirParametersHaveDistinctNames)
{
    for (const auto* events : { &SinkEvents::preMeeting(), &SinkEvents::inMeeting() }) {
        // A new set for each list: names must differ within a list, but both lists may use the
        // same one, as they do with deviceStatus.
        std::set<std::string_view> names;
        for (const SinkEvent& e : *events) {
            // insert() gives false in second when the name is already there, which is how a
            // duplicate is found.
            EXPECT_TRUE(names.insert(e.name).second) << e.name;
            std::set<std::string_view> parameters;
            for (const SinkEventParameter& p : e.parameters)
                EXPECT_TRUE(!p.name.empty() && parameters.insert(p.name).second) << e.name << " " << p.name;
        }
    }
    const SinkEvent& favorite = event(SinkEvents::preMeeting(), "favoriteEvent");
    // Stops the test on another count, since the two entries are read by index below.
    ASSERT_EQ(favorite.parameters.size(), 2u);
    EXPECT_EQ(favorite.parameters[0].type, SinkEventParameter::Type::Int32) << "the operation's parameter type";
    EXPECT_EQ(favorite.parameters[1].type, SinkEventParameter::Type::UInt32);
}

TEST_F(SinkEventsTest, ArgumentsReachTheModulesSinkAsTheOperationsTypes)
{
    PTSink sink;
    // With no sink registered, raise() returns false and makes no call.
    EXPECT_FALSE(event(SinkEvents::preMeeting(), "releaseNote").raise(layer(), { std::string("5.1"), std::string("x") }))
        << "no sink yet";
    layer().ptAppAPI()->RegisterSink(&sink);
    EXPECT_TRUE(event(SinkEvents::preMeeting(), "releaseNote").raise(layer(), { std::string("5.1"), std::string("fixes") }));
    // The braces give the arguments the exact types listed for this event, Int32 and UInt32. The
    // -2 shows that the sign survives.
    EXPECT_TRUE(event(SinkEvents::preMeeting(), "favoriteEvent").raise(layer(), { int32_t { -2 }, uint32_t { 7 } }));
    EXPECT_EQ(sink.heard, (std::vector<std::string> { "release 5.1 fixes", "favorite -2 7" }));
}

// Both modules' sinks answer the device-status table: each module's event
// goes to that module's sink.
TEST_F(SinkEventsTest, ADeviceEventGoesToTheSinkOfTheModuleItIsRaisedFor)
{
    DeviceSink ptDevice;
    ConfSink conf;
    layer().confMgrAPI()->RegisterDeviceUISink(&ptDevice);
    layer().setConfUISink(&conf);

    // The same event name and the same table in both lists; only the list it is taken from decides
    // the sink. Status 1 and status 2 keep the two calls apart.
    EXPECT_TRUE(event(SinkEvents::preMeeting(), "deviceStatus").raise(layer(), { uint32_t { 1 }, uint32_t { 0 }, uint32_t { 0 } }));
    EXPECT_TRUE(event(SinkEvents::inMeeting(), "deviceStatus").raise(layer(), { uint32_t { 2 }, uint32_t { 0 }, uint32_t { 0 } }));
    EXPECT_TRUE(event(SinkEvents::inMeeting(), "showMeetingUI").raise(layer(), { true }));
    EXPECT_EQ(ptDevice.heard, std::vector<std::string> { "pt device 1" });
    EXPECT_EQ(conf.heard, (std::vector<std::string> { "conf device 2", "show" }));
    // conf is a local of this test, so the layer must let go of the pointer before it is
    // destroyed.
    layer().setConfUISink(nullptr);
}

} // namespace
} // namespace sim
