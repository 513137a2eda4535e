// The remove mark of a shared file's sharing line.
#include <gtest/gtest.h>

#include "VCommonUI/VMPTIMUnshareCell.h"
#include "ui/GraphicsContext.h"
#include "ui/test/UITest.h"

namespace {

class VMPTIMUnshareCellTest : public ui::test::UITest { };

// The drawn opacity of the mark in the look the flags give.
double unshareMarkOpacity(VMPTIMUnshareCell& cell, std::string* name)
{
    ui::GraphicsContext context;
    // The scope makes this context the current one, so what the cell draws ends up in the recorded
    // operations read below.
    ui::GraphicsContext::CurrentScope scope(&context);
    cell.drawWithFrame(ui::Rect(0, 0, 12, 12), nullptr);
    for (const auto& op : context.operations())
        if (op.kind == ui::DrawOperation::Kind::DrawImage) {
            *name = op.image ? op.image->name() : std::string();
            return op.fraction;
        }
    // No expected opacity is negative, so a cell that draws no image fails the comparison instead
    // of passing for a very faint one.
    return -1;
}

TEST_F(VMPTIMUnshareCellTest, ItLightsWhenSelectedAndDimsOnceClickedWhateverThePointerDoes)
{
    auto cell = VMPTIMUnshareCell::create();
    // A click outweighs the selection: selected alone takes the hover image at full strength,
    // while selected and clicked goes back to the normal image at 0.4.
    const struct {
        bool selected;
        bool clicked;
        const char* image;
        double opacity;
    } cases[] = {
        { false, false, "unshare_normal", 1 },
        { true, false, "unshare_hover", 1 },
        { true, true, "unshare_normal", 0.4 },
    };
    for (const auto& c : cases) {
        cell->setIsSelected(c.selected);
        cell->setIsClicked(c.clicked);
        std::string name;
        // This call also fills the name, so it has to run before the name is compared.
        EXPECT_DOUBLE_EQ(unshareMarkOpacity(*cell, &name), c.opacity);
        EXPECT_EQ(name, c.image);
    }
}

TEST_F(VMPTIMUnshareCellTest, ItTravelsInTextAsOneAttachmentCharacterOfItsSize)
{
    auto cell = VMPTIMUnshareCell::create();
    cell->setFileID(std::string("w1"));
    cell->setSessionID(std::string("g@conf"));
    const ui::AttributedString text = cell->attachmentString();
    ASSERT_EQ(text.length(), 1u);
    const auto attachment = text.attributesAtIndex(0).attachment;
    ASSERT_TRUE(attachment.has_value());
    // The attachment must hold this very cell and not an equal one, so that the file and session
    // set on it stay reachable from the text.
    EXPECT_EQ(attachment->cell, cell);
    EXPECT_EQ(attachment->size(), VMPTIMUnshareCell::kSize);
}

} // namespace
