// The edit fields of the framework: the one that keeps a length limit and the
// one that reports each change of its text.
#include "VCommonUI/VMMaxLengthTextField.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "VCommonUI/VMNumberTextField.h"
#include "VCommonUI/VPKeyupTextField.h"
#include "ui/Pasteboard.h"
#include "ui/test/UITest.h"

namespace {

// Has no behaviour of its own: the test needs only an object whose lifetime it can end.
class Target final : public base::Object { };

class VMMaxLengthTextFieldTest : public ui::test::UITest {
protected:
    // A field in a key window with the keyboard.
    template <class Field>
    std::shared_ptr<Field> focused(std::shared_ptr<Field> field)
    {
        // The field has to be in the window before it can become the first responder. The window
        // is kept in the fixture, both to hold it for the test and to give sendKey() something to
        // send to. A further call replaces it.
        field->setFrame(ui::Rect(10, 10, 200, 22));
        window = makeWindow();
        window->contentView()->addSubview(field);
        window->makeKeyAndOrderFront();
        window->makeFirstResponder(field);
        return field;
    }
    // Pastes by way of the general pasteboard and the "paste:" command, so the text meets the
    // field's own paste handling, which setStringValue() would not show. What the pasteboard held
    // before is lost.
    static void paste(const std::string& text, ui::TextField& field)
    {
        ui::Pasteboard::generalPasteboard()->clearContents();
        ui::Pasteboard::generalPasteboard()->setString(text);
        field.doCommandBySelector("paste:");
    }

    ui::WindowRef window;
};

TEST_F(VMMaxLengthTextFieldTest, TheCharacterPastTheLimitIsRefusedTypedOrPasted)
{
    const std::string full(256, 'a');
    struct Case {
        const char* what;
        std::function<void(VMMaxLengthTextField&)> add;
    };
    const Case cases[] = {
        { "typed", [](VMMaxLengthTextField& field) { field.insertText("b"); } },
        { "pasted", [](VMMaxLengthTextField& field) { paste("b", field); } },
        { "pasted over the limit", [](VMMaxLengthTextField& field) { paste("bcd", field); } },
    };
    for (const Case& c : cases) {
        auto field = focused(VMMaxLengthTextField::create());
        field->setMax(256);
        // Pasting 255 characters and typing one more fills the field to exactly 256, which shows
        // that the last allowed character is still accepted before the next one is tried.
        paste(std::string(255, 'a'), *field);
        field->insertText("a");
        ASSERT_EQ(field->stringValue(), full) << "up to the limit everything goes in";
        c.add(*field);
        EXPECT_EQ(field->stringValue(), full) << c.what;
    }

    auto field = focused(VMMaxLengthTextField::create());
    field->setMax(3);
    // These are three characters in five bytes, as each accented letter takes two in UTF-8. A
    // limit of 3 counted in bytes would not let them all in.
    paste("\xc3\xa9t\xc3\xa9", *field);
    EXPECT_EQ(field->stringValue(), "\xc3\xa9t\xc3\xa9") << "characters count, not bytes";
}

// The number field takes typed digits only, and no more of them than its
// maximum has; the program's own text goes in as it is.
TEST_F(VMMaxLengthTextFieldTest, TheNumberFieldTakesOnlyAsManyDigitsAsItsMaximumHas)
{
    struct Case {
        const char* typed;
        const char* result;
    };
    // The maximum of 50 has two digits, so the third digit of "421" is refused. In "-1" the minus
    // sign is refused and the digit after it still goes in.
    const Case cases[] = { { "4", "4" }, { "42", "42" }, { "421", "42" }, { "a", "" }, { "4x", "4" }, { "-1", "1" } };
    for (const Case& c : cases) {
        auto field = focused(VMNumberTextField::create());
        field->setMax(50);
        // Characters go in one at a time, as from a keyboard, so a refused one does not take its
        // neighbours with it.
        for (const char* at = c.typed; *at; ++at)
            field->insertText(std::string(1, *at));
        EXPECT_EQ(field->stringValue(), c.result) << c.typed;
    }
    auto field = VMNumberTextField::create();
    field->setMax(50);
    field->setStringValue("999");
    EXPECT_EQ(field->stringValue(), "999") << "set by the program";
}

TEST_F(VMMaxLengthTextFieldTest, TheKeyupFieldTellsEachChangeOnceToItsTarget)
{
    auto field = focused(VPKeyupTextField::create());
    auto target = std::make_shared<Target>();
    std::vector<std::string> told;
    field->setTextChangeTarget(target);
    field->setTextChangeAction([&told](VPKeyupTextField& sender) { told.push_back(sender.stringValue()); },
                               "textChanged:");

    // The two keys give "a" and then "ab", and deleting backward gives "a" again: three changes by
    // the user, three reports. Each report reads the text from the sender, so it must come after
    // the change.
    sendKey(window, 0, "a");
    sendKey(window, 11, "b");
    field->deleteBackward();
    field->setStringValue("set in code");
    EXPECT_EQ(told, (std::vector<std::string> { "a", "ab", "a" })) << "changes made in code are not told";

    // This drops the test's only reference to the target. The action is still set, so a fourth
    // entry would mean that the field keeps its target alive or does not check that it is there.
    target.reset();
    sendKey(window, 8, "c");
    EXPECT_EQ(told.size(), 3u) << "a target that has gone hears nothing";
}

} // namespace
