#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Object.h"

// Supplies the text of the password prompt and hears how a privileged
// operation ended.
class VMAuthenticationDelegate {
public:
    virtual ~VMAuthenticationDelegate() = default;
    virtual std::string authenticationGetPromptText() = 0;
    virtual void authenticationDidFinish(int32_t /*resultCode*/) { }
};

// What obtains the administrator right and does the privileged work on this
// system. Each answer is 0 for success or a result code of the authorization
// service (kErrAuthorizationCanceled when the user refused).
class VMAuthenticationBackend {
public:
    virtual ~VMAuthenticationBackend() = default;
    // Asks for the right to run the tool, showing the prompt.
    virtual int32_t authorize(const std::string& toolPath, const std::string& prompt) = 0;
    // Runs the tool with administrator rights and waits for it.
    virtual int32_t execute(const std::string& toolPath, const std::vector<std::string>& args) = 0;
    // Sends a signal to a process with administrator rights.
    virtual int32_t sendSignal(int32_t processId, int32_t signal, const std::string& prompt) = 0;
    // Runs a script of the system's scripting service; errors described in `errorDescription`.
    virtual int32_t runScript(const std::string& script, std::string& errorDescription) = 0;
};

// The one object through which the application does work that needs the
// administrator's password: running a tool, signalling a system process,
// running an administrator script. The delegate (not retained) gives the
// prompt's text and is told the result of a signal.
//
// This system has no password prompt for a desktop program: the default
// backend refuses every privileged operation with kErrAuthorizationDenied and
// runs nothing. A host or a test installs another backend.
class VMAuthentication : public base::Object {
public:
    // The authorization service's codes.
    static constexpr int32_t kErrAuthorizationSuccess = 0;
    static constexpr int32_t kErrAuthorizationDenied = -60005;
    static constexpr int32_t kErrAuthorizationCanceled = -60006;
    // A named process does not run.
    static constexpr int32_t kErrProcessNotFound = -1;

    static VMAuthentication* sharedAuthentication();

    std::shared_ptr<VMAuthenticationDelegate> delegate() const { return m_delegate.lock(); }
    void setDelegate(const std::shared_ptr<VMAuthenticationDelegate>& delegate) { m_delegate = delegate; }
    // Null goes back to the default backend.
    void setBackend(std::shared_ptr<VMAuthenticationBackend> backend);
    const std::shared_ptr<VMAuthenticationBackend>& backend() const { return m_backend; }

    int32_t authenticate(const std::string& toolPath);
    int32_t executeCommandSynced(const std::string& toolPath, const std::vector<std::string>& args);
    // Signals the first process of that command name and tells the delegate
    // the result; kErrProcessNotFound when none runs.
    int32_t killProcess(const std::string& processName, int32_t signal);
    // The process id of the first process of that command name; 0 when none runs.
    int32_t getPID(const std::string& processName) const;
    int32_t runAppleScript(const std::string& script, std::string& errorDescription);
    // Privileged file operations: the right is asked for with the delegate's
    // prompt, then the system's remove or copy tool runs with it. NO for an
    // empty path, a missing source, a refusal or a failure.
    bool authRemovePath(const std::string& path);
    bool authCopyPath(const std::string& source, const std::string& target);

    VMAuthentication();

private:
    std::string promptText() const;

    std::weak_ptr<VMAuthenticationDelegate> m_delegate;
    std::shared_ptr<VMAuthenticationBackend> m_backend;
};
