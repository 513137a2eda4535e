/*
 * Paints the caption area and its notice box, and passes pointer entry and exit on to a weakly
 * held delegate. The notice's two colours are state that others set and drawRect() reads, so a
 * change shows at the next drawing.
 */
#include "audio/captions/VPCloseCaptionView.h"

#include "VCommonUI/VMProductBuildMgr.h"
#include "ui/BezierPath.h"
#include "ui/GraphicsContext.h"

namespace {

ui::ColorRef captionAreaRgb(int r, int g, int b) { return ui::Color::colorWithDeviceRed(r / 255.0, g / 255.0, b / 255.0, 1); }

} // namespace

std::shared_ptr<VPCloseCaptionView> VPCloseCaptionView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VPCloseCaptionView>(new VPCloseCaptionView(frame));
}

VPCloseCaptionView::VPCloseCaptionView(const ui::Rect& frame)
    : VMTrackingView(frame)
    , m_notiFillColor(captionAreaRgb(200, 250, 150))
    , m_notiBorderColor(captionAreaRgb(190, 230, 160))
{
}

ui::Rect VPCloseCaptionView::noticeBoxRect() const
{
    // The origin is at the lower left: a 400 x 354 area gives a box at (5, 324), 390 x 25, which
    // ends 5 points below the top.
    const ui::Rect b = bounds();
    return { 5, b.size.height - 30, b.size.width - 10, 25 };
}

void VPCloseCaptionView::mouseEntered(const ui::Event& event)
{
    VMTrackingView::mouseEntered(event);
    if (auto delegate = m_delegate.lock())
        delegate->mouseEnteredView(*this);
}

void VPCloseCaptionView::mouseExited(const ui::Event& event)
{
    VMTrackingView::mouseExited(event);
    if (auto delegate = m_delegate.lock())
        delegate->mouseExitedView(*this);
}

void VPCloseCaptionView::drawRect(const ui::Rect&)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    context->setFillColor(ui::Color::whiteColor());
    context->fillRect(bounds());
    if (!VMProductBuildMgr::isBuildForVelaUs() && !m_isShowNotification) {
        // This overwrites the stored colours, not just those of this pass, so a later notice has
        // to set them again as well as the flag.
        m_notiFillColor = ui::Color::clearColor();
        m_notiBorderColor = ui::Color::clearColor();
    }
    auto box = ui::BezierPath::bezierPathWithRoundedRect(noticeBoxRect(), 2, 2);
    if (m_notiFillColor) {
        context->setFillColor(m_notiFillColor);
        context->fillPath(*box);
    }
    if (m_notiBorderColor) {
        context->setStrokeColor(m_notiBorderColor);
        context->strokePath(*box);
    }
}
