/*
 * Checks a panel's tip strip: how its height follows its text, how the panel's message line is
 * padded to match, and what hiding, resizing and cleaning up do to both. The fixture makes a fresh
 * panel for each test on a fixed text metric, so the expected heights can be plain numbers. A test
 * typically sets a text, shows the strip, then reads its frame and the message line.
 */
#include <gtest/gtest.h>

#include <string>

#include "VCommonUI/VMBlockView.h"
#include "settings/record/VMOpenPanel.h"
#include "settings/tests/SettingWindowTestSupport.h"
#include "ui/TextMeasurer.h"

namespace ptui::test {
namespace {

class VMOpenPanelTest : public SettingWindowTest {
protected:
    void SetUp() override
    {
        SettingWindowTest::SetUp();
        // The metric is set on the shared measurer before the panel is made, so the panel's text
        // is measured with it from the start.
        ui::TextMeasurer::shared()->setMetric(ui::TextMeasurer::Metric::Fixed);
        panel = VMOpenPanel::create();
    }
    void TearDown() override
    {
        panel->cleanUp();
        panel = nullptr;
        SettingWindowTest::TearDown();
    }
    double stripHeight() const { return panel->tipView()->frame().size.height; }
    // The origin is the lower edge, so a strip that grows must move its origin down to keep this
    // value.
    double stripTop() const { return panel->tipView()->frame().origin.y + stripHeight(); }
    double contentTop() const
    {
        const ui::Rect content = panel->contentView()->bounds();
        return content.origin.y + content.size.height;
    }
    // Words of 6.5 points each (a 13-point font in the fixed metric) that
    // wrap into `lines` lines of the strip.
    std::string messageOfLines(int lines) const
    {
        const double lineWidth = std::min(550.0, panel->contentView()->bounds().size.width - 60);
        // A full line of n words is 32.5n - 6.5 points wide, as the space after its last word
        // needs no room. At 550 points that gives 556.5 / 32.5, cut to 17 words, so two lines take
        // 18 words and three take 35: the full lines plus one word that spills over.
        const auto wordsPerLine = static_cast<int>((lineWidth + 6.5) / (6.5 * 5));
        std::string text;
        for (int i = 0; i < wordsPerLine * (lines - 1) + 1; ++i)
            text += "word ";
        return text;
    }

    std::shared_ptr<VMOpenPanel> panel;
};

TEST_F(VMOpenPanelTest, TheStripGrowsWithItsTextAndTheMessageLineMakesTheSameRoom)
{
    struct Case {
        int lines;
        double height;
        const char* messageLine;
    };
    const Case cases[] = { { 1, 38, " " }, { 2, 69, "\n\n" }, { 3, 81, "\n\n\n" } };
    for (const Case& c : cases) {
        // Hiding first means the text is set on a hidden strip, so the sizing checked below is
        // done by showTipView.
        panel->hideTipView();
        panel->setMessage(messageOfLines(c.lines));
        panel->showTipView();
        EXPECT_DOUBLE_EQ(stripHeight(), c.height) << c.lines;
        EXPECT_DOUBLE_EQ(stripTop(), contentTop()) << c.lines;
        EXPECT_EQ(panel->message(), c.messageLine) << c.lines;
        EXPECT_FALSE(panel->tipView()->isHidden());
    }
    EXPECT_EQ(panel->tipMessage(), messageOfLines(3));
}

TEST_F(VMOpenPanelTest, TheStripStartsHiddenAndEmptyAndShowsUnsizedWithoutText)
{
    EXPECT_TRUE(panel->tipView()->isHidden());
    EXPECT_EQ(panel->message(), "");
    EXPECT_EQ(panel->tipView()->superview(), panel->contentView());
    EXPECT_EQ(panel->contentView()->subviews().back(), panel->tipView()) << "above the browser";
    panel->showTipView();
    EXPECT_DOUBLE_EQ(stripHeight(), 52);
    EXPECT_EQ(panel->message(), "");
}

TEST_F(VMOpenPanelTest, HidingEmptiesTheMessageLineAndANewTextResizesOnlyAVisibleStrip)
{
    panel->setMessage(messageOfLines(1));
    panel->showTipView();
    panel->hideTipView();
    EXPECT_EQ(panel->message(), "");
    EXPECT_TRUE(panel->tipView()->isHidden());
    panel->setMessage(messageOfLines(2));
    EXPECT_EQ(panel->message(), "") << "hidden: the message line is not touched";
    panel->showTipView();
    EXPECT_EQ(panel->message(), "\n\n");
    panel->setMessage(messageOfLines(1));
    EXPECT_DOUBLE_EQ(stripHeight(), 38);
}

TEST_F(VMOpenPanelTest, AResizeOfThePanelResizesAVisibleStripUntilCleanUp)
{
    panel->setMessage(messageOfLines(2));
    panel->showTipView();
    ui::Rect frame = panel->frame();
    frame.size.width += 400;
    panel->setFrame(frame, false);
    EXPECT_DOUBLE_EQ(stripTop(), contentTop());
    EXPECT_DOUBLE_EQ(stripHeight(), 38) << "the wider panel has the text on one line";
    // This pointer keeps the strip alive after the panel drops it, so its missing superview can be
    // checked. TearDown calls cleanUp again, so a second call must be harmless.
    auto strip = panel->tipView();
    panel->cleanUp();
    EXPECT_EQ(panel->tipView(), nullptr);
    EXPECT_EQ(strip->superview(), nullptr);
    frame.size.width -= 400;
    panel->setFrame(frame, false);
    EXPECT_EQ(panel->tipMessage(), "");
}

TEST_F(VMOpenPanelTest, TheTitleRectangleIsRoundedUpAndZeroWithoutText)
{
    EXPECT_EQ(VMOpenPanel::rectForTitle(nullptr, ui::Rect(0, 0, 500, 300)), ui::Rect());
    const ui::AttributedString text("abc", panel->tipAttributes());
    const ui::Rect rect = VMOpenPanel::rectForTitle(&text, ui::Rect(0, 0, 500, 300));
    EXPECT_DOUBLE_EQ(rect.size.width, 30); // 19.5 + 10, rounded up
    EXPECT_DOUBLE_EQ(rect.size.height, 18); // the minimum line height
}

} // namespace
} // namespace ptui::test
