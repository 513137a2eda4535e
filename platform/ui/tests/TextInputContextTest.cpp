// The input context: keys reach the input method in use, which composes,
// commits or sends commands to the client; the keyboard layout's method by
// default, a selected one instead.
#include "ui/TextInputContext.h"

#include <string>
#include <vector>

#include "ui/AccessibilityTrust.h"
#include "ui/Event.h"
#include "ui/TextInputClient.h"
#include "ui/test/ScriptedInputMethod.h"
#include "ui/test/UITest.h"

namespace ui {
namespace {

using Lines = std::vector<std::string>;

// A client that writes down what the input method does to it.
class JournalClient final : public TextInputClient {
public:
    Lines journal;
    bool marked { false };

    // A commit also ends the composition, so the marked flag falls with it.
    void insertText(const std::string& text, base::Range) override { journal.push_back("insert " + text), marked = false; }
    void setMarkedText(const std::string& text, base::Range, base::Range) override { journal.push_back("mark " + text), marked = true; }
    void unmarkText() override { journal.push_back("unmark"), marked = false; }
    bool hasMarkedText() const override { return marked; }
    // The client stores no text, only the journal, so both ranges answer that there is none.
    base::Range markedRange() const override { return { base::kNotFound, 0 }; }
    base::Range selectedRange() const override { return { base::kNotFound, 0 }; }
    std::shared_ptr<AttributedString> attributedSubstringForProposedRange(base::Range, base::Range*) override { return nullptr; }
    std::optional<std::vector<std::string>> validAttributesForMarkedText() const override { return std::nullopt; }
    Rect firstRectForCharacterRange(base::Range, base::Range*) override { return {}; }
    uint64_t characterIndexForPoint(Point) override { return 0; }
    void doCommandBySelector(std::string_view command) override { journal.push_back("command " + std::string(command)); }
};

class TextInputContextTest : public test::UITest {
protected:
    // Declared before the context, which is built from it: members are constructed in the order of
    // their declaration and destroyed in reverse.
    JournalClient client;
    TextInputContext context { client };
};

TEST_F(TextInputContextTest, TheKeyboardLayoutCommitsCharactersAndSendsCommands)
{
    struct Case {
        uint16_t keyCode;
        std::string characters;
        EventType type;
        // What handleEvent returns; in the cases where it is false, the journal stays empty too.
        bool used;
        Lines journal;
    };
    // Text comes from the event's characters and not from its key code: key A with "\xc3\xa9"
    // inserts "\xc3\xa9". Arrow keys bring no characters at all, so there the key code has to name
    // the command.
    const Case cases[] = {
        { KeyCode::A, "a", EventType::KeyDown, true, { "insert a" } },
        { KeyCode::A, "\xc3\xa9", EventType::KeyDown, true, { "insert \xc3\xa9" } },
        { KeyCode::Return, "\r", EventType::KeyDown, true, { "command insertNewline:" } },
        { KeyCode::LeftArrow, "", EventType::KeyDown, true, { "command moveLeft:" } },
        { KeyCode::Escape, "\x1b", EventType::KeyDown, true, { "command cancelOperation:" } },
        { 33, "", EventType::KeyDown, false, {} },          // a dead key: no character yet
        { KeyCode::A, "\x01", EventType::KeyDown, false, {} }, // control-A: neither text nor command
        { KeyCode::A, "a", EventType::KeyUp, false, {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.characters + " " + std::to_string(c.keyCode));
        // All cases share one client, so the lines of the case before must go first.
        client.journal.clear();
        EXPECT_EQ(context.handleEvent(*Event::keyEvent(c.type, c.keyCode, c.characters)), c.used);
        EXPECT_EQ(client.journal, c.journal);
    }
}

TEST_F(TextInputContextTest, ASelectedInputMethodComposesUntilItCommits)
{
    auto method = std::make_shared<test::ScriptedInputMethod>();
    using Step = test::ScriptedInputMethod::Step;
    method->onKey(45, { Step::mark("n") });
    method->onKey(34, { Step::mark("ni") });
    method->onKey(KeyCode::Space, { Step::commit("\xe4\xbd\xa0") });
    // No steps and false: the method sees Tab but reports it as not used.
    method->onKey(KeyCode::Tab, {}, false);
    // The selection is static, not a property of one context, and it applies to a context that
    // already exists.
    TextInputContext::selectInputMethod(method);

    // The events all carry "x", yet no "x" reaches the journal: the method's script decides the
    // text.
    for (uint16_t key : { uint16_t(45), uint16_t(34), KeyCode::Space })
        EXPECT_TRUE(context.handleEvent(*Event::keyEvent(EventType::KeyDown, key, "x")));
    EXPECT_FALSE(context.handleEvent(*Event::keyEvent(EventType::KeyDown, KeyCode::Tab, "\t")));
    // This key has no script. It comes back unused, and the keyboard layout does not step in for
    // the method, or the journal would end with "insert a".
    EXPECT_FALSE(context.handleEvent(*Event::keyEvent(EventType::KeyDown, KeyCode::A, "a")));
    // Reaches the method and counts there as one discard, although the commit has already ended
    // the composition; the client's journal gains no line.
    context.discardMarkedText();

    EXPECT_EQ(client.journal, (Lines { "mark n", "mark ni", "insert \xe4\xbd\xa0" }));
    // Keys the method did not use are listed as well, since it is asked about each of them.
    EXPECT_EQ(method->keysHandled(), (std::vector<uint16_t> { 45, 34, KeyCode::Space, KeyCode::Tab, KeyCode::A }));
    EXPECT_EQ(method->discards(), 1);
}

TEST_F(TextInputContextTest, TheKeyboardLayoutIsBackOnceTheSelectionIsCleared)
{
    auto method = std::make_shared<test::ScriptedInputMethod>();
    TextInputContext::selectInputMethod(method);
    EXPECT_EQ(TextInputContext::currentInputMethod(), method);
    // Null does not leave the context without a method: the keyboard layout's own takes over
    // again.
    TextInputContext::selectInputMethod(nullptr);
    EXPECT_TRUE(context.handleEvent(*Event::keyEvent(EventType::KeyDown, KeyCode::A, "a")));
    EXPECT_EQ(client.journal, (Lines { "insert a" }));
    // The method was selected for a while, but the only key came after it was cleared.
    EXPECT_TRUE(method->keysHandled().empty());
}

class AccessibilityTrustTest : public test::UITest { };

TEST_F(AccessibilityTrustTest, OnlyAnUntrustedProcessAskingWithThePromptMakesTheSystemAsk)
{
    struct Case {
        bool trusted;
        bool prompt;
        int prompts;
    };
    const Case cases[] = { { false, true, 1 }, { false, false, 0 }, { true, true, 0 }, { true, false, 0 } };
    EXPECT_EQ(AccessibilityTrust::promptsShown(), 0);
    for (const auto& c : cases) {
        // The count runs on through the cases, so each one is judged by the difference: after the
        // first it stays at 1.
        const int before = AccessibilityTrust::promptsShown();
        AccessibilityTrust::setProcessTrusted(c.trusted);
        // The answer is the trust state alone; asking for the prompt does not change it.
        EXPECT_EQ(AccessibilityTrust::isProcessTrustedWithOptions(c.prompt), c.trusted);
        EXPECT_EQ(AccessibilityTrust::promptsShown() - before, c.prompts) << c.trusted << c.prompt;
    }
}

} // namespace
} // namespace ui
