/*
 * Exercises the view tree: order and nesting of subviews, the hooks on joining and leaving a
 * window, autoresizing, coordinate conversion, hit testing, layers, notifications, scrolling and
 * context menus. The trees are small and their frames chosen so that the expected numbers can be
 * worked out by hand. Plain views have y running up from the bottom; FlippedView gives the other
 * direction. HookView writes into a list that belongs to the test, so one list shows the order of
 * calls across several views.
 */
#include "ui/View.h"

#include <functional>
#include <string>
#include <vector>

#include "base/test/NotificationRecorder.h"
#include "ui/Menu.h"
#include "ui/ScrollView.h"
#include "ui/Window.h"
#include "ui/test/UITest.h"

namespace ui {
namespace {

// A view whose y runs down from its top edge, for the tests where the direction matters.
class FlippedView : public View {
public:
    static std::shared_ptr<FlippedView> create(const Rect& frame) { return std::shared_ptr<FlippedView>(new FlippedView(frame)); }
    bool isFlipped() const override { return true; }

protected:
    using View::View;
};

// Writes down the hooks the view tree calls, in order.
class HookView : public View {
public:
    // The log stays the caller's and must outlive the view, since note() writes through the
    // pointer without a check. It is set only after construction, so no hook may run from the
    // constructor.
    static std::shared_ptr<HookView> create(std::vector<std::string>* log, std::string name)
    {
        auto view = std::shared_ptr<HookView>(new HookView());
        view->m_log = log;
        view->m_name = std::move(name);
        return view;
    }
    void viewWillMoveToSuperview(View* s) override { note(s ? "willMoveToSuperview" : "willMoveToSuperview(null)"); }
    void viewDidMoveToSuperview() override { note("didMoveToSuperview"); }
    void viewWillMoveToWindow(Window* w) override { note(w ? "willMoveToWindow" : "willMoveToWindow(null)"); }
    void viewDidMoveToWindow() override { note("didMoveToWindow"); }
    void didAddSubview(View*) override { note("didAddSubview"); }
    void willRemoveSubview(View*) override { note("willRemoveSubview"); }

private:
    HookView() : View(Rect(0, 0, 10, 10)) { }
    void note(const std::string& what) { m_log->push_back(m_name + "." + what); }
    std::vector<std::string>* m_log { nullptr };
    std::string m_name;
};

class ViewTest : public test::UITest { };

// Turns the references into plain pointers, so a list can be compared by identity. The pointers
// own nothing; the views must be held elsewhere meanwhile.
std::vector<View*> raw(const std::vector<ViewRef>& views)
{
    std::vector<View*> result;
    for (const auto& v : views)
        result.push_back(v.get());
    return result;
}

TEST_F(ViewTest, SubviewsKeepTheirOrderAndPlacement)
{
    auto parent = View::create(Rect(0, 0, 100, 100));
    auto a = View::create(), b = View::create(), c = View::create(), d = View::create();
    parent->addSubview(a);
    parent->addSubview(b);
    // From [a, b] this gives [c, a, b]. The next line puts d directly after a, not at the end,
    // which gives [c, a, d, b].
    parent->addSubview(c, WindowOrderingMode::Below, a.get());
    parent->addSubview(d, WindowOrderingMode::Above, a.get());
    EXPECT_EQ(raw(parent->subviews()), (std::vector<View*> { c.get(), a.get(), d.get(), b.get() }));

    // Adding a view that is elsewhere moves it.
    auto other = View::create();
    other->addSubview(a);
    EXPECT_EQ(a->superview(), other);
    EXPECT_EQ(raw(parent->subviews()), (std::vector<View*> { c.get(), d.get(), b.get() }));

    b->removeFromSuperview();
    EXPECT_EQ(b->superview(), nullptr);
    EXPECT_EQ(raw(parent->subviews()), (std::vector<View*> { c.get(), d.get() }));
}

TEST_F(ViewTest, RefusesToContainItself)
{
    auto parent = View::create();
    auto child = View::create();
    parent->addSubview(child);
    // Would close a circle, parent to child to parent. It is refused like the plain self-add in
    // the next line, the tree stays as it was, and each attempt logs one message, hence the count
    // of 2.
    child->addSubview(parent);
    parent->addSubview(parent);
    EXPECT_EQ(parent->superview(), nullptr);
    EXPECT_TRUE(child->subviews().empty());
    EXPECT_EQ(log().count("would contain itself"), 2u);
}

TEST_F(ViewTest, HooksRunInOrderWhenAViewJoinsAndLeavesAWindow)
{
    // Declared before the window and the views, so it is destroyed after them and a hook that runs
    // late still has a list to write to.
    std::vector<std::string> hooks;
    auto window = makeWindow();
    auto parent = HookView::create(&hooks, "parent");
    auto child = HookView::create(&hooks, "child");
    window->contentView()->addSubview(parent);
    // Drops the hooks of the parent's own joining, so the list below holds those of the child
    // alone.
    hooks.clear();

    parent->addSubview(child);
    // The superview pair encloses the window pair, and the parent hears of its new subview last,
    // when the child is fully in place.
    EXPECT_EQ(hooks, (std::vector<std::string> { "child.willMoveToSuperview", "child.willMoveToWindow", "child.didMoveToWindow",
                                                 "child.didMoveToSuperview", "parent.didAddSubview" }));
    EXPECT_EQ(child->window(), window);

    hooks.clear();
    parent->removeFromSuperview();
    // The parent gets both its window hooks before the child gets its own. The child has no
    // superview hooks, because it stays in the parent and only loses the window. No
    // willRemoveSubview appears either, since the view losing a subview is the content view, which
    // does not log.
    EXPECT_EQ(hooks, (std::vector<std::string> { "parent.willMoveToSuperview(null)", "parent.willMoveToWindow(null)",
                                                 "parent.didMoveToWindow", "child.willMoveToWindow(null)",
                                                 "child.didMoveToWindow", "parent.didMoveToSuperview" }));
    EXPECT_EQ(child->window(), nullptr);
}

TEST_F(ViewTest, HiddenAncestorHidesDescendants)
{
    auto a = View::create(), b = View::create(), c = View::create();
    a->addSubview(b);
    b->addSubview(c);
    EXPECT_FALSE(c->isHiddenOrHasHiddenAncestor());
    a->setHidden(true);
    // The view's own flag stays untouched by its ancestor; only the question that looks upwards
    // sees the change.
    EXPECT_FALSE(c->isHidden());
    EXPECT_TRUE(c->isHiddenOrHasHiddenAncestor());
}

TEST_F(ViewTest, ViewWithTagSearchesTheTree)
{
    auto a = View::create(), b = View::create(), c = View::create();
    a->addSubview(b);
    b->addSubview(c);
    c->setTag(7);
    // A view that was given no tag answers -1.
    EXPECT_EQ(a->tag(), -1);
    EXPECT_EQ(a->viewWithTag(7), c);
    EXPECT_EQ(a->viewWithTag(8), nullptr);
}

// The platform's six bits against a superview growing from 300x200 to 400x260,
// for a view at (50, 40) of size 100x60: margins left 50, right 150, bottom 40, top 100.
TEST_F(ViewTest, AutoresizingMaskTable)
{
    using namespace Autoresizing;
    struct Case {
        uint32_t mask;
        Rect expected;
    };
    // The width grows by 100 and the height by 60. Parts not named in the mask keep their length,
    // and the named ones share the growth by their old lengths. Height with the lower margin
    // shares 60 as 40:60, so 24 and 36, which gives y 64 and height 96. Both side margins share
    // 100 as 50:150, so x moves by 25 to 75. A lone flexible part takes everything: the lower
    // margin goes from 40 to 100.
    const Case cases[] = {
        { NotSizable, Rect(50, 40, 100, 60) },
        { MinXMargin, Rect(150, 40, 100, 60) },
        { WidthSizable, Rect(50, 40, 200, 60) },
        { MaxXMargin, Rect(50, 40, 100, 60) },
        { MinYMargin, Rect(50, 100, 100, 60) },
        { HeightSizable, Rect(50, 40, 100, 120) },
        { MaxYMargin, Rect(50, 40, 100, 60) },
        // Flexible width, fixed right margin: grows by the whole 100.
        { WidthSizable | MinYMargin, Rect(50, 100, 200, 60) },
        // Two flexible parts share in proportion to their lengths: 50:100, 40:60.
        { MinXMargin | WidthSizable, Rect(50 + 100.0 / 3, 40, 100 + 200.0 / 3, 60) },
        { MinYMargin | HeightSizable, Rect(50, 64, 100, 96) },
        // Both margins flexible: the view keeps its relative place (50:150).
        { MinXMargin | MaxXMargin, Rect(75, 40, 100, 60) },
        // All three: 50:100:150 of 100.
        { MinXMargin | WidthSizable | MaxXMargin, Rect(50 + 50.0 / 3, 40, 100 + 100.0 / 3, 60) },
    };
    for (const auto& c : cases) {
        auto parent = View::create(Rect(0, 0, 300, 200));
        auto child = View::create(Rect(50, 40, 100, 60));
        child->setAutoresizingMask(c.mask);
        // Joining a superview resizes nothing; the mask takes effect on the change of size in the
        // next line.
        parent->addSubview(child);
        parent->setFrameSize({ 400, 260 });
        Rect f = child->frame();
        // Shares in thirds are not exact in floating point, hence the small tolerance.
        EXPECT_NEAR(f.origin.x, c.expected.origin.x, 1e-9) << "mask " << c.mask;
        EXPECT_NEAR(f.origin.y, c.expected.origin.y, 1e-9) << "mask " << c.mask;
        EXPECT_NEAR(f.size.width, c.expected.size.width, 1e-9) << "mask " << c.mask;
        EXPECT_NEAR(f.size.height, c.expected.size.height, 1e-9) << "mask " << c.mask;
    }
}

TEST_F(ViewTest, AutoresizingFollowsNestedViewsAndCanBeSwitchedOff)
{
    using namespace Autoresizing;
    auto parent = View::create(Rect(0, 0, 300, 200));
    auto child = View::create(Rect(0, 0, 300, 200));
    auto grandchild = View::create(Rect(10, 10, 20, 20));
    child->setAutoresizingMask(WidthSizable | HeightSizable);
    grandchild->setAutoresizingMask(MinXMargin);
    parent->addSubview(child);
    child->addSubview(grandchild);

    parent->setFrameSize({ 400, 200 });
    EXPECT_EQ(child->frame(), Rect(0, 0, 400, 200));
    // The parent's growth of 100 passes through the child, which takes all of it as width, and
    // reaches the grandchild's left margin: 10 becomes 110.
    EXPECT_EQ(grandchild->frame(), Rect(110, 10, 20, 20));

    // The switch belongs to the view whose subviews would be resized, so the child keeps its 400
    // when the parent grows to 500.
    parent->setAutoresizesSubviews(false);
    parent->setFrameSize({ 500, 200 });
    EXPECT_EQ(child->frame(), Rect(0, 0, 400, 200));
}

TEST_F(ViewTest, FrameChangePostsNotificationAndResizesBounds)
{
    auto view = View::create(Rect(0, 0, 10, 10));
    base::test::NotificationRecorder posted({ kViewFrameDidChangeNotification }, view.get());
    view->setFrame(Rect(5, 5, 30, 20));
    // The same frame again is no change and posts nothing, which keeps the count below at 1.
    view->setFrame(Rect(5, 5, 30, 20));
    EXPECT_EQ(posted.count(), 1u);
    // The bounds take the new size, while their origin stays at zero whatever the frame's origin
    // is.
    EXPECT_EQ(view->bounds(), Rect(0, 0, 30, 20));
}

TEST_F(ViewTest, ConvertsBetweenFlippedAndUnflippedViews)
{
    // An unflipped root of 200x200 holds a flipped view at (20, 50) of 100x100,
    // which holds an unflipped view at (10, 10) of 30x20 (10 from its top).
    auto root = View::create(Rect(0, 0, 200, 200));
    auto flipped = FlippedView::create(Rect(20, 50, 100, 100));
    auto inner = View::create(Rect(10, 10, 30, 20));
    root->addSubview(flipped);
    flipped->addSubview(inner);

    // The flipped view's top-left corner is at the root's (20, 150).
    EXPECT_EQ(flipped->convertPointToView({ 0, 0 }, root.get()), (Point { 20, 150 }));
    EXPECT_EQ(root->convertPointToView({ 20, 150 }, flipped.get()), (Point { 0, 0 }));
    // In x, 25 - 20 = 5. In y, the point is 10 above the flipped view's bottom edge at 50, so 100
    // - 10 = 90 down from its top.
    EXPECT_EQ(flipped->convertPointFromView({ 25, 60 }, root.get()), (Point { 5, 90 }));
    // The inner view's origin (its lower-left corner) is 30 down from the flipped view's top.
    EXPECT_EQ(inner->convertPointToView({ 0, 0 }, flipped.get()), (Point { 10, 30 }));
    // The flipped view's top is at 150 in the root, and 30 down from it is 120; in x, 20 + 10 =
    // 30.
    EXPECT_EQ(inner->convertPointToView({ 0, 0 }, root.get()), (Point { 30, 120 }));
    // Rects come back with a positive size and the right corner as origin.
    EXPECT_EQ(inner->convertRectToView(inner->bounds(), flipped.get()), Rect(10, 10, 30, 20));
    EXPECT_EQ(inner->convertRectToView(inner->bounds(), root.get()), Rect(30, 120, 30, 20));
    EXPECT_EQ(root->convertRectToView(Rect(30, 120, 30, 20), inner.get()), Rect(0, 0, 30, 20));
}

TEST_F(ViewTest, BoundsOriginShiftsTheContent)
{
    auto root = View::create(Rect(0, 0, 200, 200));
    auto clip = View::create(Rect(10, 10, 50, 50));
    root->addSubview(clip);
    // The content point (0, 100) now sits at the clip's lower-left corner, which is (10, 10) in
    // the root.
    clip->setBoundsOrigin({ 0, 100 });
    EXPECT_EQ(clip->convertPointToView({ 0, 100 }, root.get()), (Point { 10, 10 }));
}

TEST_F(ViewTest, ConvertsToScreenOnASecondMonitorWithNegativeOrigin)
{
    useTwoScreens();
    auto window = makeWindow(Rect(-1500, 300, 400, 300));
    auto view = View::create(Rect(50, 60, 100, 100));
    window->contentView()->addSubview(view);

    EXPECT_EQ(window->screen(), Screen::screens()[1]);
    // The offsets add up through the content view and the window: -1500 + 50 = -1450 and 300 + 60
    // = 360.
    EXPECT_EQ(view->convertRectToScreen(Rect(0, 0, 10, 10)), Rect(-1450, 360, 10, 10));
    EXPECT_EQ(view->convertPointFromScreen({ -1450, 360 }), (Point { 0, 0 }));
    EXPECT_EQ(window->backingScaleFactor(), 2);
}

TEST_F(ViewTest, VisibleRectIsClippedBySuperviews)
{
    auto root = View::create(Rect(0, 0, 100, 100));
    auto view = View::create(Rect(80, -10, 40, 40));
    root->addSubview(view);
    // The view spans x 80 to 120 and y -10 to 30 in the root. The root cuts it at 100 and at 0,
    // which leaves 20 by 30, and the answer is in the view's own coordinates, so y starts at 10.
    EXPECT_EQ(view->visibleRect(), Rect(0, 10, 20, 30));
}

TEST_F(ViewTest, HitTestFindsTheDeepestVisibleViewWithThePlatformEdgeRule)
{
    auto root = View::create(Rect(0, 0, 200, 200));
    auto back = View::create(Rect(0, 0, 100, 100));
    auto front = View::create(Rect(50, 50, 100, 100));
    auto deep = View::create(Rect(10, 10, 20, 20));
    root->addSubview(back);
    root->addSubview(front);
    front->addSubview(deep);

    // The point is (25, 25) in front, within deep's 10 to 30. The next one, (55, 90), is (5, 40)
    // in front and misses deep.
    EXPECT_EQ(root->hitTest({ 75, 75 }), deep);        // front wins over back, deep over front
    EXPECT_EQ(root->hitTest({ 55, 90 }), front);
    EXPECT_EQ(root->hitTest({ 20, 20 }), back);
    EXPECT_EQ(root->hitTest({ 300, 20 }), nullptr);
    // Unflipped: the bottom edge is out, the top edge in; left in, right out.
    EXPECT_EQ(root->hitTest({ 20, 0 }), nullptr);
    EXPECT_EQ(root->hitTest({ 0, 200 }), root);
    EXPECT_EQ(root->hitTest({ 200, 100 }), nullptr);

    front->setHidden(true);
    // Hiding front takes deep out with it, and the point falls through to back.
    EXPECT_EQ(root->hitTest({ 75, 75 }), back);
}

TEST_F(ViewTest, LayerPropertiesAreKeptWhileLayerBacked)
{
    auto view = View::create();
    EXPECT_EQ(view->layer(), nullptr);
    view->setWantsLayer(true);
    // Stops the test when there is no layer, since the lines below write through the pointer.
    ASSERT_NE(view->layer(), nullptr);
    view->layer()->cornerRadius = 4;
    view->layer()->opacity = 0.5;
    EXPECT_EQ(view->layer()->cornerRadius, 4);
    view->setWantsLayer(false);
    EXPECT_EQ(view->layer(), nullptr);
}

} // namespace
} // namespace ui

namespace ui {
namespace {

// The unnamed namespace reopened above is the same one as before within this file, so ViewTest and
// FlippedView can be used here.
TEST_F(ViewTest, FrameAndBoundsNotificationsFollowTheirFlags)
{
    // Pairs a notification with the flag that allows it and a change that would post it, so frame
    // and bounds run through the same steps.
    struct Case {
        const char* name;
        std::function<void(View&, bool)> setFlag;
        std::function<void(View&, double)> change;
    };
    const std::vector<Case> cases {
        { kViewFrameDidChangeNotification, [](View& v, bool f) { v.setPostsFrameChangedNotifications(f); },
          [](View& v, double x) { v.setFrameOrigin({ x, 0 }); } },
        { kViewBoundsDidChangeNotification, [](View& v, bool f) { v.setPostsBoundsChangedNotifications(f); },
          [](View& v, double x) { v.setBoundsOrigin({ x, 0 }); } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto view = View::create(Rect(0, 0, 10, 10));
        EXPECT_TRUE(view->postsFrameChangedNotifications());
        EXPECT_TRUE(view->postsBoundsChangedNotifications());
        base::test::NotificationRecorder posted({ c.name }, view.get());
        // The three changes use different values because an unchanged frame posts nothing. The
        // second falls while the flag is off and is not made up for when the flag comes back, so
        // two are counted.
        c.change(*view, 1);
        c.setFlag(*view, false);
        c.change(*view, 2);
        c.setFlag(*view, true);
        c.change(*view, 3);
        EXPECT_EQ(posted.count(), 2u);
    }
}

TEST_F(ViewTest, ScrollRectToVisibleScrollsTheNearestClipViewAbove)
{
    auto scrollView = ScrollView::create(Rect(0, 0, 100, 100));
    auto document = FlippedView::create(Rect(0, 0, 100, 1000));
    auto inner = FlippedView::create(Rect(0, 500, 100, 200));
    document->addSubview(inner);
    scrollView->setDocumentView(document);

    EXPECT_EQ(inner->enclosingScrollView(), scrollView);
    EXPECT_EQ(document->enclosingScrollView(), scrollView);
    EXPECT_EQ(scrollView->enclosingScrollView(), nullptr);

    EXPECT_TRUE(inner->scrollRectToVisible(Rect(0, 150, 10, 20))); // 650..670 of the document
    // Scrolls no further than needed: the lower end of the wanted part, 670, comes to the lower
    // edge of the 100 high view, so 570 is at the top.
    EXPECT_EQ(scrollView->documentVisibleRect(), Rect(0, 570, 100, 100));
    EXPECT_FALSE(inner->scrollRectToVisible(Rect(0, 150, 10, 20))); // already shown
    EXPECT_FALSE(View::create(Rect(0, 0, 10, 10))->scrollRectToVisible(Rect(0, 0, 1, 1))); // no clip view

    inner->scrollPoint({ 0, 30 }); // 530 of the document at the top
    EXPECT_EQ(scrollView->documentVisibleRect(), Rect(0, 530, 100, 100));
    document->scrollPoint({ 0, 990 }); // past the end: as far as the document goes
    // The document is 1000 high and 100 of it show, so 900 is the furthest the top can go.
    EXPECT_EQ(scrollView->documentVisibleRect(), Rect(0, 900, 100, 100));
    document->scrollPoint({ 0, 0 });
    EXPECT_EQ(scrollView->documentVisibleRect(), Rect(0, 0, 100, 100));
    View::create(Rect(0, 0, 10, 10))->scrollPoint({ 5, 5 }); // no clip view: nothing happens
}

TEST_F(ViewTest, ARightClickPopsUpTheViewsMenuOrGoesOnWithout)
{
    auto window = makeWindow(Rect(100, 100, 200, 200));
    auto view = View::create(Rect(0, 0, 200, 200));
    window->setContentView(view);
    window->makeKeyAndOrderFront();
    std::vector<const View*> shownFor;
    // Answers in place of a menu on the screen: it notes the view the menu was asked for and
    // chooses nothing.
    Menu::setPopUpScript([&](const PopUpRequest& request) {
        shownFor.push_back(request.view);
        return MenuChoice::none();
    });
    // The view has no menu yet, so the click must not reach the script.
    sendMouse(window, EventType::RightMouseDown, { 50, 50 });
    EXPECT_TRUE(shownFor.empty());
    view->setMenu(Menu::create("context"));
    sendMouse(window, EventType::RightMouseDown, { 50, 50 });
    // Exactly one entry, from the second click, and it names the view that was clicked.
    EXPECT_EQ(shownFor, (std::vector<const View*> { view.get() }));
}

} // namespace
} // namespace ui
