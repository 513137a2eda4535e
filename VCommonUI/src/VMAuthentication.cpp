/*
 * Passes privileged work (authorization, running tools, signals, scripts) to a replaceable backend
 * behind one shared instance. The initial backend refuses every request, so a working one has to
 * be installed before anything can succeed. Results travel as integer codes; the path operations
 * reduce them to a bool. The delegate is held weakly: it supplies the prompt text and is told how
 * killProcess ended.
 */
#include "VCommonUI/VMAuthentication.h"

#include <filesystem>
#include <system_error>

#include "base/Log.h"
#include "base/ProcessTable.h"
#include "base/Singleton.h"

namespace {

// No password prompt exists here: every privileged request is refused and
// nothing runs.
class VMAuthenticationUnavailable final : public VMAuthenticationBackend {
public:
    int32_t authorize(const std::string&, const std::string&) override { return refuse(); }
    int32_t execute(const std::string&, const std::vector<std::string>&) override { return refuse(); }
    int32_t sendSignal(int32_t, int32_t, const std::string&) override { return refuse(); }
    int32_t runScript(const std::string&, std::string& errorDescription) override
    {
        errorDescription = "no administrator scripts on this system";
        return refuse();
    }

private:
    static int32_t refuse() { return VMAuthentication::kErrAuthorizationDenied; }
};

base::Singleton<VMAuthentication> g_authentication([] { return std::make_shared<VMAuthentication>(); });

} // namespace

VMAuthentication* VMAuthentication::sharedAuthentication() { return g_authentication.get(); }

VMAuthentication::VMAuthentication()
    : m_backend(std::make_shared<VMAuthenticationUnavailable>())
{
}

void VMAuthentication::setBackend(std::shared_ptr<VMAuthenticationBackend> backend)
{
    // Null brings back the refusing backend, so the methods that call m_backend need no null
    // check.
    m_backend = backend ? std::move(backend) : std::make_shared<VMAuthenticationUnavailable>();
}

std::string VMAuthentication::promptText() const
{
    auto delegate = m_delegate.lock();
    return delegate ? delegate->authenticationGetPromptText() : std::string();
}

int32_t VMAuthentication::authenticate(const std::string& toolPath) { return m_backend->authorize(toolPath, promptText()); }

int32_t VMAuthentication::executeCommandSynced(const std::string& toolPath, const std::vector<std::string>& args)
{
    return m_backend->execute(toolPath, args);
}

bool VMAuthentication::authRemovePath(const std::string& path)
{
    std::error_code error;
    // symlink_status does not follow links, so a link whose target is gone still counts as present
    // and can be removed. A status that can't be read counts as missing.
    if (path.empty() || !std::filesystem::exists(std::filesystem::symlink_status(path, error)))
        return false;
    // The tool runs after authorization has succeeded; a refusal ends the expression with false.
    return authenticate("/bin/rm") == kErrAuthorizationSuccess
        && executeCommandSynced("/bin/rm", { "-rf", path }) == kErrAuthorizationSuccess;
}

bool VMAuthentication::authCopyPath(const std::string& source, const std::string& target)
{
    std::error_code error;
    // Unlike authRemovePath, this check follows links: a source link with no target is turned down
    // before any prompt.
    if (source.empty() || target.empty() || !std::filesystem::exists(source, error))
        return false;
    return authenticate("/bin/cp") == kErrAuthorizationSuccess
        && executeCommandSynced("/bin/cp", { "-R", source, target }) == kErrAuthorizationSuccess;
}

int32_t VMAuthentication::killProcess(const std::string& processName, int32_t signal)
{
    const int32_t processId = getPID(processName);
    // getPID gives 0 both for an unknown name and for an absent process table; either way no
    // signal is sent and kErrProcessNotFound is the result.
    const int32_t result = processId > 0 ? m_backend->sendSignal(processId, signal, promptText()) : kErrProcessNotFound;
    if (result != kErrAuthorizationSuccess)
        base::Log::info("authentication", "signal " + std::to_string(signal) + " to " + processName + ": " + std::to_string(result));
    // The delegate hears of failures too, including a process that was not found, and before the
    // caller gets the result.
    if (auto delegate = m_delegate.lock())
        delegate->authenticationDidFinish(result);
    return result;
}

int32_t VMAuthentication::getPID(const std::string& processName) const
{
    auto* table = base::ProcessTable::shared();
    return table ? table->processIdOfCommand(processName).value_or(0) : 0;
}

int32_t VMAuthentication::runAppleScript(const std::string& script, std::string& errorDescription)
{
    return m_backend->runScript(script, errorDescription);
}
