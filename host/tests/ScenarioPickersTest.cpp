// The scenario's date picks, toolbar clicks and pasteboard checks, played on
// a window as a module would show one.
#include <gtest/gtest.h>

#include "base/TimeZone.h"
#include "host/ScenarioPlayer.h"
#include "sim/SimBusinessLayer.h"
#include "ui/DatePicker.h"
#include "ui/Pasteboard.h"
#include "ui/PopUpButton.h"
#include "ui/TextField.h"
#include "ui/Toolbar.h"
#include "ui/test/UITest.h"

namespace host {
namespace {

// A window titled "Schedule" with a start-date picker in UTC, a disabled
// end-date picker, a label and a pop-up of recipients, and a toolbar of
// "Audio" and " Video " (padded, as the settings window's labels are).
class ScenarioPickersTest : public ui::test::UITest {
protected:
    void SetUp() override
    {
        UITest::SetUp();
        m_transcript = std::make_unique<Transcript>();
        m_business = std::make_unique<sim::SimBusinessLayer>();
        // Only a first player, so that failure() has one to ask; each play() puts a new one in its
        // place.
        m_player = std::make_unique<ScenarioPlayer>(*m_transcript, *m_business);
        window = makeWindow(ui::Rect(100, 100, 400, 200));
        window->setTitle("Schedule");
        start = addPicker("start", 10);
        // With the zone fixed to UTC, the expected values can be counted from midnight UTC on any
        // machine.
        start->setTimeZone(*base::TimeZone::timeZoneWithName("UTC"));
        addPicker("end", 50)->setEnabled(false);
        auto label = ui::TextField::labelWithString("Topic");
        label->setFrame(ui::Rect(10, 90, 100, 20));
        label->setIdentifier("topic");
        window->contentView()->addSubview(label);
        recipient = ui::PopUpButton::create(ui::Rect(220, 90, 150, 24));
        recipient->setIdentifier("to");
        recipient->addItemsWithTitles({ "Everyone", "Ada Okafor", "Bruno Salas" });
        // The one disabled item, needed for the refused pick of "Bruno Salas".
        recipient->itemAtIndex(2)->setEnabled(false);
        // Keeps the menu from working out the item states by itself, as an AppKit menu does by
        // default, so that the item disabled above stays disabled when the menu opens.
        recipient->menu()->setAutoenablesItems(false);
        // Records the title selected at the moment the action runs, so an entry shows both that
        // the action went out and that the selection had changed before it.
        recipient->setAction([this](ui::Control&) { chosen.push_back(recipient->titleOfSelectedItem()); });
        window->contentView()->addSubview(recipient);
        // The toolbar asks this function for each item by its identifier. Label and identifier
        // differ for "Video", whose label has a space on either side, while the steps and the
        // expected errors use the name without them.
        toolbar = ui::Toolbar::create("tabs", [this](const std::string& identifier) -> ui::ToolbarItemRef {
            auto item = ui::ToolbarItem::create(identifier);
            item->setLabel(identifier == "Video" ? " Video " : identifier);
            item->setView(ui::View::create(ui::Rect(0, 0, 40, 30)));
            item->setAction([this](ui::ToolbarItem& sender) { clicked.push_back(sender.itemIdentifier()); });
            return item;
        });
        // Inserting at the current count appends: "Audio" goes to index 0, "Video" to index 1.
        for (const char* identifier : { "Audio", "Video" })
            toolbar->insertItemWithItemIdentifier(identifier, toolbar->items().size());
        window->setToolbar(toolbar);
        // The steps look for their window among those on screen, so it has to be shown before
        // anything is played.
        window->makeKeyAndOrderFront();
    }
    void TearDown() override
    {
        // The player was made from the other two, so it goes first; the base class tears down
        // last, after everything made on top of it.
        m_player.reset();
        m_business.reset();
        m_transcript.reset();
        UITest::TearDown();
    }
    // Pickers differ only in identifier and height in the window. Each reports to the same list as
    // the pop-up, so a test can see whether any of these controls sent its action.
    ui::DatePickerRef addPicker(const char* identifier, double y)
    {
        auto picker = ui::DatePicker::create(ui::Rect(10, y, 200, 24));
        picker->setIdentifier(identifier);
        // The identifier is copied into a string, so the action, which runs long after this call,
        // doesn't depend on the caller's pointer.
        picker->setAction([this, name = std::string(identifier)](ui::Control&) { chosen.push_back(name); });
        window->contentView()->addSubview(picker);
        return picker;
    }
    // Plays the steps (a JSON list) to their end; false when one failed.
    bool play(const std::string& steps)
    {
        // The steps go through the real reader, so a step with faulty JSON fails here instead of
        // passing for a failure while playing.
        auto read = ScenarioReader::readText(R"({ "events": [ )" + steps + " ] }");
        EXPECT_TRUE(read.scenario) << read.error;
        // A new player for every call, so failure() speaks of the latest play only. It is kept as
        // a member because the tests ask for the failure after play() has returned.
        m_player = std::make_unique<ScenarioPlayer>(*m_transcript, *m_business);
        bool ended = false;
        // After a read error an empty scenario is played instead, so the test reports the error
        // above and goes on without touching a missing value.
        m_player->play(read.scenario.value_or(Scenario {}), [&] { ended = true; });
        // The clock moves only by hand. A step at time 1 without an "end" gives an end time of 1
        // plus ScenarioReader::kDefaultTail, and advancing that far runs the step and the end.
        advance(read.scenario ? read.scenario->endTime : 0);
        // Checked before the failure is looked at, so a scenario has to reach its end even when
        // one of its steps failed.
        EXPECT_TRUE(ended);
        return !m_player->failure();
    }
    // Empty when the latest play had no failure.
    std::string failure() const { return m_player->failure().value_or(""); }

    ui::WindowRef window;
    ui::DatePickerRef start;
    ui::PopUpButtonRef recipient;
    std::shared_ptr<ui::Toolbar> toolbar;
    // Identifiers of date pickers and titles chosen in the pop-up, in the order their actions ran.
    std::vector<std::string> chosen;
    // Identifiers, not labels, of the toolbar items whose action ran.
    std::vector<std::string> clicked;
    std::unique_ptr<Transcript> m_transcript;
    std::unique_ptr<sim::SimBusinessLayer> m_business;
    std::unique_ptr<ScenarioPlayer> m_player;
};

// The manual clock starts on 13 December 2025 at 00:00 UTC.
TEST_F(ScenarioPickersTest, APickChoosesTheDayFromTodayAtTheTimeInThePickersZoneAndSendsItsAction)
{
    struct Case {
        const char* date;
        double expected;
    };
    // Midnight UTC at the start of the clock's day, in seconds since 1970: 20435 days of 86,400
    // seconds.
    constexpr double kToday = 1'765'584'000;
    // One day ahead at 10:00 is 1765584000 + 86400 + 36000 = 1765706400. The last case crosses the
    // end of the month and the year, to 13 January 2026.
    const Case cases[] = {
        { R"({ "days": 1, "time": "10:00" })", kToday + 86'400 + 10 * 3600 },
        { R"({ "days": 0, "time": "23:59" })", kToday + 23 * 3600 + 59 * 60 },
        { R"({ "days": 31, "time": "00:00" })", kToday + 31 * 86'400 },
    };
    // The clock runs on by a few seconds with each play. The day stays the same, so kToday holds
    // for all cases, and the time of day comes from the step and not from the clock.
    for (const Case& c : cases) {
        chosen.clear();
        ASSERT_TRUE(play(std::string(R"({ "time": 1, "do": "pick", "window": "Schedule", "view": { "identifier": "start" }, "date": )")
                         + c.date + " }"))
            << failure();
        // Exact comparison works because these are whole seconds, which a double holds without
        // rounding.
        EXPECT_EQ(start->dateValue().timeIntervalSince1970(), c.expected) << c.date;
        EXPECT_EQ(chosen, (std::vector<std::string> { "start" })) << "the picker's action went out";
    }
    // A position of 0 is a hit too, hence the comparison with 0. One day ahead is written as
    // "tomorrow", and the searched text stops after the date so that the rest of the picker's
    // display isn't pinned down.
    EXPECT_GE(m_transcript->find("scenario: user picks tomorrow at 10:00 in view #start in window 'Schedule' (it shows 12/14/25"), 0);
}

TEST_F(ScenarioPickersTest, APickOfAnItemClicksThePopUpAndChoosesTheItemInItsMenu)
{
    // The same "pick" step as for dates; giving "item" instead of "date" makes it go through a
    // menu.
    ASSERT_TRUE(play(R"({ "time": 1, "do": "pick", "window": "Schedule", "view": { "identifier": "to" }, "item": "Ada Okafor" })"))
        << failure();
    EXPECT_EQ(recipient->titleOfSelectedItem(), "Ada Okafor");
    EXPECT_EQ(chosen, (std::vector<std::string> { "Ada Okafor" }));
    EXPECT_GE(m_transcript->find("scenario: user picks 'Ada Okafor' in the menu of view #to in window 'Schedule'"), 0);

    // Emptied once here and not between the refused picks, so the check at the end covers all
    // three of them.
    chosen.clear();
    EXPECT_FALSE(play(R"({ "time": 1, "do": "pick", "window": "Schedule", "view": { "identifier": "to" }, "item": "Bruno Salas" })"));
    EXPECT_EQ(failure(), "cannot pick 'Bruno Salas' in the menu of view #to in window 'Schedule': the item is disabled");
    // The error lists every title in the menu, the disabled "Bruno Salas" included.
    EXPECT_FALSE(play(R"({ "time": 1, "do": "pick", "window": "Schedule", "view": { "identifier": "to" }, "item": "Chen Wei" })"));
    EXPECT_EQ(failure(), "cannot pick 'Chen Wei' in the menu of view #to in window 'Schedule': there is no such item "
                         "(items: 'Everyone', 'Ada Okafor', 'Bruno Salas')");
    // "topic" is a label, so the view is found and clicked but no menu comes up to choose from.
    EXPECT_FALSE(play(R"({ "time": 1, "do": "pick", "window": "Schedule", "view": { "identifier": "topic" }, "item": "Everyone" })"));
    EXPECT_EQ(failure(), "cannot pick 'Everyone' in the menu of view #topic in window 'Schedule': clicking it opens no menu");
    EXPECT_TRUE(chosen.empty());
    EXPECT_EQ(recipient->titleOfSelectedItem(), "Ada Okafor") << "nothing else was chosen";
}

TEST_F(ScenarioPickersTest, AToolbarItemIsClickedByItsLabel)
{
    ASSERT_TRUE(play(R"({ "time": 1, "do": "toolbar", "window": "Schedule", "item": "Video" })")) << failure();
    // The item's action reports its identifier, so this shows which item was hit, apart from the
    // label used to find it.
    EXPECT_EQ(clicked, (std::vector<std::string> { "Video" }));
    EXPECT_GE(m_transcript->find("scenario: user clicks toolbar item 'Video' in window 'Schedule'"), 0);
}

TEST_F(ScenarioPickersTest, ThePasteboardCheckLooksForTheTextInWhatThePasteboardHolds)
{
    // The general pasteboard is shared, so it is emptied first; text left there earlier would
    // change the failure's wording.
    ui::Pasteboard::generalPasteboard()->clearContents();
    EXPECT_FALSE(play(R"({ "time": 1, "expect": "pasteboard", "text": "Meeting ID" })"));
    EXPECT_EQ(failure(), "expected the pasteboard holding text with \"Meeting ID\" but it holds no text");

    ui::Pasteboard::generalPasteboard()->clearContents();
    ui::Pasteboard::generalPasteboard()->setString("Topic: Roadmap review\nMeeting ID: 415 555 0211\n");
    // The text is only part of what the pasteboard holds: a match anywhere in it is enough.
    EXPECT_TRUE(play(R"({ "time": 1, "expect": "pasteboard", "text": "Meeting ID: 415 555 0211" })")) << failure();
    EXPECT_FALSE(play(R"({ "time": 1, "expect": "pasteboard", "text": "Password" })"));
    // The doubled backslashes stand for a visible \n: the failure shows line breaks escaped and so
    // stays on one line.
    EXPECT_NE(failure().find("but it holds \"Topic: Roadmap review\\nMeeting ID: 415 555 0211\\n\""), std::string::npos) << failure();
}

TEST_F(ScenarioPickersTest, APickOrToolbarClickThatCannotBeTakenSaysWhatWasLookedForAndSeen)
{
    struct Case {
        const char* step;
        const char* failure;
    };
    // Each pick stops at a different point: no such window, no such view in it, a view of the
    // wrong kind, and a date picker that is disabled. The toolbar case also shows the label "
    // Video " listed without its spaces.
    const Case cases[] = {
        { R"({ "time": 1, "do": "pick", "window": "Schedule", "view": { "identifier": "topic" }, "date": { "days": 1, "time": "10:00" } })",
          "cannot pick a date in view #topic in window 'Schedule': it is a TextField, not a date picker" },
        { R"({ "time": 1, "do": "pick", "window": "Schedule", "view": { "identifier": "end" }, "date": { "days": 1, "time": "10:00" } })",
          "cannot pick a date in view #end in window 'Schedule': it is disabled" },
        { R"({ "time": 1, "do": "pick", "window": "Schedule", "view": { "identifier": "nothing" }, "date": { "days": 1, "time": "10:00" } })",
          "no view #nothing in window 'Schedule'" },
        { R"({ "time": 1, "do": "pick", "window": "Lobby", "view": { "identifier": "start" }, "date": { "days": 1, "time": "10:00" } })",
          "no window 'Lobby' on screen" },
        { R"({ "time": 1, "do": "toolbar", "window": "Schedule", "item": "Statistics" })",
          "no toolbar item 'Statistics' in window 'Schedule' (items: 'Audio', 'Video')" },
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(play(c.step)) << c.step;
        EXPECT_NE(failure().find(c.failure), std::string::npos) << "failure: " << failure() << "\nexpected: " << c.failure;
    }
    // Done after the loop, because its last case still needs the toolbar in order to list the
    // items.
    window->setToolbar(nullptr);
    EXPECT_FALSE(play(R"({ "time": 1, "do": "toolbar", "window": "Schedule", "item": "Video" })"));
    EXPECT_EQ(failure(), "no toolbar item 'Video' in window 'Schedule': the window has no toolbar");
}

TEST_F(ScenarioPickersTest, AFaultyPickToolbarOrPasteboardStepIsRefusedWhenRead)
{
    // The dates fail by being absent, a word, negative, fractional, too far ahead, or carrying an
    // unknown key. The times fail at 24:00, at minute 60, and at 9:30, where the hour lacks its
    // second digit. A step that names both an item and a date is refused too, as are empty texts.
    const char* faulty[] = {
        R"({ "time": 1, "do": "pick", "window": "S", "view": { "identifier": "start" } })",
        R"({ "time": 1, "do": "pick", "window": "S", "view": { "identifier": "start" }, "date": "tomorrow" })",
        R"({ "time": 1, "do": "pick", "window": "S", "view": { "identifier": "start" }, "date": { "days": -1, "time": "10:00" } })",
        R"({ "time": 1, "do": "pick", "window": "S", "view": { "identifier": "start" }, "date": { "days": 1.5, "time": "10:00" } })",
        R"({ "time": 1, "do": "pick", "window": "S", "view": { "identifier": "start" }, "date": { "days": 367, "time": "10:00" } })",
        R"({ "time": 1, "do": "pick", "window": "S", "view": { "identifier": "start" }, "date": { "days": 1, "time": "24:00" } })",
        R"({ "time": 1, "do": "pick", "window": "S", "view": { "identifier": "start" }, "date": { "days": 1, "time": "9:30" } })",
        R"({ "time": 1, "do": "pick", "window": "S", "view": { "identifier": "start" }, "date": { "days": 1, "time": "10:60" } })",
        R"({ "time": 1, "do": "pick", "window": "S", "view": { "identifier": "start" }, "date": { "days": 1, "time": "10:00", "zone": "UTC" } })",
        R"({ "time": 1, "do": "pick", "window": "S", "view": { "identifier": "to" }, "item": "" })",
        R"({ "time": 1, "do": "pick", "window": "S", "view": { "identifier": "to" }, "item": "A", "date": { "days": 1, "time": "10:00" } })",
        R"({ "time": 1, "do": "toolbar", "window": "S" })",
        R"({ "time": 1, "do": "toolbar", "window": "S", "item": "" })",
        R"({ "time": 1, "expect": "pasteboard" })",
        R"({ "time": 1, "expect": "pasteboard", "text": "" })",
    };
    for (const char* step : faulty) {
        // The step is only read, never played, so the missing window "S" can't be the cause: the
        // reader itself has to refuse it.
        const auto read = ScenarioReader::readText(std::string(R"({ "events": [ )") + step + " ] }");
        EXPECT_FALSE(read.scenario) << step;
        // The wording is left open here; only an error without any text counts as a failure.
        EXPECT_FALSE(read.error.empty()) << step;
    }
}

} // namespace
} // namespace host
