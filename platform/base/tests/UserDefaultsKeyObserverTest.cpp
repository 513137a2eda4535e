/*
 * Checks what the key observers of a file-backed store are told, and when. The fixture opens a
 * store in the test's temporary folder, and recorder() makes observers that append "name=value" to
 * the shared list seen, which the tests compare with the deliveries they expect. A change made on
 * the main thread must be in the list as soon as the setter returns; one made on another thread
 * must wait for the main run loop.
 */
#include <string>
#include <thread>
#include <vector>

#include "base/RunLoop.h"
#include "base/UserDefaults.h"
#include "base/test/PlatformTest.h"

namespace base {
namespace {

class UserDefaultsKeyObserverTest : public test::PlatformTest {
protected:
    void SetUp() override
    {
        PlatformTest::SetUp();
        store = UserDefaults::create(tempDir() / "observed" / "defaults.json");
    }

    // The store saves what is unsaved when it goes; it goes before the test's
    // folder is removed, so that it does not make the folder again.
    void TearDown() override
    {
        store.reset();
        PlatformTest::TearDown();
    }

    std::shared_ptr<UserDefaults> store;
    std::vector<std::string> seen;

    // The observer keeps a pointer to the fixture and appends without a lock, so it must run on
    // the main thread while the fixture lives.
    UserDefaults::KeyObserver recorder(std::string name)
    {
        return [this, name](const Value& value) {
            seen.push_back(name + "=" + (value.isNull() ? std::string("nil") : value.stringValue()));
        };
    }
};

TEST_F(UserDefaultsKeyObserverTest, EveryChangeOfTheValueTheKeyReadsIsDeliveredAtOnce)
{
    store->setObject(Value("a"), "key");
    // The last argument asks for the present value, so "key=a" is recorded before the first step.
    store->addObserverForKey("key", recorder("key"), true);
    store->addObserverForKey("other", recorder("other"));

    struct Step {
        const char* what;
        std::function<void()> change;
        std::vector<std::string> expected;
    };
    // The steps build on each other: the registered "d" shows through only because "key" was just
    // removed, and setting "d" over it leaves the value read unchanged.
    const Step steps[] = {
        { "set", [&] { store->setObject(Value("b"), "key"); }, { "key=b" } },
        { "same value again", [&] { store->setObject(Value("b"), "key"); }, {} },
        { "another key", [&] { store->setObject(Value("x"), "unobserved"); }, {} },
        { "remove", [&] { store->removeObjectForKey("key"); }, { "key=nil" } },
        { "registered default", [&] { store->registerDefaults(Dictionary { { "key", Value("d") } }); }, { "key=d" } },
        { "default hidden by a value", [&] { store->setObject(Value("d"), "key"); }, {} },
    };
    EXPECT_EQ(seen, std::vector<std::string> { "key=a" }) << "the initial value";
    for (const auto& step : steps) {
        seen.clear();
        step.change();
        EXPECT_EQ(seen, step.expected) << step.what;
    }
}

TEST_F(UserDefaultsKeyObserverTest, ARemovedObservationHearsNothingAlsoWhenAnEarlierObserverRemovesIt)
{
    uint64_t second = 0;
    // Captures second by reference, because that id exists only after the later registration.
    const uint64_t first = store->addObserverForKey("key", [&](const Value&) {
        seen.push_back("first");
        store->removeObserverForKey(second);
    });
    second = store->addObserverForKey("key", recorder("second"));
    EXPECT_NE(first, 0u);
    EXPECT_EQ(store->addObserverForKey("key", nullptr), 0u);

    store->setBool(true, "key");
    store->removeObserverForKey(first);
    store->setBool(false, "key");

    EXPECT_EQ(seen, std::vector<std::string> { "first" });
}

TEST_F(UserDefaultsKeyObserverTest, AChangeOnAnotherThreadIsDeliveredOnTheMainThread)
{
    bool onMain = false;
    store->addObserverForKey("key", [&](const Value& value) {
        onMain = RunLoop::isMainThread();
        seen.push_back(value.stringValue());
    });

    // Joining first means the empty list proves that delivery waits for the run loop.
    std::thread([&] { store->setObject(Value("from a worker"), "key"); }).join();
    EXPECT_TRUE(seen.empty());
    runLoop().runPending();

    EXPECT_EQ(seen, std::vector<std::string> { "from a worker" });
    EXPECT_TRUE(onMain);
}

TEST_F(UserDefaultsKeyObserverTest, ResettingTheStandardStoreEndsItsObservations)
{
    auto* standard = UserDefaults::standardUserDefaults();
    standard->addObserverForKey("keyObserverReset", recorder("reset"));

    UserDefaults::resetStandardUserDefaults();
    standard->setBool(true, "keyObserverReset");

    EXPECT_TRUE(seen.empty());
    standard->removeObjectForKey("keyObserverReset");
}

} // namespace
} // namespace base
