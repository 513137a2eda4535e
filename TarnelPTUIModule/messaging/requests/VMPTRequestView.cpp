/*
 * Paints a contact-request row from its current bounds and passes mouse entry and exit to the
 * controller, which shows or hides the remove button. The tracking area is tied to the bounds it
 * was made with, so it is replaced on each update. After cleanUp neither tracking area nor
 * controller is left, and mouse events have no effect.
 */
#include "messaging/requests/VMPTRequestView.h"

#include <cmath>

#include "messaging/VMPTRequestViewController.h"
#include "ui/BezierPath.h"
#include "ui/Color.h"
#include "ui/GraphicsContext.h"

namespace {

// Appends a line to the start of the quarter circle about `center` that
// begins at `startAngle` (degrees, counter-clockwise from +x), then the
// quarter circle as one cubic curve.
void appendQuarterArc(ui::BezierPath& path, ui::Point center, double radius, double startAngle)
{
    constexpr double kDegrees = 3.14159265358979323846 / 180.0;
    // The usual factor for a quarter circle drawn as one cubic curve, 4/3 * (sqrt(2) - 1); each
    // control point lies this share of the radius along the tangent.
    constexpr double kKappa = 0.5522847498;
    const double a0 = startAngle * kDegrees, a1 = (startAngle + 90) * kDegrees;
    const ui::Point p0 { center.x + radius * std::cos(a0), center.y + radius * std::sin(a0) };
    const ui::Point p1 { center.x + radius * std::cos(a1), center.y + radius * std::sin(a1) };
    const double k = kKappa * radius;
    path.lineToPoint(p0);
    // For centre (5, 14), radius 4 and start 180: p0 is (1, 14), p1 is (5, 10), and the control
    // points are about (1, 11.79) and (2.79, 10), which bends the lower left corner.
    path.curveToPoint(p1, { p0.x - k * std::sin(a0), p0.y + k * std::cos(a0) },
                      { p1.x + k * std::sin(a1), p1.y - k * std::cos(a1) });
}

} // namespace

std::shared_ptr<VMPTRequestView> VMPTRequestView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMPTRequestView>(new VMPTRequestView(frame));
}

VMPTRequestView::~VMPTRequestView() { cleanUp(); }

void VMPTRequestView::updateTrackingAreas()
{
    // The old area goes first; otherwise it would keep reporting for the old bounds beside the new
    // one.
    if (m_trackArea)
        removeTrackingArea(m_trackArea.get());
    m_trackArea = ui::TrackingArea::create(bounds(),
                                           ui::TrackingOption::MouseEnteredAndExited | ui::TrackingOption::ActiveAlways,
                                           self<VMPTRequestView>());
    addTrackingArea(m_trackArea);
}

void VMPTRequestView::mouseEntered(const ui::Event& /*event*/)
{
    // The controller is held weakly and may be gone, in which case the event is ignored.
    if (auto owner = controller())
        owner->hideRemoveButton(false);
}

void VMPTRequestView::mouseExited(const ui::Event& /*event*/)
{
    if (auto owner = controller())
        owner->hideRemoveButton(true);
}

void VMPTRequestView::cleanUp()
{
    if (m_trackArea)
        removeTrackingArea(m_trackArea.get());
    m_trackArea.reset();
    m_controller.reset();
}

void VMPTRequestView::drawRect(const ui::Rect& dirtyRect)
{
    ui::GraphicsContext* context = ui::GraphicsContext::current();
    if (!context)
        return;
    const double width = bounds().width();
    // Centres the card: a 110-point row gives (110 - 90) / 2 = 10 below and above it.
    const double bottom = (bounds().height() - kCardHeight) / 2;
    context->setCompositingOperation(ui::CompositingOperation::SourceOver);
    context->setFillColor(ui::Color::whiteColor());
    context->fillRect(dirtyRect);
    // The band is filled before the outline is stroked, so the outline stays visible along the
    // band's edges.
    if (m_showBack)
        drawBand(bottom);
    // The half-point offsets put a one-point line on whole points. With width 380 and bottom 10
    // the outline starts at (1.5, 10.5) and is 378 wide.
    auto outline = ui::BezierPath::bezierPathWithRoundedRect(
        ui::Rect(1.5, std::ceil(bottom) + 0.5, std::ceil(width - 2), kCardHeight), kCornerRadius, kCornerRadius);
    context->setStrokeColor(ui::Color::colorWithCalibratedWhite(220.0 / 255.0, 1));
    context->strokePath(*outline);
}

// The band along the card's bottom, its two lower corners rounded like the card's.
void VMPTRequestView::drawBand(double bottom) const
{
    const double width = bounds().width();
    auto band = ui::BezierPath::bezierPath();
    band->moveToPoint({ 1, bottom + kBandHeight });
    // The path runs down the left side, round the lower left corner, along the bottom, round the
    // lower right corner and up again. The top corners stay square because the card goes on above
    // the band.
    band->lineToPoint({ 1, bottom + kCornerRadius });
    appendQuarterArc(*band, { 1 + kCornerRadius, bottom + kCornerRadius }, kCornerRadius, 180);
    band->lineToPoint({ width - kCornerRadius - 1, bottom });
    appendQuarterArc(*band, { width - kCornerRadius - 1, bottom + kCornerRadius }, kCornerRadius, 270);
    band->lineToPoint({ width - 1, bottom + kBandHeight });
    band->closePath();
    // Not checked for null here: drawRect calls this only after it has found a current context.
    ui::GraphicsContext* context = ui::GraphicsContext::current();
    context->setFillColor(ui::Color::colorWithCalibratedWhite(240.0 / 255.0, 1));
    context->fillPath(*band);
}
