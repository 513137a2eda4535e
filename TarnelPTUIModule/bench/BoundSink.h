#pragma once

#include "qorlib/IQorMessageQueueService.h"
#include "TNPTUI/CTNPTUI.h"
#include "base/Singleton.h"
#include "sim/SimBusinessLayer.h"

// The simulated business layer bound to the module's sink as the module binds
// it (the message-queue service, the sink bound to the pre-meeting API);
// unbound again, and the process-wide objects dropped, on destruction.
class BoundSink {
public:
    BoundSink()
    {
        m_layer.registerOn(*QorMQ_CreateService());
        m_sink.SetMQService(QorMQ_GetService());
        m_sink.BindPTAppAPI();
        g_pPTUI = &m_sink;
    }
    ~BoundSink()
    {
        g_pPTUI = nullptr;
        m_layer.unregister();
        QorMQ_DestroyService();
        base::SingletonRegistry::resetAll();
    }
    BoundSink(const BoundSink&) = delete;
    BoundSink& operator=(const BoundSink&) = delete;

    sim::SimBusinessLayer& layer() { return m_layer; }
    sim::SimMessenger& messenger() { return m_layer.ptApp().messenger(); }

private:
    sim::SimBusinessLayer m_layer;
    CTNPTUI m_sink;
};
