/*
 * Drives a search field in a key window through key events, clicks and steps of the main run loop,
 * and checks what its delegate, its action and its stored recent searches end up with. The
 * fixture's recorder is both the delegate and the log of the action, so one list of strings shows
 * the order across both kinds of call. Tests that check a later step clear that list first, so
 * that only the calls of that step are compared. Recents go through the user defaults under an
 * autosave name, which is how separate fields come to share them.
 */
#include "ui/SearchField.h"

#include <gtest/gtest.h>

#include "base/RunLoop.h"
#include "base/UserDefaults.h"
#include "ui/GraphicsContext.h"
#include "base/test/NotificationRecorder.h"
#include "ui/test/UITest.h"

namespace ui {
namespace {

using Calls = std::vector<std::string>;

// Turns delegate calls into short strings with their text or movement, so that a test can compare
// a whole sequence in one expectation.
class SearchRecorder final : public SearchFieldDelegate {
public:
    void controlTextDidChange(TextField& field) override { calls.push_back("change " + field.stringValue()); }
    void controlTextDidEndEditing(TextField&, TextMovement movement) override
    {
        // The movement is logged as its number; Return shows up as "end 16" in the expected lists.
        calls.push_back("end " + std::to_string(static_cast<int>(movement)));
    }
    // Claims a command only when its selector equals the one in handled. Until a test sets that,
    // the field carries out its own commands, such as clearing on Escape.
    bool doCommandBySelector(TextField&, std::string_view selector) override { return selector == handled; }
    void searchFieldDidStartSearching(SearchField&) override { calls.push_back("started"); }
    void searchFieldDidEndSearching(SearchField&) override { calls.push_back("ended"); }

    Calls calls;
    std::string handled;
};

class SearchFieldTest : public test::UITest {
protected:
    void SetUp() override
    {
        UITest::SetUp();
        window = makeWindow({ 100, 100, 400, 300 });
        // The window must exist by now, since makeField adds the field to its content view.
        field = makeField();
        window->makeKeyAndOrderFront();
        // Typed keys go to the first responder, so without this the type helper would not reach
        // the field.
        window->makeFirstResponder(field);
    }
    // Gives each field the same frame, delegate and action log. A test that makes a second field
    // therefore finds the calls of both in one list.
    SearchFieldRef makeField()
    {
        auto made = SearchField::create({ 20, 20, 200, 22 });
        made->setDelegate(recorder);
        // The text is read while the action runs, so the log holds what a search handler would see
        // at that moment.
        made->setAction([this](Control& sender) { recorder->calls.push_back("action " + sender.stringValue()); }, "onSearch:");
        window->contentView()->addSubview(made);
        return made;
    }
    // Sends one key event per char, with key code 0, so the field has to work from the characters.
    // Text must be single-byte, as a longer UTF-8 character would be split over several events.
    void type(const std::string& characters)
    {
        for (char c : characters)
            sendKey(window, 0, std::string(1, c));
    }
    void pressReturn() { sendKey(window, KeyCode::Return, "\r"); }

    WindowRef window;
    SearchFieldRef field;
    std::shared_ptr<SearchRecorder> recorder = std::make_shared<SearchRecorder>();
};

TEST_F(SearchFieldTest, TheCancelButtonShowsExactlyWhileThereIsText)
{
    EXPECT_TRUE(field->cancelButton()->isHidden());
    type("a");
    EXPECT_FALSE(field->cancelButton()->isHidden());
    // Deletes the only character, which takes the field back to empty by way of the keyboard.
    sendKey(window, KeyCode::Delete, "\x7f");
    EXPECT_TRUE(field->cancelButton()->isHidden());
    // Text set in code has to update the button too, not only text that is typed.
    field->setStringValue("set in code");
    EXPECT_FALSE(field->cancelButton()->isHidden());
    field->setStringValue("");
    EXPECT_TRUE(field->cancelButton()->isHidden());
    EXPECT_FALSE(field->searchButton()->isHidden());
    EXPECT_LT(field->searchButton()->frame().maxX(), field->cancelButton()->frame().minX());
}

// The search and cancel buttons are the desktop theme's icons, without titles.
TEST_F(SearchFieldTest, TheButtonsShowTheThemesSearchAndClearIconsAndNoTitle)
{
    struct Case {
        ButtonRef button;
        const char* icon;
    };
    for (const auto& c : { Case { field->searchButton(), "edit-find-symbolic" }, Case { field->cancelButton(), "edit-clear-symbolic" } }) {
        SCOPED_TRACE(c.icon);
        EXPECT_EQ(c.button->title(), "");
        EXPECT_EQ(c.button->imagePosition(), ImagePosition::ImageOnly);
        // Stops here when there is no image, as the next checks dereference it.
        ASSERT_TRUE(c.button->image());
        EXPECT_EQ(c.button->image()->name(), c.icon);
        EXPECT_TRUE(c.button->image()->isVector());
        EXPECT_FALSE(c.button->image()->isPlaceholder());
    }
}

TEST_F(SearchFieldTest, AFieldWithoutFocusRingDrawsNone)
{
    // Draws the field into a fresh context and returns the line widths of its stroked rectangles
    // in drawing order. The new context for each call keeps earlier strokes out of the result.
    auto ringWidths = [&] {
        GraphicsContext context;
        GraphicsContext::CurrentScope scope(&context);
        field->drawRect(field->bounds());
        std::vector<double> widths;
        for (const auto& op : context.operations())
            if (op.kind == DrawOperation::Kind::StrokeRect)
                widths.push_back(op.lineWidth);
        return widths;
    };
    EXPECT_EQ(ringWidths(), (std::vector<double> { 1, 2 })); // the bezel, then the ring of the focused field
    field->setFocusRingType(FocusRingType::None);
    EXPECT_EQ(ringWidths(), (std::vector<double> { 1 }));
    field->setFocusRingType(FocusRingType::Default);
    // Moves the focus to the window itself: the default ring type alone draws no ring on a field
    // that is not focused.
    window->makeFirstResponder(window);
    EXPECT_EQ(ringWidths(), (std::vector<double> { 1 }));
}

TEST_F(SearchFieldTest, ClickingCancelClearsTellsEveryoneAndSendsTheAction)
{
    field->setSendsSearchStringImmediately(true);
    base::test::NotificationRecorder changes({ ControlNotification::TextDidChange }, field.get());
    type("ab");
    // Typing has already logged changes and actions; both recorders are emptied so that what
    // follows comes from the click alone.
    recorder->calls.clear();
    changes.clear();

    clickView(field->cancelButton());

    EXPECT_EQ(field->stringValue(), "");
    EXPECT_TRUE(field->cancelButton()->isHidden());
    EXPECT_EQ(changes.count(), 1u);
    // The order matters: the delegate hears of the empty text, then of the end of the search, and
    // the action goes out last, with the text already cleared.
    EXPECT_EQ(recorder->calls, (Calls { "change ", "ended", "action " }));
    EXPECT_FALSE(field->isSearching());
}

TEST_F(SearchFieldTest, TheActionGoesOutAfterAPauseAtOnceOrOnlyOnReturn)
{
    struct Case {
        const char* mode;
        bool immediately;
        bool whole;
        // Running totals, not counts per step. In the first case the three letters send nothing,
        // the pause sends one action and Return a second, giving 0, 1, 2; in immediate mode each
        // letter sends one, giving 3, 3, 4.
        size_t afterTyping, afterPause, afterReturn; // actions sent by then
    };
    const Case cases[] = {
        { "after a pause", false, false, 0, 1, 2 },
        { "immediately", true, false, 3, 3, 4 },
        { "whole string", false, true, 0, 0, 1 },
        { "whole string wins", true, true, 0, 0, 1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        field->setStringValue("");
        field->setSendsSearchStringImmediately(c.immediately);
        field->setSendsWholeSearchString(c.whole);
        window->makeFirstResponder(field);
        // Cleared after the text, the modes and the focus are set, so that calls caused by this
        // preparation or by the previous case are not counted.
        recorder->calls.clear();
        auto actions = [&] { return std::count_if(recorder->calls.begin(), recorder->calls.end(), [](auto& s) { return s.starts_with("action"); }); };

        type("abc");
        base::RunLoop::main()->advance(SearchField::kIncrementalSearchDelay / 2); // typing goes on within the delay
        EXPECT_EQ(actions(), static_cast<long>(c.afterTyping));
        // One and a half delays have now passed since the last letter, so a pending search must
        // have gone out, and just once for all three letters.
        base::RunLoop::main()->advance(SearchField::kIncrementalSearchDelay);
        EXPECT_EQ(actions(), static_cast<long>(c.afterPause));
        pressReturn();
        // Lets time pass after Return, so that a delayed action still waiting would show up as one
        // too many.
        base::RunLoop::main()->advance(1);
        EXPECT_EQ(actions(), static_cast<long>(c.afterReturn));
        EXPECT_EQ(recorder->calls.back(), "action abc");
        // Takes the focus away, so that the next case begins a new edit when it makes the field
        // first responder again.
        window->makeFirstResponder(window);
    }
}

TEST_F(SearchFieldTest, TheDelegateHearsWhenSearchingStartsAndEnds)
{
    field->setSendsWholeSearchString(true);
    type("a");
    pressReturn();
    pressReturn(); // still searching: told once
    sendKey(window, KeyCode::Escape, "\x1b"); // clears, as the cancel button does
    // The first Return gives "end 16", "started", "action a"; the second repeats the end and the
    // action without "started"; Escape gives the last three entries, in the same order as a click
    // on the cancel button.
    EXPECT_EQ(recorder->calls, (Calls { "change a", "end 16", "started", "action a", "end 16", "action a", "change ", "ended", "action " }));

    recorder->calls.clear();
    recorder->handled = "cancelOperation:"; // a delegate that takes Escape keeps the text
    type("b");
    sendKey(window, KeyCode::Escape, "\x1b");
    EXPECT_EQ(field->stringValue(), "b");
}

TEST_F(SearchFieldTest, RecentSearchesAreCappedAndKeptUnderTheAutosaveName)
{
    field->setSendsWholeSearchString(true);
    field->setMaximumRecents(3);
    field->setRecentsAutosaveName("people");
    // With room for three, "dan" pushes out "ann" and leaves dan, cy, bob. The second "bob" then
    // moves to the front instead of being listed twice: bob, dan, cy.
    for (const char* search : { "ann", "bob", "cy", "dan", "bob" }) {
        field->setStringValue(search);
        window->makeFirstResponder(field);
        pressReturn();
    }
    const std::vector<std::string> expected { "bob", "dan", "cy" };
    EXPECT_EQ(field->recentSearches(), expected);

    // A second field given the same name finds the list that the first one stored.
    auto other = makeField();
    other->setRecentsAutosaveName("people");
    EXPECT_EQ(other->recentSearches(), expected);
    other->setMaximumRecents(1);
    EXPECT_EQ(other->recentSearches(), (std::vector<std::string> { "bob" }));
    // The third field sets no limit of its own, so its single entry shows that lowering the limit
    // on the other field also shortened the stored list.
    auto third = makeField();
    third->setRecentsAutosaveName("people");
    EXPECT_EQ(third->recentSearches(), (std::vector<std::string> { "bob" }));
}

TEST_F(SearchFieldTest, DamagedStoredRecentsCostOnlyTheBadEntries)
{
    auto* defaults = base::UserDefaults::standardUserDefaults();
    // The key is "RecentSearches ", with its space, followed by the autosave name given to the
    // field below.
    defaults->setObject(base::Value("not a list"), "RecentSearches broken");
    defaults->setObject(base::Value(base::Array { base::Value("ok"), base::Value(int64_t { 7 }), base::Value("fine") }),
                        "RecentSearches mixed");

    field->setRecentsAutosaveName("broken");
    EXPECT_TRUE(field->recentSearches().empty());
    EXPECT_TRUE(log().contains("not a list"));
    auto mixed = makeField();
    mixed->setRecentsAutosaveName("mixed");
    // The number in the middle is dropped, and the strings around it keep their order.
    EXPECT_EQ(mixed->recentSearches(), (std::vector<std::string> { "ok", "fine" }));
}

} // namespace
} // namespace ui
