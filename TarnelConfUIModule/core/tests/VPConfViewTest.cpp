// The module's base view and view controller.
#include <gtest/gtest.h>

#include "core/VPConfView.h"
#include "core/VPViewController.h"
#include "ui/View.h"
#include "ui/test/UITest.h"

namespace confui::test {
namespace {

// Neither this class nor BaseConfView overrides anything, so the checks exercise the base classes'
// own behaviour.
class BaseViewController final : public VPViewController {
public:
    BaseViewController() = default;
};

class BaseConfView final : public VPConfView {
public:
    BaseConfView(const std::shared_ptr<base::Object>& controller, const ui::Rect& frame)
        : VPConfView(controller, frame)
    {
    }
};

class VPConfViewTest : public ui::test::UITest { };

TEST_F(VPConfViewTest, TheViewIsFlippedAndKnowsItsControllerWithoutKeepingIt)
{
    auto controller = std::make_shared<BaseViewController>();
    auto view = std::make_shared<BaseConfView>(controller, ui::Rect(0, 0, 20, 10));
    // Linked first, so that the null view checked after the controller's cleanUp shows a dropped
    // link and not one that was never made.
    controller->setView(view);
    EXPECT_TRUE(view->isFlipped());
    EXPECT_EQ(view->frame(), ui::Rect(0, 0, 20, 10));
    EXPECT_EQ(view->controller(), controller);
    EXPECT_EQ(VPViewController::getBaseViewSize(), ui::Size());

    // The controller is still alive here, so the null answer comes from cleanUp and not from an
    // expired pointer.
    view->cleanUp();
    EXPECT_EQ(view->controller(), nullptr);
    controller->cleanUp();
    EXPECT_EQ(controller->view(), nullptr);

    auto other = std::make_shared<BaseViewController>();
    auto kept = std::make_shared<BaseConfView>(other, ui::Rect());
    std::weak_ptr<BaseViewController> gone = other;
    // Drops the test's only strong reference; if the view held one too, the weak pointer would not
    // expire.
    other.reset();
    EXPECT_TRUE(gone.expired()) << "the view does not keep its controller";
    EXPECT_EQ(kept->controller(), nullptr);
}

} // namespace
} // namespace confui::test
