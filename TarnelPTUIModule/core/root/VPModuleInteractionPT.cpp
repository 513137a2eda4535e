/*
 * Turns three notifications into actions, from init until cleanUp. A join request first passes the
 * phone-call warning, if there is one, and ends in onJoinByID, which checks the loader before
 * joining. Reopen requests go to the login controller, and a quit request ends the application.
 */
#include "core/root/VPModuleInteractionPT.h"

#include "core/PTManagers.h"
#include "core/VPLoader.h"
#include "core/VPPTAppHelperAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "phone/VMSIPCallHelper.h"
#include "phone/VMSIPWarningDlgController.h"
#include "signin/VPLoginWindowController.h"
#include "ui/Application.h"

namespace {
// Null without a SIP helper. The pointer is not owned, so callers fetch it anew each time.
VMSIPWarningDlgController* phoneCallWarning()
{
    auto sip = ptmanagers::sipCallHelper();
    return sip ? sip->sipWarningDlgMgr() : nullptr;
}
} // namespace

std::shared_ptr<VPModuleInteractionPT> VPModuleInteractionPT::init()
{
    std::shared_ptr<VPModuleInteractionPT> interaction(new VPModuleInteractionPT());
    // A raw pointer, because a shared one held by the object's own subscriptions would keep it
    // alive for good. cleanUp cancels them before the object goes.
    auto* self = interaction.get();
    auto& subscriptions = interaction->m_subscriptions;
    subscriptions.observe("Noti_PTDockMenuItemJoinByID", nullptr, [self](const base::Notification&) { self->onNotificationJoinByID(); });
    subscriptions.observe("Noti_PTDockClick2ReopenWindows", nullptr,
                          [self](const base::Notification& n) { self->onNotificationhandleReopen(n); });
    subscriptions.observe("Noti_ConfRequestPTForceQuitting", nullptr,
                          [self](const base::Notification&) { self->onNotificationForcePTQuitting(); });
    return interaction;
}

VPModuleInteractionPT::~VPModuleInteractionPT() { cleanUp(); }

void VPModuleInteractionPT::cleanUp()
{
    // The warning was given this object when shown, so it is told before the object goes away.
    if (VMSIPWarningDlgController* warning = phoneCallWarning())
        warning->closeWhenDelegateRelease(this);
    m_subscriptions.cancelAll();
}

void VPModuleInteractionPT::onNotificationJoinByID()
{
    VMSIPWarningDlgController* warning = phoneCallWarning();
    // The warning may run proceed after this object is gone; the weak reference then makes it do
    // nothing.
    std::weak_ptr<VPModuleInteractionPT> weak = weakSelf<VPModuleInteractionPT>();
    auto proceed = [weak] {
        if (auto self = weak.lock())
            self->onJoinByID();
    };
    // A true result leaves the join to proceed; otherwise it happens at once, so it never runs
    // twice.
    if (!warning || !warning->try2ShowDlgBeforeEnterMeeting(this, proceed, true))
        onJoinByID();
}

void VPModuleInteractionPT::onJoinByID()
{
    auto loader = ptmanagers::loader();
    // Checked at the moment of joining, as the state may have changed while the warning was open.
    if (!loader || !loader->canJoinByIDNow())
        return;
    if (VPPTAppHelperAdapter* adapter = VPPTAppInterfaceAdapter::sharedPTAppHelperInstance())
        adapter->joinFromIconTray(0);
}

void VPModuleInteractionPT::onNotificationhandleReopen(const base::Notification& notification)
{
    // Missing user info counts as false, and the login controller is still told.
    const bool reopen = notification.userInfo() && (*notification.userInfo())["isReopenActivity"].boolValue();
    if (auto login = ptmanagers::loginController())
        login->handleReopen(reopen);
}

void VPModuleInteractionPT::onNotificationForcePTQuitting()
{
    if (ui::Application* app = ui::Application::sharedApplication())
        app->terminate();
}
