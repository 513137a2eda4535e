/*
 * Drives the one incoming-call window: an arriving call is handed to the window, shown, and then
 * rung for unless do-not-disturb applies. An answer or a decline closes the window only while it
 * still shows that call. The window controller is made in create() and given up in cleanUp(),
 * after which showing and closing do nothing.
 */
#include "phone/VMIncomingCallMgr.h"

#include "core/PTManagers.h"
#include "core/VPPTMediaHelper.h"
#include "messaging/VMChatMgr.h"
#include "phone/VMSIPCallItem.h"
#include "phone/incoming/VMIncomingCallWindowController.h"
#include "settings/VMNotificationSettingHelper.h"

namespace {

// A snooze or a do-not-disturb period is in force now.
bool incomingCallDoNotDisturb()
{
    // Without a chat manager or its settings helper there is no do-not-disturb, so the call rings.
    auto chat = ptmanagers::chatMgr();
    auto settings = chat ? chat->notifySettingHelper() : nullptr;
    return settings && settings->isDndStatusInCurrentTime();
}

} // namespace

std::shared_ptr<VMIncomingCallMgr> VMIncomingCallMgr::create()
{
    std::shared_ptr<VMIncomingCallMgr> manager(new VMIncomingCallMgr());
    manager->m_incomingCallWndController = VMIncomingCallWindowController::create();
    return manager;
}

VMIncomingCallMgr::~VMIncomingCallMgr() { VMIncomingCallMgr::cleanUp(); }

void VMIncomingCallMgr::incomesACall(const Item& call)
{
    if (call)
        showIncomingCallWnd(call);
}

void VMIncomingCallMgr::showIncomingCallWnd(const Item& call)
{
    if (!call || !m_incomingCallWndController)
        return;
    m_incomingCallWndController->setIncomingCallItem(call);
    m_incomingCallWndController->showWindow();
    m_incomingCallWndController->updateUI();
    // Do-not-disturb silences only the ring: the window is already up by now.
    if (incomingCallDoNotDisturb())
        return;
    if (VPPTMediaHelper* media = VPPTMediaHelper::sharedMediaHelper())
        media->startRinging();
}

void VMIncomingCallMgr::onReceivedCall(const Item& call) { closeWhenShowing(call); }

void VMIncomingCallMgr::onDeclinedCall(const Item& call) { closeWhenShowing(call); }

void VMIncomingCallMgr::closeWhenShowing(const Item& call)
{
    // When call B has replaced call A in the window, a late end of A leaves B's window open.
    if (m_incomingCallWndController && isSameCallItem(call, m_incomingCallWndController->incomingCallItem()))
        m_incomingCallWndController->close();
}

void VMIncomingCallMgr::closeWindow()
{
    if (m_incomingCallWndController)
        m_incomingCallWndController->close();
}

bool VMIncomingCallMgr::isSameCallItem(const Item& one, const Item& another)
{
    // Items match by call ID, not by pointer, and a null item matches nothing.
    return one && another && one->callID == another->callID;
}

void VMIncomingCallMgr::cleanUp()
{
    if (!m_incomingCallWndController)
        return;
    m_incomingCallWndController->close();
    m_incomingCallWndController->cleanUp();
    m_incomingCallWndController.reset();
}
