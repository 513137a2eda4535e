/*
 * Exercises a centre that matches key events against registered hot keys and runs their down and
 * up blocks. Keys live in two sets chosen by a bool: true for the global set, which also acts
 * while another application is in front, and false for this application's own. A set acts only
 * between resume and pause. Events arrive through the window, through the other-application path
 * or by a direct handleKeyEvent call, and the blocks append to a shared list that the tests
 * compare. Simulated time drives the long-press delays.
 */
#include "VCommonUI/VMHotkeyCenter.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ui/Application.h"
#include "ui/test/UITest.h"

namespace {

// The tests send these codes with empty characters, so a match can rest only on the key code and
// the modifiers.
constexpr uint16_t kKeyY = 16;
constexpr uint16_t kKeyR = 15;
constexpr ui::ModifierFlags kControlShift = ui::Modifier::Control | ui::Modifier::Shift;

// Writes down what the centre asks and answers from two switches, so a test can see the centre's
// suggestion apart from the final decision.
class RecordingHotkeyDelegate : public VMHotkeyCenterDelegate {
public:
    bool hotkeyCenterShouldSkipHotkey(VMHotkeyCenter&, const VMHotkey& hotkey, const ui::Event& event,
                                      bool suggest) override
    {
        suggestions.push_back(hotkey.identifier() + (event.type() == ui::EventType::KeyDown ? " down " : " up ")
                              + (suggest ? "skip" : "take"));
        // Follows the centre's suggestion unless skipAll is set, which turns a "take" into a skip.
        return skipAll || suggest;
    }
    // Called when a long-press key is let go too early. Returning true makes the centre run the
    // key's up block although its down block did not run.
    bool hotkeyCenterLongPressFail(VMHotkeyCenter&, const VMHotkey& hotkey, const ui::Event&, const ui::Event&) override
    {
        failedLongPresses.push_back(hotkey.identifier());
        return releaseCounts;
    }

    bool skipAll { false };
    bool releaseCounts { false };
    std::vector<std::string> suggestions;
    std::vector<std::string> failedLongPresses;
};

class VMHotkeyCenterTest : public ui::test::UITest {
protected:
    void SetUp() override
    {
        ui::test::UITest::SetUp();
        center = VMHotkeyCenter::create();
        // The window must be the key window, since pressHere sends its events through it.
        window = makeWindow();
        window->makeKeyAndOrderFront();
    }
    void TearDown() override
    {
        // Calls through the pointer, so a test that releases the centre has to put another in its
        // place. The centre goes before the base class takes down the application around it.
        center->cleanUp();
        center.reset();
        ui::test::UITest::TearDown();
    }

    // A hot key whose blocks write "<name> down" and "<name> up" (with "repeat" for auto-repeats).
    VMHotkeyRef makeKey(const std::string& name, uint16_t keyCode, ui::ModifierFlags modifiers)
    {
        auto hotkey = VMHotkey::create(name, VMHotkeyCombo(keyCode, modifiers));
        // The blocks hold a plain pointer to the fixture and write into its list, so they must not
        // run once the fixture is gone.
        hotkey->setKeyDownBlock([this, name](const ui::Event& event) {
            ran.push_back(name + (event.isARepeat() ? " down repeat" : " down"));
        });
        hotkey->setKeyUpBlock([this, name](const ui::Event&) { ran.push_back(name + " up"); });
        return hotkey;
    }

    static ui::EventRef key(uint16_t keyCode, ui::ModifierFlags flags, ui::EventType type = ui::EventType::KeyDown,
                            bool repeat = false)
    {
        return ui::Event::keyEvent(type, keyCode, "", flags, 0, repeat);
    }
    // The user presses the key in this application, and in another one.
    void pressHere(uint16_t keyCode, ui::ModifierFlags flags, ui::EventType type = ui::EventType::KeyDown)
    {
        // Travels the application's normal event path, so the centre meets the event as it would a
        // real key press.
        sendKey(window, keyCode, "", flags, type);
    }
    void pressElsewhere(uint16_t keyCode, ui::ModifierFlags flags, ui::EventType type = ui::EventType::KeyDown)
    {
        // Reaches only listeners for other applications' events, so keys of the non-global set
        // must not act on it.
        app().receiveEventForOtherApplication(key(keyCode, flags, type));
    }

    std::shared_ptr<VMHotkeyCenter> center;
    ui::WindowRef window;
    std::vector<std::string> ran;
};

using Ran = std::vector<std::string>;

TEST_F(VMHotkeyCenterTest, ANewCentreWaitsUntilItsSetsAreResumed)
{
    // Registering works while the set is paused; the key simply does not act until resume.
    center->registerHotKey(makeKey("toggle hand", kKeyY, ui::Modifier::Option), false);
    EXPECT_TRUE(center->isPaused(false));
    pressHere(kKeyY, ui::Modifier::Option);
    EXPECT_TRUE(ran.empty());

    center->resume(false);
    pressHere(kKeyY, ui::Modifier::Option);
    pressHere(kKeyY, ui::Modifier::Option, ui::EventType::KeyUp);
    EXPECT_EQ(ran, (Ran { "toggle hand down", "toggle hand up" }));
}

TEST_F(VMHotkeyCenterTest, GlobalKeysActAlsoWhileAnotherApplicationIsInFront)
{
    center->registerHotKey(makeKey("gain remote", kKeyR, kControlShift), true);
    center->registerHotKey(makeKey("toggle hand", kKeyY, ui::Modifier::Option), false);
    center->resumeAll();

    pressElsewhere(kKeyR, kControlShift);
    pressElsewhere(kKeyY, ui::Modifier::Option);
    // Of the two presses elsewhere, only the one in the global set may run.
    EXPECT_EQ(ran, Ran { "gain remote down" });

    pressHere(kKeyR, kControlShift);
    // The second entry comes from the press here: a global key acts in this application too, and
    // once per press.
    EXPECT_EQ(ran, (Ran { "gain remote down", "gain remote down" }));
}

TEST_F(VMHotkeyCenterTest, OnlyTheExactModifierKeysMatch)
{
    center->registerHotKey(makeKey("gain remote", kKeyR, kControlShift), true);
    center->resume(true);
    // No modifiers, too few and one too many: a match needs the exact combination and not just its
    // presence among the flags.
    for (ui::ModifierFlags flags : { ui::ModifierFlags(0), ui::Modifier::Control, kControlShift | ui::Modifier::Command })
        pressHere(kKeyR, flags);
    pressHere(kKeyY, kControlShift);
    EXPECT_TRUE(ran.empty());
    pressHere(kKeyR, kControlShift | ui::Modifier::CapsLock); // not a modifier of key combinations
    EXPECT_EQ(ran, Ran { "gain remote down" });
}

TEST_F(VMHotkeyCenterTest, ATakenKeyDoesNotReachTheApplicationAndOtherKeysDo)
{
    center->registerHotKey(makeKey("toggle hand", kKeyY, ui::Modifier::Option), false);
    center->resume(false);
    // True means that the key was taken and must go no further; false leaves it to the
    // application.
    EXPECT_TRUE(center->handleKeyEvent(*key(kKeyY, ui::Modifier::Option), false));
    EXPECT_FALSE(center->handleKeyEvent(*key(kKeyR, ui::Modifier::Option), false));
    EXPECT_FALSE(center->handleKeyEvent(*key(kKeyY, ui::Modifier::Option), true)); // not global

    int seenByLaterMonitor = 0;
    // Added after the centre's own listening began, so it sees only events that the centre lets
    // through. It returns the event to pass it on.
    ui::Event::addLocalMonitorForEvents(ui::kAnyEventMask, [&](const ui::EventRef& event) {
        ++seenByLaterMonitor;
        return event;
    });
    pressHere(kKeyY, ui::Modifier::Option);
    pressHere(kKeyR, 0);
    // Two presses were sent: Y was taken by the centre and R was not, which leaves one.
    EXPECT_EQ(seenByLaterMonitor, 1);
}

TEST_F(VMHotkeyCenterTest, AKeyInBothSetsActsOncePerPress)
{
    // The sets are separate, so the same identifier may stand in both, and one press in this
    // application then matches twice.
    center->registerHotKey(makeKey("toggle hand", kKeyY, ui::Modifier::Option), true);
    center->registerHotKey(makeKey("toggle hand", kKeyY, ui::Modifier::Option), false);
    center->resumeAll();
    pressHere(kKeyY, ui::Modifier::Option);
    EXPECT_EQ(ran, Ran { "toggle hand down" });

    center->pause(true); // the non-global one still acts in this application
    pressHere(kKeyY, ui::Modifier::Option);
    pressElsewhere(kKeyY, ui::Modifier::Option);
    // One entry is from before the pause and one from the press here. The press elsewhere adds
    // nothing, because the global set is paused.
    EXPECT_EQ(ran, (Ran { "toggle hand down", "toggle hand down" }));
}

TEST_F(VMHotkeyCenterTest, RegisteringAnIdentifierAgainReplacesTheEarlierKey)
{
    center->registerHotKey(makeKey("screenshot", kKeyY, ui::Modifier::Command), true);
    center->registerHotKey(makeKey("screenshot", kKeyR, ui::Modifier::Command), true);
    center->resume(true);
    // The later key takes the place of the earlier one within the set, so Y stops working and R
    // alone writes the single entry below.
    EXPECT_EQ(center->registeredHotKeys(true).size(), 1u);
    pressHere(kKeyY, ui::Modifier::Command);
    pressHere(kKeyR, ui::Modifier::Command);
    EXPECT_EQ(ran, Ran { "screenshot down" });

    center->unregisterHotKeyByIdentifier("screenshot", true);
    EXPECT_EQ(center->hotKeyWithIdentifier("screenshot", true), nullptr);
    pressHere(kKeyR, ui::Modifier::Command);
    EXPECT_EQ(ran.size(), 1u);
}

TEST_F(VMHotkeyCenterTest, BadRegistrationsAreRefused)
{
    // A null key and a key with an empty identifier are both turned away by a false return, with
    // no exception. The second could not be looked up or removed later.
    EXPECT_FALSE(center->registerHotKey(nullptr, true));
    EXPECT_FALSE(center->registerHotKey(VMHotkey::create("", VMHotkeyCombo(kKeyY, 0)), false));
    EXPECT_TRUE(center->registeredHotKeys(false).empty());
    EXPECT_TRUE(log().contains("without an identifier"));
}

TEST_F(VMHotkeyCenterTest, ALongPressRunsTheDownBlockOnlyAfterTheDelay)
{
    auto pushToTalk = makeKey(kVMHotkeyPushToTalkKey, ui::KeyCode::Space, 0);
    pushToTalk->setLongPressDelay(0.25);
    center->registerHotKey(pushToTalk, false);
    center->resume(false);

    pressHere(ui::KeyCode::Space, 0);
    advance(0.1);
    // The repeat comes at 0.1 seconds and must not restart the wait: 0.1 + 0.2 = 0.3 passes the
    // delay of 0.25, while a wait restarted here would have only 0.2 behind it.
    center->handleKeyEvent(*key(ui::KeyCode::Space, 0, ui::EventType::KeyDown, true), false); // auto-repeat while waiting
    EXPECT_TRUE(ran.empty());
    advance(0.2);
    EXPECT_EQ(ran, Ran { kVMHotkeyPushToTalkKey + std::string(" down") });
    // Once the delay has passed, repeats do reach the down block, marked as repeats.
    center->handleKeyEvent(*key(ui::KeyCode::Space, 0, ui::EventType::KeyDown, true), false);
    pressHere(ui::KeyCode::Space, 0, ui::EventType::KeyUp);
    EXPECT_EQ(ran, (Ran { kVMHotkeyPushToTalkKey + std::string(" down"),
                          kVMHotkeyPushToTalkKey + std::string(" down repeat"),
                          kVMHotkeyPushToTalkKey + std::string(" up") }));
}

TEST_F(VMHotkeyCenterTest, ALongPressWaitingWhenItsCentreGoesNeverRuns)
{
    auto talk = makeKey("talk", ui::KeyCode::Space, 0);
    talk->setLongPressDelay(0.25);
    // A second centre is used so that it can be destroyed during the wait while the fixture's own
    // centre stays paused.
    auto other = VMHotkeyCenter::create();
    other->registerHotKey(talk, false);
    other->resume(false);
    pressHere(ui::KeyCode::Space, 0);
    // The key object outlives this centre, so the pending wait has to be cancelled with the centre
    // and not with the key.
    other.reset();
    advance(1);
    EXPECT_TRUE(ran.empty());

    // The key itself is left clean for another centre.
    center->registerHotKey(talk, false);
    center->resume(false);
    pressHere(ui::KeyCode::Space, 0);
    // Exactly the delay is enough. Leftover state from the first press would keep this one from
    // counting as new.
    advance(0.25);
    EXPECT_EQ(ran, Ran { "talk down" });
}

TEST_F(VMHotkeyCenterTest, AShortPressOfALongPressKeyAsksTheDelegate)
{
    auto delegate = std::make_shared<RecordingHotkeyDelegate>();
    center->setDelegate(delegate);
    auto pushToTalk = makeKey("talk", ui::KeyCode::Space, 0);
    pushToTalk->setLongPressDelay(0.25);
    center->registerHotKey(pushToTalk, false);
    center->resume(false);

    pressHere(ui::KeyCode::Space, 0);
    advance(0.1);
    // Released at 0.1 of 0.25 seconds, so the down block must not run, not even after the further
    // second.
    pressHere(ui::KeyCode::Space, 0, ui::EventType::KeyUp);
    advance(1);
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(delegate->failedLongPresses, Ran { "talk" });

    // The same short press now runs the up block alone, because the delegate answers true.
    delegate->releaseCounts = true;
    pressHere(ui::KeyCode::Space, 0);
    pressHere(ui::KeyCode::Space, 0, ui::EventType::KeyUp);
    advance(1);
    EXPECT_EQ(ran, Ran { "talk up" });
}

TEST_F(VMHotkeyCenterTest, TheDelegateMaySkipAKeyWhichThenReachesTheApplication)
{
    auto delegate = std::make_shared<RecordingHotkeyDelegate>();
    center->setDelegate(delegate);
    center->registerHotKey(makeKey("talk", ui::KeyCode::Space, 0), false);
    center->resume(false);

    // A release with no press before it: the centre suggests skipping, the delegate agrees, and
    // the event is left to the application.
    EXPECT_FALSE(center->handleKeyEvent(*key(ui::KeyCode::Space, 0, ui::EventType::KeyUp), false));
    EXPECT_TRUE(center->handleKeyEvent(*key(ui::KeyCode::Space, 0), false));
    EXPECT_TRUE(center->handleKeyEvent(*key(ui::KeyCode::Space, 0, ui::EventType::KeyUp), false));
    delegate->skipAll = true;
    EXPECT_FALSE(center->handleKeyEvent(*key(ui::KeyCode::Space, 0), false));

    // The delegate is asked about each of the four events, including the last, where the centre
    // suggested taking the key and skipAll overruled it. That one is missing from the blocks that
    // ran.
    EXPECT_EQ(delegate->suggestions, (Ran { "talk up skip", "talk down take", "talk up take", "talk down take" }));
    EXPECT_EQ(ran, (Ran { "talk down", "talk up" }));
}

TEST_F(VMHotkeyCenterTest, AReleaseCountsAfterTheModifierKeysWereLetGo)
{
    center->registerHotKey(makeKey("gain remote", kKeyR, kControlShift), true);
    center->resume(true);
    pressHere(kKeyR, kControlShift);
    // The release carries no modifiers, so it is matched with the press in progress by its key
    // code. Asking for the full combination again would lose the up block and leave the key held.
    pressHere(kKeyR, 0, ui::EventType::KeyUp);
    EXPECT_EQ(ran, (Ran { "gain remote down", "gain remote up" }));
}

TEST_F(VMHotkeyCenterTest, PausingForgetsAPressInProgress)
{
    auto talk = makeKey("talk", ui::KeyCode::Space, 0);
    talk->setLongPressDelay(0.25);
    center->registerHotKey(talk, false);
    center->resume(false);
    pressHere(ui::KeyCode::Space, 0);
    // Pausing during the wait must cancel it: the second that follows is well past 0.25. The
    // release after resume then finds no press to belong to and runs nothing.
    center->pause(false);
    advance(1);
    center->resume(false);
    pressHere(ui::KeyCode::Space, 0, ui::EventType::KeyUp);
    EXPECT_TRUE(ran.empty());
    EXPECT_FALSE(talk->isKeyDownForLastEvent());
}

TEST_F(VMHotkeyCenterTest, AfterCleanUpNoKeyActs)
{
    center->registerHotKey(makeKey("toggle hand", kKeyY, ui::Modifier::Option), true);
    center->resumeAll();
    // Cleaning up stops both ways in, here and elsewhere, and also empties the set of registered
    // keys.
    center->cleanUp();
    pressHere(kKeyY, ui::Modifier::Option);
    pressElsewhere(kKeyY, ui::Modifier::Option);
    EXPECT_TRUE(ran.empty());
    EXPECT_TRUE(center->registeredHotKeys(true).empty());
}

TEST_F(VMHotkeyCenterTest, AReleasedCentreStopsListening)
{
    center->registerHotKey(makeKey("toggle hand", kKeyY, ui::Modifier::Option), true);
    center->resumeAll();
    // Destroyed without cleanUp, so the destructor alone must end the listening.
    center.reset();
    pressHere(kKeyY, ui::Modifier::Option);
    EXPECT_TRUE(ran.empty());
    // TearDown calls cleanUp through this pointer, so it must not be left null.
    center = VMHotkeyCenter::create();
}

TEST_F(VMHotkeyCenterTest, TheHotKeySettingsLiveInTheStandardDefaults)
{
    EXPECT_EQ(VMHotkeyCenter::hotkeyUserDefaults(), base::UserDefaults::standardUserDefaults());
    // Written through the centre's accessor and read back through the platform's, which shows that
    // both reach the same store.
    VMHotkeyCenter::hotkeyUserDefaults()->setBool(true, kVMHotkeyEnalbePushToTalkKey);
    EXPECT_TRUE(base::UserDefaults::standardUserDefaults()->boolForKey(kVMHotkeyEnalbePushToTalkKey));
}

} // namespace
