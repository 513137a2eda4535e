// The in-place edit panel as far as it is built: its view, error type and redraw.
#include <gtest/gtest.h>

#include "base/test/PlatformTest.h"
#include "chatlists/VMChatEditMessageViewController.h"
#include "chatview/VMChatInputBaseTextView.h"
#include "ui/View.h"

namespace ptui::test {
namespace {

using Panel = VMChatEditMessageViewController;

class VMChatEditMessageViewControllerTest : public base::test::PlatformTest {
protected:
    std::shared_ptr<Panel> panel { Panel::create() };
};

TEST_F(VMChatEditMessageViewControllerTest, ItsViewHoldsTheTextViewAndStartsHidden)
{
    auto view = panel->view();
    auto box = panel->textView();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->superview(), view);
    EXPECT_TRUE(view->isHidden());
}

TEST_F(VMChatEditMessageViewControllerTest, UpdateAllViewsMarksTheViewAndItsTextViewForDrawing)
{
    auto view = panel->view();
    view->setNeedsDisplay(false);
    panel->textView()->setNeedsDisplay(false);

    panel->updateAllViews();

    EXPECT_TRUE(view->needsDisplay());
    EXPECT_TRUE(panel->textView()->needsDisplay());
}

TEST_F(VMChatEditMessageViewControllerTest, OnlyTheThreeErrorTypesAreKept)
{
    for (int64_t type : { 2, 1, 0 }) {
        panel->updateUIForError(type);
        EXPECT_EQ(panel->errorType(), type);
    }
    panel->updateUIForError(2);
    for (int64_t bad : { -1, 3 }) {
        panel->updateUIForError(bad);
        EXPECT_EQ(panel->errorType(), Panel::kNetworkError) << bad;
    }
}

} // namespace
} // namespace ptui::test
