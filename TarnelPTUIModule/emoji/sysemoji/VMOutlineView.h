#pragma once

#include <cstdint>
#include <memory>

#include "ui/OutlineView.h"
#include "ui/ScrollView.h"
#include "ui/TrackingArea.h"

class VMSysEmojCollectionView;

// The outline of the system emoji panel: it follows the pointer over its
// grid rows and tells the grid under it which cell to highlight, and the
// grid it left to clear its highlight.
class VMOutlineView : public ui::OutlineView {
public:
    static constexpr int64_t kNotFound = -1;

    static std::shared_ptr<VMOutlineView> create(const ui::Rect& frame);

    void mouseMoved(const ui::Event& event) override;
    void mouseExited(const ui::Event& event) override;
    void mouseDown(const ui::Event& event) override { ui::OutlineView::mouseDown(event); }
    // The grid of the remembered row is told that the pointer left.
    void mouseOnRowChanged();
    void resetHoverStatusByRow(long row);
    void updateTrackingAreas() override;
    int64_t hoveredLineNum() const { return m_hoveredLineNum; }
    void cleanUp();

protected:
    explicit VMOutlineView(const ui::Rect& frame) : ui::OutlineView(frame) { }

private:
    // The grid a row shows; null for a header or a row that is gone.
    std::shared_ptr<VMSysEmojCollectionView> gridOfRow(int64_t row);

    ui::TrackingAreaRef m_area;
    int64_t m_hoveredLineNum { kNotFound };
};

// The panel's scroll views keep overlay scrollers whatever is asked.
class VMScrollView : public ui::ScrollView {
public:
    static std::shared_ptr<VMScrollView> create(const ui::Rect& frame);

    void setScrollerStyle(ui::ScrollerStyle style) override;

protected:
    explicit VMScrollView(const ui::Rect& frame) : ui::ScrollView(frame) { }
};
