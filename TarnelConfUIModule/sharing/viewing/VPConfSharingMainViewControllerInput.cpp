// What reaches the received-share controller from its views: the renderer's
// commands, double clicks, and the retina notice.
#include "sharing/VPConfSharingMainViewController.h"

#include "base/Dispatch.h"
#include "base/NotificationCenter.h"
#include "base/RunLoop.h"
#include "core/MeetingManagers.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "meetingwindow/VMUserMeetingPreferences.h"
#include "sharing/VMShareMgr.h"
#include "sharing/viewing/VPConfSharingMainView.h"
#include "sharing/viewing/VPConfSharingScrollView.h"
#include "sharing/viewing/VPConfSharingView.h"
#include "ui/Event.h"
#include "ui/Window.h"

namespace {

constexpr const char* kShareViewResetRetinaNotification = "VMCASViewResetReitaSupport";
constexpr const char* kShareViewUpdateRetinaNotification = "VMUpdateRetinaSupportNotification";
// This is AppKit's own notice, sent when a window's backing scale or colour space changes, for
// instance after a move between a standard and a Retina display.
constexpr const char* kShareViewBackingChangedNotification = "NSWindowDidChangeBackingPropertiesNotification";

// The code travels as a number in element 0 of the command array. Scroll expects two more numbers
// after it, while zoom expects none and appends its answer.
enum ShareRendererCommand : int32_t {
    ShareRendererCommandScroll = 1,
    ShareRendererCommandZoom = 2,
};

} // namespace

// ---- Renderer commands ---------------------------------------------------------------------------------------------------

void VPConfSharingMainViewController::receiveCommand(base::Array* command)
{
    if (!command || command->empty() || !(*command)[0].isNumber())
        return;
    switch (static_cast<int32_t>((*command)[0].doubleValue())) {
    case ShareRendererCommandScroll:
        // Scrolling is obeyed only in original size, with edge scrolling off and exactly three
        // elements. For example, [1, 10, -5] scrolls by (10, -5), and fractions are cut off.
        if (m_shareMode == ShareViewModeOriginalSize && !shouldAutoScrollByMouseOnEdge() && command->size() == 3 && m_scrollView)
            m_scrollView->vmScrollByOffset(ui::Size(static_cast<int32_t>((*command)[1].doubleValue()), static_cast<int32_t>((*command)[2].doubleValue())));
        break;
    case ShareRendererCommandZoom:
        // The answer goes back in the caller's own array: with a factor of 1.5, [2] comes back as
        // [2, 1.5].
        command->push_back(base::Value(static_cast<double>(m_fZoomInZoomOutFactor)));
        break;
    default:
        break;
    }
}

// ---- Double click ----------------------------------------------------------------------------------------------------------

void VPConfSharingMainViewController::onMainViewMouseDown(const ui::Event& event)
{
    // The test is for exactly two clicks, so the third click of a triple click does not toggle
    // anything a second time.
    if (event.clickCount() != 2 || isControllingShownShare())
        return;
    auto* helper = VPConfHelper::sharedConfHelper();
    auto main = managers::mainUIMgr();
    auto ui = managers::uiMgr();
    const bool receiving = helper && helper->isReceivingSharingFromUser(getShareViewUserId());
    // In this state the double click calls the main window's own toggle and leaves full screen
    // alone. A missing UI manager counts as not being in dual mode.
    if (receiving && main && main->isWindowShowingVideo() && !(ui && ui->isDualMode()) && !main->isShowSharingWithSplitView()) {
        main->toggleShowVideoWhenSharing();
        return;
    }
    auto window = m_mainView ? m_mainView->window() : nullptr;
    if (!window)
        return;
    // The state is read before the toggle because both the manual-exit flag and the stored
    // preference depend on what the window was, not on what it is becoming.
    const bool wasFullscreen = window->isFullScreen();
    if (wasFullscreen) {
        // VPConfSharingRender::showRenderView reads this flag before it enters full screen
        // automatically. Without it, the next content update could undo the user's exit.
        if (auto hub = managers::shareMgr())
            hub->setIsManualExitFullscreen(true);
    }
    window->toggleFullScreen();
    // Only the conference window's state is remembered. The stored value is the one after the
    // toggle, so leaving full screen stores false.
    if (window == managers::confWindow()) {
        if (auto preferences = managers::userMeetingPreferences())
            preferences->setMeetingMainWindowFullscreenStatusByUser(!wasFullscreen);
    }
}

// ---- Retina ------------------------------------------------------------------------------------------------------------------

void VPConfSharingMainViewController::initMessages()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    if (helper && helper->getSystemVersion() > 7) {
        // The handler holds a bare this, so the subscription must be cancelled before the
        // controller goes away; uninitMessages does that.
        m_subscriptions.observe(kShareViewBackingChangedNotification, nullptr, [this](const base::Notification& notification) {
            auto window = m_sharingVideo ? m_sharingVideo->window() : nullptr;
            // No sender was given on subscribing, so notices from other windows arrive too. The
            // window is looked up each time because the view may have moved to another one.
            if (!window || notification.object().identity() != static_cast<const base::Object*>(window.get()) || !m_isRetinaSupported)
                return;
            updateRetinaSupport();
            updateSharingViewMode();
        });
    }
    // Posted from outside the module, possibly on another thread: the
    // handling moves whole to the main thread, so no value is written while
    // the main thread reads it.
    std::weak_ptr<VPConfSharingMainViewController> weak = self<VPConfSharingMainViewController>();
    base::NotificationCenter::defaultCenter()->addObserver(weak, kShareViewResetRetinaNotification, nullptr,
                                                           [weak](const base::Notification& notification) {
                                                               if (auto controller = weak.lock())
                                                                   controller->onResetRetinaSupport(notification.object());
                                                           });
}

// Both registrations must be undone here: the first kind is held by m_subscriptions, the second
// directly by the notification centre.
void VPConfSharingMainViewController::uninitMessages()
{
    m_subscriptions.cancelAll();
    base::NotificationCenter::defaultCenter()->removeObserver(this);
}

void VPConfSharingMainViewController::onResetRetinaSupport(const base::Value& object)
{
    if (!object.isNumber())
        return;
    // The number is taken out before any change of thread, so the queued block carries a plain
    // float and not the notification's object.
    const float value = static_cast<float>(object.doubleValue());
    if (!base::RunLoop::isMainThread()) {
        std::weak_ptr<VPConfSharingMainViewController> weak = self<VPConfSharingMainViewController>();
        base::dispatch::mainAsync([weak, value] {
            if (auto controller = weak.lock())
                controller->applyRetinaValue(value);
        });
        return;
    }
    applyRetinaValue(value);
}

void VPConfSharingMainViewController::applyRetinaValue(float value)
{
    // The sign carries the support flag and the size carries the scale: 2 gives supported with
    // factor 2, while -1 gives unsupported with factor 1.
    m_isRetinaSupported = value >= 0;
    if (m_sharingVideo)
        m_sharingVideo->setIsRenderUsingRetina(m_isRetinaSupported);
    m_backingScaleFactor = value >= 0 ? value : 1.0f;
    // The layout runs in a later turn of the main queue, after the new scale factor has been
    // stored, and is skipped if the controller is gone by then.
    std::weak_ptr<VPConfSharingMainViewController> weak = self<VPConfSharingMainViewController>();
    base::dispatch::mainAsync([weak] {
        if (auto controller = weak.lock())
            controller->layoutSharingContent();
    });
}

// This only posts the notice and writes no field itself; m_backingScaleFactor changes through
// applyRetinaValue.
void VPConfSharingMainViewController::updateRetinaSupport()
{
    base::NotificationCenter::defaultCenter()->post(kShareViewUpdateRetinaNotification);
}
