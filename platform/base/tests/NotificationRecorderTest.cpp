/*
 * Tests the helper that other tests use to collect notifications from a center. A recorder
 * observes from construction to destruction, by default every name on the default center; names, a
 * sender and another center narrow or redirect that. The tests post and then read back names,
 * counts and copies of the notifications. They also cover its hook, posts from other threads, and
 * a recorder that outlives its center.
 */
#include "base/test/NotificationRecorder.h"

#include <thread>

#include <gtest/gtest.h>

#include "base/NotificationCenter.h"
#include "base/Singleton.h"
#include "base/test/PlatformTest.h"

namespace base::test {
namespace {

class Sender : public Object {
public:
    static std::shared_ptr<Sender> create() { return std::make_shared<Sender>(); }
};

class NotificationRecorderTest : public PlatformTest {
protected:
    NotificationCenter& center() { return *NotificationCenter::defaultCenter(); }
};

TEST_F(NotificationRecorderTest, RecordsTheNamesAskedForInOrderWithSenderAndUserInfo)
{
    auto sender = Sender::create();
    // "A" is listed twice on purpose: a recorder that registered once for each entry would note
    // every "A" post twice. "C" is not listed and must not show up.
    NotificationRecorder recorder({ "A", "B", "A" });
    center().post("A", sender, Dictionary { { "n", 1 } });
    center().post("C");
    center().post("B");
    center().post("A", Value(), Dictionary {});

    EXPECT_EQ(recorder.names(), (std::vector<std::string> { "A", "B", "A" })) << "a name asked for twice is recorded once per post";
    const auto all = recorder.notifications();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].object().identity(), sender.get());
    EXPECT_EQ(all[0].userInfo(), (Dictionary { { "n", 1 } }));
    EXPECT_FALSE(all[1].userInfo().has_value()) << "no userInfo stays absent";
    EXPECT_EQ(all[2].userInfo(), Dictionary {}) << "an empty one stays present";
}

TEST_F(NotificationRecorderTest, CountsAndFindsTheLastByName)
{
    NotificationRecorder recorder;
    // Plain values stand in as senders here, so that the two "A" posts can be told apart and
    // `last("A")` can be seen to return the later one, 3.
    center().post("A", Value(1));
    center().post("B", Value(2));
    center().post("A", Value(3));

    EXPECT_EQ(recorder.count(), 3u);
    EXPECT_EQ(recorder.count("A"), 2u);
    EXPECT_EQ(recorder.count("Z"), 0u);
    ASSERT_TRUE(recorder.last("A"));
    EXPECT_EQ(recorder.last("A")->object(), Value(3));
    EXPECT_EQ(recorder.last()->name(), "A");
    EXPECT_EQ(recorder.notifications("B").size(), 1u);
    EXPECT_FALSE(recorder.last("Z")) << "a name never posted has no last one";

    recorder.clear();
    EXPECT_TRUE(recorder.empty());
    EXPECT_FALSE(recorder.last());
    center().post("B");
    EXPECT_EQ(recorder.names(), (std::vector<std::string> { "B" })) << "it goes on recording after clear";
}

TEST_F(NotificationRecorderTest, RecordsOnlyTheSenderAskedFor)
{
    auto mine = Sender::create();
    auto other = Sender::create();
    NotificationRecorder recorder({ "A" }, mine.get());
    // Another sender and no sender at all are both left out; only the third post matches the
    // address.
    center().post("A", other);
    center().post("A");
    center().post("A", mine);

    ASSERT_EQ(recorder.count(), 1u);
    EXPECT_EQ(recorder.last()->object().identity(), mine.get());
}

TEST_F(NotificationRecorderTest, ObservesTheCenterItIsGivenOnly)
{
    NotificationCenter own;
    NotificationRecorder onOwn({}, nullptr, &own);
    NotificationRecorder onDefault;
    own.post("Own");
    center().post("Default");

    EXPECT_EQ(onOwn.names(), (std::vector<std::string> { "Own" }));
    EXPECT_EQ(onDefault.names(), (std::vector<std::string> { "Default" }));
}

TEST_F(NotificationRecorderTest, EndsItsRegistrationWhenItGoes)
{
    NotificationCenter own;
    size_t seenByOthers = 0;
    // An ordinary observer next to the recorder. It must still be called once after the recorders
    // are gone, so their destructors may remove only their own registrations.
    center().addObserver(&seenByOthers, "A", nullptr, [&](const Notification&) { ++seenByOthers; });
    {
        NotificationRecorder recorder({ "A" });
        NotificationRecorder onOwn({ "A" }, nullptr, &own);
    }
    // Posting to a recorder that is gone would read freed memory (the
    // sanitizer build catches it).
    center().post("A");
    own.post("A");
    EXPECT_EQ(seenByOthers, 1u);
    center().removeObserver(&seenByOthers);
}

TEST_F(NotificationRecorderTest, RunsTheHookAfterRecordingAndRecordsPostsMadeFromIt)
{
    NotificationRecorder recorder;
    std::vector<size_t> countsSeen;
    // The count is taken inside the hook, so it shows that the notification is stored before the
    // hook runs: 1 for "First", then 2 for "Second", which is posted and recorded while the first
    // call is still going on. The test on the name ends the chain, since a hook that posted every
    // time would call itself for ever.
    recorder.setOnRecord([&](const Notification& n) {
        countsSeen.push_back(recorder.count());
        if (n.name() == "First")
            center().post("Second");
    });
    center().post("First");

    EXPECT_EQ(recorder.names(), (std::vector<std::string> { "First", "Second" }));
    EXPECT_EQ(countsSeen, (std::vector<size_t> { 1, 2 }));
}

TEST_F(NotificationRecorderTest, RecordsPostsFromOtherThreads)
{
    NotificationRecorder recorder({ "Worker" });
    std::vector<std::thread> workers;
    for (int i = 0; i < 4; ++i)
        workers.emplace_back([this] {
            for (int j = 0; j < 50; ++j)
                center().post("Worker");
        });
    // All workers have to finish before the count is read: four threads with 50 posts each make
    // 200.
    for (auto& worker : workers)
        worker.join();
    EXPECT_EQ(recorder.count("Worker"), 200u);
}

TEST_F(NotificationRecorderTest, OutlivingTheDefaultCenterIsHarmless)
{
    auto recorder = std::make_unique<NotificationRecorder>(std::vector<std::string> { "A" });
    // Destroys the default center while the recorder is still registered with it; the next call to
    // `center()` gets a new one.
    SingletonRegistry::resetAll();
    center().post("A");
    EXPECT_TRUE(recorder->empty()) << "the fresh center is not the one it observed";
    // Destroyed by hand inside the test, because the point is that its destructor runs with the
    // observed center already gone.
    recorder.reset();
}

} // namespace
} // namespace base::test
