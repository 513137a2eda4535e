#pragma once

#include "TNConfUI/CTNConfUI.h"
#include "sim/SimBusinessLayer.h"

// The simulated business layer behind the module's sink, installed as the
// process's sink while it lives: benchmarks reach the meeting as the module
// does, through the sink's conference interface.
class SimulatedMeeting {
public:
    SimulatedMeeting()
    {
        m_sink.SetConfMgrAPI(m_layer.confMgrAPI());
        g_pConfUI = &m_sink;
    }
    ~SimulatedMeeting() { g_pConfUI = nullptr; }
    SimulatedMeeting(const SimulatedMeeting&) = delete;
    SimulatedMeeting& operator=(const SimulatedMeeting&) = delete;

    sim::SimBusinessLayer& layer() { return m_layer; }
    sim::CallLog& calls() { return m_layer.calls(); }

private:
    sim::SimBusinessLayer m_layer;
    CTNConfUI m_sink;
};
