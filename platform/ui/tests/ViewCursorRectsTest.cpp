// Cursor rectangles and tracking rectangles of views.
#include <string>
#include <vector>

#include "ui/Cursor.h"
#include "ui/Event.h"
#include "ui/View.h"
#include "ui/test/UITest.h"

namespace ui {
namespace {

// A view that puts the pointing hand over its whole bounds and writes down
// the tracking events it gets.
class HandCursorView : public View {
public:
    static std::shared_ptr<HandCursorView> create(const Rect& frame)
    {
        return std::shared_ptr<HandCursorView>(new HandCursorView(frame));
    }
    void resetCursorRects() override
    {
        // Counts the calls, so a test can tell rectangles that were remade from rectangles that
        // were merely kept.
        ++resets;
        // Only adds. The old rectangle has to be discarded before this hook runs, or each reset
        // would leave one more behind.
        addCursorRect(bounds(), Cursor::pointingHandCursor());
    }
    // The user data names the tracking rectangle that reported. Exits are logged without it, so
    // two exits look alike in the log.
    void mouseEntered(const Event& e) override { events.push_back("entered " + e.userData().stringValue()); }
    void mouseExited(const Event&) override { events.push_back("exited"); }

    int resets { 0 };
    std::vector<std::string> events;

private:
    using View::View;
};

class ViewCursorRectsTest : public test::UITest {
protected:
    void SetUp() override
    {
        UITest::SetUp();
        window = makeWindow(Rect(100, 100, 400, 300));
        // Made but not yet put into the window: each test adds it itself, since the first one also
        // checks the view while it has no window.
        view = HandCursorView::create(Rect(50, 50, 100, 100));
        window->makeKeyAndOrderFront();
    }
    // Drops the cursors and keeps the rectangles, so a test can compare them with a plain list.
    std::vector<Rect> rects() const
    {
        std::vector<Rect> out;
        for (const auto& entry : view->cursorRects())
            out.push_back(entry.rect);
        return out;
    }

    WindowRef window;
    std::shared_ptr<HandCursorView> view;
};

TEST_F(ViewCursorRectsTest, RectsAreSetUpInAWindowAndRemadeWhenTheSizeChanges)
{
    view->setFrame(Rect(0, 0, 80, 80));
    EXPECT_EQ(view->resets, 0) << "outside a window nobody asks";

    window->contentView()->addSubview(view);
    EXPECT_EQ(rects(), (std::vector<Rect> { Rect(0, 0, 80, 80) }));
    EXPECT_EQ(view->cursorRects().front().cursor->kind(), Cursor::Kind::PointingHand);

    view->setFrameOrigin({ 10, 10 });
    // The one reset so far came from joining the window. Moving leaves the bounds as they were,
    // and cursor rectangles are given in the view's own coordinates.
    EXPECT_EQ(view->resets, 1) << "a move keeps the rectangles";
    view->setFrameSize({ 120, 60 });
    EXPECT_EQ(rects(), (std::vector<Rect> { Rect(0, 0, 120, 60) })) << "the old rectangle is discarded, not kept beside";

    window->invalidateCursorRectsForView(view.get());
    // Three resets: joining the window, the change of size, and this request.
    EXPECT_EQ(view->resets, 3);
    EXPECT_EQ(rects().size(), 1u);
}

TEST_F(ViewCursorRectsTest, OnlyTheViewsOwnWindowResetsItAndNoCursorAddsNothing)
{
    window->contentView()->addSubview(view);
    const int before = view->resets;
    // A second window that does not hold the view, so its request must leave the count alone.
    makeWindow()->invalidateCursorRectsForView(view.get());
    window->invalidateCursorRectsForView(nullptr);
    EXPECT_EQ(view->resets, before);

    // Clears the rectangle made on joining the window, so that an empty list afterwards shows the
    // null cursor added nothing.
    view->discardCursorRects();
    view->addCursorRect(Rect(0, 0, 5, 5), nullptr);
    EXPECT_TRUE(view->cursorRects().empty());
}

TEST_F(ViewCursorRectsTest, TrackingRectsReportUntilRemovedByTheirTag)
{
    window->contentView()->addSubview(view);
    const long first = view->addTrackingRect(Rect(0, 0, 100, 100), view, base::Value("a"), false);
    const long second = view->addTrackingRect(Rect(0, 0, 10, 10), view, base::Value("b"), false);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);

    // The view sits at (50, 50), so this is (5, 5) in it, inside both the large and the small
    // rectangle.
    sendMouse(window, EventType::MouseMoved, { 55, 55 });
    view->removeTrackingRect(second);
    // No rectangle was given the tag 99; removing it must leave the first one in place.
    view->removeTrackingRect(99);
    sendMouse(window, EventType::MouseMoved, { 200, 200 });
    sendMouse(window, EventType::MouseMoved, { 55, 55 });

    // Two entries but only one exit, because "b" was removed while the pointer was inside it and
    // reports nothing more. Coming back enters "a" alone.
    EXPECT_EQ(view->events, (std::vector<std::string> { "entered a", "entered b", "exited", "entered a" }));
    EXPECT_EQ(view->trackingAreas().size(), 1u);
}

TEST_F(ViewCursorRectsTest, AssumedInsideRectReportsTheFirstExit)
{
    window->contentView()->addSubview(view);
    // The last argument says the pointer is taken to be inside already. The first move, to (250,
    // 200) in the view and so outside its 100 by 100, then reports an exit with no entry before
    // it.
    view->addTrackingRect(view->bounds(), view, {}, true);
    sendMouse(window, EventType::MouseMoved, { 300, 250 });
    EXPECT_EQ(view->events, (std::vector<std::string> { "exited" }));
}

} // namespace
} // namespace ui
