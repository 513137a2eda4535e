#pragma once

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "TNConfUI/module/TNConfUIModule.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "base/RunLoop.h"
#include "base/Singleton.h"
#include "base/test/TemporaryHome.h"
#include "qorlib/IQorMessageQueueService.h"
#include "sim/ModuleBringUp.h"
#include "sim/SimBusinessLayer.h"

// The in-meeting module brought up as the host brings it up, for benchmarks:
// a fresh platform state (singletons, a manual clock, warnings and worse
// logged) with the per-user files in a temporary folder of its own, the
// simulated business layer on the message-queue service, and the module
// started through its entry points. From then on the layer only counts its
// calls, so the module's own cost shows. Everything goes in reverse order on
// destruction.
class BenchModule {
public:
    // `beforeStart` prepares the platform and the layer (screens, what the
    // layer answers) before the module starts.
    explicit BenchModule(const std::function<void(sim::SimBusinessLayer&)>& beforeStart = {})
    {
        base::Log::setMinimumLevel(base::LogLevel::Warning);
        base::SingletonRegistry::resetAll();
        base::RunLoop::resetMainForTesting(std::make_shared<base::ManualClock>());
        m_layer = std::make_unique<sim::SimBusinessLayer>(sim::SimBusinessLayer::Options {});
        m_layer->registerOn(*QorMQ_CreateService());
        if (beforeStart)
            beforeStart(*m_layer);
        m_bringUp = std::make_unique<sim::ModuleBringUp>(*m_layer);
        m_bringUp->startUp({ { "in-meeting", &InitModule, &TermModule } });
        m_layer->calls().setCountOnly(true);
    }
    ~BenchModule()
    {
        m_bringUp.reset();
        m_layer.reset();
        QorMQ_DestroyService();
        base::SingletonRegistry::resetAll();
        base::RunLoop::resetMainForTesting(std::make_shared<base::ManualClock>());
        base::Log::setMinimumLevel(m_logLevel);
    }
    BenchModule(const BenchModule&) = delete;
    BenchModule& operator=(const BenchModule&) = delete;

    sim::SimBusinessLayer& layer() { return *m_layer; }
    // Business calls since the module started (or the log was last cleared).
    uint64_t calls() const { return m_layer->calls().total(); }
    static void advance(double seconds) { base::RunLoop::main()->advance(seconds); }

private:
    // First made, last gone: the module runs inside it.
    base::test::TemporaryHome m_home;
    base::LogLevel m_logLevel { base::Log::minimumLevel() };
    std::unique_ptr<sim::SimBusinessLayer> m_layer;
    std::unique_ptr<sim::ModuleBringUp> m_bringUp;
};
