/*
 * Hosts everything drawn for a received share and links the controller with the render binder.
 * Share calls are forwarded to the binder and become no-ops once cleanUp has released it. A resize
 * runs from setFrame through the subviews to the binder. The waiting page exists from creation and
 * is only shown or hidden, while the watermark is built on first use and is added to or taken out
 * of the view as needed.
 */
#include "sharing/viewing/VPConfSharingView.h"

#include <cmath>

#include "business/IQorShareAPI.h"
#include "core/MeetingManagers.h"
#include "core/VMConfHelper.h"
#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "sharing/VMConfSharingWaterMarkView.h"
#include "sharing/VPConfSharingMainViewController.h"
#include "sharing/viewing/VPConfSharingRender.h"
#include "sharing/viewing/VPStartViewSharingIndicator.h"
#include "ui/Window.h"

// The constructor leaves the binder and the waiting page null; they are built here, so a view has
// to come from this method to be usable.
std::shared_ptr<VPConfSharingView> VPConfSharingView::create(const ui::Rect& frame)
{
    std::shared_ptr<VPConfSharingView> view(new VPConfSharingView(frame));
    view->createRender();
    view->createWaitingView();
    return view;
}

VPConfSharingView::VPConfSharingView(const ui::Rect& frame)
    : ui::View(frame)
{
}

VPConfSharingView::~VPConfSharingView() = default;

void VPConfSharingView::createRender() { m_render = std::make_unique<VPConfSharingRender>(this); }

void VPConfSharingView::createWaitingView()
{
    m_waitingView = VPStartViewSharingIndicator::create(bounds());
    // Stays hidden until startWaitingPage shows it.
    m_waitingView->setHidden(true);
    addSubview(m_waitingView, ui::WindowOrderingMode::Above, nullptr);
}

// The binder is cleaned up while the view and its subviews are still whole, and only then
// released. Every member is checked and then nulled, so a second call does nothing, and userID()
// returns 0 afterwards.
void VPConfSharingView::cleanUp()
{
    if (m_render)
        m_render->cleanUp();
    m_render.reset();
    if (m_waitingView) {
        m_waitingView->cleanUp();
        m_waitingView->removeFromSuperview();
    }
    m_waitingView = nullptr;
    if (m_waterMarkView)
        m_waterMarkView->removeFromSuperview();
    m_waterMarkView = nullptr;
}

// ---- Geometry ---------------------------------------------------------------------------------------------------

// Every subview, the renderer's drawing views included, covers the whole view.
void VPConfSharingView::setFrame(const ui::Rect& frame)
{
    ui::View::setFrame(frame);
    // Subviews are placed in this view's own coordinates, so the frame's origin is dropped: a
    // frame at (40, 30) of 880 by 495 gives them (0, 0, 880, 495).
    const ui::Rect whole(0, 0, frame.size.width, frame.size.height);
    fillWithSubviews(whole);
    updateOpenGLViewRect(whole);
}

void VPConfSharingView::fillWithSubviews(const ui::Rect& rect)
{
    // The loop runs over a copy of the list, so a subview that adds or removes siblings while
    // resizing does not upset it. The watermark is filled too, which overwrites any smaller
    // rectangle set by updateWaterMarkRect.
    const auto subviews = this->subviews();
    for (const auto& subview : subviews)
        subview->setFrame(rect);
}

void VPConfSharingView::updateOpenGLViewRect(const ui::Rect& rect)
{
    fillWithSubviews(rect);
    // The binder hears of the new size after the subviews have taken it.
    onViewSizeChanged(rect);
}

// ---- Forwarded to the binder --------------------------------------------------------------------------------------

uint32_t VPConfSharingView::userID() const { return m_render ? m_render->userID() : 0; }

void VPConfSharingView::setUserID(uint32_t userId)
{
    if (m_render)
        m_render->setUserID(userId);
}

void VPConfSharingView::removeUser()
{
    if (m_render)
        m_render->removeUser();
}

void VPConfSharingView::onUserReceivingStatusChanged(uint32_t userId)
{
    if (m_render)
        m_render->onUserReceivingStatusChanged(userId);
}

void VPConfSharingView::setShareViewFrameRate(uint8_t level)
{
    if (m_render)
        m_render->setShareViewFrameRate(level);
}

void VPConfSharingView::onViewSizeChanged(const ui::Rect& rect)
{
    if (m_render)
        m_render->onViewSizeChanged(rect);
}

void VPConfSharingView::onSharingWindowZooming(const ui::Rect& visibleRect)
{
    if (m_render)
        m_render->onSharingWindowZooming(visibleRect);
}

void VPConfSharingView::destroyRender()
{
    if (m_render)
        m_render->destroyRender();
}

void VPConfSharingView::setShareViewMode1(int32_t mode1, int32_t mode2)
{
    if (m_render)
        m_render->setViewMode(mode1, mode2);
}

// Hiding does not unsubscribe nor hide the content: only the watermark goes.
void VPConfSharingView::showSharingView(bool show)
{
    // The binder is told first, because the watermark check below returns early when confidential
    // watermarks are not supported.
    if (m_render)
        m_render->showSharingRender(show);
    auto* helper = VPConfHelper::sharedConfHelper();
    if (!helper || !helper->isSupportConfidentialWaterMarker())
        return;
    if (show)
        showWaterMarkView();
    else
        hideWaterMarkView();
}

// ---- Page and window ------------------------------------------------------------------------------------------------

void VPConfSharingView::startWaitingPage()
{
    if (!m_waitingView)
        return;
    // The name belongs to the current user, so setUserID has to come before this call. Without a
    // user helper the name is empty and the page draws no text.
    auto* users = VMUserHelper::sharedHelper();
    m_waitingView->setScreenName(users ? users->getUserNameById(userID()) : std::nullopt);
    m_waitingView->startIndicator();
}

void VPConfSharingView::stopWaitingPage()
{
    if (m_waitingView)
        m_waitingView->stopIndicator();
}

void VPConfSharingView::lockVideo()
{
    // VPVideoLocking is unrelated to ui::View, so the dynamic cast finds the subviews that
    // implement both; the rest are skipped.
    for (const auto& subview : subviews())
        if (auto* locking = dynamic_cast<VPVideoLocking*>(subview.get()))
            locking->lockVideo();
}

void VPConfSharingView::unlockVideo()
{
    for (const auto& subview : subviews())
        if (auto* locking = dynamic_cast<VPVideoLocking*>(subview.get()))
            locking->unlockVideo();
}

ui::WindowRef VPConfSharingView::meetingWindow() const
{
    auto window = this->window();
    if (!window)
        return nullptr;
    if (window == managers::confWindow() || window == managers::auxWindow())
        return window;
    return nullptr;
}

void VPConfSharingView::enterFullScreen()
{
    // The call is a toggle, so a window already in full screen would be taken out of it without
    // this check.
    if (auto window = meetingWindow(); window && !window->isFullScreen())
        window->toggleFullScreen();
}

void VPConfSharingView::enterMaxWindow()
{
    if (auto window = meetingWindow(); window && !window->isZoomed())
        window->zoom();
}

// ---- Watermark ------------------------------------------------------------------------------------------------------

void VPConfSharingView::showWaterMarkView()
{
    // hideWaterMarkView only detaches the view, so a later show finds the same object and reuses
    // it.
    if (!m_waterMarkView)
        m_waterMarkView = VMConfSharingWaterMarkView::create(bounds());
    m_waterMarkView->setAutoresizingMask(ui::Autoresizing::WidthSizable | ui::Autoresizing::HeightSizable);
    auto* helper = VPConfHelper::sharedConfHelper();
    // Read at every show, so a changed watermark text is picked up the next time it is shown.
    m_waterMarkView->setWaterMarkString(helper ? helper->getConfidentialWaterMarker() : std::nullopt);
    // Taking it out and adding it again lifts it above subviews that were added since the last
    // show.
    m_waterMarkView->removeFromSuperview();
    addSubview(m_waterMarkView, ui::WindowOrderingMode::Above, nullptr);
}

void VPConfSharingView::hideWaterMarkView()
{
    if (m_waterMarkView)
        m_waterMarkView->removeFromSuperview();
}

// The watermark covers, centred, what unscaled content of the share's size
// covers. The size is that of the source this view is subscribed to.
void VPConfSharingView::updateWaterMarkRect()
{
    auto* share = VMConfHelper::getShareApi();
    if (!share || !m_waterMarkView)
        return;
    const uint32_t size = share->GetShareContentSize(VPConfSharingRender::subscriptionSource(*share, userID()));
    // For these two values the watermark keeps the frame it has.
    if (size == 0 || size == 0xFFFFFFFFu)
        return;
    // The width is in the low 16 bits and the height in the high 16: 0x04380780 gives 0x0780 =
    // 1920 by 0x0438 = 1080.
    const float w = static_cast<float>(size & 0xFFFF);
    const float h = static_cast<float>(size >> 16);
    const float viewW = static_cast<float>(bounds().size.width);
    const float viewH = static_cast<float>(bounds().size.height);
    // Each axis is limited on its own, without keeping the proportions. In an 880 by 495 view, 640
    // by 400 content is placed at (120, 47.5), while 1920 by 400 content becomes 880 by 400 at (0,
    // 47.5).
    const float width = w > viewW ? std::trunc(viewW) : w;
    const float height = h > viewH ? std::trunc(viewH) : h;
    m_waterMarkView->setFrame(ui::Rect((viewW - width) * 0.5f, (viewH - height) * 0.5f, width, height));
}

void VPConfSharingView::receiveCommand(base::Array* command)
{
    // The command is dropped if the controller is already gone.
    if (auto controller = shareMgr())
        controller->receiveCommand(command);
}
