// The alternative-hosts field's chips and the field's own painting: labels,
// sizes, the "×" that removes a chip, the styles of a selection in and out of
// the key window, and the example text of an empty field.
#include <gtest/gtest.h>

#include "scheduling/tests/AlternateHostTestSupport.h"
#include "ui/GraphicsContext.h"
#include "ui/SyntheticEvents.h"
#include "ui/TextMeasurer.h"

namespace scheduling::test {
namespace {

using AlternateHostChipTest = AlternateHostTest;

// Checks how a host chip is measured, clicked, selected and drawn, using a real form with
// synthetic clicks and recorded drawing operations. Chips are put in through the fixture's
// addChip, and results are read from the field, its cells or the graphics context. The selection
// test depends on window order, because the same selection takes other colours once another window
// becomes key. This helper compares a colour with components given on a 0 to 255 scale.
bool alternateHostChipSameColor(const ui::ColorRef& color, double red, double green, double blue, double alpha)
{
    return color && color->isEqualToColor(*ui::Color::colorWithDeviceRed(red / 255.0, green / 255.0, blue / 255.0, alpha));
}

TEST_F(AlternateHostChipTest, ALabelIsTheNameOrTheAddressAndLongOnesAreCut)
{
    // The two lengths straddle the limit: 29 characters stay whole, while 30 are cut to 28 plus
    // three dots, which makes 31.
    const std::string name29(29, 'n');
    const std::string name30(30, 'm');
    const struct {
        std::string name;
        std::string email;
        std::string label;
    } cases[] = {
        { name29, "a@x.com", name29 },
        { name30, "a@x.com", std::string(28, 'm') + "..." },
        { "", "a@x.com", "a@x.com" },
        { "", "", "" },
    };
    for (const auto& c : cases) {
        auto cell = VMAlternateHostCell::create(c.name, c.email, c.email);
        const ui::AttributedString label = cell->attString();
        EXPECT_EQ(label.string(), c.label);
        // An empty label is taken as 0 wide without measuring, so its expected frame is just the
        // fixed 33 points.
        const double labelWidth = label.empty() ? 0 : ui::TextMeasurer::shared()->sizeOfString(label).width;
        // The container is null and the rectangles are empty, so the expected frame can depend on
        // nothing but the label.
        const ui::Rect frame = cell->cellFrameForTextContainer(nullptr, {}, {}, 0);
        EXPECT_EQ(frame, ui::Rect(0, -5, labelWidth + 33, 20)) << c.label << ": 5 points below the baseline";
    }
    EXPECT_EQ(VMAlternateHostCell::create("", "", "")->cellSize().width, 33);
}

TEST_F(AlternateHostChipTest, AClickOnTheCrossRemovesExactlyThatChipAndOneOnTheLabelSelectsIt)
{
    schedule();
    form().advanceOptionsButton->performClick(); // the hosts field shows among the advanced options
    form().window->makeKeyAndOrderFront();
    addChip("Ann", "ann@x.com");
    addChip("Bob", "bob@x.com");
    addChip("Cy", "cy@x.com");
    // The horizontal offset counts from the left edge of the "×", and the height is the middle of
    // the mark. The chip's frame is read again at each call, so an index refers to the chips as
    // they stand then.
    auto clickAt = [&](uint64_t index, double dx) {
        const ui::Rect frame = field().frameOfAttachmentAtIndex(index);
        const ui::Rect mark = VMAlternateHostCell::removeMarkRect(frame);
        const ui::Point point { mark.origin.x + dx, mark.midY() };
        ui::SyntheticEvents::click(form().window, field().convertPointToView(point, nullptr));
    };
    clickAt(1, 5); // inside Bob's "×"
    EXPECT_EQ(hosts().getInvitedUserInfoFromView(), (std::vector<std::string> { "ann@x.com", "cy@x.com" }));
    // Bob is gone by now, so index 1 means Cy. An offset of 30 lands beyond the mark, on the
    // label.
    clickAt(1, 30); // on Cy's label
    // A chip takes up one character of the text, so selecting the second chip gives location 1 and
    // length 1.
    EXPECT_EQ(field().selectedRange(), (base::Range { 1, 1 }));
    EXPECT_EQ(field().cells().size(), 2u);
}

TEST_F(AlternateHostChipTest, ASelectionIsPaintedBlueInTheKeyWindowAndGreyOutsideIt)
{
    schedule();
    form().window->makeKeyAndOrderFront();
    // The field gets the keyboard focus before typing, so that the selection belongs to the active
    // view.
    form().window->makeFirstResponder(form().alternateHostTextView);
    addChip("Ann", "ann@x.com");
    type("ab");
    // The chip is character 0 and "ab" are characters 1 and 2, so this range covers the whole text
    // and index 3 lies just past it.
    field().setSelectedRange({ 0, 3 });
    auto chip = field().cellAtIndex(0);
    EXPECT_EQ(chip->style(), VMAlternateHostCell::kStyleSelected);
    EXPECT_EQ(chip->attString().runs().front().attributes.foregroundColor->isEqualToColor(*ui::Color::whiteColor()), true);
    EXPECT_TRUE(alternateHostChipSameColor(field().temporaryBackgroundAtIndex(1), 175, 215, 255, 1));
    EXPECT_EQ(field().temporaryBackgroundAtIndex(0), nullptr) << "a chip is painted by its style";
    EXPECT_EQ(field().temporaryBackgroundAtIndex(3), nullptr);

    auto other = ui::Window::create(ui::Rect(0, 0, 100, 100), ui::WindowStyle::Titled);
    // Making another window key changes the chip's style and the text background although the
    // selection itself stays the same.
    other->makeKeyAndOrderFront();
    EXPECT_EQ(chip->style(), VMAlternateHostCell::kStyleWindowNotKey);
    EXPECT_TRUE(field().temporaryBackgroundAtIndex(1)->isEqualToColor(*ui::Color::colorWithDeviceWhite(0.85, 1)));

    // Returning to the form has to bring the blue back without a new selection; this time the
    // second letter is looked at.
    form().window->makeKeyAndOrderFront();
    EXPECT_EQ(chip->style(), VMAlternateHostCell::kStyleSelected);
    EXPECT_TRUE(alternateHostChipSameColor(field().temporaryBackgroundAtIndex(2), 175, 215, 255, 1));
    other->close();
}

TEST_F(AlternateHostChipTest, ChipsAndTheExampleAreDrawnAsTheirStateSays)
{
    schedule();
    // Draws the field into a fresh context at each call and keeps the operations that belong to
    // the field itself.
    auto drawn = [&] {
        ui::GraphicsContext context;
        field().displayInContext(context);
        return context.operationsOf(&field());
    };
    // Gives the origin of the first drawn text that equals the example, or nullopt when it was not
    // drawn, so one value checks both presence and position.
    auto example = [&](const std::vector<ui::DrawOperation>& operations) {
        for (const auto& op : operations)
            if (op.kind == ui::DrawOperation::Kind::DrawText && op.text == field().placeHolderString().string())
                return std::optional<ui::Point>(op.rect.origin);
        return std::optional<ui::Point>();
    };
    EXPECT_EQ(field().placeHolderString().string(), "Enter an email address, e.g. john@example.com");
    EXPECT_EQ(example(drawn()), std::optional<ui::Point>(ui::Point(5, 4)));
    type(" ");
    EXPECT_EQ(example(drawn()), std::nullopt) << "one blank hides the example";

    // The blank is removed first, so that the chip becomes character 0 and cellAtIndex(0) finds
    // it.
    field().setString("");
    addChip("Ann", "ann@x.com");
    // The style is set directly, so the fill is checked without needing a selection.
    field().cellAtIndex(0)->setStyle(VMAlternateHostCell::kStyleSelected);
    // One matching fill among the drawn operations is enough; their order and number are not
    // checked.
    bool blueChip = false;
    for (const auto& op : drawn())
        blueChip = blueChip || (op.kind == ui::DrawOperation::Kind::FillPath && alternateHostChipSameColor(op.color, 55, 135, 235, 0.8));
    EXPECT_TRUE(blueChip);
}

} // namespace
} // namespace scheduling::test
