/*
 * Draws the pop-up's background and passes pointer events on to the controller. The controller
 * fades it by setting m_fadeValue through fadeOutView, and drawRect reads that value unless the
 * pointer is over the view.
 */
#include "chatlists/hud/VPHUDWindowView.h"

#include "chatlists/VPHUDWindowController.h"
#include "core/VPPTUtilHelper.h"
#include "ui/Color.h"
#include "ui/GraphicsContext.h"
#include "ui/ThreePartImage.h"

std::shared_ptr<VPHUDWindowView> VPHUDWindowView::create(const ui::Rect& frame)
{
    return std::shared_ptr<VPHUDWindowView>(new VPHUDWindowView(frame));
}

// The background is drawn as a vertical three-part image: its left piece is
// the top one and its right piece the bottom one.
void VPHUDWindowView::awakeFromNib()
{
    VPPTUtilHelper* helper = VPPTUtilHelper::sharedHelper();
    m_backgroundImageLeft = helper->resBundleImageForResource("noti_bk_full_top", "png");
    m_backgroundImageMiddle = helper->resBundleImageForResource("noti_bk_full_middle", "png");
    m_backgroundImageRight = helper->resBundleImageForResource("noti_bk_full_bottom", "png");
    // The close button must have been handed over before this runs, or it gets no picture.
    if (m_closeButton)
        m_closeButton->setImage(helper->resBundleImageForResource("close_button", "png"));
    // The resting opacity from which the first fade counts down.
    m_fadeValue = 0.8f;
}

void VPHUDWindowView::fadeOutView(float value)
{
    // Stores the value and asks for a redraw; the change shows at the next drawRect.
    m_fadeValue = value;
    setNeedsDisplay(true);
}

void VPHUDWindowView::clickView()
{
    if (auto controller = m_windowController.lock())
        controller->clickView();
}

void VPHUDWindowView::cleanup()
{
    VMTrackingBaseView::cleanup();
    m_backgroundImage = nullptr;
    m_backgroundImageLeft = nullptr;
    m_backgroundImageMiddle = nullptr;
    m_backgroundImageRight = nullptr;
    m_fadeValue = 0;
}

// The close button is there only while the pointer is.
void VPHUDWindowView::setHovered(bool hovered)
{
    VMTrackingBaseView::setHovered(hovered);
    if (m_closeButton)
        m_closeButton->setHidden(!hovered);
}

void VPHUDWindowView::mouseUp(const ui::Event& event)
{
    VMTrackingBaseView::mouseUp(event);
    const ui::Point location = convertPointFromView(event.locationInWindow(), nullptr);
    // A press that is dragged out and released outside the view is not a click.
    if (ui::rectContainsPoint(bounds(), location))
        clickView();
}

void VPHUDWindowView::drawRect(const ui::Rect& dirtyRect)
{
    ui::GraphicsContext* context = ui::GraphicsContext::current();
    if (!context)
        return;
    (void)dirtyRect;
    context->save();
    context->setFillColor(ui::Color::clearColor());
    context->fillRect(bounds());
    // With an inset of 10 points, a 300 by 84 view gets a background of 280 by 64.
    const ui::Rect inset = ui::rectInset(bounds(), kBackgroundInset, kBackgroundInset);
    // Hovering replaces the opacity for drawing but leaves m_fadeValue alone, so the fade goes on
    // from where it was.
    ui::drawThreePartImage(*context, inset, m_backgroundImageLeft, m_backgroundImageMiddle, m_backgroundImageRight,
                           true, ui::CompositingOperation::SourceOver, hovered() ? kHoveredAlpha : m_fadeValue);
    context->restore();
    // Brings the button in line with the hover state at each redraw too.
    if (m_closeButton)
        m_closeButton->setHidden(!hovered());
}
