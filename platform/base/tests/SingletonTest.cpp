/*
 * Exercises one process-wide singleton whose factory counts the objects it makes, so the tests can
 * tell a new instance from a reused one. A released singleton answers null until a reset, and an
 * object set for testing replaces the factory's until then. The tests share the instance and the
 * count, so each singleton test starts with a reset.
 */
#include "base/Singleton.h"

#include <atomic>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "base/Object.h"

namespace base {
namespace {

class Counter : public Object {
public:
    static std::atomic<int> made;
    static std::shared_ptr<Counter> create()
    {
        ++made;
        // The private constructor is out of reach for make_shared. init() has to follow the
        // creation of the shared_ptr, because self() can hand out a reference only once an owner
        // exists.
        auto counter = std::shared_ptr<Counter>(new Counter);
        counter->init();
        return counter;
    }
    std::weak_ptr<Counter> selfSeenDuringInit;

private:
    Counter() = default;
    void init() { selfSeenDuringInit = self<Counter>(); }
};
std::atomic<int> Counter::made { 0 };

Singleton<Counter> g_counter([] { return Counter::create(); });

TEST(SingletonTest, CreatedOnceUnderConcurrentFirstUse)
{
    g_counter.resetForTesting();
    Counter::made = 0;
    std::vector<std::thread> threads;
    std::vector<Counter*> seen(8);
    // Each thread writes its own element and takes i by value, so the vector needs no lock.
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&, i] { seen[i] = g_counter.get(); });
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(Counter::made, 1);
    for (auto* p : seen)
        EXPECT_EQ(p, seen[0]);
}

TEST(SingletonTest, ReleasedSingletonAnswersNullUntilReset)
{
    g_counter.resetForTesting();
    ASSERT_NE(g_counter.get(), nullptr);
    std::weak_ptr<Counter> weak = g_counter.strong();
    g_counter.release();
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(g_counter.get(), nullptr);
    SingletonRegistry::resetAll();
    EXPECT_NE(g_counter.get(), nullptr);
}

TEST(SingletonTest, ATestObjectStandsInUntilTheNextReset)
{
    SingletonRegistry::resetAll();
    auto real = g_counter.strong();
    auto standIn = Counter::create();
    std::weak_ptr<Counter> weakStandIn = standIn;
    g_counter.setForTesting(standIn);
    standIn.reset();
    EXPECT_EQ(g_counter.get(), weakStandIn.lock().get());
    EXPECT_NE(g_counter.get(), real.get());

    SingletonRegistry::resetAll();
    EXPECT_TRUE(weakStandIn.expired()) << "the reset drops the stand-in";
    ASSERT_NE(g_counter.get(), nullptr);

    g_counter.setForTesting(Counter::create());
    g_counter.release();
    EXPECT_EQ(g_counter.get(), nullptr) << "a released stand-in answers null like the real one";
    g_counter.setForTesting(nullptr);
    auto made = Counter::made.load();
    EXPECT_NE(g_counter.get(), nullptr) << "null gives the factory back";
    EXPECT_EQ(Counter::made, made + 1);
}

TEST(ObjectTest, InitCanHandOutAStrongReferenceToItself)
{
    auto counter = Counter::create();
    EXPECT_EQ(counter->selfSeenDuringInit.lock(), counter);
    EXPECT_TRUE(counter->isEqual(counter.get()));
    auto other = Counter::create();
    EXPECT_FALSE(counter->isEqual(other.get()));
}

} // namespace
} // namespace base
