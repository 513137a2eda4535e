/*
 * Connects one view to one user's share and decides whether that view shows the received content
 * or a waiting page. Setting a user subscribes the view; later show requests and status changes
 * read the source's content state and lead to one of the two displays. A flag remembers that
 * content has been shown, and it is cleared when the user changes or is removed. View mode, frame
 * rate and rectangles are passed straight on, with the view as the key, and are dropped when there
 * is no share interface. The view pointer must stay set until the render has been destroyed.
 */
#include "sharing/viewing/VPConfSharingRender.h"

#include "business/IQorShareAPI.h"
#include "core/MeetingManagers.h"
#include "core/VMConfHelper.h"
#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"
#include "sharing/VMShareMgr.h"
#include "sharing/viewing/VPConfSharingView.h"
#include "ui/Window.h"

namespace {

// The rectangle as the share interface takes it: four whole numbers,
// truncated, and the constant 16.
constexpr int32_t kShareRectFlags = 16;

// Both rectangle calls share this conversion, so they cut fractions in the same way: 10.9 becomes
// 10 and -0.5 becomes 0.
template <class Send>
void sendRect(const ui::Rect& rect, Send send)
{
    send(static_cast<int32_t>(rect.origin.x), static_cast<int32_t>(rect.origin.y), static_cast<int32_t>(rect.size.width),
         static_cast<int32_t>(rect.size.height), kShareRectFlags);
}

// Without a share manager the answer is false, so automatic full screen stays allowed.
bool userLeftFullscreenByHand()
{
    auto hub = managers::shareMgr();
    return hub && hub->isManualExitFullscreen();
}

bool userLeftMaxWindowByHand()
{
    auto hub = managers::shareMgr();
    return hub && hub->isManualExitMaxWindow();
}

} // namespace

uint32_t VPConfSharingRender::subscriptionSource(IQorShareAPI& share, uint32_t userId)
{
    // When the interface uses a single subscription, source 1 stands for whichever user is asked
    // for; otherwise the user's id is the source.
    return share.IsSourceOneSubscription() != 0 ? 1 : userId;
}

// ---- Subscription -------------------------------------------------------------------------------------------

void VPConfSharingRender::setUserID(uint32_t userId)
{
    const uint32_t old = m_userID;
    if (old == 0 && userId == 0)
        return;
    // Setting the same user again subscribes again but keeps the flag, so content already shown
    // does not fall back to the waiting page.
    if (old != 0 && userId != old)
        m_everShownSharingContent = false;
    m_userID = userId;
    if (auto* share = VMConfHelper::getShareApi())
        share->Subscribe(m_view, subscriptionSource(*share, userId), 1);
}

void VPConfSharingRender::removeUser()
{
    m_userID = 0;
    m_everShownSharingContent = false;
    // The last argument is 0 here and 1 in setUserID; it is what tells removal from subscription.
    if (auto* share = VMConfHelper::getShareApi())
        share->Subscribe(m_view, subscriptionSource(*share, 0), 0);
}

// ---- Content or page ------------------------------------------------------------------------------------------

bool VPConfSharingRender::contentState(int32_t* state) const
{
    // On false, the caller's state is left unwritten, so the return value must be tested first.
    // The user has to be known before the source is looked up.
    auto* share = VMConfHelper::getShareApi();
    auto* users = VMUserHelper::sharedHelper();
    if (!share || !users || !users->getQorUserById(m_userID))
        return false;
    IQorShareSource* source = share->GetShareSourceByUserId(static_cast<int32_t>(m_userID));
    if (!source)
        return false;
    *state = source->GetContentState();
    return true;
}

void VPConfSharingRender::showSharingRender(bool show)
{
    int32_t state = 0;
    if (!show || !contentState(&state))
        return;
    // Only state 1 counts as content here, while onUserReceivingStatusChanged accepts any state
    // other than 0. With show false nothing is hidden; the call simply has no effect.
    if (state == 1)
        showRenderView();
    else
        showWaitingInformation();
}

void VPConfSharingRender::onUserReceivingStatusChanged(uint32_t userId)
{
    int32_t state = 0;
    if (userId != m_userID || !contentState(&state))
        return;
    if (state != 0)
        showRenderView();
    else
        showWaitingInformation();
}

// Once the content of this user has shown, a pause of the content does not
// bring the page back.
void VPConfSharingRender::showWaitingInformation()
{
    if (m_everShownSharingContent)
        showRenderView();
    else if (m_view)
        m_view->startWaitingPage();
}

void VPConfSharingRender::showRenderView()
{
    // The flag is set even when there is no view, so a later pause still leads back here and not
    // to the waiting page.
    m_everShownSharingContent = true;
    if (!m_view)
        return;
    m_view->setHidden(false);
    m_view->stopWaitingPage();
    auto* helper = VPConfHelper::sharedConfHelper();
    // Full screen takes precedence over the maximised window, and the return keeps both from being
    // applied. A manual exit rules out only the full screen step.
    if (helper && helper->isAutoFullscreenWhenViewShare() && !userLeftFullscreenByHand()) {
        m_view->enterFullScreen();
        return;
    }
    auto window = m_view->window();
    if (!window || window->isFullScreen() || userLeftMaxWindowByHand())
        return;
    if (helper && helper->isAutoMaxWindowWhenViewShare())
        m_view->enterMaxWindow();
}

// ---- Passed on to the share interface -----------------------------------------------------------------------

void VPConfSharingRender::setViewMode(int32_t mode1, int32_t mode2)
{
    if (auto* share = VMConfHelper::getShareApi())
        share->SetViewMode(m_view, mode1, mode2);
}

void VPConfSharingRender::setShareViewFrameRate(uint8_t level)
{
    if (auto* share = VMConfHelper::getShareApi())
        share->SetFrameRateLevel(m_view, level);
}

void VPConfSharingRender::onViewSizeChanged(const ui::Rect& rect)
{
    if (auto* share = VMConfHelper::getShareApi())
        sendRect(rect, [&](int32_t x, int32_t y, int32_t w, int32_t h, int32_t f) { share->SetViewSize(m_view, x, y, w, h, f); });
}

void VPConfSharingRender::onSharingWindowZooming(const ui::Rect& visibleRect)
{
    if (auto* share = VMConfHelper::getShareApi())
        sendRect(visibleRect, [&](int32_t x, int32_t y, int32_t w, int32_t h, int32_t f) { share->SetVisibleContent(m_view, x, y, w, h, f); });
}

void VPConfSharingRender::destroyRender()
{
    if (auto* share = VMConfHelper::getShareApi())
        share->DestroyRender(m_view);
}

void VPConfSharingRender::cleanUp()
{
    // The interface finds the render by the view pointer, so the pointer may be cleared only after
    // the render is destroyed.
    destroyRender();
    m_view = nullptr;
}
