#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "ui/View.h"

namespace ui {
class ScrollView;
}

// Stacks views one above the other, optionally under a fixed header view,
// shows at most maxVisibelViewNumber of them at once and scrolls the rest.
// Its own size follows what it shows, and its owners size their windows from
// it: the file transfer window (header and transfer rows), the upload window
// (its sections, and its list of files) and the message-editing pane.
//
// Flipped: the header sits at its top-left corner. The stacked views live in
// a plain, unflipped content view, so the first view is the lowest.
class VMFileTransmissionStackView : public ui::View {
public:
    // initWithViews: a zero frame; nothing is laid out until update().
    static std::shared_ptr<VMFileTransmissionStackView> create(const std::vector<ui::ViewRef>& views);

    bool isFlipped() const override { return true; }

    const std::vector<ui::ViewRef>& views() const { return m_views; }
    void setViews(const std::vector<ui::ViewRef>& views) { m_views = views; }
    const ui::ViewRef& headerView() const { return m_headerView; }
    void setHeaderView(const ui::ViewRef& header) { m_headerView = header; }
    const ui::ViewRef& contentView() const { return m_contentView; }
    uint64_t maxVisibelViewNumber() const { return m_maxVisibelViewNumber; }
    void setMaxVisibelViewNumber(uint64_t number) { m_maxVisibelViewNumber = number; }
    bool scrollable() const { return m_scrollable; }
    void setScrollable(bool scrollable) { m_scrollable = scrollable; }
    bool drawBackground() const { return m_drawBackground; }
    void setDrawBackground(bool draw) { m_drawBackground = draw; }
    // 0 at full size, 1 with only the header shown.
    uint64_t status() const { return m_status; }
    // The scroll view of the last layout at full size; null when not scrollable.
    const std::shared_ptr<ui::ScrollView>& scrollView() const { return m_scrollView; }

    // Lays the header and the views out anew and sets its own frame size.
    void update();
    void zoomToHeaderOnly();
    void zoomToFullSize();
    void insertView(const ui::ViewRef& view, size_t index);
    void removeView(const ui::ViewRef& view);

    ~VMFileTransmissionStackView() override;

protected:
    explicit VMFileTransmissionStackView(const ui::Rect& frame);

private:
    struct Measure {
        double width { 0 };
        double total { 0 };
        double visible { 0 };
    };
    Measure measure() const;
    void applyBackground();
    void removeAllSubviews();
    void placeList(const Measure& size, double headerHeight);
    void stackViews();

    std::vector<ui::ViewRef> m_views;
    ui::ViewRef m_headerView;
    ui::ViewRef m_contentView;
    std::shared_ptr<ui::ScrollView> m_scrollView;
    uint64_t m_maxVisibelViewNumber { 5 };
    bool m_scrollable { true };
    bool m_drawBackground { true };
    uint64_t m_status { 0 };
};
