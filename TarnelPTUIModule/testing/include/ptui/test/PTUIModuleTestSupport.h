#pragma once

#include <memory>
#include <string>
#include <vector>

#include "MainboardMessageCodec.h"
#include "TNPTUI/CTNPTUIModuleClient.h"
#include "TNPTUI/TNPTUIModule.h"
#include "core/VPLoader.h"
#include "sim/test/BusinessTest.h"

namespace ptui::test {

// Stands in for the module root and writes down what the module entry asks of it.
class RecordingLoader final : public VPLoader {
public:
    static std::shared_ptr<RecordingLoader> create() { return std::shared_ptr<RecordingLoader>(new RecordingLoader()); }

    void initModule() override { calls.push_back("initModule"); }
    void cleanUp() override { calls.push_back("cleanUp"); }
    void showPTUI(uint32_t flag, int32_t type) override
    {
        calls.push_back("showPTUI " + std::to_string(flag) + " " + std::to_string(type));
    }
    void showWaitingWindowWithPromote(bool promote) override
    {
        calls.push_back(promote ? "showWaitingWindowWithPromote YES" : "showWaitingWindowWithPromote NO");
    }
    void closeWaitingPromoteWindow() override { calls.push_back("closeWaitingPromoteWindow"); }
    void showBOJoinWaitingWindow() override { calls.push_back("showBOJoinWaitingWindow"); }
    void showBOLeaveWaitingWindow() override { calls.push_back("showBOLeaveWaitingWindow"); }
    void closeBOWaitingWindow() override { calls.push_back("closeBOWaitingWindow"); }

    std::vector<std::string> calls;

private:
    RecordingLoader() = default;
};

// Module tests on the simulated business layer: clients made through the
// module entry are terminated at the end, and a recording loader stands in
// the module root's place.
class PTUIModuleTest : public sim::test::BusinessTest {
protected:
    void SetUp() override
    {
        BusinessTest::SetUp();
        loader = RecordingLoader::create();
        VPLoader::setSharedInstance(loader);
    }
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

    std::shared_ptr<RecordingLoader> loader;

private:
    std::vector<CTNPTUIModuleClient*> m_clients;
};

} // namespace ptui::test
