// The hover scroll view of the chat lists: pointer reports to its delegate,
// more files at the end of the list, and no tracking without a delegate.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "chatlists/VMChatGroupListBaseView.h"
#include "chatlists/VMChatTestScrollView.h"
#include "ui/Event.h"
#include "ui/test/UITest.h"

namespace {

// A list's document: flipped, as tables are.
class FlippedDocument final : public ui::View {
public:
    // The constructor is private, so std::make_shared could not reach it; the new object goes
    // straight into a shared_ptr instead.
    static std::shared_ptr<FlippedDocument> make(const ui::Rect& frame)
    {
        return std::shared_ptr<FlippedDocument>(new FlippedDocument(frame));
    }
    // Flipped means y grows downwards, so a larger scroll offset is nearer the end of the list.
    // The offsets in the tests rely on this.
    bool isFlipped() const override { return true; }

private:
    explicit FlippedDocument(const ui::Rect& frame)
        : ui::View(frame)
    {
    }
};

// A list controller that answers every operation and notes them.
class FullDelegate final : public base::Object,
                           public VMChatTestScrollViewUpdateSelected,
                           public VMChatTestScrollViewDeselected,
                           public VMChatTestScrollViewLoadMore {
public:
    // The names are noted in call order, so a test can compare the whole list and also catch a
    // report that should not have been made.
    void updateSelectedView(VMChatTestScrollView&) override { told.push_back("updateSelectedView"); }
    void deselectedView(VMChatTestScrollView&) override { told.push_back("deselectedView"); }
    void loadMoreFile() override { told.push_back("loadMoreFile"); }
    std::vector<std::string> told;
};

// A list controller that only follows pointer moves.
class MovesOnlyDelegate final : public base::Object, public VMChatTestScrollViewUpdateSelected {
public:
    void updateSelectedView(VMChatTestScrollView&) override { ++moves; }
    int moves { 0 };
};

// A 200 x 200 hover scroll view sits at the origin of a 300 x 300 window. The difference in size
// matters: a point such as {50, 50} is over the scroll view, while {250, 250} is still a pointer
// position for the window but outside the scroll view. SetUp sets no delegate, so a test can look
// at the state before there is one.
class VMChatTestScrollViewTest : public ui::test::UITest {
protected:
    void SetUp() override
    {
        UITest::SetUp();
        window = makeWindow(ui::Rect(100, 100, 300, 300));
        scrollView = VMChatTestScrollView::create(ui::Rect(0, 0, 200, 200));
        // The document is five times as high as the scroll view, which leaves room to scroll.
        scrollView->setDocumentView(FlippedDocument::make(ui::Rect(0, 0, 200, 1000)));
        window->contentView()->addSubview(scrollView);
        window->makeKeyAndOrderFront();
    }
    double visibleY() const { return scrollView->documentVisibleRect().origin.y; }
    // The largest offset is the document's height less the visible height: 1000 - 200 = 800.
    void scrollToEnd() { scrollView->contentView()->scrollToPoint({ 0, 800 }); }

    ui::WindowRef window;
    std::shared_ptr<VMChatTestScrollView> scrollView;
};

TEST_F(VMChatTestScrollViewTest, AtTheEndADownwardWheelAsksForMoreFilesAndDoesNotScroll)
{
    auto delegate = std::make_shared<FullDelegate>();
    scrollView->setDelegate(delegate);
    scrollToEnd();

    // A negative vertical delta is a downward wheel. At the end it becomes one request for more
    // files, and the offset stays at 800.
    sendScroll(window, { 100, 100 }, 0, -3);
    EXPECT_EQ(delegate->told, std::vector<std::string> { "loadMoreFile" });
    EXPECT_EQ(visibleY(), 800);

    sendScroll(window, { 100, 100 }, 0, 3);
    EXPECT_LT(visibleY(), 800) << "upward at the end scrolls as usual";
    // The earlier loadMoreFile is still in the list and has to go, or the last check could not
    // show that scrolling short of the end asks for nothing.
    delegate->told.clear();
    const double above = visibleY();
    // One step down after three steps up starts short of the end, so this is an ordinary scroll.
    sendScroll(window, { 100, 100 }, 0, -1);
    EXPECT_GT(visibleY(), above) << "short of the end a downward wheel scrolls";
    EXPECT_TRUE(delegate->told.empty());
}

TEST_F(VMChatTestScrollViewTest, OnlyAScrollViewWithADelegateTracksThePointer)
{
    EXPECT_TRUE(scrollView->trackingAreas().empty());
    EXPECT_EQ(scrollView->area(), nullptr);

    auto delegate = std::make_shared<FullDelegate>();
    scrollView->setDelegate(delegate);
    ASSERT_EQ(scrollView->trackingAreas().size(), 1u);
    // The whole option mask is compared, so adding or dropping one tracking option fails here.
    EXPECT_EQ(scrollView->area()->options(), 0x283u);

    scrollView->setDelegate(nullptr);
    EXPECT_TRUE(scrollView->trackingAreas().empty());
    EXPECT_EQ(scrollView->scrollerStyle(), ui::ScrollerStyle::Overlay);
    // The overlay style is fixed by the view: asking for the legacy style leaves it as it was.
    scrollView->setScrollerStyle(ui::ScrollerStyle::Legacy);
    EXPECT_EQ(scrollView->scrollerStyle(), ui::ScrollerStyle::Overlay);
}

TEST_F(VMChatTestScrollViewTest, PointerMovesAndExitsReachTheDelegate)
{
    auto delegate = std::make_shared<FullDelegate>();
    scrollView->setDelegate(delegate);
    sendMouse(window, ui::EventType::MouseMoved, { 50, 50 });
    sendMouse(window, ui::EventType::MouseMoved, { 60, 60 });
    // The first two moves are over the scroll view and are reported one by one. This one is
    // outside it and arrives as a single deselectedView, not as another move.
    sendMouse(window, ui::EventType::MouseMoved, { 250, 250 });

    EXPECT_EQ(delegate->told,
              (std::vector<std::string> { "updateSelectedView", "updateSelectedView", "deselectedView" }));
}

TEST_F(VMChatTestScrollViewTest, LeavingWithADelegateThatCannotDeselectEndsTheHoveredRow)
{
    // This delegate lacks the deselect interface, so nobody outside the view can end the hover;
    // the scroll view has to clear the entered row itself.
    auto delegate = std::make_shared<MovesOnlyDelegate>();
    scrollView->setDelegate(delegate);
    auto hovered = VMChatGroupListBaseView::create(ui::Rect(0, 0, 200, 40));
    scrollView->documentView()->addSubview(hovered);
    sendMouse(window, ui::EventType::MouseMoved, { 50, 50 });
    // The row is marked as entered by hand, so that there is a hovered row to clear when the
    // pointer leaves.
    hovered->enteredView();

    sendMouse(window, ui::EventType::MouseMoved, { 250, 250 });
    // One move, from {50, 50}: leaving is not passed off as a move to a delegate that cannot take
    // a deselect.
    EXPECT_EQ(delegate->moves, 1);
    EXPECT_FALSE(hovered->entered());
    EXPECT_EQ(VMChatGroupListBaseView::lastEnteredView(), nullptr);
}

} // namespace
