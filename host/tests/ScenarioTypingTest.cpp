#include <gtest/gtest.h>

#include "base/Subscriptions.h"
#include "host/ScenarioPlayer.h"
#include "sim/SimBusinessLayer.h"
#include "ui/Button.h"
#include "ui/CollectionView.h"
#include "ui/SecureTextField.h"
#include "ui/TableCellView.h"
#include "ui/TableColumn.h"
#include "ui/TableView.h"
#include "ui/TextField.h"
#include "ui/test/UITest.h"

namespace host {
namespace {

// Meetings listed one a row: a label with the topic and a "Start" button.
class MeetingRows : public ui::TableViewDataSource, public ui::TableViewDelegate {
public:
    std::vector<std::string> topics { "Design review", "Customer check-in", "Team retrospective" };
    std::vector<std::string> started;
    long numberOfRowsInTableView(ui::TableView&) override { return static_cast<long>(topics.size()); }
    ui::ViewRef viewForTableColumn(ui::TableView&, ui::TableColumn*, long row) override
    {
        const std::string topic = topics[static_cast<size_t>(row)];
        auto cell = ui::TableCellView::create(ui::Rect(0, 0, 300, 30));
        auto label = ui::TextField::labelWithString(topic);
        label->setFrame(ui::Rect(0, 0, 180, 20));
        cell->addSubview(label);
        auto start = ui::Button::create(ui::Rect(200, 0, 80, 24));
        start->setTitle("Start");
        start->setAction([this, topic](ui::Control&) { started.push_back(topic); });
        cell->addSubview(start);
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
    void SetUp() override
    {
        UITest::SetUp();
        m_transcript = std::make_unique<Transcript>();
        m_business = std::make_unique<sim::SimBusinessLayer>();
        m_player = std::make_unique<ScenarioPlayer>(*m_transcript, *m_business);
        signIn = makeWindow(ui::Rect(100, 100, 400, 200));
        signIn->setTitle("Sign In");
        email = addField(ui::TextField::textFieldWithString("old@example.com"), "email", 150);
        email->setDelegate(counter);
        password = addField(ui::SecureTextField::create(), "password", 110);
        addField(ui::TextField::labelWithString("Welcome"), "welcome", 60);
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
        meetings->orderFront();
    }
    void TearDown() override
    {
        m_player.reset();
        m_business.reset();
        m_transcript.reset();
        UITest::TearDown();
    }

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

    GridPanel showGridPanel()
    {
        auto panel = makeWindow(ui::Rect(100, 400, 480, 160));
        auto grid = ui::CollectionView::create(ui::Rect(0, 0, 480, 160));
        grid->setSelectable(true);
        grid->setMinItemSize({ 150, 120 });
        grid->setMaxItemSize({ 150, 120 });
        grid->setItemPrototype(ui::CollectionViewItem::create([] { return ui::View::create(ui::Rect(0, 0, 150, 120)); }));
        grid->setContent({ base::Value("Screen 1"), base::Value("Whiteboard"), base::Value("Screen 2") });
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

    bool play(const std::string& steps)
    {
        auto read = ScenarioReader::readText(R"({ "events": [ )" + steps + " ] }");
        EXPECT_TRUE(read.scenario) << read.error;
        bool ended = false;
        m_player->play(read.scenario.value_or(Scenario {}), [&] { ended = true; });
        advance(read.scenario ? read.scenario->endTime + 1 : 0);
        EXPECT_TRUE(ended);
        return !m_player->failure();
    }
    std::string failure() const { return m_player->failure().value_or(""); }
    const Transcript& transcript() const { return *m_transcript; }

    ui::WindowRef signIn;
    ui::WindowRef meetings;
    ui::TextFieldRef email;
    ui::SecureTextFieldRef password;
    ui::TableViewRef table;
    std::shared_ptr<EditCounter> counter = std::make_shared<EditCounter>();
    std::shared_ptr<MeetingRows> rows = std::make_shared<MeetingRows>();
    std::unique_ptr<Transcript> m_transcript;
    std::unique_ptr<sim::SimBusinessLayer> m_business;
    std::unique_ptr<ScenarioPlayer> m_player;
};

TEST_F(ScenarioTypingTest, TypingReplacesTheFieldsTextKeyByKeyAndKeepsAPasswordOutOfTheTranscript)
{
    ASSERT_TRUE(play(R"(
        { "time": 0, "stage": "Signing in" },
        { "time": 1, "do": "type", "window": "Sign In", "view": { "identifier": "email" }, "text": "alex@example.com" },
        { "time": 2, "do": "type", "window": "Sign In", "view": { "identifier": "password" }, "text": "Harbour-42" },
        { "time": 3, "expect": "view", "window": "Sign In", "view": { "identifier": "email" }, "text": "alex@example.com" } )"))
        << failure();

    EXPECT_EQ(email->stringValue(), "alex@example.com");
    EXPECT_EQ(counter->changes, 16) << "one edit a key, as a person types";
    EXPECT_EQ(password->stringValue(), "Harbour-42");
    EXPECT_EQ(signIn->firstResponder().get(), password.get());
    EXPECT_TRUE(transcript().contains("scenario: user types 'alex@example.com' into view #email in window 'Sign In'"));
    EXPECT_TRUE(transcript().contains("scenario: user types 10 characters of a password into view #password"));
    EXPECT_FALSE(transcript().contains("Harbour")) << "the password is never written out";
    EXPECT_TRUE(transcript().contains("scenario: == Signing in =="));
}

TEST_F(ScenarioTypingTest, ChoosingARowClicksItsTextOrTheNamedViewOfThatRow)
{
    ASSERT_TRUE(play(R"({ "time": 1, "do": "choose", "window": "Meetings", "row": "Customer" })")) << failure();
    EXPECT_EQ(table->selectedRow(), 1) << "a click on the row's blank space selects it";
    EXPECT_TRUE(rows->started.empty());

    m_player = std::make_unique<ScenarioPlayer>(*m_transcript, *m_business);
    ASSERT_TRUE(play(R"({ "time": 1, "do": "choose", "window": "Meetings", "row": "Team retrospective", "view": { "title": "Start" } })"))
        << failure();
    EXPECT_EQ(rows->started, (std::vector<std::string> { "Team retrospective" })) << "only that row's Start";
    EXPECT_TRUE(transcript().contains("scenario: user chooses row 'Customer' in window 'Meetings'"));
    EXPECT_TRUE(transcript().contains(
        "scenario: user chooses row 'Team retrospective' in window 'Meetings' and clicks its view 'Start'"));
}

// The sign-in window is in front: the click brings the meetings window
// forward and still reaches the button, as a person's click does.
TEST_F(ScenarioTypingTest, AClickIntoAWindowBehindOthersBringsItForwardAndActs)
{
    ASSERT_FALSE(meetings->isKeyWindow());
    ASSERT_TRUE(play(R"({ "time": 1, "do": "click", "window": "Meetings", "view": { "title": "Start" } })")) << failure();
    EXPECT_TRUE(meetings->isKeyWindow());
    EXPECT_EQ(rows->started, (std::vector<std::string> { "Design review" }));
}

TEST_F(ScenarioTypingTest, TypingOrChoosingFailsNamingWhatWasLookedForAndWhatWasSeen)
{
    struct Case {
        const char* step;
        const char* failure;
    };
    const Case cases[] = {
        { R"({ "time": 1, "do": "type", "window": "Sign In", "view": { "identifier": "welcome" }, "text": "x" })",
          "cannot type into view #welcome in window 'Sign In': it is not editable" },
        { R"({ "time": 1, "do": "type", "window": "Sign In", "view": { "identifier": "phone" }, "text": "x" })",
          "no view #phone in window 'Sign In'" },
        { R"({ "time": 1, "do": "type", "window": "Meetings", "view": { "class": "TableView" }, "text": "x" })",
          "cannot type into TableView in window 'Meetings': it is a TableView, not a text field" },
        { R"({ "time": 1, "do": "type", "window": "Lobby", "view": { "identifier": "email" }, "text": "x" })",
          "no window 'Lobby' on screen" },
        { R"({ "time": 1, "do": "choose", "window": "Meetings", "row": "Board meeting" })",
          "no row 'Board meeting' in window 'Meetings' (rows: 'Design review Start', 'Customer check-in Start', "
          "'Team retrospective Start')" },
        { R"({ "time": 1, "do": "choose", "window": "Sign In", "row": "Design review" })",
          "no row 'Design review' in window 'Sign In' (rows: no table or list)" },
        { R"({ "time": 1, "do": "choose", "window": "Meetings", "row": "Design review", "view": { "title": "Join" } })",
          "no view 'Join' shown in row 'Design review' in window 'Meetings'" },
        { R"({ "time": 1, "expect": "view", "window": "Sign In", "view": { "identifier": "welcome" }, "text": "Goodbye" })",
          "expected view #welcome in window 'Sign In' text 'Goodbye' but saw text 'Welcome', enabled, shown" },
        { R"({ "time": 1, "expect": "view", "window": "Sign In", "view": { "identifier": "password" }, "text": "" })",
          "expected view #password in window 'Sign In' text '' but saw enabled, shown" },
    };
    for (const auto& c : cases) {
        m_player = std::make_unique<ScenarioPlayer>(*m_transcript, *m_business);
        EXPECT_FALSE(play(c.step)) << c.step;
        EXPECT_NE(failure().find(c.failure), std::string::npos) << "failure: " << failure() << "\nexpected: " << c.failure;
    }
    EXPECT_EQ(email->stringValue(), "old@example.com") << "nothing typed";
    EXPECT_TRUE(rows->started.empty());
}

TEST_F(ScenarioTypingTest, ChoosingAnItemOfAGridClicksItAndTheGridMustSelectIt)
{
    const auto [panel, grid] = showGridPanel();
    ASSERT_TRUE(play(R"({ "time": 1, "do": "choose", "window": "Window", "row": "Screen 2" })")) << failure();
    EXPECT_TRUE(grid->selectionIndexes().contains(2));
    EXPECT_TRUE(transcript().contains("scenario: user chooses item 'Screen 2' in window 'Window'"))
        << "an untitled window goes by its class";

    struct Case {
        const char* step;
        const char* failure;
    };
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
    grid->setSelectable(false);
    m_player = std::make_unique<ScenarioPlayer>(*m_transcript, *m_business);
    EXPECT_FALSE(play(R"({ "time": 1, "do": "choose", "window": "Window", "row": "Screen 1" })"));
    EXPECT_NE(failure().find("chose item 'Screen 1' in window 'Window' but the grid did not select it"), std::string::npos)
        << failure();
    panel->setTitle("Share");
    m_player = std::make_unique<ScenarioPlayer>(*m_transcript, *m_business);
    EXPECT_FALSE(play(R"({ "time": 1, "do": "choose", "window": "Window", "row": "Screen 1" })"))
        << "a titled window goes by its title only";
    EXPECT_TRUE(grid->selectionIndexes().contains(2)) << "nothing else chosen";
}

TEST_F(ScenarioTypingTest, AWindowCheckWithinSecondsWaitsAndTheStepsAfterItWaitWithIt)
{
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
    EXPECT_NE(transcript().formattedLines()[static_cast<size_t>(seen)].find(" on screen after 1."), std::string::npos);
    EXPECT_GT(transcript().find("scenario: user types 'a@b.c'"), seen) << "the typing waited for the window";
    EXPECT_EQ(email->stringValue(), "a@b.c");
}

TEST_F(ScenarioTypingTest, AWindowThatNeverComesFailsWithTheWindowsOnScreenAndWhatTheyShow)
{
    EXPECT_FALSE(play(R"({ "time": 1, "expect": "window shown", "window": "Vela", "within": 2 })"));
    EXPECT_NE(failure().find("expected window 'Vela' on screen but saw: 'Meetings' showing \"Design review\", "
                             "\"Customer check-in\", \"Team retrospective\"; 'Sign In' showing \"Welcome\""),
              std::string::npos)
        << failure();
    EXPECT_NE(failure().find(" within 2 s"), std::string::npos) << failure();
}

} // namespace
} // namespace host
