#pragma once

#include <cstddef>
#include <string>

#include <gtest/gtest.h>

#include "PTSettingsKeys.h"
#include "base/test/RunLoopWait.h"
#include "net/test/LoopbackServer.h"
#include "qorlib/QorSettings.h"

namespace ptui::test {

// The service's web site on a loopback server: while the object lives the
// product domain setting names it, so that what the module fetches from the
// service's site (the installer download) stays on this machine and each
// request is seen. The site serves nothing unless the test routes a path.
class LoopbackProductSite {
public:
    LoopbackProductSite()
    {
        EXPECT_TRUE(m_server.start()) << "no loopback site";
        writeDomain(m_server.url(""));
    }
    ~LoopbackProductSite()
    {
        writeDomain("");
        m_server.stop();
    }
    LoopbackProductSite(const LoopbackProductSite&) = delete;
    LoopbackProductSite& operator=(const LoopbackProductSite&) = delete;

    net::test::LoopbackServer& server() { return m_server; }
    size_t requestCount() const { return m_server.requests().size(); }
    // Serves the run loop until `count` requests have reached the site.
    bool awaitRequests(size_t count)
    {
        return base::test::runUntil([&] { return requestCount() >= count; });
    }

private:
    static void writeDomain(const std::string& domain)
    {
        if (auto* context = Qor::GetAppContext())
            context->WriteString(kProductDomainKey, Qor::CStringT<char>(domain), Qor::CStringT<char>("PT"));
    }

    net::test::LoopbackServer m_server;
};

} // namespace ptui::test
