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

// Stands in for the UI loader and writes down what the module client asks of it.
class RecordingUILoader final : public VPConfUILoader {
public:
    static std::shared_ptr<RecordingUILoader> create() { return std::shared_ptr<RecordingUILoader>(new RecordingUILoader()); }

    void createUI() override { calls.push_back("createUI"); }

    std::vector<std::string> calls;

private:
    RecordingUILoader() = default;
};

// Module tests on the simulated business layer: clients made through the
// module entry are terminated at the end, and a recording loader stands in
// the UI loader's place.
class ConfUIModuleTest : public sim::test::BusinessTest {
protected:
    void SetUp() override
    {
        BusinessTest::SetUp();
        loader = RecordingUILoader::create();
        VPConfUILoader::setSharedInstance(loader);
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

    std::shared_ptr<RecordingUILoader> loader;

private:
    std::vector<CTNConfUIModuleClient*> m_clients;
};

} // namespace confui::test
