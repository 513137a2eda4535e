#pragma once

#include <memory>

#include "ui/ClipView.h"

namespace ui {

class ScrollView;
using ScrollViewRef = std::shared_ptr<ScrollView>;

// Scroller styles with the platform's values: legacy scrollers take room
// from the content, overlay scrollers float over it.
enum class ScrollerStyle { Legacy = 0, Overlay = 1 };
enum class BorderType { NoBorder = 0, LineBorder = 1, BezelBorder = 2, GrooveBorder = 3 };

// What a scroller shows: whether it is hidden, where the knob is (0 at the
// top or left, 1 at the bottom or right) and how much of the track it takes.
struct Scroller {
    bool hidden { true };
    double value { 0 };
    double knobProportion { 1 };
};

// A clip view onto a document view, with a vertical and a horizontal
// scroller. A scroller shows when the scroll view has it and, if scrollers
// autohide, only while the document is longer than the clip view along it.
// Scroll-wheel events scroll the document.
class ScrollView : public View {
public:
    static constexpr double kScrollerWidth = 15;
    static constexpr double kDefaultLineScroll = 10;

    static ScrollViewRef create(const Rect& frame = {});

    ClipViewRef contentView() const { return m_contentView; }
    void setContentView(const ClipViewRef& clipView);
    ViewRef documentView() const { return m_contentView->documentView(); }
    void setDocumentView(const ViewRef& view);
    Rect documentVisibleRect() const { return m_contentView->documentVisibleRect(); }
    // The size of the clip view.
    Size contentSize() const { return m_contentView->frame().size; }

    bool hasVerticalScroller() const { return m_hasVerticalScroller; }
    void setHasVerticalScroller(bool flag);
    bool hasHorizontalScroller() const { return m_hasHorizontalScroller; }
    void setHasHorizontalScroller(bool flag);
    bool autohidesScrollers() const { return m_autohidesScrollers; }
    void setAutohidesScrollers(bool flag);
    virtual ScrollerStyle scrollerStyle() const { return m_scrollerStyle; }
    virtual void setScrollerStyle(ScrollerStyle style);
    const Scroller& verticalScroller() const { return m_vertical; }
    const Scroller& horizontalScroller() const { return m_horizontal; }

    BorderType borderType() const { return m_borderType; }
    void setBorderType(BorderType type);
    bool drawsBackground() const { return m_contentView->drawsBackground(); }
    void setDrawsBackground(bool draws) { m_contentView->setDrawsBackground(draws); }
    std::shared_ptr<Color> backgroundColor() const { return m_contentView->backgroundColor(); }
    void setBackgroundColor(std::shared_ptr<Color> color) { m_contentView->setBackgroundColor(std::move(color)); }
    const EdgeInsets& contentInsets() const { return m_contentView->contentInsets(); }
    void setContentInsets(const EdgeInsets& insets);
    bool automaticallyAdjustsContentInsets() const { return m_automaticallyAdjustsContentInsets; }
    void setAutomaticallyAdjustsContentInsets(bool flag) { m_automaticallyAdjustsContentInsets = flag; }
    double verticalLineScroll() const { return m_verticalLineScroll; }
    void setVerticalLineScroll(double points) { m_verticalLineScroll = points; }
    double horizontalLineScroll() const { return m_horizontalLineScroll; }
    void setHorizontalLineScroll(double points) { m_horizontalLineScroll = points; }

    // Brings the scrollers up to date with the clip view (after it scrolled
    // or the document changed); lays the scroll view out again when a
    // scroller appears or goes.
    virtual void reflectScrolledClipView(ClipView& clipView);
    // Lays out the document's header view (when it has one) along the top,
    // the clip view below it, and the scrollers. The header follows the
    // document's horizontal scrolling.
    void tile();
    // The document's header view while it is shown here; null when none.
    const ViewRef& headerView() const { return m_headerView; }

    void resizeSubviewsWithOldSize(Size oldSize) override;
    void scrollWheel(const Event& event) override;

protected:
    explicit ScrollView(const Rect& frame);

private:
    double borderWidth() const;
    bool scrollerShows(bool has, double documentLength, double clipLength) const;
    void updateScrollers();
    double placeHeaderView(const ViewRef& document);
    void followWithHeader();

    ClipViewRef m_contentView;
    ViewRef m_headerView;
    bool m_hasVerticalScroller { false };
    bool m_hasHorizontalScroller { false };
    bool m_autohidesScrollers { false };
    ScrollerStyle m_scrollerStyle { ScrollerStyle::Overlay };
    BorderType m_borderType { BorderType::NoBorder };
    bool m_automaticallyAdjustsContentInsets { true };
    double m_verticalLineScroll { kDefaultLineScroll };
    double m_horizontalLineScroll { kDefaultLineScroll };
    Scroller m_vertical;
    Scroller m_horizontal;
    bool m_tiling { false };
};

} // namespace ui
