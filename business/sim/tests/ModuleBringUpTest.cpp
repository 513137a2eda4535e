#include "sim/ModuleBringUp.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MainboardMessageCodec.h"
#include "qorlib/ITNUIProvider.h"
#include "sim/test/BusinessTest.h"

namespace sim::test {
namespace {

using Strings = std::vector<std::string>;

// What the stand-in modules were asked, in order. Entry points are plain
// functions, so the journal they write to is reached through this pointer,
// which each test sets and clears.
Strings* g_journal = nullptr;

// A line noted while no journal is set is dropped without an error.
void note(const std::string& line)
{
    if (g_journal)
        g_journal->push_back(line);
}

// An Unknown kind leaves the switch and comes out as "unknown", so a message outside the four
// still leaves a line in the journal.
const char* shortName(const char* messageName)
{
    switch (MainboardMessageKindOf(messageName)) {
    case MainboardMessageKind::ClientRegistry:
        return "registry";
    case MainboardMessageKind::ClientUnregistry:
        return "unregistry";
    case MainboardMessageKind::AfterInit:
        return "afterInit";
    case MainboardMessageKind::BeforeTerm:
        return "beforeTerm";
    case MainboardMessageKind::Unknown:
        break;
    }
    return "unknown";
}

// A module client with a UI provider; with `hasSink` it also answers the
// in-meeting sink.
class StandInClient : public Qor::IQorMessageQueueClient, public Qor::ITNUIProvider, public IQorConfUIAPI {
public:
    StandInClient(const char* name, bool hasSink)
        : m_name(name)
        , m_hasSink(hasSink)
    {
    }
    int OnMessage(const char* name, void*, const Qor::QorMQ_Msg* message) override
    {
        // The message is parsed only to learn whether it decodes. If it does not, "A registry"
        // becomes "A registry (undecodable)" and the exact journal comparison fails.
        note(m_name + " " + shortName(name) + (ParseMainboardMessage(MainboardMessageKindOf(name), message) ? "" : " (undecodable)"));
        return 0;
    }
    const char* GetClientName() override { return m_name.c_str(); }
    void* QueryInterface(const char* className) override
    {
        // The cast picks the IQorConfUIAPI part before the pointer turns into void*. With three
        // bases that part can have another address than the object itself, and a caller casting
        // the void* back would otherwise use the wrong one.
        return m_hasSink && std::strcmp(className, ModuleBringUp::kInMeetingSinkClass) == 0 ? static_cast<IQorConfUIAPI*>(this)
                                                                                             : nullptr;
    }
    int createUI() override
    {
        // The first test expects this line from B alone: A has no sink, and its createUI is not
        // called. CleanUp, by contrast, is expected from both.
        note(m_name + " createUI");
        return 1;
    }
    bool CleanUp() override
    {
        note(m_name + " CleanUp");
        return true;
    }
    bool ShowUI(uint32_t, int32_t) override { return true; }

private:
    std::string m_name;
    bool m_hasSink { false };
};

Qor::IQorMessageQueueClient* initPlain()
{
    note("A InitModule");
    return new StandInClient("A", false);
}
Qor::IQorMessageQueueClient* initWithSink()
{
    note("B InitModule");
    return new StandInClient("B", true);
}
// Acts as a module whose initialization yields no client. term would dereference that null client,
// so the bring-up must not call it for such a module.
Qor::IQorMessageQueueClient* initNothing() { return nullptr; }
int term(Qor::IQorMessageQueueClient* client)
{
    // The name is read before the delete, because the client owns the string.
    note(std::string(client->GetClientName()) + " TermModule");
    delete client;
    // The first test also expects no failures after shutting down, so a result of -1 here must not
    // be reported as one.
    return -1;
}

class ModuleBringUpTest : public BusinessTest {
protected:
    void SetUp() override
    {
        BusinessTest::SetUp();
        g_journal = &journal;
        // The callback also receives texts that are not failures; only the failed ones are kept.
        bringUp = std::make_unique<ModuleBringUp>(layer(), [this](const std::string& text, bool failed) {
            if (failed)
                failures.push_back(text);
        });
    }
    void TearDown() override
    {
        // The bring-up goes first: its destructor shuts down modules that are still up, which
        // writes to the journal and needs the layer it was built on.
        bringUp.reset();
        g_journal = nullptr;
        BusinessTest::TearDown();
    }

    Strings journal;
    Strings failures;
    std::unique_ptr<ModuleBringUp> bringUp;
};

TEST_F(ModuleBringUpTest, BringsTheModulesUpAndDownInTheHostsOrder)
{
    bringUp->startUp({ { "plain", &initPlain, &term }, { "with sink", &initWithSink, &term } });
    // InitModule and registry run module by module, while afterInit waits until both modules are
    // registered. The UI is created last.
    EXPECT_EQ(journal, (Strings { "A InitModule", "A registry", "B InitModule", "B registry", "A afterInit", "B afterInit",
                                  "B createUI" }));
    // Casting down to StandInClient and up again gives the same IQorConfUIAPI address that
    // QueryInterface handed out, so the two pointers can be compared.
    EXPECT_EQ(confApp().confUISink(), static_cast<IQorConfUIAPI*>(static_cast<StandInClient*>(bringUp->inMeetingClient())));
    EXPECT_EQ(bringUp->client("with sink"), bringUp->inMeetingClient());
    // The name is none of the host's own messages; the result of 2 counts the clients it reached.
    EXPECT_EQ(QorMQ_GetService()->SendMessageToClients("some.other.message", nullptr), 2) << "both clients registered";
    EXPECT_NE(QorMQ_GetService()->GetModule(SimBusinessLayer::kConfAppModule), nullptr) << "the business layer offered";

    journal.clear();
    bringUp->shutDown();
    // Two passes in start order come first, beforeTerm and then CleanUp. Unregistering and
    // TermModule then run in reverse order, and each module finishes both before the next one
    // begins.
    EXPECT_EQ(journal, (Strings { "A beforeTerm", "B beforeTerm", "A CleanUp", "B CleanUp", "B unregistry", "B TermModule",
                                  "A unregistry", "A TermModule" }));
    EXPECT_EQ(confApp().confUISink(), nullptr);
    EXPECT_EQ(bringUp->client("plain"), nullptr);
    EXPECT_EQ(QorMQ_GetService(), nullptr);
    EXPECT_TRUE(failures.empty());
}

TEST_F(ModuleBringUpTest, AModuleThatCannotBeHadIsLeftOutAndTheOthersStillComeUp)
{
    bool unloaded = false;
    ModuleBringUp::Module refused { "refused" };
    // Returns false without reporting anything, which is why the expected failures hold two texts
    // for three modules left out.
    refused.load = [](ModuleBringUp::Module&) { return false; };
    ModuleBringUp::Module loaded { "loaded" };
    loaded.load = [](ModuleBringUp::Module& module) {
        module.initModule = &initPlain;
        module.termModule = &term;
        return true;
    };
    // Looks at the journal at the moment of unloading: the flag turns true only if TermModule was
    // the last thing noted, so unloading too early leaves it false.
    loaded.unload = [&] { unloaded = journal.back() == "A TermModule"; };

    // The unusable modules come before the good one, so the test also shows that a failure does
    // not end the loop. "entry-less" has neither entry points nor a load function to supply them.
    bringUp->startUp({ refused, { "no client", &initNothing, &term }, { "entry-less" }, loaded });
    EXPECT_EQ(failures, (Strings { "no client module: InitModule returned no client", "entry-less module: no entry points" }))
        << "a refused load reports for itself";
    EXPECT_EQ(journal, (Strings { "A InitModule", "A registry", "A afterInit" }));
    EXPECT_EQ(bringUp->inMeetingClient(), nullptr);

    bringUp->shutDown();
    EXPECT_TRUE(unloaded) << "unloaded after its TermModule";
}

TEST_F(ModuleBringUpTest, GoingAwayBringsDownWhatIsUp)
{
    {
        // Built without a failure callback, which is therefore optional. Leaving the block
        // destroys it without a call to shutDown(), and the journal belongs to the fixture, so it
        // can still be read afterwards.
        ModuleBringUp scoped(layer());
        scoped.startUp({ { "with sink", &initWithSink, &term } });
        journal.clear();
    }
    EXPECT_EQ(journal, (Strings { "B beforeTerm", "B CleanUp", "B unregistry", "B TermModule" }));
    EXPECT_EQ(confApp().confUISink(), nullptr);
}

} // namespace
} // namespace sim::test
