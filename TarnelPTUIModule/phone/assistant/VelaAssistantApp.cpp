/*
 * Forwards the start and stop of the assistant, and the death of its process, to the manager; the
 * flag is false for a stop message and true for a death.
 */
#include "phone/assistant/VelaAssistantApp.h"

#include "phone/assistant/VelaAssistantIPCServer.h"
#include "phone/assistant/VelaAssistantProcessHelper.h"

VelaAssistantApp::VelaAssistantApp(IVelaAssistantAppEventListener* manager)
    : m_manager(manager)
    , m_processHelper(VelaAssistantProcessHelper::create())
{
    m_processHelper->setEventListener(this);
}

VelaAssistantApp::~VelaAssistantApp()
{
    m_processHelper->setEventListener(nullptr);
    m_processHelper.reset();
    // The server holds listeners as bare pointers, so this one must leave the set before it is
    // destroyed.
    if (m_server)
        m_server->RemoveListener(this);
}

void VelaAssistantApp::OnAssistantAppStart()
{
    if (m_manager)
        m_manager->OnAssistantAppStarted();
}

void VelaAssistantApp::OnAssistantAppStop()
{
    // The manager's StopAssistant destroys this object inside the call, so no member may be
    // touched after it.
    if (m_manager)
        m_manager->OnAssistantAppStopped(false);
}

void VelaAssistantApp::OnAssistantProcessStopped()
{
    if (m_manager)
        m_manager->OnAssistantAppStopped(true);
}
