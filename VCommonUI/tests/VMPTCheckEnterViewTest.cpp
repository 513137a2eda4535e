/*
 * Checks a button that tells its owner when the pointer enters and leaves it. SetUp() puts the
 * button in a window and installs two handlers that write to a shared list, and the tests then
 * move the pointer and compare that list.
 */
#include "VCommonUI/VMPTCheckEnterView.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ui/test/UITest.h"

namespace {

// The pointer over the button and away, as the window reports it: the
// button shows its hover look first, then its owner hears of it.
class VMPTCheckEnterViewTest : public ui::test::UITest {
protected:
    void SetUp() override
    {
        UITest::SetUp();
        window = makeWindow(ui::Rect(100, 100, 200, 100));
        button = VMPTCheckEnterView::create(ui::Rect(20, 20, 24, 23));
        window->contentView()->addSubview(button);
        window->makeKeyAndOrderFront();
        // Each handler notes the hover state at the moment it is called, so the strings show
        // whether the look had already changed.
        button->setOnEntered([this](VMPTCheckEnterView& sender) { heard.push_back(sender.hovered() ? "entered, hovered" : "entered"); });
        button->setOnExited([this](VMPTCheckEnterView& sender) { heard.push_back(sender.hovered() ? "exited, hovered" : "exited"); });
    }

    ui::WindowRef window;
    std::shared_ptr<VMPTCheckEnterView> button;
    std::vector<std::string> heard;
};

TEST_F(VMPTCheckEnterViewTest, EntryAndExitAreToldAfterTheHoverLook)
{
    // The button covers x 20 to 44 and y 20 to 43, so the first point is inside it and the second
    // well outside.
    sendMouse(window, ui::EventType::MouseMoved, { 30, 30 });
    sendMouse(window, ui::EventType::MouseMoved, { 150, 80 });
    EXPECT_EQ(heard, (std::vector<std::string> { "entered, hovered", "exited" }));
}

TEST_F(VMPTCheckEnterViewTest, AfterCleanUpNobodyIsTold)
{
    // The handlers are already installed by SetUp(), and the same two moves follow as in the test
    // above, so the empty list is due to cleanUp() alone.
    button->cleanUp();
    sendMouse(window, ui::EventType::MouseMoved, { 30, 30 });
    sendMouse(window, ui::EventType::MouseMoved, { 150, 80 });
    EXPECT_TRUE(heard.empty());
}

} // namespace
