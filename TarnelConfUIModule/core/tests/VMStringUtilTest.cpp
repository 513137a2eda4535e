// Measuring text for labels and tips, with the fixed test metric (each
// character 0.5 x the font size wide, lines 1.2 x the size high).
#include <gtest/gtest.h>

#include "core/util/VMStringUtil.h"
#include "ui/AttributedString.h"
#include "ui/Font.h"
#include "ui/TextMeasurer.h"
#include "ui/test/UITest.h"

namespace confui::test {
namespace {

class VMStringUtilTest : public ui::test::UITest {
protected:
    void SetUp() override
    {
        UITest::SetUp();
        ui::TextMeasurer::shared()->setMetric(ui::TextMeasurer::Metric::Fixed);
    }
    static ui::AttributedString text(std::string string)
    {
        ui::TextAttributes attributes;
        attributes.font = ui::Font::systemFontOfSize(10);
        return ui::AttributedString(std::move(string), attributes);
    }
    // 1.2 x the font size 10 used in text(); the two must change together.
    static constexpr double kLineHeight = 12;
};

TEST_F(VMStringUtilTest, HeightsCountTheTextsLinesOnly)
{
    EXPECT_DOUBLE_EQ(VMStringUtil::heightForWidth(500, text("one line")), kLineHeight) << "wider than the text";
    EXPECT_DOUBLE_EQ(VMStringUtil::heightForWidth(500, text("one line\n")), kLineHeight)
        << "a final line break adds no line";
    EXPECT_DOUBLE_EQ(VMStringUtil::heightForWidth(500, text("two\nlines")), 2 * kLineHeight);
    EXPECT_EQ(VMStringUtil::sizeForWidth(100, 100, text("")), ui::Size());
    EXPECT_GT(VMStringUtil::widthForHeight(100, text("one line")), 0);
}

TEST_F(VMStringUtilTest, LineCounts)
{
    struct Case {
        const char* text;
        double width;
        uint32_t lines;
    };
    // The last case breaks at each space: a four-letter word is 20 wide, but two words with their
    // space need 9 x 5 = 45, more than 30.
    const Case cases[] = {
        { "", 100, 0 },
        { "\n", 100, 1 },
        { "short", 500, 1 },
        { "aaaa bbbb cccc dddd", 30, 4 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(VMStringUtil::countForWidth(c.width, text(c.text)), c.lines);
    }
}

} // namespace
} // namespace confui::test
