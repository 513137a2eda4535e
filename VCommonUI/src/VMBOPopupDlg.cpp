#include "VCommonUI/VMBOPopupDlg.h"

#include "ui/BezierPath.h"
#include "ui/GraphicsContext.h"
#include "ui/WindowConstants.h"

VMBOPopupDlg::BackgroundView::BackgroundView(const ui::Rect& frame)
    : ui::View(frame)
    , m_fillColor(ui::Color::whiteColor())
    , m_borderColor(ui::Color::colorWithDeviceRed(0.85, 0.85, 0.87, 1.0))
{
}

std::shared_ptr<VMBOPopupDlg::BackgroundView> VMBOPopupDlg::BackgroundView::create(const ui::Rect& frame)
{
    return std::shared_ptr<BackgroundView>(new BackgroundView(frame));
}

void VMBOPopupDlg::BackgroundView::setArrowPoint(ui::Point point)
{
    m_arrowPoint = point;
    setNeedsDisplay(true);
}

void VMBOPopupDlg::BackgroundView::setArrowHeight(double height)
{
    m_arrowHeight = height;
    setNeedsDisplay(true);
}

void VMBOPopupDlg::BackgroundView::setFillColor(ui::ColorRef color)
{
    m_fillColor = std::move(color);
    setNeedsDisplay(true);
}

void VMBOPopupDlg::BackgroundView::setBorderColor(ui::ColorRef color)
{
    m_borderColor = std::move(color);
    setNeedsDisplay(true);
}

ui::Rect VMBOPopupDlg::BackgroundView::boxRect() const
{
    ui::Rect box = bounds();
    box.size.height -= m_arrowHeight;
    if (arrowOnBottomEdge())
        box.origin.y += m_arrowHeight;
    return box;
}

void VMBOPopupDlg::BackgroundView::drawRect(const ui::Rect&)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    const ui::Rect box = boxRect();
    auto path = ui::BezierPath::bezierPathWithRoundedRect(box, kCornerRadius, kCornerRadius);
    auto arrow = ui::BezierPath::bezierPath();
    const double edgeY = arrowOnBottomEdge() ? box.origin.y : box.maxY();
    arrow->moveToPoint(ui::Point(m_arrowPoint.x - kArrowBaseWidth / 2, edgeY));
    arrow->lineToPoint(m_arrowPoint);
    arrow->lineToPoint(ui::Point(m_arrowPoint.x + kArrowBaseWidth / 2, edgeY));
    arrow->closePath();
    for (const auto& shape : { path, arrow }) {
        if (m_fillColor) {
            context->setFillColor(m_fillColor);
            context->fillPath(*shape);
        }
        if (m_borderColor) {
            context->setStrokeColor(m_borderColor);
            context->strokePath(*shape);
        }
    }
}

VMBOPopupDlg::VMBOPopupDlg(const ui::Rect& contentRect)
    : ui::Window(contentRect, ui::WindowStyle::Borderless)
    , m_backgroundView(BackgroundView::create(ui::Rect(ui::Point(), contentRect.size)))
{
    setOpaque(false);
    setBackgroundColor(ui::Color::clearColor());
    setHasShadow(true);
    setReleasedWhenClosed(false);
}

VMBOPopupDlgRef VMBOPopupDlg::create(const ui::Rect& contentRect)
{
    VMBOPopupDlgRef window(new VMBOPopupDlg(contentRect));
    window->installBackgroundView();
    return window;
}

void VMBOPopupDlg::installBackgroundView() { setContentView(m_backgroundView); }

void VMBOPopupDlg::resignKeyWindow()
{
    ui::Window::resignKeyWindow();
    orderOut();
}

void VMBOPopupDlg::cancelOperation() { orderOut(); }
