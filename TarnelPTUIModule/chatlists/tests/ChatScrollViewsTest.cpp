// The contents pane's file-list scroll view and the always-overlay base of
// the chat scroll views: more files on a downward wheel at the bottom, the
// owner told before the scrollers follow, and overlay scrollers whatever is asked.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "chatlists/VMChatAlwaysOverlayScrollView.h"
#include "chatlists/VMChatGroupContentScrollerView.h"
#include "chatlists/VMChatTestScrollView.h"
#include "chatlists/VMChatTextScrollView.h"
#include "ui/ClipView.h"
#include "ui/test/UITest.h"

namespace {

// A document whose y grows downward, so a larger scroll offset means further down and the bottom
// is at the document height less the view height.
class FlippedDocument final : public ui::View {
public:
    static std::shared_ptr<FlippedDocument> make(double height)
    {
        return std::shared_ptr<FlippedDocument>(new FlippedDocument(ui::Rect(0, 0, 200, height)));
    }
    bool isFlipped() const override { return true; }

private:
    explicit FlippedDocument(const ui::Rect& frame)
        : ui::View(frame)
    {
    }
};

// A file list's controller that answers both operations and notes them.
class FileListOwner final : public base::Object,
                            public VMChatTestScrollViewLoadMore,
                            public VMChatGroupContentScrollerViewReflecting {
public:
    void loadMoreFile() override { told.push_back("loadMoreFile"); }
    void chatGroupContentScrollerViewIsReflecting(VMChatGroupContentScrollerView& view) override
    {
        // The order of these notes matters to the tests, which look at the first entry or compare
        // the whole list.
        told.push_back("reflecting");
        // The scrollers have not followed the clip view yet.
        knobWhenTold = view.verticalScroller().value;
    }
    std::vector<std::string> told;
    // Starts at -1, which no scroller position equals, so a 0 read later shows that the owner
    // really was told.
    double knobWhenTold { -1 };
};

class ChatScrollViewsTest : public ui::test::UITest {
protected:
    void SetUp() override
    {
        UITest::SetUp();
        window = makeWindow(ui::Rect(100, 100, 300, 300));
        window->makeKeyAndOrderFront();
    }
    // Puts a 200 by 200 list at the window's origin, where the wheel events sent to (100, 100)
    // land on it. The caller scrolls it and attaches an owner as needed.
    std::shared_ptr<VMChatGroupContentScrollerView> fileList(double documentHeight)
    {
        auto view = VMChatGroupContentScrollerView::create(ui::Rect(0, 0, 200, 200));
        view->setHasVerticalScroller(true);
        view->setDocumentView(FlippedDocument::make(documentHeight));
        window->contentView()->addSubview(view);
        return view;
    }
    static double visibleY(const ui::ScrollView& view) { return view.documentVisibleRect().origin.y; }

    ui::WindowRef window;
    std::shared_ptr<FileListOwner> owner = std::make_shared<FileListOwner>();
};

TEST_F(ChatScrollViewsTest, AFileListAsksForMoreFilesOnlyForADownwardWheelAtItsBottom)
{
    // With 1000 of content in a view 200 high the bottom is at 1000 - 200 = 800, and a negative
    // wheel goes down. A document of 100 fits entirely, so its offset 0 already counts as the
    // bottom.
    struct Case {
        const char* what;
        double documentHeight;
        double scrolledTo;
        double wheel;
        bool asks;
    } cases[] = {
        { "down at the bottom", 1000, 800, -3, true },
        { "down in the middle", 1000, 400, -3, false },
        { "up at the bottom", 1000, 800, 3, false },
        { "down in a list shorter than the view", 100, 0, -3, true },
    };
    for (const auto& c : cases) {
        auto view = fileList(c.documentHeight);
        view->setMyController(owner);
        view->contentView()->scrollToPoint({ 0, c.scrolledTo });
        // Attaching the owner and scrolling into place can add "reflecting" notes, so they are
        // cleared to leave only what the wheel causes.
        owner->told.clear();
        const double before = visibleY(*view);
        sendScroll(window, { 100, 100 }, 0, c.wheel);
        // The whole list is compared, so a wheel that asks for files must cause no other note; in
        // the remaining cases "reflecting" may appear without counting as asking.
        const bool asked = owner->told == std::vector<std::string> { "loadMoreFile" };
        EXPECT_EQ(asked, c.asks) << c.what;
        if (c.asks) {
            EXPECT_EQ(visibleY(*view), before) << c.what << ": the list does not move";
        }
        // The list is taken out so that the next case's wheel reaches its own view and not this
        // one.
        view->removeFromSuperview();
    }
}

TEST_F(ChatScrollViewsTest, WithoutAnOwnerAFileListScrollsAsAnyOther)
{
    auto view = fileList(1000);
    view->contentView()->scrollToPoint({ 0, 400 });
    sendScroll(window, { 100, 100 }, 0, -3);
    EXPECT_GT(visibleY(*view), 400);
    // Attaching and then detaching shows that null really disconnects the owner: the wheel at the
    // bottom, which would otherwise ask for files, leaves no note.
    view->setMyController(owner);
    view->setMyController(nullptr);
    view->contentView()->scrollToPoint({ 0, 800 });
    sendScroll(window, { 100, 100 }, 0, -3);
    EXPECT_TRUE(owner->told.empty());
}

TEST_F(ChatScrollViewsTest, AFileListTellsItsOwnerBeforeTheScrollersFollow)
{
    auto view = fileList(1000);
    view->setMyController(owner);
    owner->told.clear();
    // One programmatic scroll is enough to trigger the note; no wheel event is needed.
    view->contentView()->scrollToPoint({ 0, 800 });
    ASSERT_FALSE(owner->told.empty());
    EXPECT_EQ(owner->told.front(), "reflecting");
    // The knob still reads 0, its place before the scroll, and ends at 800 / (1000 - 200) = 1 once
    // the scroller has caught up.
    EXPECT_EQ(owner->knobWhenTold, 0) << "told first";
    EXPECT_EQ(view->verticalScroller().value, 1) << "then the scroller followed";
}

TEST_F(ChatScrollViewsTest, TheChatScrollViewsKeepOverlayScrollers)
{
    std::vector<std::shared_ptr<ui::ScrollView>> views { VMChatAlwaysOverlayScrollView::create(),
                                                         VMChatGroupContentScrollerView::create(),
                                                         VMChatTextScrollView::create() };
    // The style is checked before and after asking for the legacy one, so both the initial value
    // and the refusal to change are covered for each class.
    for (const auto& view : views) {
        EXPECT_EQ(view->scrollerStyle(), ui::ScrollerStyle::Overlay);
        view->setScrollerStyle(ui::ScrollerStyle::Legacy);
        EXPECT_EQ(view->scrollerStyle(), ui::ScrollerStyle::Overlay);
    }
}

} // namespace
