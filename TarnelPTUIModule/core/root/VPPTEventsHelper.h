#pragma once

#include <memory>

#include "base/Object.h"
#include "base/Subscriptions.h"

class VPProxyAuthenticationController;

// Answers two business events that need the main thread: a proxy server that
// asks for credentials (which may be reported on any thread) and a forced
// update demanded by a web start.
class VPPTEventsHelper : public base::Object {
public:
    static std::shared_ptr<VPPTEventsHelper> init();
    ~VPPTEventsHelper() override;

    VPProxyAuthenticationController* proxyAuth() const { return m_proxyAuth.get(); }
    void setProxyAuth(std::shared_ptr<VPProxyAuthenticationController> controller) { m_proxyAuth = std::move(controller); }
    // Main thread: asks for the proxy's credentials with the request's host,
    // port and description.
    void authenticateProxyOnMainThread(const base::Notification& notification);
    void cleanup();

protected:
    VPPTEventsHelper() = default;

private:
    std::shared_ptr<VPProxyAuthenticationController> m_proxyAuth;
    base::Subscriptions m_subscriptions;
    // Lets work handed to the main thread find out whether this object is
    // still there when it runs.
    std::shared_ptr<VPPTEventsHelper*> m_alive;
};
