#pragma once

#include <memory>

#include "TNPTUI/TNPTUIModule.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "base/RunLoop.h"
#include "base/Singleton.h"
#include "base/test/TemporaryHome.h"
#include "core/PTManagers.h"
#include "core/VPLoader.h"
#include "qorlib/IQorMessageQueueService.h"
#include "sim/ModuleBringUp.h"
#include "sim/SimBusinessLayer.h"

// The pre-meeting module brought up as the host does, for a benchmark: fresh
// platform state, a manual clock, per-user files in a temporary folder, the
// simulated business layer on the message-queue service, the root's idle pump
// stopped. shutDown (or destruction) takes it all down again; a bench tears
// its own windows down first.
class PreMeetingBenchModule {
public:
    PreMeetingBenchModule()
    {
        base::Log::setMinimumLevel(base::LogLevel::Warning);
        base::SingletonRegistry::resetAll();
        base::RunLoop::resetMainForTesting(std::make_shared<base::ManualClock>());
        m_layer = std::make_unique<sim::SimBusinessLayer>(sim::SimBusinessLayer::Options {});
        m_layer->registerOn(*QorMQ_CreateService());
        m_bringUp = std::make_unique<sim::ModuleBringUp>(*m_layer);
        m_bringUp->startUp({ { "pre-meeting", &InitModule, &TermModule } });
        ptmanagers::loader()->stopIdleMessageProcessing();
    }
    ~PreMeetingBenchModule() { shutDown(); }
    PreMeetingBenchModule(const PreMeetingBenchModule&) = delete;
    PreMeetingBenchModule& operator=(const PreMeetingBenchModule&) = delete;

    sim::SimBusinessLayer& layer() { return *m_layer; }

    void shutDown()
    {
        if (!m_layer)
            return;
        m_bringUp.reset();
        m_layer.reset();
        QorMQ_DestroyService();
        base::SingletonRegistry::resetAll();
        base::RunLoop::resetMainForTesting(std::make_shared<base::ManualClock>());
        base::Log::setMinimumLevel(m_logLevel);
    }

private:
    // First made, last gone: the module runs inside it.
    base::test::TemporaryHome m_home;
    base::LogLevel m_logLevel { base::Log::minimumLevel() };
    std::unique_ptr<sim::SimBusinessLayer> m_layer;
    std::unique_ptr<sim::ModuleBringUp> m_bringUp;
};
