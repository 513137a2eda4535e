#pragma once

#include <memory>
#include <vector>

#include "MainboardMessageCodec.h"
#include "TNPTUI/CTNPTUIModuleClient.h"
#include "TNPTUI/TNPTUIModule.h"
#include "core/PTManagers.h"
#include "core/VPLoader.h"
#include "sim/test/BusinessTest.h"

namespace ptui::test {

// Module tests on the simulated business layer: clients made through the
// module entry are terminated at the end. The entry makes the module root
// itself, as it does for the host.
class PTUIModuleTest : public sim::test::BusinessTest {
protected:
    void TearDown() override
    {
        for (auto* client : m_clients)
            TermModule(client);
        VPLoader::setSharedInstance(nullptr);
        BusinessTest::TearDown();
    }

    CTNPTUIModuleClient* initModule()
    {
        auto* client = static_cast<CTNPTUIModuleClient*>(InitModule());
        m_clients.push_back(client);
        return client;
    }
    // Terminates a client made by initModule().
    int termModule(CTNPTUIModuleClient* client)
    {
        std::erase(m_clients, client);
        return TermModule(client);
    }
    static int send(CTNPTUIModuleClient& client, MainboardMessageKind kind)
    {
        auto payload = BuildMainboardMessage(kind, "vela-host");
        return client.OnMessage(MainboardMessageName(kind), nullptr, payload.get());
    }

    // The module root the entry made; null before the first client.
    static std::shared_ptr<VPLoader> root() { return ptmanagers::loader(); }
    // The root was started: its idle pump runs from the start on.
    static bool rootStarted() { return root() && root()->isIdlePumpRunning(); }

private:
    std::vector<CTNPTUIModuleClient*> m_clients;
};

} // namespace ptui::test
