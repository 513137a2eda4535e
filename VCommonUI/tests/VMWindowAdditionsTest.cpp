#include "VCommonUI/VMWindowAdditions.h"

#include <gtest/gtest.h>

#include "ui/View.h"
#include "ui/Window.h"
#include "ui/test/UITest.h"

namespace {

class VMWindowAdditionsTest : public ui::test::UITest { };

// A scroll view that goes away takes its mirror views from the window, at any
// depth; other views stay, and a null window is no fault.
TEST_F(VMWindowAdditionsTest, ScrollViewMirrorsLeaveTheWindowAndNothingElseDoes)
{
    auto window = ui::Window::create(ui::Rect(0, 0, 400, 300), 0);
    auto content = window->contentView();
    auto keep = ui::View::create(ui::Rect(0, 0, 50, 50));
    auto nested = ui::View::create(ui::Rect(0, 0, 100, 100));
    auto mirrorTop = ui::View::create(ui::Rect(0, 0, 10, 10));
    auto mirrorDeep = ui::View::create(ui::Rect(0, 0, 10, 10));
    mirrorTop->setIdentifier(kNSScrollViewMirrorViewIdentifier);
    mirrorDeep->setIdentifier(kNSScrollViewMirrorViewIdentifier);
    content->addSubview(keep);
    content->addSubview(mirrorTop);
    content->addSubview(nested);
    nested->addSubview(mirrorDeep);

    removeNSScrollViewMirrorViewFromNSWindow(window);
    removeNSScrollViewMirrorViewFromNSWindow(nullptr);

    EXPECT_EQ(mirrorTop->superview(), nullptr);
    EXPECT_EQ(mirrorDeep->superview(), nullptr);
    EXPECT_EQ(keep->superview(), content);
    EXPECT_EQ(nested->superview(), content);
}

} // namespace
