/*
 * Checks the cursor state that Cursor keeps behind static functions: the current cursor with its
 * push stack, a counted hide, and a hide that lasts until the mouse moves. Because that state is
 * shared, the tests depend on starting with a visible arrow, which the last one confirms.
 */
#include "ui/Cursor.h"

#include <gtest/gtest.h>

#include "base/test/PlatformTest.h"

namespace ui {
namespace {

class CursorTest : public base::test::PlatformTest { };

TEST_F(CursorTest, SetPushAndPopChangeTheCurrentCursor)
{
    EXPECT_EQ(Cursor::currentCursor()->kind(), Cursor::Kind::Arrow);
    Cursor::pointingHandCursor()->set();
    EXPECT_EQ(Cursor::currentCursor()->kind(), Cursor::Kind::PointingHand);
    // Each push keeps the cursor before it: hand, then I-beam, then resize. Two pops therefore
    // lead back to the hand.
    Cursor::IBeamCursor()->push();
    Cursor::resizeLeftRightCursor()->push();
    EXPECT_EQ(Cursor::currentCursor()->kind(), Cursor::Kind::ResizeLeftRight);
    Cursor::pop();
    EXPECT_EQ(Cursor::currentCursor()->kind(), Cursor::Kind::IBeam);
    Cursor::pop();
    Cursor::pop(); // nothing left to pop: the cursor stays
    EXPECT_EQ(Cursor::currentCursor()->kind(), Cursor::Kind::PointingHand);
}

TEST_F(CursorTest, HideAndUnhideBalance)
{
    Cursor::hide();
    Cursor::hide();
    // Two hides need two unhides; after this one the count is still 1.
    Cursor::unhide();
    EXPECT_TRUE(Cursor::isHidden());
    Cursor::unhide();
    EXPECT_FALSE(Cursor::isHidden());
    Cursor::unhide(); // one too many: ignored, and the next hide still hides
    EXPECT_TRUE(log().contains("without a matching hide"));
    // Had the extra unhide taken the count to -1, this hide would only bring it back to 0 and the
    // cursor would stay visible.
    Cursor::hide();
    EXPECT_TRUE(Cursor::isHidden());
}

TEST_F(CursorTest, HiddenUntilTheMouseMoves)
{
    Cursor::setHiddenUntilMouseMoves(true);
    EXPECT_TRUE(Cursor::isHidden());
    Cursor::mouseMoved();
    EXPECT_FALSE(Cursor::isHidden());
}

TEST_F(CursorTest, CustomCursorKeepsImageAndHotSpot)
{
    auto image = Image::imageWithSize({ 16, 16 });
    auto cursor = Cursor::cursorWithImage(image, { 3, 4 });
    cursor->set();
    EXPECT_EQ(Cursor::currentCursor(), cursor);
    EXPECT_EQ(cursor->kind(), Cursor::Kind::Custom);
    EXPECT_EQ(cursor->image(), image);
    EXPECT_EQ(cursor->hotSpot(), (Point { 3, 4 }));
}

TEST_F(CursorTest, EachTestStartsWithTheArrow)
{
    EXPECT_EQ(Cursor::currentCursor()->kind(), Cursor::Kind::Arrow);
    EXPECT_FALSE(Cursor::isHidden());
}

} // namespace
} // namespace ui
