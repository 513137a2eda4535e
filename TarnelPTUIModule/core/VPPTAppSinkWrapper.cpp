/*
 * Creates the six event group wrappers together, drops them singly or all at once, and keeps the
 * process's one instance behind two free functions.
 */
#include "core/VPPTAppSinkWrapper.h"

#include "base/Singleton.h"

VPPTAppSinkWrapper::VPPTAppSinkWrapper()
{
    m_pAppEventWrapper = std::make_unique<VPPTSinkAppEventWrapper>();
    m_pIMEventWrapper = std::make_unique<VPPTSinkIMEventWrapper>();
    m_pIPCEventWrapper = std::make_unique<VPPTSinkIPCEventWrapper>();
    m_pScheduleEventWrapper = std::make_unique<VPPTSinkScheduleEventWrapper>();
    m_pAuxEventWrapper = std::make_unique<VPPTAuxEventWrapper>();
    m_pFavoriteEventWrapper = std::make_unique<VMPTSinkFavoriteEventWrapper>();
}

// The explicit resets release the groups in the order they were created; implicit destruction
// would go in reverse declaration order, starting with Aux.
VPPTAppSinkWrapper::~VPPTAppSinkWrapper()
{
    m_pAppEventWrapper.reset();
    m_pIMEventWrapper.reset();
    m_pIPCEventWrapper.reset();
    m_pScheduleEventWrapper.reset();
    m_pAuxEventWrapper.reset();
    m_pFavoriteEventWrapper.reset();
}

// Removal is one-way for this object, as only the constructor fills the fields. Removing a group
// twice is harmless, and its accessor answers null from then on.
void VPPTAppSinkWrapper::removeWrapper(Group group)
{
    switch (group) {
    case Group::App: m_pAppEventWrapper.reset(); break;
    case Group::IM: m_pIMEventWrapper.reset(); break;
    case Group::IPC: m_pIPCEventWrapper.reset(); break;
    case Group::Schedule: m_pScheduleEventWrapper.reset(); break;
    case Group::Favorite: m_pFavoriteEventWrapper.reset(); break;
    case Group::Aux: m_pAuxEventWrapper.reset(); break;
    }
}

namespace {
base::Singleton<VPPTAppSinkWrapper>& sinkWrapperSingleton()
{
    static base::Singleton<VPPTAppSinkWrapper> wrapper([] { return std::make_shared<VPPTAppSinkWrapper>(); });
    return wrapper;
}
} // namespace

VPPTAppSinkWrapper* get_pt_app_sink_wrapper() { return sinkWrapperSingleton().get(); }

// Pointers obtained earlier from get_pt_app_sink_wrapper() must not be used after this call.
void release_pt_app_sink_wrapper() { sinkWrapperSingleton().release(); }
