#pragma once

#include <memory>
#include <string>
#include <vector>

#include "MainboardMessageCodec.h"
#include "TNConfUI/module/CTNConfUIModuleClient.h"
#include "TNConfUI/module/TNConfUIModule.h"
#include "core/VPConfUILoader.h"
#include "sim/test/BusinessTest.h"

namespace confui::test {

// Module tests on the simulated business layer: clients made through the
// module entry are terminated at the end, with the meeting UI their loader
// made. The module makes its own UI loader once the conference interface is
// bound, as the host has it do.
class ConfUIModuleTest : public sim::test::BusinessTest {
protected:
    void SetUp() override
    {
        BusinessTest::SetUp();
        VPConfUILoader::setSharedInstance(nullptr);
    }
    void TearDown() override
    {
        for (auto* client : m_clients)
            TermModule(client);
        VPConfUILoader::setSharedInstance(nullptr);
        BusinessTest::TearDown();
    }

    CTNConfUIModuleClient* initModule()
    {
        auto* client = static_cast<CTNConfUIModuleClient*>(InitModule());
        m_clients.push_back(client);
        return client;
    }
    // Terminates a client made by initModule().
    int termModule(CTNConfUIModuleClient* client)
    {
        std::erase(m_clients, client);
        return TermModule(client);
    }
    static int send(CTNConfUIModuleClient& client, MainboardMessageKind kind)
    {
        auto payload = BuildMainboardMessage(kind, "vela-host");
        return client.OnMessage(MainboardMessageName(kind), nullptr, payload.get());
    }

private:
    std::vector<CTNConfUIModuleClient*> m_clients;
};

} // namespace confui::test
