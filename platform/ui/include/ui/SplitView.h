#pragma once

#include <memory>
#include <vector>

#include "ui/View.h"

namespace ui {

class SplitView;
using SplitViewRef = std::shared_ptr<SplitView>;

enum class SplitViewDividerStyle { Thick = 1, Thin = 2, PaneSplitter = 3 };

namespace SplitViewNotification {
constexpr const char* WillResizeSubviews = "NSSplitViewWillResizeSubviewsNotification";
constexpr const char* DidResizeSubviews = "NSSplitViewDidResizeSubviewsNotification";
constexpr const char* DividerIndexKey = "NSSplitViewDividerIndex";
} // namespace SplitViewNotification

// What a split view asks its delegate, with the platform's default answers.
// Coordinates run along the split: x for a vertical split, y from the top
// for a horizontal one.
class SplitViewDelegate {
public:
    virtual ~SplitViewDelegate() = default;

    virtual bool canCollapseSubview(SplitView&, View&) { return false; }
    virtual double constrainMinCoordinate(SplitView&, double proposedMinimum, long dividerIndex) { (void)dividerIndex; return proposedMinimum; }
    virtual double constrainMaxCoordinate(SplitView&, double proposedMaximum, long dividerIndex) { (void)dividerIndex; return proposedMaximum; }
    virtual double constrainSplitPosition(SplitView&, double proposedPosition, long dividerIndex) { (void)dividerIndex; return proposedPosition; }
    virtual bool shouldAdjustSizeOfSubview(SplitView&, View&) { return true; }
    // Asked for a divider next to a collapsed subview: true takes it away.
    virtual bool shouldHideDividerAtIndex(SplitView&, long dividerIndex) { (void)dividerIndex; return false; }
    // Lays the subviews out after the split view's size changed; false lets
    // the split view do it.
    virtual bool resizeSubviewsWithOldSize(SplitView&, Size oldSize) { (void)oldSize; return false; }
    virtual void splitViewWillResizeSubviews(SplitView&) { }
    virtual void splitViewDidResizeSubviews(SplitView&) { }
};

// Lays its subviews side by side (vertical dividers) or stacked from the top
// (horizontal dividers, the view is flipped) with a divider between each two.
// A divider moves (by code or by dragging) within the room of its two
// neighbours, narrowed by the delegate's minimum and maximum; past the limit
// it stops there, or collapses the neighbour when the delegate allows it and
// the divider went more than half way beyond the limit. A collapsed subview is
// hidden and takes no room until a divider move opens it again.
class SplitView : public View {
public:
    static SplitViewRef create(const Rect& frame = {});

    bool isVertical() const { return m_vertical; }
    void setVertical(bool vertical);
    SplitViewDividerStyle dividerStyle() const { return m_dividerStyle; }
    void setDividerStyle(SplitViewDividerStyle style);
    // 9 points for thick dividers and pane splitters, 1 for thin ones.
    virtual double dividerThickness() const;

    std::shared_ptr<SplitViewDelegate> delegate() const { return m_delegate.lock(); }
    // Not retained.
    void setDelegate(const std::shared_ptr<SplitViewDelegate>& delegate) { m_delegate = delegate; }

    bool isFlipped() const override { return true; }

    long numberOfDividers() const;
    // The divider's leading edge along the split.
    double positionOfDividerAtIndex(long dividerIndex) const;
    Rect dividerRect(long dividerIndex) const;
    void setPosition(double position, long dividerIndex);
    bool isSubviewCollapsed(const View* subview) const;

    // Fills the split view: every open subview keeps its share of the length.
    void adjustSubviews();
    void resizeSubviewsWithOldSize(Size oldSize) override;

    void mouseDown(const Event& event) override;
    void mouseDragged(const Event& event) override;
    void mouseUp(const Event& event) override;
    void drawRect(const Rect& dirtyRect) override;
    virtual void drawDividerInRect(const Rect& rect);
    void willRemoveSubview(View* subview) override;

protected:
    explicit SplitView(const Rect& frame);

private:
    double length() const;
    double along(Point point) const { return m_vertical ? point.x : point.y; }
    double sizeOf(const View& view) const;
    double effectiveThickness(long dividerIndex) const;
    std::vector<double> currentSizes() const;
    void tile(const std::vector<double>& sizes);
    void setCollapsed(View& view, bool collapsed);
    void fillProportionally();
    void notify(bool did, long dividerIndex = -1);
    long dividerAt(Point point) const;

    bool m_vertical { false };
    SplitViewDividerStyle m_dividerStyle { SplitViewDividerStyle::Thick };
    std::weak_ptr<SplitViewDelegate> m_delegate;
    std::vector<const View*> m_collapsed;
    long m_draggedDivider { -1 };
    double m_grabOffset { 0 };
};

} // namespace ui
