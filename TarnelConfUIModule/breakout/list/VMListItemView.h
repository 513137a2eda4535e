#pragma once

#include <memory>

#include "VCommonUI/VMTrackingViewOutSide.h"
#include "ui/Color.h"

// The base of every breakout list row: hover-aware, optionally filled with
// its hover colour, and allowed to overlap the row above it by a few points
// (overlayBoarder; adjacent rows overlap by the smaller of their two).
class VMListItemView : public VMTrackingViewOutSide {
public:
    static std::shared_ptr<VMListItemView> create(const ui::Rect& frame = {});

    bool displayHoverColor() const { return m_displayHoverColor; }
    void setDisplayHoverColor(bool display) { m_displayHoverColor = display; }
    const ui::ColorRef& hoverColor() const { return m_hoverColor; }
    void setHoverColor(ui::ColorRef color) { m_hoverColor = std::move(color); }
    float overlayBoarder() const { return m_overlayBoarder; }
    void setOverlayBoarder(float points) { m_overlayBoarder = points; }
    bool isSelected() const { return m_isSelected; }
    void setIsSelected(bool selected) { m_isSelected = selected; }

    // Fills the bounds with the hover colour, or a light blue when only
    // displayHoverColor is set; otherwise draws nothing.
    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    explicit VMListItemView(const ui::Rect& frame) : VMTrackingViewOutSide(frame) { }

private:
    bool m_displayHoverColor { false };
    ui::ColorRef m_hoverColor;
    float m_overlayBoarder { 0 };
    bool m_isSelected { false };
};

// The thin spacer above (or, isBottom, below) a room's members. Only a
// bottom spacer that is not the list's last row draws: a line along y 0.
class VMBOMarginListItem : public VMListItemView {
public:
    static std::shared_ptr<VMBOMarginListItem> create(const ui::Rect& frame = {});

    bool isBottom() const { return m_isBottom; }
    void setIsBottom(bool bottom) { m_isBottom = bottom; }
    bool isLast() const { return m_isLast; }
    void setIsLast(bool last) { m_isLast = last; }

    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    explicit VMBOMarginListItem(const ui::Rect& frame) : VMListItemView(frame) { }

private:
    bool m_isBottom { false };
    bool m_isLast { false };
};
