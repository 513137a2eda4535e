/*
 * Makes a borderless window and the view that paints its background. The window does not close
 * itself on a cancel: it calls the handler given to setCancelHandler, and does nothing while none
 * is set.
 */
#include "settings/feedback/VMFeedbackWindow.h"

#include "ui/BezierPath.h"
#include "ui/Color.h"
#include "ui/GraphicsContext.h"
#include "ui/WindowConstants.h"

namespace {

constexpr double kFeedbackBackgroundRadius = 6;
// Used for red, green and blue alike, on a scale from 0 to 1: 253 / 255 is about 0.992.
constexpr double kFeedbackBackgroundWhite = 253.0 / 255.0;

} // namespace

std::shared_ptr<VMFeedbackWindow> VMFeedbackWindow::create(const ui::Rect& contentRect)
{
    return std::shared_ptr<VMFeedbackWindow>(new VMFeedbackWindow(contentRect));
}

VMFeedbackWindow::VMFeedbackWindow(const ui::Rect& contentRect)
    : ui::Window(contentRect, ui::WindowStyle::Borderless)
{
}

void VMFeedbackWindow::cancelOperation()
{
    if (m_cancelHandler)
        m_cancelHandler();
}

std::shared_ptr<VMFeedBackView> VMFeedBackView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMFeedBackView>(new VMFeedBackView(frame));
}

VMFeedBackView::VMFeedBackView(const ui::Rect& frame)
    : ui::View(frame)
{
}

void VMFeedBackView::drawRect(const ui::Rect& /*dirtyRect*/)
{
    ui::GraphicsContext* context = ui::GraphicsContext::current();
    if (!context)
        return;
    context->setFillColor(ui::Color::colorWithSRGBRed(kFeedbackBackgroundWhite, kFeedbackBackgroundWhite,
                                                      kFeedbackBackgroundWhite, 1));
    // The path follows the full bounds and not the dirty rectangle, since the corners belong to
    // the whole view.
    context->fillPath(*ui::BezierPath::bezierPathWithRoundedRect(bounds(), kFeedbackBackgroundRadius,
                                                                 kFeedbackBackgroundRadius));
}
