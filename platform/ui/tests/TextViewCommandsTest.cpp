/*
 * Sends commands and key presses to a text view and checks the text, the selection and what its
 * delegate was told. A command comes by name through doCommandBySelector or from a key sent to the
 * window, and the view acts on it only if the delegate does not handle it. The fixture's recorder
 * plays that delegate: it logs what it is asked and answers from fields that a test must set
 * before sending the command.
 */
#include <gtest/gtest.h>

#include "TextViewTestSupport.h"

namespace ui {
namespace {

class TextViewCommandsTest : public test::TextViewFixture { };

// The view's own action for each command, and none of it when the delegate
// handles the command.
TEST_F(TextViewCommandsTest, EachCommandHasItsDefaultUnlessTheDelegateHandlesIt)
{
    struct Case {
        const char* selector;
        const char* text;
        base::Range selection;
        const char* textAfter;
        base::Range selectionAfter;
    };
    // Positions are UTF-16 units. Deleting back from 3 removes the letter and its mark, and from 5
    // all four units of the flag. With the selection { 1, 2 }, moving left goes to its start, 1,
    // and moving right to its end, 3, without a further step.
    const std::vector<Case> cases {
        { "insertNewline:", "ab", { 1, 0 }, "a\nb", { 2, 0 } },
        { "insertTab:", "ab", { 0, 2 }, "\t", { 1, 0 } },
        { "deleteBackward:", "ab", { 2, 0 }, "a", { 1, 0 } },
        { "deleteBackward:", "abcd", { 1, 2 }, "ad", { 1, 0 } },
        { "deleteBackward:", "ab", { 0, 0 }, "ab", { 0, 0 } },
        { "deleteBackward:", "xe\u0301", { 3, 0 }, "x", { 1, 0 } },                 // a letter and its mark
        { "deleteBackward:", "x\U0001F1EB\U0001F1F7", { 5, 0 }, "x", { 1, 0 } },   // a flag: two pairs
        { "deleteForward:", "a\U000F0001b", { 1, 0 }, "ab", { 1, 0 } },
        { "moveLeft:", "a\U000F0001b", { 3, 0 }, "a\U000F0001b", { 1, 0 } },
        { "moveLeft:", "abcd", { 1, 2 }, "abcd", { 1, 0 } },
        { "moveRight:", "a\U000F0001b", { 1, 0 }, "a\U000F0001b", { 3, 0 } },
        { "moveRight:", "abcd", { 1, 2 }, "abcd", { 3, 0 } },
        { "moveToBeginningOfDocument:", "ab\ncd", { 4, 0 }, "ab\ncd", { 0, 0 } },
        { "moveToEndOfDocument:", "ab\ncd", { 1, 1 }, "ab\ncd", { 5, 0 } },
        { "moveToLeftEndOfLine:", "ab\ncd", { 4, 0 }, "ab\ncd", { 3, 0 } },
        { "moveToRightEndOfLine:", "ab\ncd", { 0, 0 }, "ab\ncd", { 2, 0 } },
        { "moveUp:", "abc\ndef", { 5, 0 }, "abc\ndef", { 1, 0 } },
        { "moveDown:", "abc\ndef", { 1, 0 }, "abc\ndef", { 5, 0 } },
        { "moveUp:", "abc\ndef", { 1, 0 }, "abc\ndef", { 0, 0 } },    // from the first line: to the start
        { "moveDown:", "abc\ndef", { 5, 0 }, "abc\ndef", { 7, 0 } },  // from the last line: to the end
        { "selectAll:", "abc", { 1, 0 }, "abc", { 0, 3 } },
        { "cancelOperation:", "abc", { 1, 0 }, "abc", { 1, 0 } },
    };
    for (bool delegateHandles : { false, true }) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.selector) + " on \"" + c.text + "\"" + (delegateHandles ? " (delegate)" : ""));
            // Text and selection are set anew, as the case before may have changed them. The log
            // is cleared after that, so it holds only what the command itself causes.
            view->setString(c.text);
            view->setSelectedRange(c.selection);
            recorder->commands.clear();
            recorder->handlesCommands = delegateHandles;
            view->doCommandBySelector(c.selector);
            // The delegate is told of the command in both passes, and its answer alone decides
            // whether the view's own action follows.
            EXPECT_EQ(recorder->commands, (std::vector<std::string> { c.selector }));
            EXPECT_EQ(view->string(), delegateHandles ? c.text : c.textAfter);
            EXPECT_EQ(view->selectedRange(), delegateHandles ? c.selection : c.selectionAfter);
        }
    }
}

TEST_F(TextViewCommandsTest, MovingUpAndDownKeepsTheColumnAcrossShortLines)
{
    view->setString("abcdef\nab\nabcdef");
    view->setSelectedRange({ 5, 0 });
    std::vector<uint64_t> carets;
    for (const char* selector : { "moveDown:", "moveDown:", "moveUp:", "moveUp:" }) {
        view->doCommandBySelector(selector);
        carets.push_back(view->selectedRange().location);
    }
    // The lines end at 6, 9 and 16. From column 5 the caret gets no further than 9 on the short
    // line, yet lands on 15, column 5 of the last line: the wanted column is kept apart from the
    // one reached.
    EXPECT_EQ(carets, (std::vector<uint64_t> { 9, 15, 9, 5 }));
    view->doCommandBySelector("moveLeft:"); // another move starts a new column: 4
    view->doCommandBySelector("moveDown:");
    EXPECT_EQ(view->selectedRange().location, 9u);
    // The last line starts at 10, so the new column 4 gives 14.
    view->doCommandBySelector("moveDown:");
    EXPECT_EQ(view->selectedRange().location, 14u);
}

// Cancel is not the text's business: it goes up the responder chain.
TEST_F(TextViewCommandsTest, CancelGoesToTheNextResponder)
{
    struct CancelCounter : Responder {
        void cancelOperation() override { ++cancelled; }
        int cancelled { 0 };
    };
    auto next = std::make_shared<CancelCounter>();
    view->setNextResponder(next);
    view->doCommandBySelector("cancelOperation:");
    EXPECT_EQ(next->cancelled, 1);
    // A command the delegate handles does not travel up the chain, so the count stays at 1.
    recorder->handlesCommands = true;
    view->doCommandBySelector("cancelOperation:");
    EXPECT_EQ(next->cancelled, 1);
}

TEST_F(TextViewCommandsTest, KeysMapToCommandsSharedWithTextFields)
{
    struct Case {
        uint16_t keyCode;
        const char* characters;
        ModifierFlags flags;
        const char* command;
    };
    const std::vector<Case> cases {
        { KeyCode::Return, "\r", 0, "insertNewline:" },
        { KeyCode::Tab, "\t", 0, "insertTab:" },
        { KeyCode::Tab, "\t", Modifier::Shift, "insertBacktab:" },
        { KeyCode::Escape, "\x1b", 0, "cancelOperation:" },
        { KeyCode::Escape, "\x1b", Modifier::Option, "complete:" },
        { 96, "", 0, "complete:" },
        { 115, "", 0, "scrollToBeginningOfDocument:" },
        { 119, "", 0, "scrollToEndOfDocument:" },
        { KeyCode::Delete, "\x7f", 0, "deleteBackward:" },
        { KeyCode::UpArrow, "", 0, "moveUp:" },
        { KeyCode::UpArrow, "", Modifier::Command, "moveToBeginningOfDocument:" },
        { KeyCode::DownArrow, "", Modifier::Command, "moveToEndOfDocument:" },
        { KeyCode::LeftArrow, "", Modifier::Command, "moveToLeftEndOfLine:" },
        { KeyCode::RightArrow, "", Modifier::Command, "moveToRightEndOfLine:" },
        { KeyCode::A, "a", 0, nullptr },
        { KeyCode::A, "a", Modifier::Command, nullptr }, // a key equivalent, not text
    };
    // Keys are sent to the window, so the view has to be its first responder to get them. The
    // delegate handles every command here, which keeps the view's own actions from changing the
    // text between cases.
    window->makeKeyAndOrderFront();
    window->makeFirstResponder(view);
    recorder->handlesCommands = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keyCode);
        recorder->commands.clear();
        sendKey(window, c.keyCode, c.characters, c.flags);
        // A null command means that the key must log nothing at all.
        auto expected = c.command ? std::vector<std::string> { c.command } : std::vector<std::string> {};
        EXPECT_EQ(recorder->commands, expected);
    }
    // Only the plain A typed something: the handled commands left the text alone and Command-A
    // inserted nothing.
    EXPECT_EQ(view->string(), "a");
}

TEST_F(TextViewCommandsTest, CompleteOffersTheDelegateTheWordsOfTheTextAndInsertsTheChosenOne)
{
    view->setString("apple apricot banana ap");
    // No completionAnswer is set yet, so the word comes from the text itself. The caret is at the
    // end after setString, which makes the partial word the ap at { 21, 2 }.
    view->doCommandBySelector("complete:");
    EXPECT_EQ(view->string(), "apple apricot banana apple"); // the first of the text's words
    EXPECT_EQ(recorder->completionWords, (std::vector<base::Range> { { 21, 2 } }));

    view->setString("say ap");
    recorder->completionAnswer = std::vector<std::string> { "apex", "apron" };
    // Index 1 picks apron rather than the first entry, and the caret ends up behind it at 9.
    recorder->completionIndex = 1;
    window->makeKeyAndOrderFront();
    window->makeFirstResponder(view);
    sendKey(window, 96, ""); // F5
    EXPECT_EQ(view->string(), "say apron");
    EXPECT_EQ(view->selectedRange(), (base::Range { 9, 0 }));

    // An empty list leaves the partial word as typed, even though completionIndex was last set to
    // 1.
    recorder->completionAnswer = std::vector<std::string> {};
    view->setString("say ap");
    view->complete();
    EXPECT_EQ(view->string(), "say ap");
    view->setString("say ");
    // The log still holds the earlier requests, so its size is compared before and after the call.
    size_t asked = recorder->completionWords.size();
    view->complete(); // no partial word: nothing is asked
    EXPECT_EQ(recorder->completionWords.size(), asked);
}

} // namespace
} // namespace ui
