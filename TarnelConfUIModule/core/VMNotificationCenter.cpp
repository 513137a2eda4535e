/*
 * Builds the meeting's notification hub, leads notifications to its member handlers and takes it
 * all down again. Creation makes the roster followers, subscribes the handlers and then hands the
 * hub to the interface bridge; cleanUp() drops the followers, cancels subscriptions and delayed
 * work, and withdraws from the bridge. Screen changes have a subscription set of their own, live
 * only from the meeting being ready until it is about to leave.
 */
#include "core/VMNotificationCenter.h"

#include "VCommonUI/VMUIInterfaceBridge.h"
#include "base/NotificationCenter.h"
#include "core/MeetingManagers.h"
#include "core/RosterChangeLog.h"
#include "core/RosterTally.h"
#include "core/VPConfEventHandler.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "core/hub/HubNotificationParams.h"
#include "core/hub/HubTips.h"
#include "video/VideoTileRoster.h"
#include "core/util/HubNotifications.h"
#include "meetingwindow/VMAuxUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "sharing/VMFitMgr.h"
#include "sharing/VMShareMgr.h"
#include "ui/Application.h"
#include "ui/Workspace.h"

using namespace hub_reaction;

std::shared_ptr<VMNotificationCenter> VMNotificationCenter::create()
{
    std::shared_ptr<VMNotificationCenter> hub(new VMNotificationCenter());
    hub->m_rosterTally = std::make_unique<RosterTally>();
    hub->m_videoTileRoster = std::make_unique<VideoTileRoster>();
    hub->m_rosterChangeLog = std::make_shared<RosterChangeLog>();
    // Subscribing waits until a shared_ptr owns the hub, because on() takes a weak reference to it
    // through self(). The roster followers are made earlier, so the first handler to run already
    // finds them.
    hub->initNotifications();
    if (auto* bridge = VMUIInterfaceBridge::sharedBridge())
        bridge->setVmpMTData(hub);
    return hub;
}

VMNotificationCenter::VMNotificationCenter() = default;
// Defined here, where the types of the roster followers are complete, as destroying them through a
// unique_ptr requires.
VMNotificationCenter::~VMNotificationCenter() = default;

void VMNotificationCenter::on(const char* name, Handler handler)
{
    std::weak_ptr<VMNotificationCenter> weak = self<VMNotificationCenter>();
    // The callback holds the hub weakly, so a subscription does not prolong its life; the lock
    // keeps it alive while the handler runs.
    m_subscriptions.observe(name, nullptr, [weak, handler](const base::Notification& notification) {
        if (auto hub = weak.lock())
            ((*hub).*handler)(notification);
    });
}

void VMNotificationCenter::initNotifications()
{
    observeMeetingEvents();
    observeParticipantEvents();
    observeMediaEvents();
    observeSystemEvents();
}

void VMNotificationCenter::cleanUp()
{
    m_rosterTally.reset();
    m_videoTileRoster.reset();
    // The change log is shared, so a caller still holding it keeps it alive, while the tally's
    // borrowed pointers end with the reset above.
    m_rosterChangeLog.reset();
    m_subscriptions.cancelAll();
    m_screenParameters.cancelAll();
    m_delayedTips.cancelAll();
    m_updateAllUsersDelay.cancelAll();
    m_videoStatusDelay.cancelAll();
    if (auto* workspace = ui::Workspace::sharedWorkspace())
        workspace->notificationCenter().removeObserver(static_cast<const base::Object*>(this));
    auto* bridge = VMUIInterfaceBridge::sharedBridge();
    // The bridge is cleared only while it still points to this hub, so a late cleanUp() cannot
    // unhook a hub that has since taken its place. The cast compares the same base subobject that
    // the bridge holds.
    if (bridge && bridge->vmpMTData().get().get() == static_cast<VMUIInterfaceBridgeDataProtocol*>(this))
        bridge->setVmpMTData(nullptr);
}

void VMNotificationCenter::postMessage(const std::string& name, const std::optional<base::Dictionary>& userInfo)
{
    if (name.empty())
        return;
    base::NotificationCenter::defaultCenter()->post(name, base::Value(), userInfo);
}

void VMNotificationCenter::postTipWithMessage(const std::string& text)
{
    // An empty text posts nothing, so observers get no tip request without a message from here.
    if (text.empty())
        return;
    postMessage(kNotiConfPoppingUpTipRequest,
                base::Dictionary { { kParamConfPoppingUpTipMessage, text }, { kParamConfPoppingUpTipType, 0 } });
}

void VMNotificationCenter::velaMeetingIsReady()
{
    // Cancelling first keeps a repeated call from leaving two observers that would each handle the
    // same screen change.
    m_screenParameters.cancelAll();
    std::weak_ptr<VMNotificationCenter> weak = self<VMNotificationCenter>();
    m_screenParameters.observe(ui::ApplicationNotification::DidChangeScreenParameters, nullptr,
                               [weak](const base::Notification& notification) {
                                   if (auto hub = weak.lock())
                                       hub->screenResolusionChangedNotification(notification);
                               });
}

void VMNotificationCenter::velaMeetingWillLeave() { m_screenParameters.cancelAll(); }

void VMNotificationCenter::screenResolusionChangedNotification(const base::Notification&)
{
    // A change that arrives before the conference is ready is dropped, not kept for later.
    if (!managers::uiMgr() || !managers::uiMgr()->isConfReady())
        return;
    // Each manager is asked for separately, so a missing one does not keep the others from
    // adapting; the second monitor's manager is told only in dual mode.
    if (auto fit = managers::getFitMgr())
        fit->screenResolutionDidChanged();
    if (auto main = managers::mainUIMgr())
        main->screenResolutionDidChanged();
    if (managers::uiMgr()->isDualMode())
        if (auto aux = managers::auxUIMgr())
            aux->screenResolutionDidChanged();
}
