/*
 * Plays scenario steps on real windows and checks what typing, choosing, clicking and looking do
 * there. The fixture builds a sign-in window and a meetings window; play() reads the steps, starts
 * the ScenarioPlayer and advances time past the scenario's end. A test then looks at the widgets,
 * the transcript and the player's failure. Delegates and button actions record edits, started
 * meetings and segment switches, which shows that the steps went through the widgets' own events.
 * A test that plays more than once makes a new player in between, while the transcript and the
 * business layer stay the same.
 */
#include <gtest/gtest.h>

#include "base/RuntimeClass.h"
#include "base/Subscriptions.h"
#include "host/ScenarioPlayer.h"
#include "sim/SimBusinessLayer.h"
#include "ui/Button.h"
#include "ui/CollectionView.h"
#include "ui/SecureTextField.h"
#include "ui/SegmentedControl.h"
#include "ui/TableCellView.h"
#include "ui/TableColumn.h"
#include "ui/TableView.h"
#include "ui/TrackingArea.h"
#include "ui/TextField.h"
#include "ui/TextView.h"
#include "ui/test/UITest.h"

namespace host {
namespace {

// A row's cell that shows its button only while the pointer is over it (its
// tracking area assumes the pointer inside at first, as the meeting list's do).
class HoverCell : public ui::TableCellView {
public:
    // The constructor is private, which std::make_shared could not call, hence the plain new.
    // Going through here means that a cell belongs to a shared_ptr from the start.
    static std::shared_ptr<HoverCell> create(const ui::Rect& frame) { return std::shared_ptr<HoverCell>(new HoverCell(frame)); }
    // Set by MeetingRows right after the cell is made. The mouse handlers use it without a check,
    // so it must be set before the pointer can reach the cell.
    ui::ViewRef button;

    // Waits for a window before adding the tracking area, and adds it once: a later move finds
    // trackingAreas() filled and leaves it alone, so enter and exit are not reported twice.
    void viewDidMoveToWindow() override
    {
        using namespace ui::TrackingOption;
        if (window() && trackingAreas().empty())
            addTrackingArea(ui::TrackingArea::create(bounds(), MouseEnteredAndExited | ActiveAlways | AssumeInside | InVisibleRect,
                                                     self<ui::Responder>()));
    }
    // The button starts hidden and is shown here, so a click sent without moving the pointer first
    // would find nothing to press.
    void mouseEntered(const ui::Event&) override { button->setHidden(false); }
    void mouseExited(const ui::Event&) override { button->setHidden(true); }

private:
    explicit HoverCell(const ui::Rect& frame) : TableCellView(frame) { }
};

// Meetings listed one a row: a label with the topic and a "Start" button
// (shown only under the pointer when `startOnHover`).
class MeetingRows : public ui::TableViewDataSource, public ui::TableViewDelegate {
public:
    // The position in this list is the row number. A test that changes the list must call
    // reloadData() for the table to follow.
    std::vector<std::string> topics { "Design review", "Customer check-in", "Team retrospective" };
    // Topics whose "Start" was clicked, in the order of the clicks.
    std::vector<std::string> started;
    // Read while a cell is built, so changing it has no effect on cells already made until the
    // table is reloaded.
    bool startOnHover { false };
    long numberOfRowsInTableView(ui::TableView&) override { return static_cast<long>(topics.size()); }
    // Builds a new cell on each call. The column is ignored because the fixture's table has a
    // single one.
    ui::ViewRef viewForTableColumn(ui::TableView&, ui::TableColumn*, long row) override
    {
        // A copy, because the button's action keeps it. After a row is erased the same row number
        // may stand for another meeting, while the copied topic still names the right one.
        const std::string topic = topics[static_cast<size_t>(row)];
        auto hover = startOnHover ? HoverCell::create(ui::Rect(0, 0, 300, 30)) : nullptr;
        // Both kinds of cell are filled by the same code below. `hover` keeps the more exact type,
        // and is null for a plain cell, so that the button can be handed over at the end.
        ui::TableCellViewRef cell = hover ? hover : ui::TableCellView::create(ui::Rect(0, 0, 300, 30));
        auto label = ui::TextField::labelWithString(topic);
        label->setFrame(ui::Rect(0, 0, 180, 20));
        cell->addSubview(label);
        // The label ends at 180 and the button starts at 200, so the two do not overlap. In the
        // player's messages such a row reads as label and button title together, for example
        // 'Design review Start'.
        auto start = ui::Button::create(ui::Rect(200, 0, 80, 24));
        start->setTitle("Start");
        // The action holds a plain `this`, so the MeetingRows object must live for as long as its
        // buttons can be clicked. The fixture keeps it in `rows`.
        start->setAction([this, topic](ui::Control&) { started.push_back(topic); });
        cell->addSubview(start);
        // The hidden start state is set by hand, and the cell gets the button so that its mouse
        // handlers can show and hide it.
        if (hover) {
            start->setHidden(true);
            hover->button = start;
        }
        return cell;
    }
};

// Counts the edits its field tells of.
class EditCounter : public ui::TextFieldDelegate {
public:
    int changes { 0 };
    void controlTextDidChange(ui::TextField&) override { ++changes; }
};

// A "Sign In" window with an e-mail field (holding an old address), a
// password field and a read-only label, and a "Meetings" window listing
// meetings in a table; steps played on them.
class ScenarioTypingTest : public ui::test::UITest {
protected:
    // The base class is set up first, then the player and what it works on, then the two windows.
    // The sign-in window is made key and the meetings window is not; the test of a click into a
    // window behind others relies on this.
    void SetUp() override
    {
        UITest::SetUp();
        m_transcript = std::make_unique<Transcript>();
        m_business = std::make_unique<sim::SimBusinessLayer>();
        // Made last of the three because it is handed the other two.
        m_player = std::make_unique<ScenarioPlayer>(*m_transcript, *m_business);
        signIn = makeWindow(ui::Rect(100, 100, 400, 200));
        signIn->setTitle("Sign In");
        // The field starts with an old address so that typing has something to replace; text
        // merely added at the end would show up in the comparison.
        email = addField(ui::TextField::textFieldWithString("old@example.com"), "email", 150);
        email->setDelegate(counter);
        password = addField(ui::SecureTextField::create(), "password", 110);
        // Not kept in a member, as the steps reach it by its identifier "welcome".
        addField(ui::TextField::labelWithString("Welcome"), "welcome", 60);
        listType = ui::SegmentedControl::create();
        listType->setSegmentCount(2);
        listType->setLabel("Upcoming", 0);
        listType->setLabel("Recorded", 1);
        // The widths are unequal and add up to 210 in a control 300 wide. Halving the frame would
        // not give the segments' places, so the player has to work out where a label really lies.
        listType->setWidth(100, 0);
        listType->setWidth(110, 1);
        // Reads the selection as the action fires, so `switches` holds the index that the click
        // led to.
        listType->setAction([this](ui::Control&) { switches.push_back(listType->selectedSegment()); });
        addField(listType, "listType", 10);
        signIn->makeKeyAndOrderFront();

        meetings = makeWindow(ui::Rect(520, 100, 320, 200));
        meetings->setTitle("Meetings");
        table = ui::TableView::create(ui::Rect(0, 0, 320, 200));
        table->setRowHeight(30);
        table->setDataSource(rows);
        table->setDelegate(rows);
        auto column = ui::TableColumn::create("meeting");
        column->setWidth(300);
        table->addTableColumn(column);
        meetings->contentView()->addSubview(table);
        // Ordered in without becoming key, so the sign-in window stays the key window.
        meetings->orderFront();
    }
    // Takes things down in the reverse order of their making: the player goes before the business
    // layer and the transcript it was handed, and all three go before the base class cleans up.
    void TearDown() override
    {
        m_player.reset();
        m_business.reset();
        m_transcript.reset();
        UITest::TearDown();
    }

    // Places a field in the sign-in window under the identifier by which the steps name it. It
    // returns the field in its own type, so that a member such as `password` can keep it without a
    // cast.
    template <class Field>
    std::shared_ptr<Field> addField(std::shared_ptr<Field> field, const char* identifier, double y)
    {
        field->setFrame(ui::Rect(20, y, 300, 24));
        field->setIdentifier(identifier);
        signIn->contentView()->addSubview(field);
        return field;
    }

    // An untitled panel holding a grid of three items, each a picture with its
    // name under it (a share-select window's screens and whiteboard).
    struct GridPanel {
        ui::WindowRef window;
        ui::CollectionViewRef grid;
    };

    // Makes the panel on request and not in SetUp, so the other tests keep to two windows. It
    // becomes the key window, and it has no title, so the steps have to name it by its class.
    GridPanel showGridPanel()
    {
        auto panel = makeWindow(ui::Rect(100, 400, 480, 160));
        auto grid = ui::CollectionView::create(ui::Rect(0, 0, 480, 160));
        grid->setSelectable(true);
        // Equal smallest and largest sizes fix the size of an item. Three items of 150 make 450,
        // which is within the grid's width of 480.
        grid->setMinItemSize({ 150, 120 });
        grid->setMaxItemSize({ 150, 120 });
        // A function that makes a view, because the items need separate views: the loop below puts
        // a different name into each.
        grid->setItemPrototype(ui::CollectionViewItem::create([] { return ui::View::create(ui::Rect(0, 0, 150, 120)); }));
        grid->setContent({ base::Value("Screen 1"), base::Value("Whiteboard"), base::Value("Screen 2") });
        // Runs after the content is set, since the items to be labelled come from it. The name is
        // taken from the item's own object, so labels and content cannot drift apart.
        for (long index = 0; index < grid->numberOfItems(); ++index) {
            auto item = grid->itemAtIndex(index);
            auto name = ui::TextField::labelWithString(item->representedObject().stringValue());
            name->setFrame(ui::Rect(0, 0, 150, 20));
            item->view()->addSubview(name);
        }
        panel->contentView()->addSubview(grid);
        panel->makeKeyAndOrderFront();
        return { panel, grid };
    }

    // Returns true when the player reports no failure. The steps come as JSON objects with commas
    // between them. The player must also call back by the time play() returns, and that holds for
    // a failed scenario too, as the tests of failures go through the same check.
    bool play(const std::string& steps)
    {
        auto read = ScenarioReader::readText(R"({ "events": [ )" + steps + " ] }");
        EXPECT_TRUE(read.scenario) << read.error;
        bool ended = false;
        // A text that cannot be read becomes an empty scenario, so the test fails at the
        // expectation above and does not dereference an empty optional.
        m_player->play(read.scenario.value_or(Scenario {}), [&] { ended = true; });
        // Time moves one second past the scenario's end, which leaves room for the last step and
        // the callback. `ended` is a local that the callback refers to, so the player has to
        // finish within this call.
        advance(read.scenario ? read.scenario->endTime + 1 : 0);
        EXPECT_TRUE(ended);
        return !m_player->failure();
    }
    // Gives an empty text when nothing failed, so it can be streamed into a message either way.
    std::string failure() const { return m_player->failure().value_or(""); }
    const Transcript& transcript() const { return *m_transcript; }

    ui::WindowRef signIn;
    ui::WindowRef meetings;
    ui::TextFieldRef email;
    ui::SecureTextFieldRef password;
    ui::TableViewRef table;
    ui::SegmentedControlRef listType;
    // Indexes as the segmented control counts them: 0 for "Upcoming" and 1 for "Recorded".
    std::vector<long> switches;
    // Made along with the fixture, as is `rows`, so both exist when SetUp hands them to the field
    // and the table.
    std::shared_ptr<EditCounter> counter = std::make_shared<EditCounter>();
    std::shared_ptr<MeetingRows> rows = std::make_shared<MeetingRows>();
    // Members are destroyed in reverse order, so keeping the player last in this group matches the
    // order in TearDown.
    std::unique_ptr<Transcript> m_transcript;
    std::unique_ptr<sim::SimBusinessLayer> m_business;
    std::unique_ptr<ScenarioPlayer> m_player;
};

// Follows two fields through one play: the e-mail address may be written to the transcript, the
// password just as a count of its characters. "Harbour-42" has 10, the number the transcript line
// must give.
TEST_F(ScenarioTypingTest, TypingReplacesTheFieldsTextKeyByKeyAndKeepsAPasswordOutOfTheTranscript)
{
    ASSERT_TRUE(play(R"(
        { "time": 0, "stage": "Signing in" },
        { "time": 1, "do": "type", "window": "Sign In", "view": { "identifier": "email" }, "text": "alex@example.com" },
        { "time": 2, "do": "type", "window": "Sign In", "view": { "identifier": "password" }, "text": "Harbour-42" },
        { "time": 3, "expect": "view", "window": "Sign In", "view": { "identifier": "email" }, "text": "alex@example.com" } )"))
        << failure();

    EXPECT_EQ(email->stringValue(), "alex@example.com");
    // The address has 4 + 1 + 7 + 4 = 16 characters. As the count is exactly 16, taking out the
    // old text is not reported as an edit of its own.
    EXPECT_EQ(counter->changes, 16) << "one edit a key, as a person types";
    EXPECT_EQ(password->stringValue(), "Harbour-42");
    // Typing moves the focus, and it stays in the field typed into last.
    EXPECT_EQ(signIn->firstResponder().get(), password.get());
    EXPECT_TRUE(transcript().contains("scenario: user types 'alex@example.com' into view #email in window 'Sign In'"));
    EXPECT_TRUE(transcript().contains("scenario: user types 10 characters of a password into view #password"));
    EXPECT_FALSE(transcript().contains("Harbour")) << "the password is never written out";
    EXPECT_TRUE(transcript().contains("scenario: == Signing in =="));
}

// A row is found by a part of its text: "Customer" is enough for 'Customer check-in Start', which
// is row 1 when counted from 0. Without a "view" the row itself is clicked and its button must
// stay untouched; with one, the click goes to that row's button.
TEST_F(ScenarioTypingTest, ChoosingARowClicksItsTextOrTheNamedViewOfThatRow)
{
    ASSERT_TRUE(play(R"({ "time": 1, "do": "choose", "window": "Meetings", "row": "Customer" })")) << failure();
    EXPECT_EQ(table->selectedRow(), 1) << "a click on the row's blank space selects it";
    EXPECT_TRUE(rows->started.empty());

    // The transcript is passed on to the new player, so the lines of the first play are still
    // there for the checks at the end.
    m_player = std::make_unique<ScenarioPlayer>(*m_transcript, *m_business);
    ASSERT_TRUE(play(R"({ "time": 1, "do": "choose", "window": "Meetings", "row": "Team retrospective", "view": { "title": "Start" } })"))
        << failure();
    EXPECT_EQ(rows->started, (std::vector<std::string> { "Team retrospective" })) << "only that row's Start";
    EXPECT_TRUE(transcript().contains("scenario: user chooses row 'Customer' in window 'Meetings'"));
    EXPECT_TRUE(transcript().contains(
        "scenario: user chooses row 'Team retrospective' in window 'Meetings' and clicks its view 'Start'"));
}

// A row that shows its buttons only under the pointer: the pointer comes
// over the row first, as a person's does.
TEST_F(ScenarioTypingTest, ChoosingARowsViewBringsThePointerOverTheRowFirst)
{
    rows->startOnHover = true;
    // The cells made so far have buttons that are always shown. The reload has the table ask for
    // new ones, now with hover tracking.
    table->reloadData();
    ASSERT_TRUE(play(R"({ "time": 1, "do": "choose", "window": "Meetings", "row": "Customer", "view": { "title": "Start" } })"))
        << failure();
    // The button is hidden until mouseEntered runs, so a started meeting shows that the pointer
    // arrived before the click.
    EXPECT_EQ(rows->started, (std::vector<std::string> { "Customer check-in" }));
}

TEST_F(ScenarioTypingTest, ClickingASegmentClicksWhereItsLabelShows)
{
    ASSERT_TRUE(play(R"(
        { "time": 1, "do": "click", "window": "Sign In", "view": { "identifier": "listType" }, "segment": "Recorded" },
        { "time": 2, "do": "click", "window": "Sign In", "view": { "identifier": "listType" }, "segment": "Upcoming" } )"))
        << failure();
    // The index recorded is the one selected after the click. Clicking "Recorded" and then going
    // back to "Upcoming" gives 1 and then 0, so a player that hit the same spot twice would be
    // noticed.
    EXPECT_EQ(switches, (std::vector<long> { 1, 0 }));
    EXPECT_TRUE(transcript().contains("scenario: user clicks segment 'Recorded' of view #listType in window 'Sign In'"));
}

// The sign-in window is in front: the click brings the meetings window
// forward and still reaches the button, as a person's click does.
TEST_F(ScenarioTypingTest, AClickIntoAWindowBehindOthersBringsItForwardAndActs)
{
    // Checks the starting point: with the meetings window already key, the test would show nothing
    // about bringing it forward.
    ASSERT_FALSE(meetings->isKeyWindow());
    ASSERT_TRUE(play(R"({ "time": 1, "do": "click", "window": "Meetings", "view": { "title": "Start" } })")) << failure();
    EXPECT_TRUE(meetings->isKeyWindow());
    // Three buttons carry the title "Start". No row was named, and the first row's button is the
    // one taken.
    EXPECT_EQ(rows->started, (std::vector<std::string> { "Design review" }));
}

// Plays steps that cannot be carried out or do not hold, and looks for a piece of the player's
// message. A message says what was looked for and, where it helps, what was there instead, such as
// the rows of the list or the labels of the segments.
TEST_F(ScenarioTypingTest, TypingOrChoosingFailsNamingWhatWasLookedForAndWhatWasSeen)
{
    struct Case {
        const char* step;
        const char* failure;
    };
    // The password row is a special case. The field is still empty and the step expects an empty
    // text, yet the check fails and reports just 'enabled, shown': the text of a password field is
    // not given out, even when there is none. The last row shows that a view can be found and
    // still fail the check, as it is shown where hidden was asked for.
    const Case cases[] = {
        { R"({ "time": 1, "do": "type", "window": "Sign In", "view": { "identifier": "welcome" }, "text": "x" })",
          "cannot type into view #welcome in window 'Sign In': it is not editable" },
        { R"({ "time": 1, "do": "type", "window": "Sign In", "view": { "identifier": "phone" }, "text": "x" })",
          "no view #phone in window 'Sign In'" },
        { R"({ "time": 1, "do": "type", "window": "Meetings", "view": { "class": "TableView" }, "text": "x" })",
          "cannot type into TableView in window 'Meetings': it is a TableView, not a text field or text view" },
        { R"({ "time": 1, "do": "type", "window": "Lobby", "view": { "identifier": "email" }, "text": "x" })",
          "no window 'Lobby' on screen" },
        { R"({ "time": 1, "do": "choose", "window": "Meetings", "row": "Board meeting" })",
          "no row 'Board meeting' in window 'Meetings' (rows: 'Design review Start', 'Customer check-in Start', "
          "'Team retrospective Start')" },
        { R"({ "time": 1, "do": "choose", "window": "Sign In", "row": "Design review" })",
          "no row 'Design review' in window 'Sign In' (rows: no table or list)" },
        { R"({ "time": 1, "do": "choose", "window": "Meetings", "row": "Design review", "view": { "title": "Join" } })",
          "no view 'Join' shown in row 'Design review' in window 'Meetings'" },
        { R"({ "time": 1, "do": "click", "window": "Sign In", "view": { "identifier": "listType" }, "segment": "Later" })",
          "no segment 'Later' of view #listType in window 'Sign In' (segments: 'Upcoming', 'Recorded')" },
        { R"({ "time": 1, "do": "click", "window": "Sign In", "view": { "identifier": "email" }, "segment": "Recorded" })",
          "cannot click segment 'Recorded' of view #email in window 'Sign In': it is a TextField, not a segmented control" },
        { R"({ "time": 1, "expect": "view", "window": "Sign In", "view": { "identifier": "welcome" }, "text": "Goodbye" })",
          "expected view #welcome in window 'Sign In' text 'Goodbye' but saw text 'Welcome', enabled, shown" },
        { R"({ "time": 1, "expect": "view", "window": "Sign In", "view": { "identifier": "password" }, "text": "" })",
          "expected view #password in window 'Sign In' text '' but saw enabled, shown" },
        { R"({ "time": 1, "expect": "rows", "window": "Meetings", "rows": [ "Design review", "Team retrospective" ] })",
          "expected a table or list in window 'Meetings' showing rows 'Design review', 'Team retrospective' but saw: "
          "'Design review Start', 'Customer check-in Start', 'Team retrospective Start'" },
        { R"({ "time": 1, "expect": "rows", "window": "Sign In", "rows": [ "Design review" ] })",
          "showing rows 'Design review' but saw: no table or list" },
        { R"({ "time": 1, "expect": "view", "window": "Meetings", "row": "Board meeting", "view": { "title": "Start" } })",
          "expected row 'Board meeting' in window 'Meetings' but there is none (rows: 'Design review Start', " },
        { R"({ "time": 1, "expect": "view", "window": "Meetings", "row": "Design review", "view": { "title": "Join" } })",
          "expected view 'Join' of row 'Design review' in window 'Meetings' but there is none (the row shows "
          "'Design review Start')" },
        { R"({ "time": 1, "expect": "view", "window": "Meetings", "row": "Customer", "view": { "title": "Start" }, "hidden": true })",
          "expected view 'Start' of row 'Customer' in window 'Meetings' hidden but saw title 'Start', state off, enabled, shown" },
    };
    for (const auto& c : cases) {
        // A new player for each case, so a failure left by the case before cannot pass for this
        // one's.
        m_player = std::make_unique<ScenarioPlayer>(*m_transcript, *m_business);
        EXPECT_FALSE(play(c.step)) << c.step;
        EXPECT_NE(failure().find(c.failure), std::string::npos) << "failure: " << failure() << "\nexpected: " << c.failure;
    }
    // Looked at after all the cases: a step that fails has to do so before it changes a field or
    // presses a button.
    EXPECT_EQ(email->stringValue(), "old@example.com") << "nothing typed";
    EXPECT_TRUE(rows->started.empty());
    EXPECT_TRUE(switches.empty()) << "no segment clicked";
}

// A rows check holds when one list shows just those rows in order; a view
// check of a row looks only among that row's views, a shown one first.
TEST_F(ScenarioTypingTest, RowChecksReadTheListAsItIsShownAndWaitForItToChange)
{
    base::Subscriptions delayed;
    // Scheduled before the play begins, so the change at 2.5 falls inside the wait of the third
    // step, which starts at 2 and may last until 4. The two checks at 1 still see the full list.
    delayed.afterDelay(2.5, [&] {
        // Removes "Customer check-in", the row at index 1. The table shows the change after the
        // reload.
        rows->topics.erase(rows->topics.begin() + 1);
        table->reloadData();
    });
    ASSERT_TRUE(play(R"(
        { "time": 1, "expect": "rows", "window": "Meetings", "rows": [ "Design review", "Customer", "Team retrospective" ] },
        { "time": 1, "expect": "view", "window": "Meetings", "row": "Team", "view": { "title": "Start" }, "hidden": false },
        { "time": 2, "expect": "rows", "window": "Meetings", "rows": [ "Design review", "Team retrospective" ], "within": 2 } )"))
        << failure();
    EXPECT_TRUE(transcript().contains(
        "scenario: sees a list in window 'Meetings' showing rows 'Design review', 'Customer', 'Team retrospective'"));
    EXPECT_TRUE(transcript().contains("scenario: sees view 'Start' of row 'Team' in window 'Meetings' shown"));
    // The text searched for has 'Team retrospective' right after 'Design review', so it cannot
    // match the line of the first check, where 'Customer' stands between them.
    const int after = transcript().find("scenario: sees a list in window 'Meetings' showing rows 'Design review', 'Team retrospective'");
    // Stops the test when the line is not there, as a negative index would become a huge one in
    // the cast below.
    ASSERT_GE(after, 0);
    EXPECT_NE(transcript().formattedLines()[static_cast<size_t>(after)].find(" after "), std::string::npos)
        << "the check waited for the list to change";

    // Of a row's views that match, a hidden one counts only when none shows.
    auto cell = table->viewAtColumn(0, 0, false);
    ASSERT_TRUE(cell);
    auto hiddenStart = ui::Button::create(ui::Rect(0, 0, 10, 10));
    hiddenStart->setTitle("Start");
    hiddenStart->setHidden(true);
    // Put below the other views of the cell, so it comes before the real button among the
    // subviews. A search that took the first match would stop at this hidden one and the check for
    // a shown button would fail.
    cell->addSubview(hiddenStart, ui::WindowOrderingMode::Below, nullptr);
    m_player = std::make_unique<ScenarioPlayer>(*m_transcript, *m_business);
    EXPECT_TRUE(play(R"({ "time": 1, "expect": "view", "window": "Meetings", "row": "Design", "view": { "title": "Start" }, "hidden": false })"))
        << failure();
}

// A panel without a title (named by its class) holding an editable text view
// with old text and a read-only one.
TEST_F(ScenarioTypingTest, TypingIntoATextViewOfAnUntitledPanelReplacesItsTextKeyByKey)
{
    auto panel = makeWindow(ui::Rect(100, 400, 300, 200));
    auto notes = ui::TextView::create(ui::Rect(10, 100, 280, 80));
    notes->setString("old note");
    notes->setIdentifier("notes");
    auto log = ui::TextView::create(ui::Rect(10, 10, 280, 80));
    log->setEditable(false);
    log->setIdentifier("log");
    panel->contentView()->addSubview(notes);
    panel->contentView()->addSubview(log);
    panel->orderFront();
    // The steps need the panel's class name, which is asked for at run time so that the test does
    // not depend on how it is spelled.
    const std::string panelName = base::runtimeClassNameOf(*panel);

    // The raw literal is closed and opened again around the panel's name. The second step looks
    // for a view by class, which fits both text views; it holds for the notes, which were added
    // first and have the new text.
    ASSERT_TRUE(play(R"({ "time": 1, "do": "type", "window": ")" + panelName + R"(", "view": { "identifier": "notes" }, "text": "Caption one" },
        { "time": 2, "expect": "view", "window": ")" + panelName + R"(", "view": { "class": "TextView" }, "text": "Caption one" } )"))
        << failure();
    EXPECT_EQ(notes->string(), "Caption one");
    EXPECT_EQ(panel->firstResponder().get(), notes.get());
    EXPECT_TRUE(transcript().contains("scenario: user types 'Caption one' into view #notes in window '" + panelName + "'"));

    m_player = std::make_unique<ScenarioPlayer>(*m_transcript, *m_business);
    EXPECT_FALSE(play(R"({ "time": 1, "do": "type", "window": ")" + panelName + R"(", "view": { "identifier": "log" }, "text": "x" })"));
    EXPECT_NE(failure().find("cannot type into view #log in window '" + panelName + "': it is not editable"), std::string::npos)
        << failure();
    // The refusal came before a key reached the read-only view.
    EXPECT_EQ(log->string(), "");
}

// An item is chosen by a click, and the player then looks at the grid's selection to see whether
// it took. The test therefore covers an item that is not there, a view missing from an item, a
// grid that does not select, and a window that no longer goes by its class name.
TEST_F(ScenarioTypingTest, ChoosingAnItemOfAGridClicksItAndTheGridMustSelectIt)
{
    const auto [panel, grid] = showGridPanel();
    ASSERT_TRUE(play(R"({ "time": 1, "do": "choose", "window": "Window", "row": "Screen 2" })")) << failure();
    // Indexes count from 0, so "Screen 2", the third item, is 2.
    EXPECT_TRUE(grid->selectionIndexes().contains(2));
    EXPECT_TRUE(transcript().contains("scenario: user chooses item 'Screen 2' in window 'Window'"))
        << "an untitled window goes by its class";

    struct Case {
        const char* step;
        const char* failure;
    };
    // When nothing matches, the message lists rows and items separately, so a reader can see that
    // the window has a grid and no table.
    const Case cases[] = {
        { R"({ "time": 1, "do": "choose", "window": "Window", "row": "Screen 3" })",
          "no row 'Screen 3' in window 'Window' (rows: no table or list) (items: 'Screen 1', 'Whiteboard', 'Screen 2')" },
        { R"({ "time": 1, "do": "choose", "window": "Window", "row": "Whiteboard", "view": { "title": "Share" } })",
          "no view 'Share' shown in item 'Whiteboard' in window 'Window'" },
    };
    for (const auto& c : cases) {
        m_player = std::make_unique<ScenarioPlayer>(*m_transcript, *m_business);
        EXPECT_FALSE(play(c.step)) << c.step;
        EXPECT_NE(failure().find(c.failure), std::string::npos) << "failure: " << failure() << "\nexpected: " << c.failure;
    }
    // The item is still found and clicked here. The failure comes from the look at the selection
    // afterwards, not from the search.
    grid->setSelectable(false);
    m_player = std::make_unique<ScenarioPlayer>(*m_transcript, *m_business);
    EXPECT_FALSE(play(R"({ "time": 1, "do": "choose", "window": "Window", "row": "Screen 1" })"));
    EXPECT_NE(failure().find("chose item 'Screen 1' in window 'Window' but the grid did not select it"), std::string::npos)
        << failure();
    // Once the panel has a title, the name "Window" fits none of the windows the test has made, as
    // the other two are titled as well.
    panel->setTitle("Share");
    m_player = std::make_unique<ScenarioPlayer>(*m_transcript, *m_business);
    EXPECT_FALSE(play(R"({ "time": 1, "do": "choose", "window": "Window", "row": "Screen 1" })"))
        << "a titled window goes by its title only";
    // The 2 is left from the first play; the failed choices neither moved nor cleared it.
    EXPECT_TRUE(grid->selectionIndexes().contains(2)) << "nothing else chosen";
}

// A check with "within" holds up the steps behind it. The window appears at 2.5 and the check
// starts at 1, so it waits about 1.5 seconds, and the typing meant for 2 has to come later still.
TEST_F(ScenarioTypingTest, AWindowCheckWithinSecondsWaitsAndTheStepsAfterItWaitWithIt)
{
    // Declared outside the callback, so the window is still held after the callback has returned.
    ui::WindowRef later;
    base::Subscriptions delayed;
    delayed.afterDelay(2.5, [&] {
        later = makeWindow(ui::Rect(0, 0, 200, 100));
        later->setTitle("Vela");
        later->makeKeyAndOrderFront();
    });
    ASSERT_TRUE(play(R"(
        { "time": 1, "expect": "window shown", "window": "Vela", "within": 5 },
        { "time": 2, "do": "type", "window": "Sign In", "view": { "identifier": "email" }, "text": "a@b.c" } )"))
        << failure();
    const int seen = transcript().find("scenario: sees window 'Vela' ");
    ASSERT_GE(seen, 0);
    // Just the whole second of the wait is compared, so the check may notice the window a little
    // after it appears.
    EXPECT_NE(transcript().formattedLines()[static_cast<size_t>(seen)].find(" on screen after 1."), std::string::npos);
    // A missing typing line fails here as well: a negative position cannot be greater than `seen`.
    EXPECT_GT(transcript().find("scenario: user types 'a@b.c'"), seen) << "the typing waited for the window";
    EXPECT_EQ(email->stringValue(), "a@b.c");
}

// The window is never made, so the check runs out of time and has to tell what was on screen
// instead. For the meetings window the message lists the topics and leaves out the "Start"
// buttons.
TEST_F(ScenarioTypingTest, AWindowThatNeverComesFailsWithTheWindowsOnScreenAndWhatTheyShow)
{
    EXPECT_FALSE(play(R"({ "time": 1, "expect": "window shown", "window": "Vela", "within": 2 })"));
    EXPECT_NE(failure().find("expected window 'Vela' on screen but saw: 'Meetings' showing \"Design review\", "
                             "\"Customer check-in\", \"Team retrospective\"; 'Sign In' showing \"Welcome\""),
              std::string::npos)
        << failure();
    // The failure also gives the time allowed, here the 2 seconds of the step.
    EXPECT_NE(failure().find(" within 2 s"), std::string::npos) << failure();
}

} // namespace
} // namespace host
