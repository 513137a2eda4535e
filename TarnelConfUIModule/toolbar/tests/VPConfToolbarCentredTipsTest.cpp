// Centred tips (at most five on screen, stacked, read aloud, fading in turn)
// and the warnings the user closes.
#include "ToolbarTipsTestSupport.h"

#include "base/RunLoop.h"
#include "dialogs/VPConfFullScreenTipWindowController.h"

namespace confui::test {
namespace {

// A fading tip stays 3.5 s, then fades in 0.05 s steps of a tenth of its
// opacity (the last step may come one late when the tenths do not add up).
constexpr double kCentredTipLifetime = 4.1;

class ToolbarCentredTipsTest : public ToolbarTipsTest {
protected:
    std::shared_ptr<ui::Screen> screen() const { return ui::Screen::screens().front(); }
    void queue(std::initializer_list<const char*> texts)
    {
        for (const char* text : texts)
            tips().showWithTip(text, nullptr, screen());
    }
    std::vector<std::string> runningTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& tip : tips().runningTipWindowArray())
            texts.push_back(tip->textField()->stringValue());
        return texts;
    }
    std::vector<std::string> waitingTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& tip : tips().newTipWindowArray())
            texts.push_back(tip.message);
        return texts;
    }
    using Panel = std::shared_ptr<VPConfFullScreenTipWindowController>;
    const std::vector<Panel>& userClosed() const { return *tips().manualCloseTipArray(); }
    static bool isUp(const Panel& panel) { return panel->window()->isVisible(); }
    static void closeByUser(const Panel& panel)
    {
        // Starts the fade-out directly and runs the main loop for a second, long enough for the
        // panel to be gone when the caller goes on.
        panel->startFadeout();
        base::RunLoop::main()->advance(1.0);
    }
    using Texts = std::vector<std::string>;
};

TEST_F(ToolbarCentredTipsTest, FiveRunAtOnceAndTheSixthComesUpWhenOneHasFaded)
{
    queue({ "a", "b", "c", "d", "e", "f" });
    EXPECT_EQ(runningTexts(), (Texts { "a", "b", "c", "d", "e" }));
    EXPECT_EQ(waitingTexts(), Texts { "f" });
    EXPECT_EQ(VMSpeecher::spokenStrings(), (Texts { "a", "b", "c", "d", "e" }));
    // A tip lasts 3.5 + 10 x 0.05 = 4.0 s, or 4.05 s with a late step, so at 4.1 s the first five
    // are gone while "f", which came up only then, has hardly started its own time.
    advance(kCentredTipLifetime);
    EXPECT_EQ(runningTexts(), Texts { "f" });
    EXPECT_TRUE(waitingTexts().empty());
    EXPECT_EQ(VMSpeecher::spokenStrings(), (Texts { "a", "b", "c", "d", "e", "f" })) << "each spoken once";
}

TEST_F(ToolbarCentredTipsTest, TwoPanelsStackAroundTheMiddleOfTheScreenNewestBelow)
{
    queue({ "older", "newer" });
    const auto& running = tips().runningTipWindowArray();
    ASSERT_EQ(running.size(), 2u);
    ASSERT_EQ(running[0]->window()->frame().size.height, 80);
    // The origin is a window's lower edge: the newer panel covers 350 to 430 and the older starts
    // at 450, which leaves a gap of 20.
    EXPECT_EQ(running[1]->window()->frame().origin.y, 350);
    EXPECT_EQ(running[0]->window()->frame().origin.y, 450);
}

TEST_F(ToolbarCentredTipsTest, AWaitingTextIsNotQueuedTwiceButATextOnScreenShowsAgain)
{
    // The second "f" is dropped because the same text already waits. "a" is on screen, not
    // waiting, so it is queued again.
    queue({ "a", "b", "c", "d", "e", "f", "f" });
    EXPECT_EQ(waitingTexts(), Texts { "f" });
    queue({ "a" });
    EXPECT_EQ(waitingTexts(), (Texts { "f", "a" }));

    // A withdrawn text may be waiting or running. "f" simply leaves the queue; closing "c" frees
    // one of the five places, and the waiting "a" takes it at once, at the end of the list.
    tips().closeTipWithString("f");
    EXPECT_EQ(waitingTexts(), Texts { "a" });
    tips().closeTipWithString("c");
    EXPECT_EQ(runningTexts(), (Texts { "a", "b", "d", "e", "a" })) << "the withdrawn place goes to the next waiting tip";
    EXPECT_TRUE(waitingTexts().empty());
}

TEST_F(ToolbarCentredTipsTest, AUserClosedWarningShowsOnceAndComesBackAsAFadingTip)
{
    tips().showManualCloseTip("Low resources", nullptr, screen());
    tips().showManualCloseTip("Low resources", nullptr, screen());
    ASSERT_EQ(userClosed().size(), 1u);
    EXPECT_TRUE(isUp(userClosed().front()));
    EXPECT_TRUE(runningTexts().empty()) << "while it is up, the second report does nothing";
    EXPECT_TRUE(VMSpeecher::spokenStrings().empty());

    // Once the user has closed a warning, the same text no longer opens its panel; it goes through
    // the centred tips instead, and so fades by itself.
    closeByUser(userClosed().front());
    tips().showManualCloseTip("Low resources", nullptr, screen());
    EXPECT_FALSE(isUp(userClosed().front()));
    EXPECT_EQ(runningTexts(), Texts { "Low resources" });
}

TEST_F(ToolbarCentredTipsTest, AWarningThatIsPartOfAnEarlierOneIsStillNew)
{
    tips().showManualCloseTip("Your CPU usage is high and may affect the meeting", nullptr, screen());
    // The second text is contained in the first, so texts have to be compared whole; a substring
    // match would take it for one already shown.
    tips().showManualCloseTip("Your CPU usage is high", nullptr, screen());
    ASSERT_EQ(userClosed().size(), 2u);
    EXPECT_TRUE(isUp(userClosed()[1]));
    EXPECT_EQ(userClosed()[1]->textField()->stringValue(), "Your CPU usage is high");
    EXPECT_TRUE(runningTexts().empty());
}

TEST_F(ToolbarCentredTipsTest, ASeventhWarningTakesOverTheOldestWindowAndAClosedWindowIsReused)
{
    // Six windows are the limit. The seventh text goes into the window at index 0, so "w1" is
    // replaced and the array does not grow.
    for (const char* text : { "w1", "w2", "w3", "w4", "w5", "w6", "w7" })
        tips().showManualCloseTip(text, nullptr, screen());
    ASSERT_EQ(userClosed().size(), 6u);
    EXPECT_EQ(userClosed()[0]->textField()->stringValue(), "w7");

    // A closed window is preferred over taking one that is still up: "w8" lands at index 2, where
    // "w3" was closed, and not on an older warning.
    closeByUser(userClosed()[2]);
    tips().showManualCloseTip("w8", nullptr, screen());
    EXPECT_EQ(userClosed().size(), 6u);
    EXPECT_EQ(userClosed()[2]->textField()->stringValue(), "w8");
    EXPECT_TRUE(isUp(userClosed()[2]));
}

TEST_F(ToolbarCentredTipsTest, TheLowestVisibleUserClosedTipIsFound)
{
    // An empty rectangle means that no user-closed tip is visible, so it is also the answer after
    // closeAllManualCloseTip(), although the array still holds the windows.
    EXPECT_EQ(tips().getLastManualCloseTipWndFrame(), ui::Rect());
    tips().showManualCloseTip("w1", nullptr, screen());
    tips().showManualCloseTip("w2", nullptr, screen());
    EXPECT_EQ(tips().getLastManualCloseTipWndFrame(), userClosed()[1]->window()->frame());
    EXPECT_LT(userClosed()[1]->window()->frame().origin.y, userClosed()[0]->window()->frame().origin.y);
    tips().closeAllManualCloseTip();
    EXPECT_FALSE(isUp(userClosed()[0]));
    EXPECT_EQ(tips().getLastManualCloseTipWndFrame(), ui::Rect());
}

} // namespace
} // namespace confui::test
