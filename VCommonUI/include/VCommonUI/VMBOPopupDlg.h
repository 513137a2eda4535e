#pragma once

#include <memory>

#include "ui/Color.h"
#include "ui/Geometry.h"
#include "ui/View.h"
#include "ui/Window.h"

class VMBOPopupDlg;
using VMBOPopupDlgRef = std::shared_ptr<VMBOPopupDlg>;

// A borderless pop-up bubble: a rounded box with an arrow whose tip is the
// arrow point of its background view, holding the caller's views. It can
// take the keyboard and goes away (ordered out) when it stops being the key
// window or on Escape; subclasses that answer first override
// windowDidResignKey and cancelOperation.
class VMBOPopupDlg : public ui::Window {
public:
    // The bubble's background: the box filled and outlined in its colours, the
    // arrow's triangle from the box's edge to the arrow point: the left or
    // right edge when the point lies on that side of the bounds, otherwise the
    // nearer of the bottom and top edges.
    class BackgroundView : public ui::View {
    public:
        static constexpr double kDefaultArrowHeight = 12;
        static constexpr double kArrowBaseWidth = 16;
        static constexpr double kCornerRadius = 4;

        static std::shared_ptr<BackgroundView> create(const ui::Rect& frame);

        ui::Point arrowPoint() const { return m_arrowPoint; }
        void setArrowPoint(ui::Point point);
        double arrowHeight() const { return m_arrowHeight; }
        void setArrowHeight(double height);
        const ui::ColorRef& fillColor() const { return m_fillColor; }
        void setFillColor(ui::ColorRef color);
        const ui::ColorRef& borderColor() const { return m_borderColor; }
        void setBorderColor(ui::ColorRef color);
        // The box: the bounds less the arrow's height on the arrow's edge.
        ui::Rect boxRect() const;
        // Adds a view of the bubble's content, moved inside the box's
        // outline (1 point in from its edges) so that it never covers it.
        void addSubviewBelowBorder(const ui::ViewRef& view);

        void drawRect(const ui::Rect& dirtyRect) override;

    private:
        enum class ArrowEdge { Bottom, Top, Left, Right };
        explicit BackgroundView(const ui::Rect& frame);
        ArrowEdge arrowEdge() const;
        void addArrow(ui::BezierPath& path, const ui::Rect& box) const;

        ui::Point m_arrowPoint;
        double m_arrowHeight { kDefaultArrowHeight };
        ui::ColorRef m_fillColor;
        ui::ColorRef m_borderColor;
    };

    static VMBOPopupDlgRef create(const ui::Rect& contentRect);

    const std::shared_ptr<BackgroundView>& backgroundView() const { return m_backgroundView; }
    // Puts another background in place (it becomes the content view).
    void setBackgroundView(std::shared_ptr<BackgroundView> view);

    bool canBecomeKeyWindow() const override { return true; }
    void resignKeyWindow() override;
    // Orders the bubble out.
    virtual void windowDidResignKey();
    void cancelOperation() override;

protected:
    explicit VMBOPopupDlg(const ui::Rect& contentRect);
    // Makes the background view the content view; the factories call it once
    // the window is owned.
    void installBackgroundView();

private:
    std::shared_ptr<BackgroundView> m_backgroundView;
};

// The name the breakout pop-ups use for the bubble's background.
using VMBOPopUpBackgroundView = VMBOPopupDlg::BackgroundView;
