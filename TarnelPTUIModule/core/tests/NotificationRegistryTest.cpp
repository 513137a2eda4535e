// The native handler registry and the sink slots that dispatch through it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ptui/test/PTUIModuleTestSupport.h"
#include "core/NotificationRegistry.h"

namespace ptui::test {
namespace {

// A handler that writes down what reaches it, and can leave the registry
// from its own callback.
class RecordingHandler final : public INotifcationHandler {
public:
    // Construction does not list the handler; a test adds it explicitly. The journal is held by
    // reference and must outlive the handler, which the fixture's member does.
    explicit RecordingHandler(std::vector<std::string>& journal, std::string name)
        : m_journal(journal)
        , m_name(std::move(name))
    {
    }
    // Nothing here takes the handler out of the registry. That happens in the base class's
    // destructor, which removes one entry.
    ~RecordingHandler() = default;

    void OnNotification(uint32_t id, void* data, void* reserved) override
    {
        // The data is read as a 32-bit integer, so each dispatch must pass a pointer to one. An
        // entry reads name, id, value, for example "first 35 -3".
        m_journal.push_back(m_name + " " + std::to_string(id) + " " + std::to_string(*static_cast<int32_t*>(data))
                            + (reserved ? " reserved" : ""));
        // The entry is written before the handler leaves, so the call that made it leave is on
        // record too.
        if (leaveWhenCalled)
            get_notification_registry()->remove(this);
    }

    bool leaveWhenCalled { false };

private:
    std::vector<std::string>& m_journal;
    std::string m_name;
};

class NotificationRegistryTest : public PTUIModuleTest {
protected:
    // The registry is shared by the whole process and may already hold other handlers, so tests
    // compare counts with the number found at their start.
    NotificationRegistry& registry() { return *get_notification_registry(); }
    size_t listed() { return registry().count(NotificationRegistry::kHandlerId); }

    std::vector<std::string> journal;
};

TEST_F(NotificationRegistryTest, HandlersAreListedUnderTheirIdInOrderAndCalledWithTheValue)
{
    const size_t before = listed();
    RecordingHandler first(journal, "first");
    RecordingHandler second(journal, "second");
    notification_registry_add(&registry(), &first);
    notification_registry_add(&registry(), nullptr);
    notification_registry_add(&registry(), &second);
    EXPECT_EQ(listed(), before + 2) << "null is not listed";

    int32_t value = -3;
    notification_registry_dispatch(&registry(), NotificationRegistry::kHandlerId, &value);
    EXPECT_EQ(journal, (std::vector<std::string> { "first 35 -3", "second 35 -3" }));

    journal.clear();
    // No handler is listed under id 4, so dispatching it does nothing.
    notification_registry_dispatch(&registry(), 4, &value);
    notification_registry_dispatch(nullptr, NotificationRegistry::kHandlerId, &value);
    EXPECT_TRUE(journal.empty()) << "an id without a list and a missing registry call nothing";
}

TEST_F(NotificationRegistryTest, HandlerAddedTwiceAndDestroyedOnceLeavesOneEntry)
{
    const size_t before = listed();
    const INotifcationHandler* gone = nullptr;
    {
        RecordingHandler handler(journal, "twice");
        // The registry does not filter duplicates: two adds make two entries, and each removal
        // takes out one. A handler added twice therefore needs two removals before it is
        // destroyed.
        registry().add(&handler);
        registry().add(&handler);
        EXPECT_EQ(listed(), before + 2);
        gone = &handler;
    }
    EXPECT_EQ(listed(), before + 1) << "its destruction takes out the first match only";
    // The leftover names a destroyed handler: take it out without calling it.
    registry().remove(gone);
    EXPECT_EQ(listed(), before);
}

TEST_F(NotificationRegistryTest, HandlerLeavingDuringDispatchIsNotCalledTwice)
{
    RecordingHandler leaving(journal, "leaving");
    RecordingHandler staying(journal, "staying");
    leaving.leaveWhenCalled = true;
    registry().add(&leaving);
    registry().add(&staying);

    int32_t value = 1;
    // During the first dispatch the list changes while it is being walked. The second dispatch
    // shows that the removal lasted, because the leaving handler still has one entry.
    registry().dispatch(NotificationRegistry::kHandlerId, &value);
    registry().dispatch(NotificationRegistry::kHandlerId, &value);
    EXPECT_EQ(journal.front(), "leaving 35 1");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "leaving 35 1"), 1);
}

TEST_F(NotificationRegistryTest, SinkDispatchSlotsReachHandlersOfTheirOwnIdsOnly)
{
    auto* client = initModule();
    RecordingHandler handler(journal, "listed");
    registry().add(&handler);

    CTNPTUI& sink = *client;
    // Each slot gets a different value from 11 to 17, so an unexpected journal entry would show
    // which slot reached the handler.
    sink.NotifyHandlers_Id1(11);
    sink.NotifyHandlers_Id6(12);
    sink.NotifyHandlers_Id9(13);
    sink.NotifyHandlers_Id14(14);
    sink.NotifyHandlers_Id7(15);
    sink.NotifyHandlers_Id11(16);
    sink.NotifyHandlers_Id12(17);
    EXPECT_TRUE(journal.empty()) << "handlers are listed under 35, the slots dispatch other ids";

    int32_t value = 9;
    // The direct dispatch under 35 proves that the handler was listed all along and that the empty
    // journal was not due to a missing entry.
    registry().dispatch(NotificationRegistry::kHandlerId, &value);
    EXPECT_EQ(journal, (std::vector<std::string> { "listed 35 9" })) << "the sink, listed too, ignores it";
}

} // namespace
} // namespace ptui::test
