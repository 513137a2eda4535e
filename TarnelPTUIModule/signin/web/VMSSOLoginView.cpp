/*
 * Fills view backgrounds over the whole bounds at each draw, whatever part was reported dirty. The
 * SSO view does so only while its web form flag is set, and changing the flag asks for a redraw.
 */
#include "signin/web/VMSSOLoginView.h"

#include "ui/Color.h"
#include "ui/GraphicsContext.h"

std::shared_ptr<VMSSOLoginView> VMSSOLoginView::create(const ui::Rect& frame)
{
    // The constructor is private, so std::make_shared could not call it.
    return std::shared_ptr<VMSSOLoginView>(new VMSSOLoginView(frame));
}

VMSSOLoginView::VMSSOLoginView(const ui::Rect& frame)
    : ui::View(frame)
{
}

void VMSSOLoginView::setIsWebkitView(bool flag)
{
    m_isWebkitView = flag;
    // Without this the old background would stay until something else caused a redraw.
    setNeedsDisplay(true);
}

void VMSSOLoginView::drawRect(const ui::Rect&)
{
    ui::GraphicsContext* context = ui::GraphicsContext::current();
    if (!m_isWebkitView || !context)
        return;
    context->setFillColor(ui::Color::colorWithSRGBRed(kWebFormGrey, kWebFormGrey, kWebFormGrey, 1));
    context->fillRect(bounds());
}

std::shared_ptr<VMMainBackgroundView> VMMainBackgroundView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VMMainBackgroundView>(new VMMainBackgroundView(frame));
}

VMMainBackgroundView::VMMainBackgroundView(const ui::Rect& frame)
    : ui::View(frame)
{
}

void VMMainBackgroundView::drawRect(const ui::Rect&)
{
    if (ui::GraphicsContext* context = ui::GraphicsContext::current()) {
        context->setFillColor(ui::Color::whiteColor());
        context->fillRect(bounds());
    }
}
