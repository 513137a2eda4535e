// The hover-tracking base view: one area while in a window, the hovered flag
// set by entering and cleared by leaving or hiding.
#include <gtest/gtest.h>

#include "LiveStripTestSupport.h"
#include "video/thumbnails/MacThumbnailTrackingView.h"

namespace confui::test {
namespace {

// Checks that a tracking view holds one tracking area while it sits in a window and none outside
// it, and that its hovered flag rises on an enter event and falls on an exit event or on hiding.
// Each test starts with a fresh 120 by 80 view that belongs to no window.
class MacThumbnailTrackingViewTest : public LiveStripTest {
protected:
    std::shared_ptr<MacThumbnailTrackingView> view = MacThumbnailTrackingView::create(ui::Rect(0, 0, 120, 80));
};

TEST_F(MacThumbnailTrackingViewTest, OneAlwaysActiveAreaWhileInAWindow)
{
    view->updateTrackingAreas();
    EXPECT_EQ(view->trackingArea(), nullptr) << "no window, no area";

    auto window = floatingWindow(ui::Rect(0, 0, 300, 200));
    ASSERT_NE(window, nullptr);
    window->contentView()->addSubview(view);
    view->updateTrackingAreas();
    // A second update in a row must not pile up areas: the size check below expects 1, not 2.
    view->updateTrackingAreas();
    ASSERT_NE(view->trackingArea(), nullptr);
    EXPECT_EQ(view->trackingArea()->options(), 641u);
    EXPECT_EQ(view->trackingArea()->rect(), view->bounds());
    EXPECT_EQ(view->trackingAreas().size(), 1u);

    view->removeFromSuperview();
    EXPECT_EQ(view->trackingArea(), nullptr);
    EXPECT_TRUE(view->trackingAreas().empty());
}

TEST_F(MacThumbnailTrackingViewTest, HidingClearsTheHoveredFlag)
{
    const ui::EventRef entered = mouse(ui::EventType::MouseEntered, { 5, 5 });
    view->mouseEntered(*entered);
    EXPECT_TRUE(view->hovered());
    EXPECT_TRUE(view->needsDisplay());
    // No exit event is sent in this half, so hiding alone has to clear the flag.
    view->setHidden(true);
    EXPECT_FALSE(view->hovered());

    view->setHidden(false);
    view->mouseEntered(*entered);
    view->mouseExited(*mouse(ui::EventType::MouseExited, { -5, 5 }));
    EXPECT_FALSE(view->hovered());
}

} // namespace
} // namespace confui::test
