/*
 * Sets up a video item with an active-speaker render and adds a right-click menu for the user it
 * shows. The press cancels a menu event and the release posts a new one, provided shouldShowMenu
 * agrees and the pointer is still inside the view. Both handlers let the base class act first.
 */
#include "video/render/VPConfVideoActiveViewItem.h"

#include "core/MeetingManagers.h"
#include "core/VPConfHelper.h"
#include "participants/VPMenuWindowController.h"
#include "ui/Color.h"
#include "ui/Event.h"
#include "ui/GraphicsContext.h"
#include "video/VMCameraControlHelper.h"
#include "video/render/VPConfVideoRender.h"

std::shared_ptr<VPConfVideoActiveViewItem> VPConfVideoActiveViewItem::create(const ui::Rect& frame)
{
    std::shared_ptr<VPConfVideoActiveViewItem> item(new VPConfVideoActiveViewItem(frame));
    item->createInfoView();
    item->createRender();
    item->setRenderType(VPConfVideoRender::kActiveRender);
    return item;
}

void VPConfVideoActiveViewItem::drawRect(const ui::Rect& /*dirtyRect*/)
{
    if (auto* context = ui::GraphicsContext::current()) {
        context->setFillColor(ui::Color::blackColor());
        context->fillRect(bounds());
    }
}

bool VPConfVideoActiveViewItem::shouldShowMenu() const
{
    // Needs a user count of exactly 2, a camera controller that reports support in this meeting,
    // and a local user who is not view-only. A missing helper or controller means no menu.
    auto* helper = VPConfHelper::sharedConfHelper();
    if (!helper || helper->isViewOnly())
        return false;
    auto camera = managers::cameraRemoteController();
    return camera && camera->isMeetingSupportCameraControl() && helper->getUserCount() == 2;
}

void VPConfVideoActiveViewItem::rightMouseDown(const ui::Event& event)
{
    VPConfVideoViewItem::rightMouseDown(event);
    if (auto* menu = VPMenuWindowController::sharedMenuWindowController())
        menu->cancelMenuEvent();
}

void VPConfVideoActiveViewItem::rightMouseUp(const ui::Event& event)
{
    VPConfVideoViewItem::rightMouseUp(event);
    auto* menu = VPMenuWindowController::sharedMenuWindowController();
    if (!menu || !shouldShowMenu())
        return;
    // A press inside the view that is dragged out and released elsewhere opens nothing.
    if (!ui::rectContainsPoint(bounds(), convertPointFromView(event.locationInWindow(), nullptr)))
        return;
    // The menu has to know its user before it is posted.
    menu->setUserId(userID());
    menu->postMenuEvent(ui::Event::mouseLocation());
}
