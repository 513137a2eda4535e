// The tile's clicks: the participant menu, pinning, and the overlay buttons.
#include "audio/VMAudioMgr.h"
#include "core/MeetingManagers.h"
#include "core/VPConfHelper.h"
#include "participants/VPHCWindowController.h"
#include "participants/VPMenuWindowController.h"
#include "ui/Event.h"
#include "ui/Window.h"
#include "video/VMCameraControlHelper.h"
#include "video/render/VMConfBaseVideoView.h"
#include "video/VMPinVideoMgr.h"
#include "video/VPConfVideoActiveFrameViewController.h"

namespace {

VPMenuWindowController* tileMenu() { return VPMenuWindowController::sharedMenuWindowController(); }

void cancelTileMenu()
{
    if (auto* menu = tileMenu())
        menu->cancelMenuEvent();
}

ui::Point tileWindowOrigin(const ui::View& view)
{
    auto window = view.window();
    return window ? window->frame().origin : ui::Point {};
}

ui::Point currentMouseLocation()
{
    return ui::Event::mouseLocation();
}

} // namespace

bool VMConfBaseVideoView::isMenuOpen() const
{
    // Asks about this tile's user, so a menu open for someone else does not count.
    auto* menu = tileMenu();
    return menu && menu->isMenuOpeningForUser(m_userID);
}

void VMConfBaseVideoView::postMenuAt(ui::Point screenPoint)
{
    if (auto* menu = tileMenu()) {
        // The menu is shared by the tiles, so it has to learn the user before the event is posted.
        menu->setUserId(m_userID);
        menu->postMenuEvent(screenPoint);
    }
}

void VMConfBaseVideoView::mouseDown(const ui::Event& event)
{
    // Remembered so that mouseUp can tell a click from a drag that moved the window.
    m_windowPos = tileWindowOrigin(*this);
    cancelTileMenu();
    if (auto parent = superview())
        parent->mouseDown(event);
}

void VMConfBaseVideoView::mouseUp(const ui::Event& event)
{
    if (tileWindowOrigin(*this) != m_windowPos) {
        cancelTileMenu(); // the window was dragged
        return;
    }
    // The first release of a double click also arrives here with a count of 1 and posts the menu;
    // the second press and release cancel it.
    if (event.clickCount() < 2) {
        if (!hasEnoughParticipants())
            return;
        // A release outside the tile opens nothing.
        if (ui::rectContainsPoint(bounds(), convertPointFromView(event.locationInWindow(), nullptr)))
            postMenuAt(currentMouseLocation());
        return;
    }
    auto pins = managers::pinVideoMgr();
    auto active = managers::getActiveVideoMgr();
    auto* helper = VPConfHelper::sharedConfHelper();
    // Exactly two clicks toggle the pin. The third release of a triple click has a count of 3, so
    // it only cancels the menu and does not toggle back.
    if (pins && pins->canPinVideoByUserId(m_userID) && event.clickCount() == 2 && hasEnoughParticipants() && active) {
        if (helper && helper->isUserLocked(m_userID))
            active->onUnlockVideoByUserId(m_userID);
        else
            active->onLockVideoByUserId(m_userID);
    }
    cancelTileMenu();
}

void VMConfBaseVideoView::onMoreButtonClicked()
{
    cancelTileMenu();
    if (!hasEnoughParticipants())
        return;
    // The menu opens 5 points below the button's bottom left corner, as screen y grows upwards. A
    // zero rectangle means there is no visible button to anchor to.
    const ui::Rect anchor = moreButtonFrame();
    if (anchor == ui::Rect {})
        postMenuAt(currentMouseLocation());
    else
        postMenuAt({ anchor.origin.x, anchor.origin.y - 5 });
}

void VMConfBaseVideoView::onUnmuteButtonClicked()
{
    if (auto audio = managers::audioMgr())
        audio->onUserAudioById(m_userID);
}

void VMConfBaseVideoView::onHandButtonClicked()
{
    if (auto participants = managers::plistMgr())
        participants->onLowerHandForUser(m_userID);
}

void VMConfBaseVideoView::onKubiButtonClicked()
{
    auto camera = managers::cameraRemoteController();
    if (!camera || !camera->isKubiConnectedWithUserId(m_userID))
        return;
    // The click toggles: held control is given up, otherwise it is requested.
    if (camera->canControlCameraOfID(m_userID))
        camera->giveUpControlCameraOfUser(m_userID);
    else
        camera->requestControlCameraOfUser(m_userID);
}
