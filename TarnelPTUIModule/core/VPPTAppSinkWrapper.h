#pragma once

#include <memory>

#include "core/VPPTSinkEventWrappers.h"

// Holds one wrapper per event group of the pre-meeting sink; a sink slot
// handles an event only while the wrapper of its group exists. One per
// process, made by the module entry before anything else runs and kept until
// the process ends.
class VPPTAppSinkWrapper {
public:
    VPPTAppSinkWrapper();
    ~VPPTAppSinkWrapper();
    VPPTAppSinkWrapper(const VPPTAppSinkWrapper&) = delete;
    VPPTAppSinkWrapper& operator=(const VPPTAppSinkWrapper&) = delete;

    VPPTSinkAppEventWrapper* appEventWrapper() const { return m_pAppEventWrapper.get(); }
    VPPTSinkIMEventWrapper* imEventWrapper() const { return m_pIMEventWrapper.get(); }
    VPPTSinkIPCEventWrapper* ipcEventWrapper() const { return m_pIPCEventWrapper.get(); }
    VPPTSinkScheduleEventWrapper* scheduleEventWrapper() const { return m_pScheduleEventWrapper.get(); }
    VMPTSinkFavoriteEventWrapper* favoriteEventWrapper() const { return m_pFavoriteEventWrapper.get(); }
    VPPTAuxEventWrapper* auxEventWrapper() const { return m_pAuxEventWrapper.get(); }

    enum class Group { App, IM, IPC, Schedule, Favorite, Aux };
    // Drops the wrapper of one group, so that its slots handle nothing from
    // then on (how a test sees a sink whose group is switched off).
    void removeWrapper(Group group);

private:
    std::unique_ptr<VPPTSinkAppEventWrapper> m_pAppEventWrapper;
    std::unique_ptr<VPPTSinkIMEventWrapper> m_pIMEventWrapper;
    std::unique_ptr<VPPTSinkIPCEventWrapper> m_pIPCEventWrapper;
    std::unique_ptr<VPPTSinkScheduleEventWrapper> m_pScheduleEventWrapper;
    std::unique_ptr<VMPTSinkFavoriteEventWrapper> m_pFavoriteEventWrapper;
    std::unique_ptr<VPPTAuxEventWrapper> m_pAuxEventWrapper;
};

// The process's sink wrapper, made with its six wrappers on the first call.
// A reset of the process state between tests makes the next call build a
// fresh one.
VPPTAppSinkWrapper* get_pt_app_sink_wrapper();

// Drops the process's sink wrapper for good: from then on every sink slot
// that needs it does nothing (how a test sees a process whose wrapper is
// gone). A reset of the process state between tests brings it back.
void release_pt_app_sink_wrapper();
