/*
 * Checks how a tip view sizes itself and lays out its text. Creation measures the string, fixes
 * the frame from the number of lines and fills that frame with a label; a later change of text
 * leaves the frame alone. The fixture switches the shared text measurer to a fixed metric first,
 * because the expected sizes are worked out from it and need not hold for real font metrics.
 */
#include "toolbar/tips/VPConfTipView.h"

#include <gtest/gtest.h>

#include "ui/TextMeasurer.h"
#include "ui/test/UITest.h"

namespace {

// The fixed metric: Lucida Grande 13 advances 6.5 points a character.
class VPConfTipViewTest : public ui::test::UITest {
protected:
    void SetUp() override
    {
        ui::test::UITest::SetUp();
        ui::TextMeasurer::shared()->setMetric(ui::TextMeasurer::Metric::Fixed);
    }
};

TEST_F(VPConfTipViewTest, SizesForTheLinesItsTextFillsAtTheTipWidth)
{
    struct Case {
        const char* name;
        size_t characters;
        float tipWidth;
        ui::Size size;
        ui::TextAlignment alignment;
    };
    // At 6.5 points a character, 20 characters make 130 points, one line of 17. 24 make 156, so
    // two lines and 34; 50 make 325, two and a half widths, so three lines and 51. Widths 0 and -5
    // give 270: 40 characters (260) still fit, 42 (273) do not. One line is centred, several are
    // left-aligned.
    const Case cases[] = {
        { "exactly the tip width", 20, 130, ui::Size(130, 17), ui::TextAlignment::Center },
        { "shorter", 4, 130, ui::Size(130, 17), ui::TextAlignment::Center },
        { "1.2 times the tip width", 24, 130, ui::Size(130, 34), ui::TextAlignment::Left },
        { "three lines", 50, 130, ui::Size(130, 51), ui::TextAlignment::Left },
        { "width 0 is 270", 40, 0, ui::Size(270, 17), ui::TextAlignment::Center },
        { "width -5 is 270", 42, -5, ui::Size(270, 34), ui::TextAlignment::Left },
    };
    for (const Case& c : cases) {
        auto view = VPConfTipView::create(std::string(c.characters, 'x'), c.tipWidth);
        ASSERT_NE(view, nullptr) << c.name;
        EXPECT_EQ(view->frame(), ui::Rect(ui::Point(), c.size)) << c.name;
        auto field = view->textField();
        ASSERT_NE(field, nullptr) << c.name;
        EXPECT_EQ(field->alignment(), c.alignment) << c.name;
        EXPECT_EQ(field->frame(), view->bounds()) << c.name;
        EXPECT_EQ(field->stringValue(), std::string(c.characters, 'x')) << c.name;
    }
    EXPECT_FLOAT_EQ(VPConfTipView::create("Click to invite participants")->tipWidth(), 270);
}

TEST_F(VPConfTipViewTest, AnEmptyTextGivesNoView)
{
    EXPECT_EQ(VPConfTipView::create(""), nullptr);
    EXPECT_EQ(VPConfTipView::create("", 100), nullptr);
}

TEST_F(VPConfTipViewTest, TheTextFieldIsAWrappingWhiteLabel)
{
    auto view = VPConfTipView::create("Click to Share Screen");
    auto field = view->textField();
    EXPECT_EQ(field->tag(), 0);
    EXPECT_FALSE(field->isEditable());
    EXPECT_TRUE(field->wraps());
    EXPECT_TRUE(field->textColor()->isEqualToColor(*ui::Color::whiteColor()));
    EXPECT_EQ(field->autoresizingMask(), 18u);
}

TEST_F(VPConfTipViewTest, ALongerTextKeepsTheFirstSize)
{
    auto view = VPConfTipView::create("3 raised hands", 130);
    const auto size = view->frame().size;
    // The 14 characters needed 91 points, so the view was made one line high. The new text is 390
    // points, three full lines, which only calculateViewSizeWithString() reports; setString()
    // keeps the old frame.
    view->setString(std::string(60, 'x'));
    EXPECT_EQ(view->frame().size, size);
    EXPECT_EQ(view->textField()->stringValue(), std::string(60, 'x'));
    EXPECT_EQ(view->calculateViewSizeWithString(std::string(60, 'x')), ui::Size(130, 51));
    EXPECT_EQ(view->calculateViewSizeWithString(""), ui::Size());
}

} // namespace
