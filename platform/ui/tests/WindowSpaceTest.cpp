/*
 * Checks that a window counts as on the active space until told otherwise, and that the flag is
 * kept per window.
 */
#include "WindowTestSupport.h"
#include "ui/Window.h"
#include "ui/test/UITest.h"

namespace ui {
namespace {

class WindowSpaceTest : public test::UITest { };

TEST_F(WindowSpaceTest, AWindowIsOnTheActiveSpaceUntilSetOffItAndShowingDoesNotMoveItBack)
{
    auto window = makeWindow(Rect(100, 100, 400, 300));
    EXPECT_TRUE(window->isOnActiveSpace());
    window->setOnActiveSpace(false);
    // Showing the window must leave the flag false, even though it makes the window key and
    // frontmost.
    window->makeKeyAndOrderFront();
    EXPECT_FALSE(window->isOnActiveSpace()) << "the space is the user's to change";
    window->setOnActiveSpace(true);
    EXPECT_TRUE(window->isOnActiveSpace());
    EXPECT_TRUE(makeWindow(Rect(0, 0, 200, 200))->isOnActiveSpace()) << "each window has its own";
}

} // namespace
} // namespace ui
