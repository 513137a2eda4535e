/*
 * Subscribes to two notifications by name and turns each into user interface: the forced update
 * goes straight to the loader's update window, the proxy request to the authentication controller.
 * The proxy path changes threads, so it travels as a copied notification with a weak reference,
 * and it is dropped if cleanup() has run before the main thread gets to it.
 */
#include "core/root/VPPTEventsHelper.h"

#include "base/Dispatch.h"
#include "core/PTManagers.h"
#include "core/VPLoader.h"
#include "core/trust/VPProxyAuthenticationController.h"

namespace {
std::optional<std::string> proxyText(const base::Dictionary& info, const char* key)
{
    // A null from string() becomes nullopt, so the controller can tell a missing text from an
    // empty one.
    const std::string* text = info[key].string();
    return text ? std::optional<std::string>(*text) : std::nullopt;
}
} // namespace

std::shared_ptr<VPPTEventsHelper> VPPTEventsHelper::init()
{
    std::shared_ptr<VPPTEventsHelper> helper(new VPPTEventsHelper());
    helper->m_proxyAuth = VPProxyAuthenticationController::create();
    // The bare pointer sits in a shared cell of its own, so cleanup() can expire it even while
    // others still own the helper.
    helper->m_alive = std::make_shared<VPPTEventsHelper*>(helper.get());
    helper->m_subscriptions.observe("Noti_IPC_Event_WebstartNeedForceUpdate", nullptr, [](const base::Notification&) {
        if (auto loader = ptmanagers::loader())
            loader->showUpdateWindow();
    });
    // The request may come on a business-layer thread: only hand it over.
    std::weak_ptr<VPPTEventsHelper*> alive = helper->m_alive;
    helper->m_subscriptions.observe("Noti_ProxyServerAuthenticationRequest", nullptr, [alive](const base::Notification& n) {
        base::dispatch::mainAsync([alive, n] {
            if (auto self = alive.lock())
                (*self)->authenticateProxyOnMainThread(n);
        });
    });
    return helper;
}

VPPTEventsHelper::~VPPTEventsHelper() { cleanup(); }

void VPPTEventsHelper::authenticateProxyOnMainThread(const base::Notification& notification)
{
    if (!m_proxyAuth)
        return;
    const base::Dictionary info = notification.userInfo().value_or(base::Dictionary {});
    m_proxyAuth->showAuthentication(proxyText(info, "Param_ProxyServerAuthenticationHost"),
                                    info["Param_ProxyServerAuthenticationPort"].unsignedIntValue(),
                                    proxyText(info, "Param_ProxyServerAuthenticationDescription"));
}

void VPPTEventsHelper::cleanup()
{
    m_subscriptions.cancelAll();
    m_alive.reset();
    // The destructor runs this again after an explicit cleanup(), so the controller may already be
    // gone.
    if (m_proxyAuth)
        m_proxyAuth->cleanup();
    m_proxyAuth.reset();
}
