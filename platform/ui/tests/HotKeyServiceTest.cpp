/*
 * Checks how registered key combinations are taken out of the normal flow of key events. The
 * fixture sends three listeners to one log: a hot key handler, a view that is first responder, and
 * a global monitor for events meant for other applications. A log line therefore tells both that
 * an event arrived and which route it took. Tests send events through the application, or hand one
 * straight to the service to check the order of handlers.
 */
#include "ui/HotKeyService.h"

#include <string>
#include <vector>

#include "ui/Application.h"
#include "ui/View.h"
#include "ui/test/UITest.h"

namespace ui {
namespace {

constexpr uint16_t kHotKeyTestKeyA = 0;
constexpr uint32_t kHotKeyTestCommandShift = HotKeyModifier::Command | HotKeyModifier::Shift;
// The 4 is what the log shows, as in "pressed 4".
constexpr HotKeyID kHotKeyTestOwnKey { fourCharCode("keyC"), 4 };

// A view that writes down the key events it gets.
class HotKeyRecordingView : public View {
public:
    // The constructor is private, so make_shared cannot be used here. The view only borrows the
    // log, which must outlive it.
    static std::shared_ptr<HotKeyRecordingView> create(std::vector<std::string>* log)
    {
        auto view = std::shared_ptr<HotKeyRecordingView>(new HotKeyRecordingView());
        view->m_log = log;
        return view;
    }
    // Without this the view could not become first responder, and keys that pass through would
    // leave no line in the log.
    bool acceptsFirstResponder() override { return true; }
    void keyDown(const Event& event) override { m_log->push_back("view keyDown " + std::to_string(event.keyCode())); }
    void keyUp(const Event& event) override { m_log->push_back("view keyUp " + std::to_string(event.keyCode())); }

private:
    HotKeyRecordingView() : View(Rect(0, 0, 100, 100)) { }
    std::vector<std::string>* m_log { nullptr };
};

class HotKeyServiceTest : public test::UITest {
protected:
    void SetUp() override
    {
        UITest::SetUp();
        service().installHandler([this](const HotKeyEvent* event) {
            log.push_back(describe(event));
            // Read on each event and not when the handler is installed, so a test can change the
            // answer later.
            return answer;
        });
        window = makeWindow();
        auto view = HotKeyRecordingView::create(&log);
        window->setContentView(view);
        window->makeKeyAndOrderFront();
        window->makeFirstResponder(view);
        constexpr EventMask keys = eventMaskFromType(EventType::KeyDown) | eventMaskFromType(EventType::KeyUp);
        Event::addGlobalMonitorForEvents(keys, [this](const Event& event) {
            log.push_back(std::string(event.type() == EventType::KeyDown ? "global keyDown " : "global keyUp ")
                          + std::to_string(event.keyCode()));
        });
    }
    static HotKeyService& service() { return *HotKeyService::shared(); }
    // The log line holds only the kind and the id, so a repeated press reads the same as the first
    // one.
    static std::string describe(const HotKeyEvent* event)
    {
        if (!event->hotKeyID)
            return "event without key";
        return std::string(event->eventKind == kEventHotKeyPressed ? "pressed " : "released ")
            + std::to_string(event->hotKeyID->id);
    }
    HotKeyService::HotKeyRef registerOwnKey()
    {
        HotKeyService::HotKeyRef ref = 0;
        EXPECT_EQ(service().registerHotKey(kHotKeyTestKeyA, kHotKeyTestCommandShift, kHotKeyTestOwnKey, ref), kHotKeyNoErr);
        return ref;
    }
    static EventRef key(EventType type, ModifierFlags flags, bool repeat = false)
    {
        return Event::keyEvent(type, kHotKeyTestKeyA, "a", flags, 0, repeat);
    }

    // Hides the base fixture's log() in this class; the name here means the shared event list.
    std::vector<std::string> log;
    int32_t answer { kHotKeyNoErr };
    WindowRef window;
};

TEST_F(HotKeyServiceTest, ARegisteredCombinationIsTakenFromEveryApplicationAndOthersPassThrough)
{
    registerOwnKey();
    const ModifierFlags commandShift = Modifier::Command | Modifier::Shift;
    struct Case {
        const char* what;
        bool otherApplication;
        ModifierFlags flags;
        std::vector<std::string> expected;
    };
    // Caps lock is ignored when matching, but the other modifiers must match exactly: leaving out
    // Shift or adding Option lets the key through. It then reaches the view, or the global monitor
    // when the event was meant for another application.
    const Case cases[] = {
        { "here", false, commandShift, { "pressed 4", "released 4" } },
        { "with caps lock", false, commandShift | Modifier::CapsLock, { "pressed 4", "released 4" } },
        { "in another application", true, commandShift, { "pressed 4", "released 4" } },
        { "other modifiers here", false, Modifier::Command, { "view keyDown 0", "view keyUp 0" } },
        { "other modifiers elsewhere", true, Modifier::Option | commandShift, { "global keyDown 0", "global keyUp 0" } },
    };
    for (const auto& c : cases) {
        // The fixture and its registration are shared by all rows, so the lines of the row before
        // must go first.
        log.clear();
        for (EventType type : { EventType::KeyDown, EventType::KeyUp }) {
            if (c.otherApplication)
                app().receiveEventForOtherApplication(key(type, c.flags));
            else
                app().sendEvent(key(type, c.flags));
        }
        EXPECT_EQ(log, c.expected) << c.what;
    }
}

TEST_F(HotKeyServiceTest, TheReleaseFollowsThePressAlsoWhenTheModifiersWentUpFirst)
{
    registerOwnKey();

    app().sendEvent(key(EventType::KeyDown, Modifier::Command | Modifier::Shift));
    app().sendEvent(key(EventType::KeyDown, Modifier::Command | Modifier::Shift, true));
    // The modifiers are already up, so this release can be matched only by its key. The second
    // release has no press left to answer and goes to the view as an ordinary key.
    app().sendEvent(key(EventType::KeyUp, 0));
    app().sendEvent(key(EventType::KeyUp, 0));

    EXPECT_EQ(log, (std::vector<std::string> { "pressed 4", "pressed 4", "released 4", "view keyUp 0" }));
}

TEST_F(HotKeyServiceTest, RegistrationRefusesTakenCombinationsAndBadKeysAndReleasingFreesTheKey)
{
    auto ref = registerOwnKey();
    // Starts at a value other than zero to show that a failed registration resets the reference.
    HotKeyService::HotKeyRef second = 99;

    EXPECT_EQ(service().registerHotKey(kHotKeyTestKeyA, kHotKeyTestCommandShift, { fourCharCode("othr"), 1 }, second), kEventHotKeyExistsErr);
    EXPECT_EQ(second, 0u);
    // The combination is not taken in this case; the key code 200 is what gets refused.
    EXPECT_EQ(service().registerHotKey(200, kHotKeyTestCommandShift, kHotKeyTestOwnKey, second), kHotKeyParamErr);
    EXPECT_EQ(second, 0u);
    EXPECT_EQ(service().registrations().size(), 1u);

    EXPECT_EQ(service().unregisterHotKey(ref), kHotKeyNoErr);
    // A reference works once; a second release gets an error, as does 0, the value a failed
    // registration leaves.
    EXPECT_EQ(service().unregisterHotKey(ref), kEventHotKeyInvalidErr);
    EXPECT_EQ(service().unregisterHotKey(0), kEventHotKeyInvalidErr);
    app().sendEvent(key(EventType::KeyDown, Modifier::Command | Modifier::Shift));
    // After the release the same combination is an ordinary key again.
    EXPECT_EQ(log, std::vector<std::string> { "view keyDown 0" });
}

TEST_F(HotKeyServiceTest, HandlersRunNewestFirstAndPassOnWhatTheyDoNotHandle)
{
    // Installed before the other two, so its turn would come after theirs. The newest handler
    // removes it while the dispatch is under way, and it must then be skipped.
    HotKeyService::HandlerRef removed = service().installHandler([&](const HotKeyEvent*) {
        log.push_back("removed handler");
        return kHotKeyNoErr;
    });
    service().installHandler([&](const HotKeyEvent*) {
        log.push_back("middle");
        return kEventNotHandledErr;
    });
    service().installHandler([&](const HotKeyEvent*) {
        log.push_back("newest");
        service().removeHandler(removed);
        return kEventNotHandledErr;
    });
    // The fixture's handler, the oldest, declines as well, so the event passes through the whole
    // chain and dispatch() reports it as not handled.
    answer = kEventNotHandledErr;
    // Built by hand and given straight to dispatch(), so no key has to be registered for this
    // test.
    HotKeyEvent event { kEventClassKeyboard, kEventHotKeyPressed, kHotKeyTestOwnKey };

    EXPECT_EQ(service().dispatch(&event), kEventNotHandledErr);
    EXPECT_EQ(log, (std::vector<std::string> { "newest", "middle", "pressed 4" }));
}

} // namespace
} // namespace ui
