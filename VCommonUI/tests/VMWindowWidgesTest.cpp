#include "VCommonUI/VMWindowWidges.h"

#include <gtest/gtest.h>

#include "ui/Window.h"
#include "ui/WindowDelegate.h"
#include "ui/test/UITest.h"

namespace {

class VMWindowWidgesTest : public ui::test::UITest {
protected:
    void SetUp() override
    {
        ui::test::UITest::SetUp();
        window = makeWindow(ui::Rect(100, 100, 400, 300));
        widges = VMWindowWidges::create();
        window->contentView()->addSubview(widges);
        window->makeKeyAndOrderFront();
    }
    ui::WindowRef window;
    std::shared_ptr<VMWindowWidges> widges;
};

struct RefusingDelegate final : ui::WindowDelegate {
    bool windowShouldClose(ui::Window&) override { return false; }
};

TEST_F(VMWindowWidgesTest, TheButtonsActOnTheirWindow)
{
    widges->miniaturizeButton()->performClick();
    EXPECT_TRUE(window->isMiniaturized());
    window->deminiaturize();
    auto refusing = std::make_shared<RefusingDelegate>();
    window->setDelegate(refusing);
    widges->closeButton()->performClick();
    EXPECT_TRUE(window->isVisible()) << "closing asks the delegate first";
    window->setDelegate(nullptr);
    widges->closeButton()->performClick();
    EXPECT_FALSE(window->isVisible());
}

TEST_F(VMWindowWidgesTest, ButtonsSitSideBySideAndDoNothingOutsideAWindow)
{
    EXPECT_EQ(widges->zoomButton()->frame(), ui::Rect(40, 0, 14, 14));
    auto loose = VMWindowWidges::create();
    loose->closeButton()->performClick();
    EXPECT_TRUE(window->isVisible());
}

} // namespace
