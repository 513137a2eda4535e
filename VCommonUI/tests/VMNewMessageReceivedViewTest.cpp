// The reminder pill: its text by mode, the width its text needs, and clicks
// that reach its owner.
#include <gtest/gtest.h>

#include "VCommonUI/VMNewMessageReceivedView.h"
#include "ui/Window.h"
#include "ui/test/UITest.h"

namespace {

using VMNewMessageReceivedViewTest = ui::test::UITest;

// Counts the clicks passed on to it and stands for the pill's owner.
class ClickCounter final : public VMNewMessageReceivedViewDelegate {
public:
    void newMessageReceivedViewClicked(VMNewMessageReceivedView&) override { ++clicks; }
    int clicks { 0 };
};

TEST_F(VMNewMessageReceivedViewTest, ThePillShowsItsCountOrTheMentionAndIsSizedToIt)
{
    auto pill = VMNewMessageReceivedView::create(ui::Rect(0, 0, 100, 24));
    pill->setUnreadMessage(3);
    EXPECT_EQ(pill->text(), "3");
    // The width is kept only for comparison with a longer number, so the test does not depend on
    // the measurements of a particular font.
    const double numberWidth = pill->getStringWidth();

    pill->setUnreadMessage(12345);
    EXPECT_GT(pill->getStringWidth(), numberWidth);

    pill->setShowsMoreThanNumber(true);
    pill->setUnreadMessage(1);
    EXPECT_EQ(pill->text(), "1 new message");
    // One message takes the singular and two take the plural, so both forms are checked.
    pill->setUnreadMessage(2);
    EXPECT_EQ(pill->text(), "2 new messages");

    pill->setIsMentioned(true);
    EXPECT_EQ(pill->text(), "Mentioned everyone");
    // The general mention is still set here, and so is the count of 2: a mention of the user comes
    // before one of everyone, and either comes before the count.
    pill->setIsMentionedMe(true);
    EXPECT_EQ(pill->text(), "Mentioned you");
}

TEST_F(VMNewMessageReceivedViewTest, AClickReachesTheOwnerWhileItLives)
{
    auto window = ui::Window::create(ui::Rect(0, 0, 300, 200), ui::WindowStyle::Titled);
    auto pill = VMNewMessageReceivedView::create(ui::Rect(10, 10, 100, 24));
    window->contentView()->addSubview(pill);
    window->makeKeyAndOrderFront();
    auto owner = std::make_shared<ClickCounter>();
    // The pill must not keep its owner alive: once the test lets go of its own reference,
    // delegate() has to come back empty.
    pill->setDelegate(owner);

    clickView(pill);
    EXPECT_EQ(owner->clicks, 1);

    owner.reset();
    clickView(pill); // the owner is gone: nothing to tell
    EXPECT_FALSE(pill->delegate());
}

} // namespace
