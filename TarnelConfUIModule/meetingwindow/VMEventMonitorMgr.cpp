#include "meetingwindow/VMEventMonitorMgr.h"

#include <algorithm>
#include <initializer_list>

#include "annotation/VMAnnotationMgr.h"
#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "participants/VPMenuWindowController.h"
#include "sharing/VMFitMgr.h"
#include "sharing/VMRemoteControlMgr.h"
#include "sharing/VMShareMgr.h"
#include "toolbar/VPConfButtonContainer.h"
#include "toolbar/VPConfToolbarController.h"
#include "toolbar/VPConfToolbarView.h"
#include "ui/Event.h"

namespace {

using ui::EventType;

constexpr ui::EventMask kMonitoredMouseEvents = ui::eventMaskFromType(EventType::LeftMouseDown)
    | ui::eventMaskFromType(EventType::LeftMouseUp) | ui::eventMaskFromType(EventType::RightMouseDown)
    | ui::eventMaskFromType(EventType::RightMouseUp) | ui::eventMaskFromType(EventType::MouseMoved)
    | ui::eventMaskFromType(EventType::LeftMouseDragged) | ui::eventMaskFromType(EventType::OtherMouseDown)
    | ui::eventMaskFromType(EventType::OtherMouseUp);

bool isOneOf(EventType type, std::initializer_list<EventType> types)
{
    return std::find(types.begin(), types.end(), type) != types.end();
}

// Remote control, the status bar and the annotation tools, while a share is
// sent or received.
void passToSharing(const ui::Event& event, VPConfUIMgr* uiMgr)
{
    auto* helper = VPConfHelper::sharedConfHelper();
    auto* users = VMUserHelper::sharedHelper();
    auto share = uiMgr ? uiMgr->shareMgr() : nullptr;
    auto remote = share ? share->getRemoteControlMgr() : nullptr;
    const uint32_t me = users ? users->getMyUserId() : 0;
    const bool controllingOwnSource = remote && remote->amIControllingShareSource(me);
    const bool sending = helper && helper->isSendingSharing();
    const bool receiving = helper && helper->isReceivingSharing();
    if (sending && !controllingOwnSource && remote)
        remote->receiveCGEvent(event);
    if (!sending && !receiving)
        return;
    if (auto fit = share ? share->getFitMgr() : nullptr)
        fit->receiveCGEvent(event);
    if (!uiMgr)
        return;
    for (const auto& annotation : uiMgr->annotationMgrArray())
        if (annotation)
            annotation->receiveCGEvent(event);
}

void passToToolbar(const ui::Event& event, const std::shared_ptr<VPConfToolbarController>& toolbar)
{
    if (!toolbar)
        return;
    if (auto container = toolbar->buttonContainer())
        container->receiveCGEvent(event);
    if (auto view = toolbar->toolbarView())
        view->receiveCGEvent(event);
}

} // namespace

std::shared_ptr<VMEventMonitorMgr> VMEventMonitorMgr::create()
{
    return std::shared_ptr<VMEventMonitorMgr>(new VMEventMonitorMgr());
}

VMEventMonitorMgr::~VMEventMonitorMgr() { removeEventMonitor(); }

void VMEventMonitorMgr::addEventMonitor()
{
    std::weak_ptr<VMEventMonitorMgr> weak = self<VMEventMonitorMgr>();
    if (m_localMonitor == 0) {
        m_localMonitor = ui::Event::addLocalMonitorForEvents(kMonitoredMouseEvents, [weak](const ui::EventRef& event) {
            if (auto monitor = weak.lock(); monitor && event)
                monitor->HandleMouseEvent(*event);
            return event;
        });
    }
    if (m_globalMonitor == 0) {
        m_globalMonitor = ui::Event::addGlobalMonitorForEvents(kMonitoredMouseEvents, [weak](const ui::Event& event) {
            if (auto monitor = weak.lock())
                monitor->HandleMouseEvent(event);
        });
    }
}

void VMEventMonitorMgr::removeEventMonitor()
{
    for (auto* monitor : { &m_localMonitor, &m_globalMonitor }) {
        if (*monitor != 0)
            ui::Event::removeMonitor(*monitor);
        *monitor = 0;
    }
}

void VMEventMonitorMgr::HandleMouseEvent(const ui::Event& event)
{
    const EventType type = event.type();
    auto* uiMgr = VPConfUIMgr::sharedUIMgr();
    auto* mainUIMgr = VPConfUIMgr::sharedMainUIMgr();
    auto toolbar = mainUIMgr ? mainUIMgr->toolbarController() : nullptr;
    passToSharing(event, uiMgr);
    using enum EventType;
    if (isOneOf(type, { LeftMouseDown, RightMouseDown, RightMouseUp, OtherMouseDown, OtherMouseUp }))
        if (auto* menu = VPMenuWindowController::sharedMenuWindowController())
            menu->receiveCGEvent(event);
    if (isOneOf(type, { LeftMouseDown, LeftMouseUp, RightMouseDown, RightMouseUp, OtherMouseDown, OtherMouseUp }))
        passToToolbar(event, toolbar);
    if (type == MouseMoved) {
        if (toolbar)
            toolbar->receiveEvent(event);
        if (mainUIMgr)
            mainUIMgr->receiveCGEvent(event);
        if (auto share = uiMgr ? uiMgr->shareMgr() : nullptr)
            share->receiveCGEvent(event);
    }
    if (isOneOf(type, { LeftMouseDown, LeftMouseUp, LeftMouseDragged }) && mainUIMgr)
        mainUIMgr->receiveCGEvent(event);
}
