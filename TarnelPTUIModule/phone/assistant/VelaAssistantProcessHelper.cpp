/*
 * Runs the assistant program as a child process and reports its unexpected end. A launch stores
 * the task and subscribes to its termination; when that fires, the watch is dropped and a delayed
 * notice to the listener is set up. Both callbacks hold the helper weakly, so a helper that is
 * gone is not called.
 */
#include "phone/assistant/VelaAssistantProcessHelper.h"

#include <system_error>

#include "base/ChildProcess.h"
#include "base/CodeBundle.h"
#include "phone/VMSIPCallDownloadMgr.h"
#include "phone/assistant/IVelaAssistantListeners.h"

std::shared_ptr<VelaAssistantProcessHelper> VelaAssistantProcessHelper::create()
{
    // The constructor is private, which rules out make_shared. Shared ownership is needed because
    // the callbacks take weak references to this object.
    return std::shared_ptr<VelaAssistantProcessHelper>(new VelaAssistantProcessHelper());
}

VelaAssistantProcessHelper::~VelaAssistantProcessHelper() { cleanup(); }

std::filesystem::path VelaAssistantProcessHelper::assistantPath()
{
    const std::filesystem::path frameworks = VMSIPCallDownloadMgr::sipFrameworksFolder();
    // An empty folder stays empty. Appending the name would give a relative path, looked up in the
    // current directory.
    return frameworks.empty() ? frameworks : frameworks / kAssistantName;
}

bool VelaAssistantProcessHelper::startAssistantProcess()
{
    stopAssistantProcess();
    const std::filesystem::path path = assistantPath();
    std::error_code error;
    // The error_code overload turns a file system error into false instead of an exception.
    if (path.empty() || !std::filesystem::is_regular_file(path, error))
        return false;
    auto task = base::ChildProcess::create(path, { "" });
    if (!task->launch())
        return false;
    m_launchProcessTask = task;
    m_processIdentifier = task->processIdentifier();
    startGuarding();
    return m_processIdentifier > 0;
}

bool VelaAssistantProcessHelper::stopAssistantProcess()
{
    stopGuarding();
    const int signalled = base::ChildProcess::terminateProcessesNamed(kAssistantName);
    m_processIdentifier = 0;
    return signalled > 0;
}

void VelaAssistantProcessHelper::startGuarding()
{
    m_pendingNotice.cancelAll();
    m_guard.cancelAll();
    if (!m_launchProcessTask)
        return;
    std::weak_ptr<VelaAssistantProcessHelper> weak = weakSelf<VelaAssistantProcessHelper>();
    m_guard.observe(base::kChildProcessDidTerminateNotification, m_launchProcessTask.get(), [weak](const base::Notification&) {
        if (auto self = weak.lock())
            self->taskTerminated();
    });
}

void VelaAssistantProcessHelper::stopGuarding()
{
    m_pendingNotice.cancelAll();
    m_guard.cancelAll();
    m_launchProcessTask.reset();
}

void VelaAssistantProcessHelper::taskTerminated()
{
    // Has to come before the delay is set up, since stopGuarding also cancels m_pendingNotice.
    stopGuarding();
    m_processIdentifier = 0;
    std::weak_ptr<VelaAssistantProcessHelper> weak = weakSelf<VelaAssistantProcessHelper>();
    m_pendingNotice.afterDelay(kStoppedNoticeDelay, [weak] {
        // The locked reference keeps the helper alive through the call, in which the manager
        // destroys the app that owns it.
        if (auto self = weak.lock())
            self->notifyAssistantProcessStoped();
    });
}

void VelaAssistantProcessHelper::notifyAssistantProcessStoped()
{
    if (m_eventListener)
        m_eventListener->OnAssistantProcessStopped();
}

void VelaAssistantProcessHelper::cleanup()
{
    // Unlike stopAssistantProcess, this signals no process, so destroying the helper leaves a
    // running assistant alone.
    stopGuarding();
    m_processIdentifier = 0;
}
