/*
 * Checks drawing by reading back the operations a GraphicsContext recorded rather than by looking
 * at pixels. DrawingView runs a lambda as its drawRect; the window's display or displayInContext
 * sets the current context, the BezierPath and context calls append operations to it, and the
 * tests then compare kinds, rectangles and transforms. Other tests drive a context directly,
 * without a view, to pin down its state stack, and the last ones cover transform arithmetic and
 * path shapes. Outside a display there is no current context, and drawing then has no effect.
 */
#include <functional>
#include <vector>

#include "ui/AffineTransform.h"
#include "ui/BezierPath.h"
#include "ui/GraphicsContext.h"
#include "ui/View.h"
#include "ui/test/UITest.h"

namespace ui {
namespace {

using Kind = DrawOperation::Kind;

// A view whose drawRect runs the given drawing code.
class DrawingView : public View {
public:
    // The drawing code and flip flag are set after construction because the constructors are just
    // those inherited from View. A null draw is allowed and gives a view that counts its draws but
    // records nothing.
    static std::shared_ptr<DrawingView> create(const Rect& frame, std::function<void(const Rect&)> draw, bool flipped = false)
    {
        auto view = std::shared_ptr<DrawingView>(new DrawingView(frame));
        view->m_draw = std::move(draw);
        view->m_flipped = flipped;
        return view;
    }
    void drawRect(const Rect& dirty) override
    {
        // Counted before the null check, so views made without drawing code can still show how
        // often they were drawn.
        ++draws;
        if (m_draw)
            m_draw(dirty);
    }
    bool isFlipped() const override { return m_flipped; }
    int draws { 0 };

private:
    using View::View;
    std::function<void(const Rect&)> m_draw;
    bool m_flipped { false };
};

// Reduces operations to their kinds, so a whole sequence can be compared in one expectation before
// single fields are checked.
std::vector<Kind> kindsOf(const std::vector<DrawOperation>& ops)
{
    std::vector<Kind> kinds;
    for (const auto& op : ops)
        kinds.push_back(op.kind);
    return kinds;
}

class DrawingTest : public test::UITest { };

TEST_F(DrawingTest, RecorderShowsWhatAViewDrewInOrder)
{
    auto window = makeWindow(Rect(0, 0, 300, 200));
    auto view = DrawingView::create(Rect(10, 20, 100, 50), [](const Rect& dirty) {
        auto* context = GraphicsContext::current();
        ASSERT_NE(context, nullptr);
        BezierPath::fillRect(dirty);
        BezierPath::bezierPathWithRoundedRect(Rect(0, 0, 100, 50), 4, 4)->fill();
        // The shadow is set between save and restore, so the image is drawn with it and the text
        // after the restore is not.
        context->saveGraphicsState();
        context->setShadow(Shadow { { 0, -1 }, 2, nullptr });
        context->drawImage(nullptr, Rect(30, 10, 40, 30), {}, 0.5);
        GraphicsContext::restoreGraphicsState();
        context->drawText("Hello", Rect(5, 5, 90, 16), base::Dictionary { { "NSFont", "Lucida Grande 13" } });
        BezierPath::strokeLineFromPoint({ 0, 50 }, { 100, 50 });
        // Stays in effect until the end of the drawing, so the clip and gradient that follow are
        // shifted 5 to the right.
        context->concat(AffineTransform::translation(5, 0));
        BezierPath::clipRect(Rect(0, 0, 50, 50));
        context->drawLinearGradient({ nullptr, nullptr }, { 0, 1 }, Rect(0, 0, 50, 50), 90);
    });
    window->contentView()->addSubview(view);
    window->display();

    const auto& ops = view->lastDrawing();
    // The kinds match the calls one for one. The save and concat that place the view in the window
    // are not in the list, so the indexes below count just the view's own operations.
    EXPECT_EQ(kindsOf(ops), (std::vector<Kind> { Kind::FillRect, Kind::FillPath, Kind::Save, Kind::SetShadow,
                                                 Kind::DrawImage, Kind::Restore, Kind::DrawText, Kind::StrokePath,
                                                 Kind::Concat, Kind::Clip, Kind::Gradient }));
    EXPECT_EQ(ops[0].rect, Rect(0, 0, 100, 50));
    ASSERT_TRUE(ops[1].path->shape());
    EXPECT_EQ(ops[1].path->shape()->kind, BezierPath::ShapeKind::RoundedRect);
    EXPECT_EQ(ops[1].path->shape()->xRadius, 4);
    EXPECT_EQ(ops[4].rect, Rect(30, 10, 40, 30));
    EXPECT_EQ(ops[4].fraction, 0.5);
    // An operation carries the shadow in force when it was recorded, so the later restore does not
    // take it away from the image.
    ASSERT_TRUE(ops[4].shadow);
    EXPECT_EQ(ops[4].shadow->blurRadius, 2);
    EXPECT_FALSE(ops[6].shadow); // restored away
    EXPECT_EQ(ops[6].text, "Hello");
    EXPECT_EQ(ops[6].attributes["NSFont"].stringValue(), "Lucida Grande 13");
    EXPECT_EQ(ops[10].angle, 90);
    EXPECT_EQ(ops[10].locations, (std::vector<double> { 0, 1 }));
    // The transform in effect maps the view's origin to its place in the window.
    EXPECT_EQ(ops[0].ctm.transformPoint({ 0, 0 }), (Point { 10, 20 }));
    // The view's origin (10, 20) plus the concat of 5 gives (15, 20).
    EXPECT_EQ(ops[10].ctm.transformPoint({ 0, 0 }), (Point { 15, 20 }));
    for (const auto& op : ops)
        EXPECT_EQ(op.view, view.get());
}

TEST_F(DrawingTest, SuperviewDrawsBeforeSubviewsAndHiddenViewsDoNotDraw)
{
    auto window = makeWindow(Rect(0, 0, 300, 200));
    std::vector<std::string> order;
    auto parent = DrawingView::create(Rect(0, 0, 200, 200), [&](const Rect&) { order.push_back("parent"); });
    auto first = DrawingView::create(Rect(0, 0, 50, 50), [&](const Rect&) { order.push_back("first"); });
    auto second = DrawingView::create(Rect(50, 0, 50, 50), [&](const Rect&) { order.push_back("second"); });
    auto hidden = DrawingView::create(Rect(0, 50, 50, 50), [&](const Rect&) { order.push_back("hidden"); });
    window->contentView()->addSubview(parent);
    parent->addSubview(first);
    parent->addSubview(second);
    parent->addSubview(hidden);
    // Hidden after it was added, so it is still in the tree when the window displays and has to be
    // skipped by the walk.
    hidden->setHidden(true);
    window->display();
    EXPECT_EQ(order, (std::vector<std::string> { "parent", "first", "second" }));
}

TEST_F(DrawingTest, ViewsThatNeedDisplayAreDrawnAtTheEndOfTheRunLoopPass)
{
    auto window = makeWindow(Rect(0, 0, 300, 200));
    auto a = DrawingView::create(Rect(0, 0, 50, 50), nullptr);
    auto b = DrawingView::create(Rect(50, 0, 50, 50), nullptr);
    window->contentView()->addSubview(a);
    window->contentView()->addSubview(b);
    window->orderFront();
    // Advancing by zero runs one run loop pass without moving the clock. Ordering the window front
    // is enough to have both views drawn once in it.
    advance(0);
    EXPECT_EQ(a->draws, 1);
    EXPECT_EQ(b->draws, 1);
    EXPECT_FALSE(a->needsDisplay());

    // Marking one view leaves its sibling alone: a stays at 1 draw while b goes to 2.
    b->setNeedsDisplay(true);
    advance(0);
    EXPECT_EQ(a->draws, 1);
    EXPECT_EQ(b->draws, 2);

    // A window off screen draws nothing.
    window->orderOut();
    b->setNeedsDisplay(true);
    advance(0);
    EXPECT_EQ(b->draws, 2);
}

TEST_F(DrawingTest, FlippedViewDrawsWithItsOriginAtTheTop)
{
    auto window = makeWindow(Rect(0, 0, 300, 200));
    bool flippedSeen = false;
    auto view = DrawingView::create(Rect(10, 20, 100, 50), [&](const Rect&) {
        flippedSeen = GraphicsContext::current()->isFlipped();
        BezierPath::fillRect(Rect(0, 0, 10, 10));
    }, true);
    window->contentView()->addSubview(view);
    window->display();
    const auto& op = view->lastDrawing().at(0);
    EXPECT_TRUE(flippedSeen);
    // The view spans y 20 to 70 in the window. With the origin at the top, y 0 to 10 in the view
    // is 70 down to 60 in the window, hence a rectangle starting at y 60.
    EXPECT_EQ(op.ctm.transformRect(op.rect), Rect(10, 60, 10, 10));
}

TEST_F(DrawingTest, DisplayInContextDrawsAViewOutsideAWindow)
{
    auto view = DrawingView::create(Rect(40, 40, 20, 20), [](const Rect&) { BezierPath::fillRect(Rect(0, 0, 20, 20)); });
    view->display(); // no window: nothing
    EXPECT_EQ(view->draws, 0);
    GraphicsContext context;
    view->displayInContext(context);
    EXPECT_EQ(view->draws, 1);
    auto ops = context.operationsOf(view.get());
    ASSERT_EQ(ops.size(), 1u);
    // The view's own origin becomes (0, 0) of the context; its frame origin of (40, 40) plays no
    // part when it is drawn this way.
    EXPECT_EQ(ops[0].ctm.transformRect(ops[0].rect), Rect(0, 0, 20, 20));
    // The context is current just for the length of displayInContext; afterwards the previous
    // state, here none, is back.
    EXPECT_EQ(GraphicsContext::current(), nullptr);
}

TEST_F(DrawingTest, TheWalkOfTheViewTreeIsRecordedOnlyInAContextHandedIn)
{
    auto window = makeWindow(Rect(0, 0, 300, 200));
    auto parent = DrawingView::create(Rect(10, 10, 100, 100), nullptr);
    auto child = DrawingView::create(Rect(5, 5, 20, 20), [](const Rect&) { BezierPath::fillRect(Rect(0, 0, 20, 20)); });
    window->contentView()->addSubview(parent);
    parent->addSubview(child);
    window->display();
    ASSERT_EQ(kindsOf(child->lastDrawing()), (std::vector<Kind> { Kind::FillRect }));
    // Nested origins add up: 10 from the parent and 5 from the child give 15 on each axis.
    EXPECT_EQ(child->lastDrawing()[0].ctm.transformPoint({ 0, 0 }), (Point { 15, 15 }));

    GraphicsContext handedIn;
    parent->displayInContext(handedIn);
    // Each view entered adds a save and a concat, and a restore when it is left. The child's pair
    // nests inside the parent's, which itself draws nothing, so the fill sits in the middle.
    EXPECT_EQ(handedIn.kinds(), (std::vector<Kind> { Kind::Save, Kind::Concat, Kind::Save, Kind::Concat, Kind::FillRect,
                                                     Kind::Restore, Kind::Restore }));

    GraphicsContext quiet;
    // Entering and leaving a view still changes the transform in this mode but adds no operations,
    // so the fill is the single entry and yet carries the translation of 10.
    quiet.setRecordsOnlyDrawing(true);
    quiet.enterView(AffineTransform::translation(10, 0));
    quiet.fillRect(Rect(0, 0, 5, 5));
    quiet.leaveView();
    quiet.leaveView(); // unmatched: ignored
    EXPECT_EQ(quiet.kinds(), (std::vector<Kind> { Kind::FillRect }));
    EXPECT_EQ(quiet.operations()[0].ctm, AffineTransform::translation(10, 0));
    // Back to identity: the matched leave undid the translation and the extra one changed nothing.
    EXPECT_EQ(quiet.ctm(), AffineTransform {});
}

TEST_F(DrawingTest, ContextKeepsStateWithSaveAndRestore)
{
    GraphicsContext context;
    context.concat(AffineTransform::translation(10, 0));
    context.clipToRect(Rect(0, 0, 50, 50));
    context.save();
    context.concat(AffineTransform::scale(2, 2));
    context.clipToRect(Rect(0, 0, 10, 100));
    // Clips are kept in base coordinates and intersected. The first is (10, 0, 50, 50) after the
    // translation. The second, scaled by 2 and moved by 10, is (10, 0, 20, 200), and the overlap
    // is (10, 0, 20, 50).
    EXPECT_EQ(context.clipInBase(), Rect(10, 0, 20, 50));
    context.restore();
    context.restore(); // unmatched: ignored
    // The second restore found nothing saved, so the clip and translation set before the save
    // survive instead of being reset.
    EXPECT_EQ(context.clipInBase(), Rect(10, 0, 50, 50));
    EXPECT_EQ(context.ctm(), AffineTransform::translation(10, 0));
}

TEST_F(DrawingTest, AffineTransformsComposeAsThePlatformDoes)
{
    // For the point (1, 1), x is 1 * 2 + 10 = 12 and y is 1 * 3 + 20 = 23. Translating first would
    // give (22, 63).
    auto t = AffineTransform::translation(10, 20).scaledBy(2, 3);
    // Scaled first, then translated.
    EXPECT_EQ(t.transformPoint({ 1, 1 }), (Point { 12, 23 }));
    Point back = t.inverted().transformPoint({ 12, 23 });
    EXPECT_NEAR(back.x, 1, 1e-12);
    EXPECT_NEAR(back.y, 1, 1e-12);
    // The angle is in degrees, and a positive one turns the x axis toward the y axis. The sine and
    // cosine are not exact, so the results are compared with a tolerance.
    auto r = AffineTransform::rotation(90);
    Point p = r.transformPoint({ 1, 0 });
    EXPECT_NEAR(p.x, 0, 1e-12);
    EXPECT_NEAR(p.y, 1, 1e-12);
    // A scale of zero has no inverse; the identity is returned instead of infinities.
    EXPECT_EQ(AffineTransform::scale(0, 1).inverted(), AffineTransform {});
}

TEST_F(DrawingTest, PathShapesAndBounds)
{
    auto rounded = BezierPath::bezierPathWithRoundedRect(Rect(0, 0, 10, 40), 20, 3);
    ASSERT_TRUE(rounded->shape());
    EXPECT_EQ(rounded->shape()->xRadius, 5); // held to half the width
    EXPECT_EQ(rounded->bounds(), Rect(0, 0, 10, 40));
    // With both radii zero the shape is reported as a plain rectangle, so code that switches on
    // the kind sees no rounded one.
    auto plain = BezierPath::bezierPathWithRoundedRect(Rect(0, 0, 10, 10), 0, 0);
    EXPECT_EQ(plain->shape()->kind, BezierPath::ShapeKind::Rect);
    auto oval = BezierPath::bezierPathWithOvalInRect(Rect(0, 0, 20, 10));
    EXPECT_EQ(oval->bounds(), Rect(0, 0, 20, 10));
    // A path remembers its shape only while it is exactly that shape; one more segment makes it a
    // general path.
    oval->lineToPoint({ 30, 30 });
    EXPECT_FALSE(oval->shape());
    // Drawing with no context does nothing.
    oval->fill();
    BezierPath::fillRect(Rect(0, 0, 1, 1));
}

} // namespace
} // namespace ui
