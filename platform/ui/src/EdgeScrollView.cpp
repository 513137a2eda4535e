/*
 * Scrolls as usual until a wheel movement pushes past the top or bottom of the document, then
 * calls the edge handler instead of scrolling. Without a handler it behaves as a plain ScrollView.
 */
#include "ui/EdgeScrollView.h"

#include "ui/Event.h"

namespace ui {

EdgeScrollViewRef EdgeScrollView::create(const Rect& frame)
{
    EdgeScrollViewRef view(new EdgeScrollView(frame));
    setUp(*view);
    return view;
}

EdgeScrollView::EdgeScrollView(const Rect& frame)
    : ScrollView(frame)
{
}

void EdgeScrollView::setUp(EdgeScrollView& view)
{
    view.setContentView(ClipView::create());
}

std::optional<ScrollEdge> EdgeScrollView::edgePassedBy(double deltaY) const
{
    ClipViewRef clip = contentView();
    if (deltaY == 0 || !clip || !documentView())
        return std::nullopt;
    // Towards the top is towards smaller y in a flipped clip view, larger y otherwise.
    const bool towardsSmallerY = clip->isFlipped() == (deltaY > 0);
    Rect wanted = clip->bounds();
    wanted.origin.y = towardsSmallerY ? -1e12 : 1e12;
    // The clip view pulls the far-off target back to its limit. If that limit is where it already
    // stands, no room is left: a flipped view at y 0, scrolled up, gets 0 back and reports Top.
    if (clip->constrainBoundsRect(wanted).minY() != clip->bounds().minY())
        return std::nullopt;
    return deltaY > 0 ? ScrollEdge::Top : ScrollEdge::Bottom;
}

void EdgeScrollView::scrollWheel(const Event& event)
{
    std::optional<ScrollEdge> edge = m_edgeHandler ? edgePassedBy(event.scrollingDeltaY()) : std::nullopt;
    if (!edge)
        return ScrollView::scrollWheel(event);
    EdgeHandler handler = m_edgeHandler; // the handler may replace itself
    handler(*edge);
}

} // namespace ui
