/*
 * Checks that moving the pointer by code is merely recorded: the requested points can be read back
 * as a list, and the mouse location that events report stays where it was.
 */
#include "ui/PointerWarp.h"

#include <gtest/gtest.h>

#include "base/Singleton.h"
#include "base/test/PlatformTest.h"
#include "ui/Event.h"

namespace ui {
namespace {

class PointerWarpTest : public base::test::PlatformTest { };

TEST_F(PointerWarpTest, NothingIsWarpedByDefault) { EXPECT_TRUE(PointerWarp::warps().empty()); }

TEST_F(PointerWarpTest, WarpsAreKeptInOrderWithoutMakingAnEvent)
{
    const Point before = Event::mouseLocation();
    // The points include a negative and a fractional coordinate, so rounding or clamping to a
    // screen would show.
    const std::vector<Point> points { Point(100, 50), Point(720, 450), Point(-20, 900.5) };
    for (const Point& point : points)
        PointerWarp::warpMouseCursorPosition(point);
    EXPECT_EQ(PointerWarp::warps(), points);
    EXPECT_EQ(Event::mouseLocation(), before);
}

// The platform's state is fresh again between tests.
TEST_F(PointerWarpTest, AResetForgetsTheWarps)
{
    PointerWarp::warpMouseCursorPosition(Point(1, 2));
    base::SingletonRegistry::resetAll();
    EXPECT_TRUE(PointerWarp::warps().empty());
}

} // namespace
} // namespace ui
