/*
 * Exercises a read-only text view that grows by appending, as a message log does. The tests cover
 * the text it builds up, whether an append scrolls the enclosing scroll view, the pressed state
 * between mouse down and mouse up, and the rectangles of single characters. The auto-scroll
 * setting is read when text is appended, so it has to be set before the append it should govern.
 */
#include <gtest/gtest.h>

#include "VCommonUI/VMChatTextView.h"
#include "ui/Event.h"
#include "ui/ScrollView.h"
#include "ui/TextStorage.h"
#include "ui/test/UITest.h"

namespace {

using VMChatTextViewTest = ui::test::UITest;

TEST_F(VMChatTextViewTest, AppendedTextGoesToTheEndOfAReadOnlyView)
{
    auto view = VMChatTextView::create(ui::Rect(0, 0, 200, 100));
    EXPECT_FALSE(view->isEditable());
    view->appendAttributedString(ui::AttributedString("one\n"));
    view->appendAttributedString(ui::AttributedString("two"));
    // An empty append must leave the text as it was.
    view->appendAttributedString(ui::AttributedString());
    EXPECT_EQ(view->string(), "one\ntwo");
}

TEST_F(VMChatTextViewTest, ItFollowsTheEndOnlyWhileItShouldScrollByItself)
{
    auto scroll = ui::ScrollView::create(ui::Rect(0, 0, 200, 40));
    auto view = VMChatTextView::create(ui::Rect(0, 0, 200, 40));
    scroll->setDocumentView(view);
    std::string lines;
    // Fifty lines are far more than a height of 40 can show, so there is somewhere to scroll to.
    for (int i = 0; i < 50; ++i)
        lines += "line\n";
    view->setShouldAutoScroll(false);
    view->appendAttributedString(ui::AttributedString(lines));
    EXPECT_EQ(scroll->documentVisibleRect().origin.y, 0);
    view->setShouldAutoScroll(true);
    view->appendAttributedString(ui::AttributedString("last"));
    EXPECT_GT(scroll->documentVisibleRect().origin.y, 0);
}

TEST_F(VMChatTextViewTest, ItRemembersThePressAndWhereTheMouseIs)
{
    auto window = makeWindow(ui::Rect(0, 0, 200, 100));
    auto view = VMChatTextView::create(ui::Rect(0, 0, 200, 100));
    view->setTextContainerInset({ 8, 8 });
    window->contentView()->addSubview(view);
    view->mouseDown(*ui::Event::mouseEvent(ui::EventType::LeftMouseDown, { 20, 30 }, window->windowNumber()));
    EXPECT_TRUE(view->isMouseDown());
    // The expected point is derived from the view's own location, so only the inset of 8 on each
    // axis is under test, not the conversion from window points.
    const ui::Point inView = view->locationInView();
    EXPECT_EQ(view->mouseLocationInTextContiner(), (ui::Point { inView.x - 8, inView.y - 8 }));
    view->mouseUp(*ui::Event::mouseEvent(ui::EventType::LeftMouseUp, { 20, 30 }, window->windowNumber()));
    EXPECT_FALSE(view->isMouseDown());
}

TEST_F(VMChatTextViewTest, ACharacterPastTheEndHasNoRectangle)
{
    auto view = VMChatTextView::create(ui::Rect(0, 0, 200, 100));
    view->appendAttributedString(ui::AttributedString("ab"));
    EXPECT_GT(view->rectForCharacterIndex(1).size.width, 0);
    // "ab" has the indexes 0 and 1; index 2 is the first one past the end and gives an empty
    // rectangle.
    EXPECT_EQ(view->rectForCharacterIndex(2), ui::Rect());
}

} // namespace
