// Copies of an event that change one field, and the event-source value a
// program puts on the input it makes.
#include <string>
#include <vector>

#include "ui/Event.h"
#include "ui/test/UITest.h"

namespace ui {
namespace {

class EventCopiesTest : public test::UITest { };

TEST_F(EventCopiesTest, EachCopyChangesItsOneFieldAndKeepsTheRest)
{
    // Shift, window 7 and the repeat flag are set to values a fresh event would not have by
    // chance, so a copy that loses one of them fails below. No separate text without modifiers is
    // given, and it then equals the characters, "a".
    auto key = Event::keyEvent(EventType::KeyDown, KeyCode::A, "a", Modifier::Shift, 7, true);
    struct Case {
        const char* name;
        EventRef copy;
        double timestamp;
        std::string ignoring;
        int64_t userData;
    };
    // Each row states the three fields a copy can change. The two it leaves alone are expected at
    // the original's values, with the timestamp read from key because the clock sets it.
    const Case cases[] = {
        { "timestamp", key->withTimestamp(42.5), 42.5, "a", 0 },
        { "ignoring modifiers", key->withCharactersIgnoringModifiers(""), key->timestamp(), "", 0 },
        { "user data", key->withEventSourceUserData(0x5a5a), key->timestamp(), "a", 0x5a5a },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.copy->timestamp(), c.timestamp);
        EXPECT_EQ(c.copy->charactersIgnoringModifiers(), c.ignoring);
        EXPECT_EQ(c.copy->eventSourceUserData(), c.userData);
        EXPECT_EQ(c.copy->type(), EventType::KeyDown);
        EXPECT_EQ(c.copy->keyCode(), KeyCode::A);
        EXPECT_EQ(c.copy->characters(), "a");
        EXPECT_EQ(c.copy->modifierFlags(), Modifier::Shift);
        EXPECT_EQ(c.copy->windowNumber(), 7);
        EXPECT_TRUE(c.copy->isARepeat());
    }
    // The copies are separate events: the one they were made from still has no user data and its
    // old text.
    EXPECT_EQ(key->eventSourceUserData(), 0);
    EXPECT_EQ(key->charactersIgnoringModifiers(), "a");
}

TEST_F(EventCopiesTest, MonitorsSeeTheValueTheEventsSourcePutOnIt)
{
    std::vector<int64_t> seen;
    // Global monitors hear of events meant for other applications, which is why both events below
    // are delivered through that entry point.
    auto id = Event::addGlobalMonitorForEvents(kAnyEventMask, [&](const Event& e) { seen.push_back(e.eventSourceUserData()); });
    auto down = Event::mouseEvent(EventType::LeftMouseDown, { 10, 10 });
    app().receiveEventForOtherApplication(down);
    app().receiveEventForOtherApplication(down->withEventSourceUserData(-77));
    Event::removeMonitor(id);
    // An event whose source set nothing reads as 0, and a negative value comes through with its
    // sign.
    EXPECT_EQ(seen, (std::vector<int64_t> { 0, -77 }));
}

} // namespace
} // namespace ui
