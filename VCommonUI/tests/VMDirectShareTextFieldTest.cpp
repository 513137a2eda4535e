/*
 * Checks a text field that lays out what is entered in a format such as "###-###-####", where each
 * "#" takes one allowed character and the rest are separators the field puts in itself. Input
 * arrives through insertText(), one character at a time for typing and in one piece for a paste,
 * and a piece is accepted or refused as a whole. Accepted edits reach the delegate, and setting
 * another format lays the present text out again.
 */
#include "VCommonUI/VMDirectShareTextField.h"

#include <gtest/gtest.h>

#include <string>

#include "ui/GraphicsContext.h"
#include "ui/Window.h"
#include "ui/test/UITest.h"

namespace {

constexpr const char* kDigits = "0123456789";
constexpr const char* kLettersAndDigits = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

class VMDirectShareTextFieldTest : public ui::test::UITest {
protected:
    // Each character is its own insertion, so a refused one does not take its neighbours with it.
    // Inserting the whole text at once would be judged like a paste.
    static void type(ui::TextField& field, const std::string& text)
    {
        for (char c : text)
            field.insertText(std::string(1, c));
    }
    VMDirectShareTextFieldRef field = VMDirectShareTextField::create(ui::Rect(0, 0, 266, 42));
};

TEST_F(VMDirectShareTextFieldTest, TypedAndPastedTextIsLaidOutInTheFormat)
{
    // Typed "1234567" gets a separator before the 4 and before the 7, while "123456" ends without
    // one because no digit follows. The paste "123-4567-890" loses its own separators and is laid
    // out anew as "123-456-7890". The space in "12 345" is neither a digit nor a separator of the
    // format, so nothing of that paste is kept.
    const struct {
        const char* name;
        const char* format;
        const char* characters;
        std::string typed;
        bool paste;
        const char* shown;
    } cases[] = {
        { "separators appear as digits follow", "###-###-####", kDigits, "1234567", false, "123-456-7" },
        { "no separator before a missing digit", "###-###-####", kDigits, "123456", false, "123-456" },
        { "a letter is refused", "###-###-####", kDigits, "12a3", false, "123" },
        { "no room past the format", "######", kLettersAndDigits, "A1B2C3D", false, "A1B2C3" },
        { "pasted with its separators", "###-###-#####", kDigits, "123-4567-890", true, "123-456-7890" },
        { "a paste with a bad character is refused whole", "###-###-####", kDigits, "12 345", true, "" },
        { "a paste too long is refused whole", "######", kLettersAndDigits, "ABCDEFG", true, "" },
        { "several-byte characters do not fit", "######", kLettersAndDigits, "A\xC3\xA9", true, "" },
    };
    for (const auto& c : cases) {
        // A fresh field per row, so a refused paste must show as an empty text.
        auto entry = VMDirectShareTextField::create();
        entry->setFormat(c.format, c.characters);
        if (c.paste)
            entry->insertText(c.typed);
        else
            type(*entry, c.typed);
        EXPECT_EQ(entry->stringValue(), c.shown) << c.name;
    }
}

TEST_F(VMDirectShareTextFieldTest, DeletingPastASeparatorDropsIt)
{
    field->setFormat("###-###-####", kDigits);
    type(*field, "1234");
    // The text was "123-4". Removing the 4 alone would leave "123-", so the separator that nothing
    // follows goes too.
    field->deleteBackward();
    EXPECT_EQ(field->stringValue(), "123");
    // Separators are removed wherever they stand, even where they do not match the format's
    // groups.
    EXPECT_EQ(field->textWithoutSeparators("123-45-6"), "123456");
}

TEST_F(VMDirectShareTextFieldTest, ANewFormatLaysTheTextOutAgainWhenItFits)
{
    field->setFormat("###-###-#####", kDigits);
    type(*field, "12345678901");
    EXPECT_EQ(field->stringValue(), "123-456-78901");
    // The same eleven digits are regrouped from 3-3-5 to 3-4-4, so no input is lost when only the
    // grouping changes.
    field->setFormat("###-####-####", kDigits);
    EXPECT_EQ(field->stringValue(), "123-4567-8901");

    // Setting the string directly is not held to the format, which is how letters get into a field
    // that next takes digits only.
    field->setStringValue("A1B-2C3");
    field->setFormat("###-###-####", kDigits);
    EXPECT_EQ(field->stringValue(), "A1B-2C3") << "text that does not fit is left as it is";
}

TEST_F(VMDirectShareTextFieldTest, EveryEditIsToldButNotTheRefusedOnes)
{
    struct Watcher : ui::TextFieldDelegate {
        void controlTextDidChange(ui::TextField&) override { ++changes; }
        int changes { 0 };
    };
    auto watcher = std::make_shared<Watcher>();
    field->setDelegate(watcher);
    field->setFormat("######", kDigits);
    // Three keystrokes, two of them accepted: the refused "x" must not be reported as a change.
    type(*field, "12x");
    EXPECT_EQ(watcher->changes, 2);
}

TEST_F(VMDirectShareTextFieldTest, FocusColoursShowOnlyWhileEditing)
{
    auto ring = ui::Color::colorWithDeviceRed(0.84, 0.93, 1.0, 1.0);
    auto border = ui::Color::colorWithDeviceRed(0.17, 0.55, 1.0, 1.0);
    field->setFocusColors(ring, border);
    // Draws the field into a new context and collects the colours of the rectangles it strokes
    // itself, leaving out what other views draw.
    auto strokes = [this] {
        ui::GraphicsContext context;
        field->displayInContext(context);
        std::vector<std::shared_ptr<ui::Color>> colors;
        for (const auto& op : context.operationsOf(field.get()))
            if (op.kind == ui::DrawOperation::Kind::StrokeRect)
                colors.push_back(op.color);
        return colors;
    };
    const auto idle = strokes();
    EXPECT_EQ(std::count(idle.begin(), idle.end(), ring), 0);
    // The field can only take the keyboard inside a window, and the focus colours depend on that.
    auto window = makeWindow();
    window->contentView()->addSubview(field);
    window->makeFirstResponder(field);
    field->insertText("1");
    const auto editing = strokes();
    EXPECT_EQ(std::count(editing.begin(), editing.end(), ring), 1);
    EXPECT_EQ(std::count(editing.begin(), editing.end(), border), 1);
}

} // namespace
