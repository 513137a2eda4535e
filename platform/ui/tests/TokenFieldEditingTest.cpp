/*
 * Follows text typed into a token field until it becomes a token, and checks the order in which
 * the delegate is called and notifications are posted. Typed text stays editing text until Return,
 * Tab, a comma or leaving the field tries to make a token of it, which the delegate may refuse.
 * Commands are offered to the delegate before the field acts on them. Further tests cover
 * completions, typing over a selection and a delegate that lets no edit begin.
 */
#include <gtest/gtest.h>

#include "TokenFieldTestSupport.h"
#include "base/test/NotificationRecorder.h"

namespace ui {
namespace {

using Calls = std::vector<std::string>;

class TokenFieldEditingTest : public test::TokenFieldTestBase {
protected:
    // Clicks to the right of the tokens, which puts the caret after them with nothing selected;
    // makeFirstResponder would select everything, and the next key would replace it. A failed
    // ASSERT leaves only this helper, not the calling test.
    void focus()
    {
        click(window, inWindow({ 250, 10 }));
        ASSERT_EQ(window->firstResponder(), field);
    }
};

TEST_F(TokenFieldEditingTest, ReturnTokenizesEndsEditingAndSendsTheActionInThePlatformsOrder)
{
    // Made before the first key, since it can only collect what is posted while it exists.
    base::test::NotificationRecorder posted({ ControlNotification::TextDidBeginEditing, ControlNotification::TextDidChange,
                                              ControlNotification::TextDidEndEditing },
                                            field.get());
    focus();
    type("an");
    sendKey(window, KeyCode::Return, "\r");

    // Each key gives a change with the whole value so far. Return is then offered as a command,
    // shouldEnd is asked, the token is added at index 0, and only after the end note is the action
    // sent, so an action handler finds the finished token.
    EXPECT_EQ(recorder->calls, (Calls { "shouldBegin", "didBegin", "change [\"a\"]", "change [\"an\"]", "command insertNewline:",
                                        "shouldEnd", "add [\"an\"] at 0", "end 16", "action" }));
    // The two change notifications belong to the two keys; turning the text into a token posts
    // none of its own.
    EXPECT_EQ(posted.names(), (std::vector<std::string> { ControlNotification::TextDidBeginEditing, ControlNotification::TextDidChange,
                                                  ControlNotification::TextDidChange, ControlNotification::TextDidEndEditing }));
    ASSERT_EQ(field->tokens().size(), 1u);
    EXPECT_EQ(field->tokens()[0].stringValue(), "an");
    EXPECT_EQ(field->editingString(), "");
}

// The field editor's commands reach the delegate first; a command it takes
// is not the field's any more, one it leaves is.
TEST_F(TokenFieldEditingTest, CommandsGoToTheDelegateFirst)
{
    struct Case {
        uint16_t keyCode;
        std::string characters;
        std::string selector;
        bool leftEndsEditing; // what the field does with it when the delegate leaves it
    };
    const Case cases[] = {
        { KeyCode::Return, "\r", "insertNewline:", true },
        { KeyCode::Escape, "\x1b", "cancelOperation:", false },
        { KeyCode::UpArrow, "", "moveUp:", false },
        { KeyCode::DownArrow, "", "moveDown:", false },
        { KeyCode::Tab, "\t", "insertTab:", true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selector);
        // Each command is tried twice from the same start, a lone x being edited: once taken by
        // the delegate and once left to the field.
        for (bool handled : { true, false }) {
            field->setStringValue("");
            window->makeFirstResponder(field);
            type("x");
            // Typing has left notes of its own, so they are cleared to make the command the first
            // entry.
            recorder->calls.clear();
            recorder->handledCommands = handled ? std::set<std::string, std::less<>> { c.selector } : std::set<std::string, std::less<>> {};

            sendKey(window, c.keyCode, c.characters);

            EXPECT_EQ(recorder->calls.front(), "command " + c.selector);
            // The shouldEnd note is the sign that the field went on to end editing. That may
            // happen only for Return and Tab, and only when the delegate left the command alone.
            bool ended = std::find(recorder->calls.begin(), recorder->calls.end(), "shouldEnd") != recorder->calls.end();
            EXPECT_EQ(ended, !handled && c.leftEndsEditing);
            EXPECT_EQ(field->editingString(), ended ? "" : "x"); // ending editing tokenized the text
            // Editing is still open after a taken command or an arrow key; giving up the focus
            // closes it before the next round.
            window->makeFirstResponder(window);
        }
    }
}

TEST_F(TokenFieldEditingTest, TextTheDelegateRefusesWhenEditingEndsStaysAsText)
{
    recorder->onlyDictionaries = true; // typed text never becomes a token
    focus();
    type("ann,bo");
    EXPECT_EQ(field->editingString(), "bo"); // refused at the tokenizer: dropped
    // A refusal at the comma dropped "ann", but a refusal on leaving must keep "bo", or the user's
    // last input would be lost.
    window->makeFirstResponder(window);      // leaving the field
    EXPECT_EQ(field->editingString(), "bo");
    EXPECT_TRUE(field->tokens().empty());
    EXPECT_EQ(field->stringValue(), "bo");
    EXPECT_EQ(recorder->calls.back(), "end 0");
}

TEST_F(TokenFieldEditingTest, ChoosingACompletionReplacesTheEditingText)
{
    // Offers two completions built from the typed part, so b gives bea and bob, and notes the
    // request so that its place among the other calls can be checked.
    class Completing : public test::TokenFieldRecorder {
    public:
        std::vector<std::string> completionsForSubstring(TokenField&, const std::string& substring, long index) override
        {
            note("complete " + substring + " at " + std::to_string(index));
            return { substring + "ea", substring + "ob" };
        }
    };
    auto completing = std::make_shared<Completing>();
    field->setDelegate(completing);
    // A token already in the field moves the edited text to index 1, the index expected in the
    // completion request and when the token is added.
    field->setObjectValue(base::Value(base::Array { base::Value("ann") }));
    focus();
    type("b");
    auto offered = field->completions();
    ASSERT_EQ(offered, (std::vector<std::string> { "bea", "bob" }));
    // The completion replaces the typed b instead of being appended to it. It counts as a change
    // but stays editing text; Return makes the token.
    field->insertCompletion(offered[0]);
    EXPECT_EQ(field->editingString(), "bea");
    sendKey(window, KeyCode::Return, "\r");

    EXPECT_EQ(completing->calls, (Calls { "shouldBegin", "didBegin", "change [\"ann\", \"b\"]", "complete b at 1",
                                          "change [\"ann\", \"bea\"]", "command insertNewline:", "shouldEnd",
                                          "add [\"bea\"] at 1", "end 16" }));
    EXPECT_EQ(field->stringValue(), "ann,bea");

    // The field keeps the focus after Return, so typing goes on without another click.
    type("x");
    EXPECT_TRUE(field->doCommandBySelector("complete:"));
    EXPECT_EQ(field->editingString(), "xea") << "the complete: command takes the first completion";
    // With no delegate there are no completions, yet the command still counts as handled and
    // returns true.
    field->setDelegate(nullptr);
    type("q");
    EXPECT_TRUE(field->doCommandBySelector("complete:"));
    EXPECT_EQ(field->editingString(), "xeaq") << "nothing offered, nothing changed";
}

TEST_F(TokenFieldEditingTest, TypingOverAWholeSelectionReplacesItAndTheDelegateMayRefuseTheEdit)
{
    field->setObjectValue(base::Value(base::Array { base::Value("ann"), base::Value("bob") }));
    window->makeFirstResponder(field); // tabbing in selects everything
    type("c");
    EXPECT_TRUE(field->tokens().empty());
    EXPECT_EQ(field->editingString(), "c");

    // Says no when asked whether editing may begin, so neither typing nor deleting may touch the
    // value.
    class Refusing : public test::TokenFieldRecorder {
        bool controlTextShouldBeginEditing(TextField&) override { return false; }
    };
    // Leaving the field turns c into a token while the first delegate is still set, so the
    // refusing one starts with a finished value.
    window->makeFirstResponder(window);
    EXPECT_EQ(field->stringValue(), "c");
    auto refusing = std::make_shared<Refusing>();
    field->setDelegate(refusing);
    // This selects everything again, so either of the next two keys would wipe out the token if
    // the refusal were ignored.
    window->makeFirstResponder(field);
    type("d");
    sendKey(window, KeyCode::Delete, "\x7f");
    EXPECT_EQ(field->stringValue(), "c"); // the token made when editing ended, untouched
}

} // namespace
} // namespace ui
