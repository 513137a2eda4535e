// A notice's icon sits with its middle on the middle of the text's line.
#include "VCommonUI/VMPTCenterImageAttachmentCell.h"

#include <gtest/gtest.h>

#include "ui/GraphicsContext.h"
#include "ui/TextMeasurer.h"
#include "ui/test/UITest.h"

namespace {

class VMPTCenterImageAttachmentCellTest : public ui::test::UITest {
protected:
    void SetUp() override
    {
        UITest::SetUp();
        ui::TextMeasurer::shared()->setMetric(ui::TextMeasurer::Metric::Fixed);
    }
};

TEST_F(VMPTCenterImageAttachmentCellTest, TheImageIsCentredOnTheLineOfItsFont)
{
    // The fixed metric: ascender 0.9 and descender -0.3 of the size, so the
    // line's middle is 0.3 of the size above the baseline.
    const struct {
        double fontSize;
        ui::Size image;
        double y;
    } cases[] = { { 12, { 16, 16 }, 3.6 - 8 }, { 20, { 10, 6 }, 6 - 3 } };
    for (const auto& c : cases) {
        auto image = ui::Image::imageWithSize(c.image);
        auto cell = VMPTCenterImageAttachmentCell::create(image, c.fontSize);
        const ui::Rect frame = cell->cellFrameForTextContainer(nullptr, {}, {}, 0);
        EXPECT_EQ(frame.size, c.image) << c.fontSize;
        EXPECT_EQ(frame.origin.x, 0);
        EXPECT_NEAR(frame.origin.y, c.y, 1e-9) << c.fontSize;

        ui::GraphicsContext context;
        ui::GraphicsContext::CurrentScope scope(&context);
        cell->drawWithFrame(ui::Rect(4, 5, c.image.width, c.image.height), nullptr);
        ASSERT_EQ(context.operations().size(), 1u);
        EXPECT_EQ(context.operations()[0].image, image);
        EXPECT_EQ(context.operations()[0].rect, ui::Rect(4, 5, c.image.width, c.image.height));
    }
}

} // namespace
