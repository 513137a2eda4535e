/*
 * Plays short scenarios, written as JSON, against a small window and menu and checks what the
 * person's actions cause. Each scenario text goes through the scenario reader to the player, which
 * acts on the window, and the button handlers then call the simulated business layer or post a
 * notification. Results are read back from three places: the recorded business calls, the
 * transcript and the player's failure text. The player is built on the transcript and the business
 * layer, so both have to exist before it.
 */
#include <gtest/gtest.h>

#include "base/NotificationCenter.h"
#include "host/ScenarioPlayer.h"
#include "sim/SimBusinessLayer.h"
#include "ui/Alert.h"
#include "ui/Button.h"
#include "ui/Menu.h"
#include "ui/test/UITest.h"

namespace host {
namespace {

// A window titled "Meeting" as a module would show it: a "Mute" button that
// calls the business layer and posts a notification, and a hidden "Secret"
// button; a main menu "Meeting" > "Gallery View"; steps played on it.
class ScenarioActionsTest : public ui::test::UITest {
protected:
    void SetUp() override
    {
        UITest::SetUp();
        m_transcript = std::make_unique<Transcript>();
        m_business = std::make_unique<sim::SimBusinessLayer>();
        m_player = std::make_unique<ScenarioPlayer>(*m_transcript, *m_business);
        window = makeWindow(ui::Rect(100, 100, 640, 360));
        window->setTitle("Meeting");
        // The arguments 3 and 7 and the notification's name are what the scenario checks below
        // look for, so they have to change together.
        mute = addButton("Mute", 10, [this](ui::Control&) {
            m_business->confApp().HandleUserCmd(3, 7);
            base::NotificationCenter::defaultCenter()->post("Noti_Muted");
        });
        // This handler makes the same business call as Mute, with other arguments. As muteCalls
        // counts the operation whatever its arguments, a click that got through to the hidden
        // button would show up there too.
        addButton("Secret", 120, [this](ui::Control&) { m_business->confApp().HandleUserCmd(9, 9); })->setHidden(true);
        auto bar = ui::Menu::create("Main");
        auto meeting = ui::Menu::create("Meeting");
        bar->addItemWithTitle("Meeting")->setSubmenu(meeting);
        meeting->addItemWithTitle("Gallery View", [this](ui::MenuItem&) { ++galleryChoices; });
        app().setMainMenu(bar);
        window->makeKeyAndOrderFront();
    }
    void TearDown() override
    {
        // Released in the reverse of the order in which they were made, the player first because
        // it was built on the other two.
        m_player.reset();
        m_business.reset();
        m_transcript.reset();
        UITest::TearDown();
    }

    ui::ButtonRef addButton(const char* title, double x, ui::Control::Action::Handler action)
    {
        auto button = ui::Button::create(ui::Rect(x, 10, 100, 30));
        button->setTitle(title);
        button->setAction(std::move(action));
        window->contentView()->addSubview(button);
        return button;
    }

    // Plays the steps (a JSON list) to their end; false when one failed.
    bool play(const std::string& steps)
    {
        // The steps are put inside the events list as they are, so several of them need commas
        // between them but no brackets around them.
        auto read = ScenarioReader::readText(R"({ "events": [ )" + steps + " ] }");
        // A fatal assertion cannot be used in a function that returns a value. The lines below
        // therefore cope with a text that did not read: they play an empty scenario and advance by
        // 0.
        EXPECT_TRUE(read.scenario) << read.error;
        bool ended = false;
        m_player->play(read.scenario.value_or(Scenario {}), [&] { ended = true; });
        // Time is moved by hand. By the end time the player must have called back, also when a
        // step failed and the rest was dropped.
        advance(read.scenario ? read.scenario->endTime : 0);
        EXPECT_TRUE(ended);
        return !m_player->failure();
    }

    std::string failure() const { return m_player->failure().value_or(""); }
    const Transcript& transcript() const { return *m_transcript; }
    // Counts the calls recorded since SetUp, over all the players a test has used.
    size_t muteCalls() { return m_business->calls().calls(sim::operationKey(&IQorConfMgrAPI::HandleUserCmd)).size(); }

    ui::WindowRef window;
    ui::ButtonRef mute;
    int galleryChoices { 0 };
    std::unique_ptr<Transcript> m_transcript;
    std::unique_ptr<sim::SimBusinessLayer> m_business;
    std::unique_ptr<ScenarioPlayer> m_player;
};

// A view that notes how many clicks its last mouse-down counted.
class ClickCountingView final : public ui::View {
public:
    explicit ClickCountingView(const ui::Rect& frame) : ui::View(frame) { }
    // Notes the count of each mouse-down and does not pass the event on to the base class.
    void mouseDown(const ui::Event& event) override { clicks.push_back(event.clickCount()); }
    std::vector<int> clicks;
};

TEST_F(ScenarioActionsTest, ADoubleClickReachesTheViewAsOneClickOfTwo)
{
    auto tile = std::shared_ptr<ClickCountingView>(new ClickCountingView(ui::Rect(300, 100, 120, 90)));
    tile->setIdentifier("Tile");
    window->contentView()->addSubview(tile);
    EXPECT_TRUE(play(R"({ "time": 1, "do": "click", "window": "Meeting", "view": { "identifier": "Tile" }, "count": 2 })"))
        << failure();
    // Fatal, because taking the last element of an empty vector is undefined.
    ASSERT_FALSE(tile->clicks.empty());
    // Only the last mouse-down is compared, so one with a count of 1 may come before it.
    EXPECT_EQ(tile->clicks.back(), 2);
    EXPECT_TRUE(transcript().contains("scenario: user double-clicks view #Tile in window 'Meeting'"));
}

TEST_F(ScenarioActionsTest, AClickActsThroughHitTestingAndItsChecksSeeWhatItCaused)
{
    // The click at 1 runs Mute's handler, which makes the call and posts the notification. The
    // steps after it are all checks, so those at 2 still look back to that click. "Leave" was
    // never opened and counts as closed.
    EXPECT_TRUE(play(R"(
        { "time": 1, "do": "click", "window": "Meeting", "view": { "title": "Mute", "class": "Button" } },
        { "time": 1, "expect": "call", "interface": "IQorConfMgrAPI", "operation": "HandleUserCmd", "args": "3, 7" },
        { "time": 2, "expect": "notification", "name": "Noti_Muted" },
        { "time": 2, "expect": "window shown", "window": "Meeting" },
        { "time": 2, "expect": "window closed", "window": "Leave" },
        { "time": 2, "expect": "view", "window": "Meeting", "view": { "title": "Mute" }, "enabled": true, "hidden": false,
          "state": "off" } )")) << failure();

    EXPECT_EQ(muteCalls(), 1u);
    EXPECT_TRUE(transcript().contains("scenario: user clicks Button 'Mute' in window 'Meeting'"));
    EXPECT_TRUE(transcript().contains("scenario: sees business call IQorConfMgrAPI#10 HandleUserCmd(3, 7)"));
    EXPECT_TRUE(transcript().contains("scenario: sees notification Noti_Muted"));
    // The text stops before the height, so only the width is held to a value.
    EXPECT_TRUE(transcript().contains("scenario: sees window 'Meeting' 640 x "));
}

// Each case starts with a step that cannot succeed, followed by a good click on Mute that must not
// be reached. The failure text has to say what was looked for and, where it helps, what was there
// instead, such as the windows on screen.
TEST_F(ScenarioActionsTest, AFailedActionOrCheckEndsTheScenarioWithWhatWasLookedForAndWhatWasSeen)
{
    struct Case {
        const char* step;
        const char* failure;
    };
    const Case cases[] = {
        { R"({ "time": 1, "do": "click", "window": "Meeting", "view": { "title": "Secret" } })",
          "cannot click view 'Secret' in window 'Meeting': it is hidden" },
        { R"({ "time": 1, "do": "click", "window": "Meeting", "view": { "title": "Unmute" } })",
          "no view 'Unmute' in window 'Meeting'" },
        { R"({ "time": 1, "do": "click", "window": "Lobby", "view": { "title": "Mute" } })",
          "no window 'Lobby' on screen (on screen: 'Meeting')" },
        { R"({ "time": 1, "do": "menu", "path": [ "Meeting", "Speaker View" ] })",
          "cannot choose Meeting > Speaker View: no item 'Speaker View' in menu 'Meeting'" },
        { R"({ "time": 1, "expect": "call", "interface": "IQorConfMgrAPI", "operation": "HandleUserCmd" })",
          "expected business call IQorConfMgrAPI::HandleUserCmd but saw on IQorConfMgrAPI: none" },
        { R"({ "time": 1, "expect": "notification", "name": "Noti_Muted" })", "expected notification Noti_Muted but saw: " },
        { R"({ "time": 1, "expect": "window shown", "window": "Leave" })",
          "expected window 'Leave' on screen but saw: 'Meeting'" },
        { R"({ "time": 1, "expect": "window closed", "window": "Meeting" })",
          "expected window 'Meeting' closed but it is on screen" },
        { R"({ "time": 1, "expect": "view", "window": "Meeting", "view": { "title": "Mute" }, "state": "on" })",
          "expected view 'Mute' in window 'Meeting' state on but saw title 'Mute', state off, enabled, shown" },
    };
    for (const auto& c : cases) {
        // A new player for each case, so that failure() speaks of this case alone. The transcript
        // and the business layer are kept from case to case.
        m_player = std::make_unique<ScenarioPlayer>(*m_transcript, *m_business);
        // A later step is never taken once one failed.
        EXPECT_FALSE(play(std::string(c.step) + R"(, { "time": 2, "do": "click", "window": "Meeting", "view": { "title": "Mute" } })"))
            << c.step;
        EXPECT_NE(failure().find(c.failure), std::string::npos) << "failure: " << failure() << "\nexpected: " << c.failure;
        EXPECT_TRUE(transcript().contains("scenario: failed: " + failure()));
        // The zero holds over all the cases so far. The case that expects a call and sees "none"
        // depends on it, as an earlier click that got through would have left a call on record.
        EXPECT_EQ(muteCalls(), 0u) << c.step;
    }
}

TEST_F(ScenarioActionsTest, AChecksLookAtWhatHappenedSinceTheLastStepThatWasNoCheck)
{
    // The click at 1 does make the expected call, but the menu choice at 2 is an action and starts
    // a new span. The check after it sees only what followed the choice, and so it fails.
    EXPECT_FALSE(play(R"(
        { "time": 1, "do": "click", "window": "Meeting", "view": { "title": "Mute" } },
        { "time": 2, "do": "menu", "path": [ "Meeting", "Gallery View" ] },
        { "time": 2, "expect": "call", "interface": "IQorConfMgrAPI", "operation": "HandleUserCmd" } )"));

    // Shows that the menu step went through, so the failure is the check's and not the menu's.
    EXPECT_EQ(galleryChoices, 1);
    EXPECT_TRUE(transcript().contains("scenario: user chooses Meeting > Gallery View in the menu bar"));
    EXPECT_NE(failure().find("expected business call IQorConfMgrAPI::HandleUserCmd but saw"), std::string::npos) << failure();
}

TEST_F(ScenarioActionsTest, KeysResizesMovesAndAnswersActAsThePersonWould)
{
    std::vector<std::string> keys;
    // The monitor returns the event it was given, so the key press goes on to the window as usual.
    auto monitor = ui::Event::addLocalMonitorForEvents(ui::eventMaskFromType(ui::EventType::KeyDown), [&](const ui::EventRef& event) {
        keys.push_back(event->characters() + (event->hasModifiers(ui::Modifier::Command) ? " with command" : ""));
        return event;
    });
    ui::ModalResponse answered = 0;
    // The answer step at 4 is played while no alert is open. It is kept until an alert runs, which
    // is why the alerts can be made after the scenario has ended.
    ASSERT_TRUE(play(R"(
        { "time": 1, "do": "key", "window": "Meeting", "key": "a", "modifiers": [ "command" ] },
        { "time": 2, "do": "resize", "window": "Meeting", "width": 800, "height": 500 },
        { "time": 3, "do": "move", "window": "Meeting", "x": 40, "y": 50 },
        { "time": 4, "do": "answer", "button": "Leave" } )")) << failure();
    auto alert = ui::Alert::create();
    alert->setMessageText("Leave the meeting?");
    alert->addButtonWithTitle("Cancel");
    alert->addButtonWithTitle("Leave");
    // "Leave" was added second, so picking it gives the second button's code and not that of the
    // default, "Cancel".
    answered = alert->runModal();
    // The answer was for one alert: the next takes its default button.
    auto next = ui::Alert::create();
    // This alert offers "Leave" as well, so an answer that was still in force would pick the
    // second button here.
    next->addButtonWithTitle("OK");
    next->addButtonWithTitle("Leave");

    EXPECT_EQ(keys, (std::vector<std::string> { "a with command" }));
    // The asked size is compared with the window's whole frame, not with its content view.
    EXPECT_EQ(window->frame().size, (ui::Size { 800, 500 }));
    EXPECT_EQ(window->frame().origin, (ui::Point { 40, 50 }));
    EXPECT_EQ(answered, ui::kAlertSecondButtonReturn);
    // The second alert runs inside this expectation, so it has to come before the transcript check
    // for its answer.
    EXPECT_EQ(next->runModal(), ui::kAlertFirstButtonReturn);
    EXPECT_TRUE(transcript().contains("scenario: user presses Command+a in window 'Meeting'"));
    EXPECT_TRUE(transcript().contains("scenario: user resizes window 'Meeting' 800 x 500"));
    EXPECT_TRUE(transcript().contains("screen: alert \"Leave the meeting?\" answered \"Leave\""));
    EXPECT_TRUE(transcript().contains("screen: alert \"\" answered \"OK\"")) << "the next alert took its default button";
    ui::Event::removeMonitor(monitor);
}

} // namespace
} // namespace host
