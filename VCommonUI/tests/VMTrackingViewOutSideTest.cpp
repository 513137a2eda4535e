// The tracking view that redraws on hover, and the avatar's colour from an
// address alone.
#include "VCommonUI/VMTrackingViewOutSide.h"

#include <gtest/gtest.h>

#include "VCommonUI/VMPTRoundImageView.h"
#include "ui/GraphicsContext.h"
#include "ui/Window.h"
#include "ui/test/UITest.h"

namespace {

class VMTrackingViewOutSideTest : public ui::test::UITest { };

// A mouse move across the view's edge must do two things: flip hovered() and mark the view for
// redrawing.
TEST_F(VMTrackingViewOutSideTest, EnteringAndLeavingSetHoveredAndAskForADrawing)
{
    auto window = makeWindow();
    window->makeKeyAndOrderFront();
    auto view = VMTrackingViewOutSide::create(ui::Rect(10, 10, 50, 50));
    window->contentView()->addSubview(view);
    // Draws whatever was pending from adding the view, so that a later true from needsDisplay()
    // can only come from the hover change. The same is done again before the pointer leaves.
    window->displayIfNeeded();
    ASSERT_FALSE(view->needsDisplay());
    // The view spans 10 to 60 on both axes, so (30, 30) is inside it and (300, 200) below is
    // outside.
    sendMouse(window, ui::EventType::MouseMoved, ui::Point(30, 30));
    EXPECT_TRUE(view->hovered());
    EXPECT_TRUE(view->needsDisplay());
    window->displayIfNeeded();
    sendMouse(window, ui::EventType::MouseMoved, ui::Point(300, 200));
    EXPECT_FALSE(view->hovered());
    EXPECT_TRUE(view->needsDisplay());
}

TEST_F(VMTrackingViewOutSideTest, TheAvatarsDiscTakesItsColourFromTheAddressAlone)
{
    const auto discColour = [](const std::string& jid) {
        auto avatar = VMPTRoundImageView::create(ui::Rect(0, 0, 40, 40));
        avatar->generateImageWithName("Ann Lee", "first@x");
        avatar->generateBackColorWithJID(jid);
        // ASSERT_EQ cannot be used here, since it returns void and this lambda returns a colour.
        EXPECT_EQ(avatar->initials(), "AL") << "the initials stay";
        ui::GraphicsContext context;
        avatar->displayInContext(context);
        // The first filled path is taken as the disc. Without one the lambda returns a null
        // colour, which the ASSERT_TRUE below catches.
        for (const auto& op : context.operationsOf(avatar.get()))
            if (op.kind == ui::DrawOperation::Kind::FillPath)
                return op.color;
        return ui::ColorRef();
    };
    auto all = discColour("All");
    auto again = discColour("All");
    auto other = discColour("b@x");
    ASSERT_TRUE(all && again && other);
    EXPECT_TRUE(all->isEqualToColor(*again));
    // Two addresses may share a colour index, so the colours must match exactly when the indices
    // do, rather than simply differ.
    EXPECT_EQ(all->isEqualToColor(*other),
              VMPTRoundImageView::colorIndexForJID("All") == VMPTRoundImageView::colorIndexForJID("b@x"));
}

} // namespace
