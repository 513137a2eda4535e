/*
 * Ties the thumbnail strip to the meeting window and answers where it shows and whether the
 * floating video window should. The videos manager is the one thing stored: the strip view and the
 * floating-video manager are fetched through it on each call, so without it the queries fall back
 * to null, false, 0 or an empty rectangle. createMgr sets it and places the strip, and cleanUp
 * lets it go.
 */
#include "video/VPConfVideoThumbnailViewBarController.h"

#include "core/MeetingManagers.h"
#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "ui/Window.h"
#include "video/floating/VMFloatingVideoMgr.h"
#include "video/VPConfVideoActiveFrameViewController.h"
#include "meetingwindow/VPConfVideoMainViewController.h"
#include "video/VPConfVideoMgr.h"
#include "video/VPFloatVideoPanel.h"
#include "video/VPUserListVideosMgr.h"

namespace {

// Floating display types that show a speaker or the list (not minimal, not
// the talking strip).
bool isSpeakerOrListType(int32_t type) { return type == 2 || type == 3 || type == 4; }

} // namespace

std::shared_ptr<VPConfVideoThumbnailViewBarController> VPConfVideoThumbnailViewBarController::create(
    std::shared_ptr<VPUserListVideosMgr> videosMgr)
{
    std::shared_ptr<VPConfVideoThumbnailViewBarController> controller(new VPConfVideoThumbnailViewBarController());
    controller->createMgr(std::move(videosMgr));
    return controller;
}

ui::Size VPConfVideoThumbnailViewBarController::getBaseViewSize() { return VPFloatVideoPanel::getBaseViewSize(); }
ui::Size VPConfVideoThumbnailViewBarController::getBaseViewSizeLarge() { return VPFloatVideoPanel::getBaseViewSizeLarge(); }

void VPConfVideoThumbnailViewBarController::createMgr(std::shared_ptr<VPUserListVideosMgr> videosMgr)
{
    m_videosMgr = std::move(videosMgr);
    if (!m_videosMgr)
        return;
    // The videos are created before the strip is fetched from the manager. If the strip or the
    // meeting window's view is missing, the manager stays in use but the strip is not placed.
    m_videosMgr->createVideos();
    auto strip = stripView();
    auto main = getMainViewController();
    auto parent = main ? main->view() : nullptr;
    if (!strip || !parent)
        return;
    const auto& speaker = managers::activeVideoController();
    auto speakerView = speaker ? speaker->view() : nullptr;
    parent->addSubview(strip, ui::WindowOrderingMode::Below, speakerView.get());
}

void VPConfVideoThumbnailViewBarController::cleanUp()
{
    if (m_videosMgr)
        m_videosMgr->cleanUp();
    // The strip is fetched before the reset because stripView goes through the manager. The local
    // pointer keeps the view alive until it has left its superview.
    auto strip = stripView();
    m_videosMgr.reset();
    if (strip && strip->superview())
        strip->removeFromSuperview();
    VPViewController::cleanUp();
}

std::shared_ptr<VPFloatVideoPanel> VPConfVideoThumbnailViewBarController::stripView() const
{
    return m_videosMgr ? m_videosMgr->userList() : nullptr;
}

std::shared_ptr<VPConfVideoMainViewController> VPConfVideoThumbnailViewBarController::getMainViewController() const
{
    return managers::mainViewController();
}

void VPConfVideoThumbnailViewBarController::onSwitch2WallView(bool wallView)
{
    // On the way back from the wall, the user list is refreshed before the manager switches.
    if (!wallView)
        updateVideoUsers();
    if (m_videosMgr)
        m_videosMgr->onSwitch2WallView(wallView);
}

bool VPConfVideoThumbnailViewBarController::isEmbedIn(const std::shared_ptr<ui::Window>& window) const
{
    auto strip = stripView();
    // The window must be tested for null: a strip that is in no window would otherwise equal a
    // missing window and count as embedded. An all-zero frame counts as not embedded.
    return strip && !(strip->frame() == ui::Rect()) && !strip->isHidden() && window && strip->window() == window;
}

bool VPConfVideoThumbnailViewBarController::isEmbed2MainWnd() const { return isEmbedIn(managers::confWindow()); }
bool VPConfVideoThumbnailViewBarController::isEmbed2AuxWnd() const { return isEmbedIn(managers::auxWindow()); }

bool VPConfVideoThumbnailViewBarController::isListLayout() const
{
    if (isEmbed2MainWnd() || isEmbed2AuxWnd())
        return true;
    // A floating strip counts as a list with display type 4 only; embedded, it counts whatever the
    // type.
    return isUserListFloating() && getFloatingShowType() == 4;
}

bool VPConfVideoThumbnailViewBarController::isThumbVideoOnMainWindow() const
{
    auto strip = stripView();
    auto main = managers::confWindow();
    return strip && !strip->isHidden() && main && strip->window() == main;
}

ui::Rect VPConfVideoThumbnailViewBarController::getLastVideoRectInContentView() const
{
    auto strip = stripView();
    auto superview = strip ? strip->superview() : nullptr;
    if (!superview)
        return {};
    // m_videosMgr needs no check here, since a strip can only have come from it.
    return strip->convertRectToView(m_videosMgr->getLastVideoRect(), superview.get());
}

void VPConfVideoThumbnailViewBarController::activeSpeakerChanged()
{
    if (auto floating = m_videosMgr ? m_videosMgr->floatingVideoMgr() : nullptr)
        floating->activeSpeakerChanged();
}

bool VPConfVideoThumbnailViewBarController::isUserListFloating() const
{
    auto floating = m_videosMgr ? m_videosMgr->floatingVideoMgr() : nullptr;
    return floating && floating->isUserListFloating();
}

int32_t VPConfVideoThumbnailViewBarController::getFloatingShowType() const
{
    auto floating = m_videosMgr ? m_videosMgr->floatingVideoMgr() : nullptr;
    // The fallback 0 is not a speaker or list type, so isFloatVideoShouldShow treats it as no
    // match.
    return floating ? floating->displayingVideoType() : 0;
}

bool VPConfVideoThumbnailViewBarController::isFloatVideoShouldShow() const
{
    auto mainUIMgr = managers::mainUIMgr();
    auto uiMgr = managers::uiMgr();
    auto* helper = VPConfHelper::sharedConfHelper();
    auto* users = VMUserHelper::sharedHelper();
    if (!helper || (mainUIMgr && mainUIMgr->isMinimalVideoMode()) || helper->isNoVideoMeeting()
        || (uiMgr && uiMgr->isInSilentMode()))
        return false;
    const int32_t count = users ? users->getAllUserCount() : 0;
    const bool dual = uiMgr && uiMgr->isDualMode();
    const bool typeOK = isSpeakerOrListType(getFloatingShowType());
    if (helper->isSendingSharing()) {
        auto video = managers::confVideoMgr();
        if (video && video->isProjectMode())
            return false;
        // With two windows at least three users are needed: 2 gives false, 3 gives true. With one
        // window a lone user passes whatever the type, while 3 users pass with type 2 but not with
        // type 0.
        return dual ? count > 2 : (count < 2 || typeOK);
    }
    // When not sharing, the floating window needs two users and a full-screen meeting window
    // outside wall view.
    if (count < 2 || !mainUIMgr || mainUIMgr->isWallViewMode() || !mainUIMgr->isFullScreen())
        return false;
    if (!mainUIMgr->isWindowShowingActiveVideo())
        return typeOK || helper->isViewOnly();
    // The window already shows the active video here. In dual mode two users give false and three
    // give true; a view-only user gets false either way.
    return !helper->isViewOnly() && !(dual && count == 2);
}
