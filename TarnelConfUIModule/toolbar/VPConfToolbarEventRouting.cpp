// The session's mouse and key events, handed to the parts of the meeting
// window that need them by one routing table. Before system version 14 the
// toolbar controller listens to them itself; later the meeting window's event
// monitor calls the same routing.
#include "toolbar/VPConfToolbarController.h"

#include "annotation/VMAnnotationMgr.h"
#include "core/MeetingManagers.h"
#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "participants/VPMenuWindowController.h"
#include "sharing/VMFitBarMgr.h"
#include "sharing/VMRemoteControlMgr.h"
#include "sharing/VMShareMgr.h"
#include "toolbar/VPConfButtonContainer.h"
#include "toolbar/VPConfToolbarView.h"
#include "ui/Event.h"

namespace {

using ui::EventType;

constexpr ui::EventMask kRoutedEvents = ui::eventMaskFromType(EventType::LeftMouseDown) | ui::eventMaskFromType(EventType::LeftMouseUp)
    | ui::eventMaskFromType(EventType::RightMouseDown) | ui::eventMaskFromType(EventType::RightMouseUp)
    | ui::eventMaskFromType(EventType::MouseMoved) | ui::eventMaskFromType(EventType::LeftMouseDragged)
    | ui::eventMaskFromType(EventType::KeyDown) | ui::eventMaskFromType(EventType::OtherMouseDown)
    | ui::eventMaskFromType(EventType::OtherMouseUp);

bool isOneOf(EventType type, std::initializer_list<EventType> types)
{
    for (EventType candidate : types)
        if (candidate == type)
            return true;
    return false;
}

// While the local user shares: the remote-control manager, unless the user
// controls the own share; while a share is sent or received: the floating
// toolbar and every annotation manager.
void routeToSharing(VPConfUIMgr& uiMgr, const ui::Event& event)
{
    auto* helper = VPConfHelper::sharedConfHelper();
    const bool sending = helper && helper->isSendingSharing();
    const bool receiving = helper && helper->isReceivingSharing();
    auto remote = managers::getRemoteControlMgr();
    auto* users = VMUserHelper::sharedHelper();
    if (sending && remote && !remote->amIControllingShareSource(users ? users->getMyUserId() : 0))
        remote->receiveCGEvent(event);
    if (!sending && !receiving)
        return;
    if (auto fit = managers::fitbarMgr())
        fit->receiveCGEvent(event);
    for (const auto& annotation : uiMgr.annotationMgrArray())
        if (annotation)
            annotation->receiveCGEvent(event);
}

void routeClicks(const ui::Event& event)
{
    const EventType type = event.type();
    if (isOneOf(type, { EventType::LeftMouseDown, EventType::RightMouseDown, EventType::RightMouseUp, EventType::OtherMouseDown,
                        EventType::OtherMouseUp }))
        if (auto* menu = VPMenuWindowController::sharedMenuWindowController())
            menu->receiveCGEvent(event);
    if (!isOneOf(type, { EventType::LeftMouseDown, EventType::LeftMouseUp, EventType::RightMouseDown, EventType::RightMouseUp,
                         EventType::OtherMouseDown, EventType::OtherMouseUp }))
        return;
    auto controller = managers::toolbarController();
    if (!controller)
        return;
    if (auto container = controller->buttonContainer())
        container->receiveCGEvent(event);
    if (auto toolbar = controller->toolbarView())
        toolbar->receiveCGEvent(event);
}

} // namespace

void VPConfToolbarController::routeSessionEvent(const ui::Event& event)
{
    auto uiMgr = managers::uiMgr();
    if (!uiMgr)
        return;
    routeToSharing(*uiMgr, event);
    auto main = managers::mainUIMgr();
    routeClicks(event);
    const EventType type = event.type();
    if (type == EventType::MouseMoved) {
        if (auto controller = managers::toolbarController())
            controller->receiveEvent(event);
        if (main)
            main->receiveCGEvent(event);
        if (auto share = managers::shareMgr())
            share->receiveCGEvent(event);
    }
    if (main && isOneOf(type, { EventType::LeftMouseDown, EventType::LeftMouseUp, EventType::LeftMouseDragged }))
        main->receiveCGEvent(event);
}

// Listens, without changing them, to the session's events: those sent to
// this application and those sent to others.
void VPConfToolbarController::addEventMonitor()
{
    if (m_eventMonitorInstalled)
        return;
    const uint64_t local = ui::Event::addLocalMonitorForEvents(kRoutedEvents, [](const ui::EventRef& event) {
        if (event)
            routeSessionEvent(*event);
        return event;
    });
    const uint64_t global = ui::Event::addGlobalMonitorForEvents(kRoutedEvents, [](const ui::Event& event) { routeSessionEvent(event); });
    m_eventMonitor.add([local, global] {
        ui::Event::removeMonitor(local);
        ui::Event::removeMonitor(global);
    });
    m_eventMonitorInstalled = true;
}

void VPConfToolbarController::removeEventMonitor()
{
    stopTimer();
    m_eventMonitor.cancelAll();
    m_eventMonitorInstalled = false;
    showToolbar(kHideDelay);
}
