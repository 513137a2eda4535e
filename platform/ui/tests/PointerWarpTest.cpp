#include "ui/PointerWarp.h"

#include <gtest/gtest.h>

#include "base/test/PlatformTest.h"
#include "ui/Event.h"
#include "ui/Screen.h"

namespace ui {
namespace {

class PointerWarpTest : public base::test::PlatformTest {
protected:
    void SetUp() override
    {
        PlatformTest::SetUp();
        Screen::setScreens({ ScreenDescription { Rect(0, 0, 1440, 900), 25 },
                             ScreenDescription { Rect(1440, 0, 1024, 768), 0 } });
    }
};

TEST_F(PointerWarpTest, NothingIsWarpedByDefault)
{
    EXPECT_TRUE(PointerWarp::warps().empty());
}

// The global space hangs from the top of the menu-bar screen: the pointer's
// screen location is its y turned upside down in that screen's height.
TEST_F(PointerWarpTest, WarpsAreKeptInOrderAndMoveThePointer)
{
    struct Case {
        Point global;
        Point screen;
    };
    const Case cases[] = {
        { Point(100, 50), Point(100, 850) },
        { Point(720, 450), Point(720, 450) },
        { Point(1500, 100), Point(1500, 800) },
        { Point(0, 900), Point(0, 0) },
    };
    std::vector<Point> expected;
    for (const Case& c : cases) {
        PointerWarp::warpMouseCursorPosition(c.global);
        expected.push_back(c.global);
        EXPECT_EQ(Event::mouseLocation(), c.screen) << c.global.x << ", " << c.global.y;
    }
    EXPECT_EQ(PointerWarp::warps(), expected);
}

} // namespace
} // namespace ui
