// The framework's base of views that change their look under the pointer,
// and the round image's action id.
#include <gtest/gtest.h>

#include "VCommonUI/VMPTRoundImageView.h"
#include "VCommonUI/VMTrackingBaseView.h"
#include "ui/Window.h"
#include "ui/test/UITest.h"

namespace {

class VMTrackingBaseViewTest : public ui::test::UITest {
protected:
    void SetUp() override
    {
        ui::test::UITest::SetUp();
        window = makeWindow(ui::Rect(100, 100, 400, 300), ui::WindowStyle::Borderless);
        window->makeKeyAndOrderFront();
        view = VMTrackingBaseView::create(ui::Rect(10, 10, 50, 50));
        window->contentView()->addSubview(view);
        // Draws the view once so that it no longer needs display. Only then can a later request
        // for drawing be put down to the pointer.
        window->displayIfNeeded();
    }

    ui::WindowRef window;
    std::shared_ptr<VMTrackingBaseView> view;
};

TEST_F(VMTrackingBaseViewTest, ThePointerComingAndGoingRedrawsTheViewOnlyWhenHoveredChanges)
{
    ASSERT_FALSE(view->needsDisplay());
    // The view covers 10 to 60 both ways, so (30, 30) is inside it and the (300, 200) used later
    // is outside.
    sendMouse(window, ui::EventType::MouseMoved, ui::Point(30, 30));
    EXPECT_TRUE(view->hovered());
    EXPECT_TRUE(view->needsDisplay()) << "entering redraws";

    // Clears the redraw asked for by the entering, so that setting the same state again can be
    // seen to ask for none.
    window->displayIfNeeded();
    view->setHovered(true);
    EXPECT_FALSE(view->needsDisplay()) << "no change, no redraw";

    sendMouse(window, ui::EventType::MouseMoved, ui::Point(300, 200));
    EXPECT_FALSE(view->hovered());
    EXPECT_TRUE(view->needsDisplay()) << "leaving redraws";
}

TEST_F(VMTrackingBaseViewTest, ACleanedUpViewNoLongerFollowsThePointer)
{
    sendMouse(window, ui::EventType::MouseMoved, ui::Point(30, 30));
    ASSERT_TRUE(view->hovered());

    // The pointer is still over the view, so the hover state has to be reset by the clean-up
    // itself, with no leaving event to do it.
    view->cleanup();
    EXPECT_FALSE(view->hovered());
    EXPECT_TRUE(view->trackingAreas().empty());
    // Goes out and comes back in, so that a tracking area left behind would see a fresh entry and
    // set the hover state again.
    sendMouse(window, ui::EventType::MouseMoved, ui::Point(300, 200));
    sendMouse(window, ui::EventType::MouseMoved, ui::Point(30, 30));
    EXPECT_FALSE(view->hovered());
}

TEST_F(VMTrackingBaseViewTest, ARoundImageKeepsItsActionIDWithoutHoldingItUntilCleanUp)
{
    auto image = VMPTRoundImageView::create(ui::Rect(0, 0, 30, 30));
    std::shared_ptr<base::Object> owner = VMTrackingBaseView::create();
    image->setActionID(owner);
    EXPECT_EQ(image->actionID(), owner);

    image->cleanup();
    // The owner is still alive here, so the null comes from the clean-up and not from the object
    // having gone.
    EXPECT_EQ(image->actionID(), nullptr);

    image->setActionID(owner);
    // Releases the last reference. The image only watches the object, so its id turns null by
    // itself and does not dangle.
    owner.reset();
    EXPECT_EQ(image->actionID(), nullptr) << "not retained";
}

} // namespace
