/*
 * Paints a plain framed background and passes double clicks on to the controller, if that is the
 * received share's controller. Other clicks stop here, as the base class is not called.
 */
#include "sharing/viewing/VPConfSharingMainView.h"

#include "sharing/VPConfSharingMainViewController.h"
#include "ui/Color.h"
#include "ui/Event.h"
#include "ui/GraphicsContext.h"

std::shared_ptr<VPConfSharingMainView> VPConfSharingMainView::create(const std::shared_ptr<base::Object>& controller, const ui::Rect& frame)
{
    return std::shared_ptr<VPConfSharingMainView>(new VPConfSharingMainView(controller, frame));
}

void VPConfSharingMainView::drawRect(const ui::Rect& /*dirtyRect*/)
{
    auto* context = ui::GraphicsContext::current();
    if (!context)
        return;
    context->setFillColor(ui::Color::lightGrayColor());
    // The fill covers the whole bounds, so it has to come before the frame or it would paint over
    // it.
    context->fillRect(bounds());
    context->setStrokeColor(ui::Color::darkGrayColor());
    context->strokeRect(bounds());
}

void VPConfSharingMainView::mouseDown(const ui::Event& event)
{
    // The count must be exactly 2: the third press of a triple click is dropped, so one burst of
    // clicks acts once.
    if (event.clickCount() != 2)
        return;
    // The view knows its controller only as a general object; the cast gives null for none or for
    // another type, and the click is then ignored.
    if (auto controller = std::dynamic_pointer_cast<VPConfSharingMainViewController>(this->controller()))
        controller->onMainViewMouseDown(event);
}
