/*
 * Runs text fields through window events and direct calls, and checks what they store, draw and
 * report. A shared fixture puts one field into a key window with a recording delegate and a
 * counted action; tests focus the field, send keys, then compare the recorded calls, the stored
 * string and the action count. Flags on the recorder let a test refuse a step or take over a
 * command, and must be set before the key is sent. The drawing and layout tests build their own
 * labels and rely on the fixed text metric set by the fixture, so that their expected numbers can
 * be worked out by hand.
 */
#include "ui/TextField.h"

#include <gtest/gtest.h>

#include "base/NotificationCenter.h"
#include "ui/Button.h"
#include "ui/Color.h"
#include "ui/ExpandingTextField.h"
#include "ui/SecureTextField.h"
#include "ui/TextMeasurer.h"
#include "ui/ValueObservation.h"
#include "ui/test/UITest.h"

namespace ui {
namespace {

// Writes the calls down in order as plain strings, so that a single vector comparison checks which
// calls came, how often and in what order.
class Recorder final : public TextFieldDelegate {
public:
    bool controlTextShouldBeginEditing(TextField&) override
    {
        // Recorded before the answer is given, so a refused begin appears in the list as well.
        calls.push_back("shouldBegin");
        return allowBegin;
    }
    void controlTextDidBeginEditing(TextField&) override { calls.push_back("didBegin"); }
    void controlTextDidChange(TextField& field) override { calls.push_back("change " + field.stringValue()); }
    // The one question that leaves no entry in calls: a test that refuses the end has to look at
    // the first responder and the text instead.
    bool controlTextShouldEndEditing(TextField&) override { return allowEnd; }
    void controlTextDidEndEditing(TextField&, TextMovement movement) override
    {
        // The movement is written as its number: "end 16" after Return, "end 17" after Tab.
        calls.push_back("end " + std::to_string(static_cast<int>(movement)));
    }
    bool doCommandBySelector(TextField&, std::string_view selector) override
    {
        calls.push_back("command " + std::string(selector));
        // True just for the command named in handled; the other commands go on to the field's own
        // handling.
        return handled == selector;
    }
    void controlKeyUp(TextField&, const Event& event) override { calls.push_back("keyUp " + event.characters()); }

    std::vector<std::string> calls;
    bool allowBegin { true };
    bool allowEnd { true };
    std::string handled;
};

class TextFieldTest : public test::UITest {
protected:
    // The field sits in a key window so that clicks and keys sent to the window take the same path
    // as real input. Under the fixed metric a character of a 10-point font is 5 points wide,
    // whatever fonts the machine has.
    void SetUp() override
    {
        UITest::SetUp();
        TextMeasurer::shared()->setMetric(TextMeasurer::Metric::Fixed);
        window = makeWindow({ 100, 100, 400, 300 });
        field = TextField::create({ 20, 20, 200, 22 });
        field->setDelegate(delegate);
        // The count lives in the fixture, which googletest builds anew for each test, so it starts
        // at 0 every time.
        field->setAction([this](Control&) { ++actions; }, "onEnter:");
        window->contentView()->addSubview(field);
        window->makeKeyAndOrderFront();
    }
    // Sends one key-down for each byte, with the text carried by the characters and not by the key
    // code 0. It suits ASCII only: a two-byte character would arrive as two broken keys.
    void type(const std::string& characters)
    {
        for (char c : characters)
            sendKey(window, 0, std::string(1, c));
    }

    WindowRef window;
    TextFieldRef field;
    std::shared_ptr<Recorder> delegate = std::make_shared<Recorder>();
    int actions = 0;
};

TEST_F(TextFieldTest, AnExpansionToolTipShowsTheWholeTextOnlyWhileTheFieldCutsIt)
{
    const std::string longText(60, 'w');
    struct Case {
        const char* what;
        bool allowed;
        std::string text;
        bool wraps;
        bool expected;
    };
    // Sixty characters are far wider than the 80-point box. With wrapping on they are still cut,
    // because a box 22 points high cannot show all the lines.
    const Case cases[] = {
        { "not allowed (the default)", false, longText, false, false },
        { "allowed, text cut", true, longText, false, true },
        { "allowed, text fits", true, "short", false, false },
        { "allowed, empty", true, "", false, false },
        { "wrapping, more lines than fit", true, longText, true, true },
    };
    for (const Case& c : cases) {
        auto box = ExpandingTextField::create({ 0, 0, 80, 22 });
        EXPECT_FALSE(box->allowsExpansionToolTips());
        box->setAllowsExpansionToolTips(c.allowed);
        box->setWraps(c.wraps);
        box->setStringValue(c.text);
        const auto tip = box->expansionToolTip();
        EXPECT_EQ(tip.has_value(), c.expected) << c.what;
        if (tip) {
            EXPECT_EQ(*tip, c.text) << c.what;
        }
    }
    // An editing session needs the keyboard, so this field goes into the window, unlike the boxes
    // above.
    auto edited = ExpandingTextField::create({ 20, 60, 80, 22 });
    window->contentView()->addSubview(edited);
    edited->setAllowsExpansionToolTips(true);
    edited->setStringValue(longText);
    // The tip is there before the session starts, so its absence after the typing is a change and
    // not the state the field began with.
    ASSERT_TRUE(edited->expansionToolTip());
    window->makeFirstResponder(edited);
    type("x");
    EXPECT_TRUE(edited->isEditing());
    EXPECT_FALSE(edited->expansionToolTip()) << "not while the user edits";
}

TEST_F(TextFieldTest, TypingTellsEveryChange)
{
    std::vector<std::string> posted;
    // Passing the field as the object limits the observer to this field's notifications. The
    // callback writes to a local by reference, so the observer is removed under the same key,
    // this, at the end of the test.
    base::NotificationCenter::defaultCenter()->addObserver(this, ControlNotification::TextDidChange, field.get(),
                                                          [&](const base::Notification& n) {
                                                              posted.push_back(n.object().objectAs<TextField>()->stringValue());
                                                          });
    clickView(field);
    ASSERT_EQ(window->firstResponder(), field);

    type("ab");
    sendKey(window, KeyCode::Delete, "\x7f");

    EXPECT_EQ(field->stringValue(), "a");
    // The delegate is asked once and told once, at the first character and not again for the
    // second. Delete comes in as a command first, and the change follows only because the delegate
    // did not take it.
    EXPECT_EQ(delegate->calls, (std::vector<std::string> { "shouldBegin", "didBegin", "change a", "change ab",
                                                           "command deleteBackward:", "change a" }));
    EXPECT_EQ(posted, (std::vector<std::string> { "a", "ab", "a" }));
    // A field that is not continuous does not send its action for typing.
    EXPECT_EQ(actions, 0);
    base::NotificationCenter::defaultCenter()->removeObserver(this);
}

// Value observers hear every value stored, typed or set by code, only while
// they live and until they are removed.
TEST_F(TextFieldTest, ValueObserversHearEachNewValueWhileTheyLive)
{
    std::vector<std::string> heard;
    // Only the lifetime of this object matters; the number in it is not used.
    auto observer = std::make_shared<int>(0);
    addValueObserver(*field, observer, [&](const base::Value& value) { heard.push_back(value.stringValue()); });
    clickView(field);
    type("ab");
    field->setStringValue("code");
    field->setAttributedStringValue(AttributedString("styled"));
    // The attributed value is heard as its plain text, in the same list as typed and assigned
    // strings.
    EXPECT_EQ(heard, (std::vector<std::string> { "a", "ab", "code", "styled" }));

    removeValueObserver(*field, observer.get());
    field->setStringValue("after removal");
    auto gone = std::make_shared<int>(0);
    addValueObserver(*field, gone, [&](const base::Value& value) { heard.push_back(value.stringValue()); });
    // Drops the only owner without calling removeValueObserver. This works only if the
    // registration does not keep the observer alive itself.
    gone.reset();
    field->setStringValue("after death");
    EXPECT_EQ(heard.size(), 4u);

    // A control made where a watched one was freed has none of its observers.
    auto watcher = std::make_shared<int>(0);
    auto first = TextField::create();
    addValueObserver(*first, watcher, [&](const base::Value& value) { heard.push_back(value.stringValue()); });
    first.reset();
    // The watcher is still alive, so its death cannot be what silences the callback. The allocator
    // may put this control at the address of the first one, and observers looked up by address
    // alone would then pass to it.
    auto second = TextField::create();
    second->setStringValue("new control");
    EXPECT_EQ(heard.size(), 4u);
}

// The field editor's selection: typing replaces it and leaves the caret after
// the text typed; a delete removes a selection, or the character before the
// caret (none at the start). Outside a session no selection is set.
TEST_F(TextFieldTest, TypingAndDeletingFollowTheSelection)
{
    struct Case {
        const char* name;
        // Counted in characters and not in bytes: "h\xC3\xA9llo" takes six bytes, yet its end is
        // at 5.
        base::Range selection;
        const char* typed; // null: a delete
        const char* expected;
        base::Range after;
    };
    // For example, { 1, 3 } covers the three characters between "h" and "o"; typing "a" over them
    // gives "hao" with the caret at 2. { 3, 40 } reaches past the end, is cut down to the last two
    // characters, and the delete leaves three with the caret at 3.
    const Case cases[] = {
        { "caret at the end", { 5, 0 }, "!", "h\xC3\xA9llo!", { 6, 0 } },
        { "caret inside", { 1, 0 }, "X", "hX\xC3\xA9llo", { 2, 0 } },
        { "selection replaced", { 1, 3 }, "a", "hao", { 2, 0 } },
        { "whole text", { 0, 5 }, "new", "new", { 3, 0 } },
        { "delete after a two-byte character", { 2, 0 }, nullptr, "hllo", { 1, 0 } },
        { "delete at the start", { 0, 0 }, nullptr, "h\xC3\xA9llo", { 0, 0 } },
        { "delete a selection", { 1, 2 }, nullptr, "hlo", { 1, 0 } },
        { "selection clamped to the text", { 3, 40 }, nullptr, "h\xC3\xA9l", { 3, 0 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Ends the session left by the case before; without this the selection set next would take
        // effect and the check for no session would fail.
        field->abortEditing();
        field->setStringValue("h\xC3\xA9llo");
        field->setSelectedRange(c.selection);
        EXPECT_EQ(field->selectedRange().location, 5u) << "no session: the caret stays at the end";
        // Opens the session, so the same setSelectedRange call that was ignored above now counts.
        field->selectText();
        field->setSelectedRange(c.selection);
        if (c.typed)
            field->insertText(c.typed);
        else
            field->deleteBackward();
        EXPECT_EQ(field->stringValue(), c.expected);
        EXPECT_EQ(field->selectedRange().location, c.after.location);
        EXPECT_EQ(field->selectedRange().length, c.after.length);
    }
}

// The delegate hears of the user's edits only, whereas value observers also hear values set by
// code.
TEST_F(TextFieldTest, CodeChangesAreNotEdits)
{
    field->setStringValue("from code");
    EXPECT_TRUE(delegate->calls.empty());
}

TEST_F(TextFieldTest, ReturnEndsEditingAndSendsTheAction)
{
    window->makeFirstResponder(field);
    type("hi");
    sendKey(window, KeyCode::Return, "\r");

    // The action goes out once, on Return, and not for the two characters before it.
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(delegate->calls.back(), "end 16"); // the Return movement
    EXPECT_EQ(window->firstResponder(), field);   // it keeps the keyboard
    type("x");                                     // the text was selected: typing replaces it
    // Had the text not been selected after Return, this would be "hix".
    EXPECT_EQ(field->stringValue(), "x");
}

TEST_F(TextFieldTest, ReturnInAFieldAlsoClicksTheDefaultButton)
{
    int clicked = 0;
    auto ok = Button::buttonWithTitle("OK", [&](Control&) { ++clicked; });
    // Return as its key equivalent is what makes this the default button.
    ok->setKeyEquivalent("\r");
    window->contentView()->addSubview(ok);
    window->makeFirstResponder(field);
    type("name");
    sendKey(window, KeyCode::Return, "\r");
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(clicked, 1);

    delegate->handled = "insertNewline:"; // a delegate that takes Return keeps it
    sendKey(window, KeyCode::Return, "\r");
    // Still the one click from the first Return: a command the delegate has handled does not go on
    // to the button.
    EXPECT_EQ(clicked, 1);
}

TEST_F(TextFieldTest, DelegateMayTakeACommand)
{
    delegate->handled = "insertNewline:";
    window->makeFirstResponder(field);
    sendKey(window, KeyCode::Return, "\r");
    EXPECT_EQ(actions, 0);
    // No begin is listed, since having the keyboard does not start a session; the first typed
    // character does. With no session there is no end to report either.
    EXPECT_EQ(delegate->calls, (std::vector<std::string> { "command insertNewline:" }));
}

TEST_F(TextFieldTest, TabGivesTheKeyboardBack)
{
    window->makeFirstResponder(field);
    type("a");
    sendKey(window, KeyCode::Tab, "\t");
    // With no other field to move to, the keyboard goes to the window itself.
    EXPECT_EQ(window->firstResponder().get(), window.get());
    EXPECT_EQ(delegate->calls.back(), "end 17");
    // Tab ends the session as Return does, but does not send the action.
    EXPECT_EQ(actions, 0);
}

TEST_F(TextFieldTest, RefusalsAreKept)
{
    delegate->allowBegin = false;
    // The field may take the keyboard although the delegate refuses editing: the question comes
    // with the first character, which is then dropped.
    window->makeFirstResponder(field);
    type("a");
    EXPECT_EQ(field->stringValue(), "");

    delegate->allowBegin = true;
    delegate->allowEnd = false;
    // No session began above, so the delegate is asked again at this key and now agrees, without
    // the field being focused anew.
    type("b");
    // A refused end makes the whole change of first responder fail, so the field keeps both the
    // keyboard and the typed text.
    EXPECT_FALSE(window->makeFirstResponder(window));
    EXPECT_EQ(window->firstResponder(), field);
    EXPECT_EQ(field->stringValue(), "b");
}

TEST_F(TextFieldTest, ContinuousFieldSendsItsActionOnEveryChange)
{
    field->setContinuous(true);
    // Called directly, without focus or key events. The action counts insertions and not
    // characters: "ab" and "c" make two.
    field->insertText("ab");
    field->insertText("c");
    EXPECT_EQ(actions, 2);
    EXPECT_EQ(field->stringValue(), "abc");
}

TEST_F(TextFieldTest, LabelsAndDisabledFieldsTakeNoTyping)
{
    auto label = TextField::labelWithString("Name:");
    EXPECT_FALSE(label->acceptsFirstResponder());
    // Goes past the window's focus rules straight to the label, so the label itself has to refuse
    // the text.
    label->insertText("x");
    EXPECT_EQ(label->stringValue(), "Name:");

    field->setEnabled(false);
    field->insertText("x");
    EXPECT_EQ(field->stringValue(), "");
}

TEST_F(TextFieldTest, KeyUpsAreReportedWhileEditing)
{
    window->makeFirstResponder(field);
    sendKey(window, 0, "a", 0, EventType::KeyUp);
    // The key-up is the only entry: it brings no begin and no change, even though it carries a
    // character.
    EXPECT_EQ(delegate->calls, (std::vector<std::string> { "keyUp a" }));
}

TEST_F(TextFieldTest, CellSizeWrapsAtTheWidth)
{
    // Fixed metric, 10-point font: 5 points a character, lines 12 high.
    auto label = TextField::labelWithString("aaaa bbbb cccc");
    label->setFont(Font::systemFontOfSize(10));
    // Fourteen characters at 5 points make 70, and the line padding adds 2 on each side.
    EXPECT_EQ(label->cellSizeForBounds({ 0, 0, 1000, 1000 }), (Size { 70 + 4, 12 }));
    label->setWraps(true);
    // 44 points less 2 x 2 padding leave room for one word a line.
    EXPECT_EQ(label->cellSizeForBounds({ 0, 0, 44, TextMeasurer::kUnbounded }).height, 36);

    label->setBezeled(true);
    // Wrapping is still on, but at 1000 points the text fits one line; the bezel alone adds the 4.
    EXPECT_EQ(label->cellSizeForBounds({ 0, 0, 1000, 1000 }).height, 12 + 4);
}

TEST_F(TextFieldTest, APointFindsTheCharacterDrawnUnderIt)
{
    // Fixed metric, 10-point font: 5 points a character, lines 12 high; the
    // text starts 2 points in (the line padding) from the top of the field.
    struct Case {
        const char* what;
        TextAlignment alignment;
        bool wraps;
        // The y axis runs upwards: in a field 30 high, y = 25 is 5 points below the top, in the
        // first line, while y = 13 is 17 below it, in the second.
        Point point;
        uint64_t index;
    };
    // At x = 28 the offset in the line is 26 points, inside character 5. Right-aligned, the
    // 45-point line starts at 53, so x = 97 is 44 points in, character 8. Wrapped, the second line
    // starts with character 5, and x = 8 falls on the one after it.
    const Case cases[] = {
        { "the first character", TextAlignment::Left, false, { 3, 25 }, 0 },
        { "the sixth", TextAlignment::Left, false, { 28, 25 }, 5 },
        { "left of the text", TextAlignment::Left, false, { 1, 25 }, base::kNotFound },
        { "past the end of the line", TextAlignment::Left, false, { 50, 25 }, base::kNotFound },
        { "below the only line", TextAlignment::Left, false, { 10, 10 }, base::kNotFound },
        { "centred: the line starts at 27.5", TextAlignment::Center, false, { 28, 25 }, 0 },
        { "right-aligned: the line ends at 98", TextAlignment::Right, false, { 97, 25 }, 8 },
        { "wrapped: the second line", TextAlignment::Left, true, { 8, 13 }, 6 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto label = TextField::labelWithString("aaaa bbbb");
        label->setFont(Font::systemFontOfSize(10));
        label->setAlignment(c.alignment);
        label->setWraps(c.wraps);
        // The narrow frame leaves 30 points after the padding, six characters, so the second word
        // goes to the next line.
        label->setFrame(c.wraps ? Rect(0, 0, 34, 30) : Rect(0, 0, 100, 30));
        EXPECT_EQ(label->characterIndexForPoint(c.point), c.index);
    }
}

TEST_F(TextFieldTest, SecureFieldShowsBulletsOnly)
{
    auto secret = SecureTextField::create();
    secret->insertText("pä55");
    EXPECT_EQ(secret->stringValue(), "pä55");
    // One bullet for each character and not for each byte: the second character takes two bytes,
    // and five bullets would show that bytes were counted.
    EXPECT_EQ(secret->displayedString(), "\u2022\u2022\u2022\u2022");
    secret->deleteBackward();
    secret->deleteBackward();
    // The third delete has to remove both bytes of the second character, or a stray byte would
    // stay after the "p".
    secret->deleteBackward();
    EXPECT_EQ(secret->stringValue(), "p");
}

TEST_F(TextFieldTest, PlaceholderShowsWhileEmpty)
{
    field->setPlaceholderString("Search");
    EXPECT_EQ(field->displayedString(), "Search");
    field->setStringValue("x");
    EXPECT_EQ(field->displayedString(), "x");
}

// A value given with its own colour is drawn in that colour while the field
// has no text colour of its own; a text colour set on the field wins.
TEST_F(TextFieldTest, AnAttributedValueIsDrawnInItsOwnColourUnlessTheFieldHasOne)
{
    TextAttributes white;
    white.foregroundColor = Color::whiteColor();
    field->setAttributedStringValue(AttributedString("On dark", white));
    // Draws afresh on each call, so that it sees the last colour set, and takes the first text
    // operation. It returns null if no text was drawn, which is why the first use is asserted
    // before any result is dereferenced.
    const auto drawnColour = [this] {
        field->display();
        for (const auto& op : field->lastDrawing())
            if (op.kind == DrawOperation::Kind::DrawText)
                return op.color;
        return ColorRef {};
    };
    ASSERT_NE(drawnColour(), nullptr);
    EXPECT_TRUE(drawnColour()->isEqualToColor(*Color::whiteColor()));

    field->setTextColor(Color::redColor());
    EXPECT_TRUE(drawnColour()->isEqualToColor(*Color::redColor()));

    field->setTextColor(nullptr);
    // Plain text replaces the styled value, so the white it carried must not linger: the field
    // falls back to the standard control colour.
    field->setStringValue("plain");
    EXPECT_TRUE(drawnColour()->isEqualToColor(*Color::controlTextColor()));
}

// A field that keeps its session to itself: its begin and end reports are
// its own (here: none), while the change report still goes out.
class QuietField final : public TextField {
public:
    // Uses new because std::make_shared cannot reach the private constructor.
    static std::shared_ptr<QuietField> create(const Rect& frame) { return std::shared_ptr<QuietField>(new QuietField(frame)); }

private:
    explicit QuietField(const Rect& frame) : TextField(frame) { }
    // Neither override calls the base method, and that alone keeps both the notification and the
    // delegate call from going out.
    void textDidBeginEditing() override { }
    void textDidEndEditing(TextMovement) override { }
};

TEST_F(TextFieldTest, AFieldMayReportItsSessionItsOwnWay)
{
    auto quiet = QuietField::create({ 20, 60, 200, 22 });
    quiet->setDelegate(delegate);
    window->contentView()->addSubview(quiet);
    std::vector<std::string> posted;
    auto* center = base::NotificationCenter::defaultCenter();
    // One observer for each report, all writing to the same list. The name is captured by value,
    // since the loop variable changes from one pass to the next.
    for (const char* name : { ControlNotification::TextDidBeginEditing, ControlNotification::TextDidChange,
                              ControlNotification::TextDidEndEditing })
        center->addObserver(this, name, quiet.get(), [&posted, name](const base::Notification&) { posted.push_back(name); });
    clickView(quiet);
    type("a");
    quiet->endEditing(TextMovement::Return);
    EXPECT_EQ(posted, (std::vector<std::string> { ControlNotification::TextDidChange }));
    // The delegate is still asked whether editing may begin: that is a question and not a report,
    // so the overrides do not silence it.
    EXPECT_EQ(delegate->calls, (std::vector<std::string> { "shouldBegin", "change a" }));
    center->removeObserver(this);
}

} // namespace
} // namespace ui

namespace ui {
namespace {

// Returns the first text operation of a fresh drawing, or an empty string if there is none. The
// field draws all its lines in one operation, so a truncated text shows its line breaks as "\n"
// here.
std::string drawnText(TextField& label)
{
    label.display();
    for (const auto& op : label.lastDrawing())
        if (op.kind == DrawOperation::Kind::DrawText)
            return op.text;
    return {};
}

// Text that does not fit gives way to an ellipsis where the field's line-break
// mode says, or at the end of the last visible line of a wrapping field asked
// to truncate it; widened, the field shows the whole text again.
TEST_F(TextFieldTest, TextThatDoesNotFitEndsWithAnEllipsisWhereTheLineBreakModeSays)
{
    // Fixed metric, 10-point font: 5 points a character (the ellipsis too),
    // lines 12 high; a label's text starts 2 points in on each side.
    struct Case {
        const char* what;
        const char* text;
        LineBreakMode mode;
        bool truncatesLastLine;
        Rect frame;
        const char* drawn;
        const char* widened;
    };
    // A frame of 34 leaves 30 points, six characters with the ellipsis among them: the tail case
    // keeps five letters, the middle one three and two. Where a wrapping field truncates, the
    // break between visible lines is written out as "\n" in place of the space. Clipping hands
    // over the whole text and leaves the cut to the drawing area.
    const Case cases[] = {
        { "tail", "abcdefghij", LineBreakMode::ByTruncatingTail, false, { 0, 0, 34, 12 }, "abcde\u2026", "abcdefghij" },
        { "head", "abcdefghij", LineBreakMode::ByTruncatingHead, false, { 0, 0, 34, 12 }, "\u2026fghij", "abcdefghij" },
        { "middle", "abcdefghij", LineBreakMode::ByTruncatingMiddle, false, { 0, 0, 34, 12 }, "abc\u2026ij", "abcdefghij" },
        { "each paragraph on its line", "abcdefghij\nxy", LineBreakMode::ByTruncatingTail, false, { 0, 0, 34, 24 },
          "abcde\u2026\nxy", "abcdefghij\nxy" },
        { "clipping cuts without one", "abcdefghij", LineBreakMode::ByClipping, false, { 0, 0, 34, 12 }, "abcdefghij",
          "abcdefghij" },
        { "the last of two visible lines", "aaaa bbbb cccc dddd", LineBreakMode::ByWordWrapping, true, { 0, 0, 34, 24 },
          "aaaa\nbbbb \u2026", "aaaa bbbb cccc dddd" },
        { "a long word in the last line", "aaaa bbbbbbbbbbbb", LineBreakMode::ByWordWrapping, true, { 0, 0, 34, 12 },
          "aaaa \u2026", "aaaa bbbbbbbbbbbb" },
        { "wrapping that fits", "aaaa bbbb", LineBreakMode::ByWordWrapping, true, { 0, 0, 34, 24 }, "aaaa bbbb",
          "aaaa bbbb" },
        { "wrapping not asked to truncate", "aaaa bbbb cccc dddd", LineBreakMode::ByWordWrapping, false,
          { 0, 0, 34, 24 }, "aaaa bbbb cccc dddd", "aaaa bbbb cccc dddd" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto label = TextField::labelWithString(c.text);
        label->setFont(Font::systemFontOfSize(10));
        label->setLineBreakMode(c.mode);
        label->setTruncatesLastVisibleLine(c.truncatesLastLine);
        label->setFrame(c.frame);
        window->contentView()->addSubview(label);
        EXPECT_EQ(drawnText(*label), c.drawn);
        // Truncation touches only what is drawn; the stored value stays whole, which is what lets
        // the widened field show it again.
        EXPECT_EQ(label->stringValue(), c.text);
        // Now 300 points are left, room for sixty characters and more than the longest text here
        // needs; the height stays as it was.
        label->setFrameSize({ 304, c.frame.height() });
        EXPECT_EQ(drawnText(*label), c.widened);
        // The cases share one window, so each takes its label out again.
        label->removeFromSuperview();
    }
}

} // namespace
} // namespace ui
