// The phone tab's number field: its delete key (a click deletes one
// character, a second's hold clears the field), the placeholder, and what the
// call view is told.
#include <gtest/gtest.h>

#include "phone/tests/SIPWidgetTestSupport.h"
#include "phone/widgets/VMSIPInputField.h"
#include "ui/GraphicsContext.h"

namespace ptui::test {
namespace {

// Puts the number field into the fixture's call view, which records each message as a line of
// text. Tests change the field by setting its value, by clicking or holding the delete key, or by
// moving the focus, and then compare the field's text with what the call view was told.
class VMSIPInputFieldTest : public SIPWidgetTest {
protected:
    void SetUp() override
    {
        SIPWidgetTest::SetUp();
        field = VMSIPInputField::create(ui::Rect(20, 500, 320, 40));
        show(field);
        // Drops what was recorded while the field was being set up, so that the counts in the
        // tests start from zero.
        callView->lines.clear();
    }
    VMSIPCallDeleteButton& deleteKey() { return *field->extendBtn(); }
    // Counts whole lines, including any text after the message name, so a message with another
    // argument does not count.
    size_t told(const std::string& line) const { return size_t(std::ranges::count(callView->lines, line)); }
    // Draws into a fresh context on each call and keeps just the non-empty texts that the field
    // itself drew, so earlier drawings cannot show up in the result.
    std::vector<std::string> drawnTexts()
    {
        ui::GraphicsContext context;
        field->displayInContext(context);
        std::vector<std::string> texts;
        for (const auto& op : context.operationsOf(field.get()))
            if (op.kind == ui::DrawOperation::Kind::DrawText && !op.text.empty())
                texts.push_back(op.text);
        return texts;
    }

    std::shared_ptr<VMSIPInputField> field;
};

TEST_F(VMSIPInputFieldTest, TheDeleteKeyShowsWhileThereIsTextAndTheCallViewHearsOfIt)
{
    EXPECT_EQ(field->focusRingType(), ui::FocusRingType::None);
    // The key is 12 from the right edge, at 320 - 26 - 12 = 282, and centred vertically at (40 -
    // 26) / 2 = 7.
    EXPECT_EQ(deleteKey().frame(), ui::Rect(320 - 26 - 12, 7, 26, 26));
    EXPECT_TRUE(deleteKey().isHidden());
    EXPECT_EQ(deleteKey().getDisplayImage()->name(), "del");
    field->setStringValue("555");
    EXPECT_FALSE(deleteKey().isHidden());
    // Counts add up over the test: each change of the value reports once, whether it fills or
    // empties the field.
    EXPECT_EQ(told("checkDialBtnEnabledStatus"), 1u);
    field->setStringValue("");
    EXPECT_TRUE(deleteKey().isHidden());
    EXPECT_EQ(told("checkDialBtnEnabledStatus"), 2u);

    field->setIsExtendBtnEnabled(false);
    field->setStringValue("1");
    EXPECT_TRUE(deleteKey().isHidden()) << "a field without the delete key";
    EXPECT_EQ(told("checkDialBtnEnabledStatus"), 3u) << "the call view hears of it anyway";
}

// One click deletes one character: the last one when the field is not being
// edited, else the one before the caret (none at the start) or the selection.
TEST_F(VMSIPInputFieldTest, AClickOnTheDeleteKeyDeletesOneCharacter)
{
    struct Case {
        const char* name;
        const char* text;
        std::optional<base::Range> editingSelection;
        const char* expected;
        bool keyHidden;
    };
    // A range is a location and a length. In "5551" a caret at 2 deletes the character before it
    // and leaves "551"; the range 1, 2 removes the two middle characters and leaves "51"; a caret
    // at 0 has nothing before it, so the text stays.
    const Case cases[] = {
        { "not edited", "5551", std::nullopt, "555", false },
        { "one character, not edited", "5", std::nullopt, "", true },
        { "caret at the end", "5551", base::Range { 4, 0 }, "555", false },
        { "caret inside", "5551", base::Range { 2, 0 }, "551", false },
        { "caret at the start", "5551", base::Range { 0, 0 }, "5551", false },
        { "a selection", "5551", base::Range { 1, 2 }, "51", false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Ends the editing the case before may have started, so that the cases marked as not
        // edited really begin without a caret.
        field->abortEditing();
        field->setStringValue(c.text);
        // Setting the value has already told the call view something, and the count below is meant
        // for the click alone.
        callView->lines.clear();
        if (c.editingSelection) {
            // Selecting the text starts the editing; the range the case asks for can be set after
            // that.
            field->selectText();
            field->setSelectedRange(*c.editingSelection);
        }
        clickView(field->extendBtn());
        EXPECT_EQ(field->stringValue(), c.expected);
        EXPECT_EQ(deleteKey().isHidden(), c.keyHidden);
        // The call view is told once with the resulting text, even when the caret at the start
        // left nothing to delete.
        EXPECT_EQ(told(std::string("onTextFieldExtendButtonClicked ") + c.expected), 1u);
    }
}

TEST_F(VMSIPInputFieldTest, HoldingTheDeleteKeyASecondClearsTheField)
{
    struct Case {
        const char* name;
        double held;
        const char* mode;
        const char* whileHeld;
        const char* afterRelease;
    };
    // At 0.9 seconds the text is untouched while the key is down, and the release deletes one
    // character like a click. From 1.0 the field is cleared before the release. The last case runs
    // in the event tracking mode, where a timer scheduled for the default mode alone would not
    // fire.
    const Case cases[] = {
        { "short press", 0.9, base::kDefaultRunLoopMode, "4155550142", "415555014" },
        { "held a second", 1.0, base::kDefaultRunLoopMode, "", "" },
        { "held while tracking the mouse", 1.2, base::kEventTrackingRunLoopMode, "", "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        field->setStringValue("4155550142");
        // Press and release are separate here, because time has to pass between them.
        press(deleteKey());
        runLoop().advance(c.held, c.mode);
        EXPECT_EQ(field->stringValue(), c.whileHeld);
        release(deleteKey());
        // Runs on well past the second, so a hold timer left over from the short press would clear
        // the field and be noticed.
        advance(2.0);
        EXPECT_EQ(field->stringValue(), c.afterRelease);
    }
}

TEST_F(VMSIPInputFieldTest, ThePlaceholderDrawsOnlyWhileTheFieldIsEmpty)
{
    field->setPrivatePlaceHolderAttrString(ui::AttributedString("Enter a name or number"));
    EXPECT_EQ(drawnTexts(), std::vector<std::string> { "Enter a name or number" });
    field->setStringValue("5");
    const auto texts = drawnTexts();
    // The field now draws its own text as well, so the check is for the absence of the placeholder
    // and not for an exact list.
    EXPECT_EQ(std::ranges::count(texts, "Enter a name or number"), 0);
    field->setPrivatePlaceHolderAttrString(ui::AttributedString(""));
    field->setStringValue("");
    EXPECT_TRUE(drawnTexts().empty());
}

TEST_F(VMSIPInputFieldTest, TheCallViewHearsOfFocusChangesWhileTheFieldIsInTheWindow)
{
    auto other = ui::TextField::create(ui::Rect(20, 400, 100, 22));
    callView->addSubview(other);
    window->makeFirstResponder(field);
    window->makeFirstResponder(other);
    // One message for gaining the focus and one for losing it to the other field.
    EXPECT_EQ(told("onFirstResponderChanged"), 2u);
    field->removeFromSuperview();
    window->makeFirstResponder(nullptr);
    EXPECT_EQ(told("onFirstResponderChanged"), 2u) << "out of the window: no longer told";
    // Back in the window, the field reports again, so leaving the window must not end the
    // reporting for good.
    show(field);
    window->makeFirstResponder(field);
    EXPECT_EQ(told("onFirstResponderChanged"), 3u);
}

TEST_F(VMSIPInputFieldTest, TheCellInsetsTheTextByItsEdge)
{
    field->cell().setEdge(30);
    // The edge is taken from both sides: x goes from 2 to 32 and the width from 300 to 300 - 2 *
    // 30 = 240, while y and height stay as they are.
    EXPECT_EQ(field->cell().insetRect(ui::Rect(2, 3, 300, 20)), ui::Rect(32, 3, 240, 20));
    field->setStringValue("5551");
    ui::GraphicsContext context;
    field->displayInContext(context);
    for (const auto& op : context.operationsOf(field.get())) {
        if (op.kind == ui::DrawOperation::Kind::DrawText) {
            EXPECT_GE(op.rect.origin.x, 30) << "the text starts inside the edge";
        }
    }
}

} // namespace
} // namespace ptui::test
