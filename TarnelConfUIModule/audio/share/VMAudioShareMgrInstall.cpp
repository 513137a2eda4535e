// The three ways of putting the virtual audio device into the system: the
// kernel extension by one administrator tool after the other, the plug-in
// the same way followed by a restart of the audio service, and the plug-in
// by one administrator script (a single password prompt).
#include "audio/VMAudioShareMgr.h"

#include <filesystem>
#include <system_error>
#include <vector>

namespace {

constexpr const char* kKextFolder = "/System/Library/Extensions";
constexpr const char* kPluginFolder = "/Library/Audio/Plug-Ins/HAL";
constexpr const char* kInstallCoreAudioName = "coreaudiod";
// The restart signals: the tool variant asks the service to quit, the
// script variant kills it.
constexpr int32_t kCoreAudioQuitSignal = 3;
constexpr const char* kCoreAudioKillSignal = "9";
// What the administrator script answers when a command in it failed.
constexpr int32_t kScriptCommandFailed = 2;

using ToolArgs = std::vector<std::string>;

bool audioDeviceSourceExists(const std::string& path)
{
    std::error_code error;
    return !path.empty() && std::filesystem::exists(path, error);
}

VMAuthentication* installAuthentication() { return VMAuthentication::sharedAuthentication(); }

// One word of a shell command, kept whole whatever it holds (spaces,
// quotes, $, ;): single quotes, each inner quote written as '\''.
std::string shellWord(const std::string& word)
{
    std::string quoted = "'";
    for (char c : word)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::string shellCommand(const ToolArgs& words)
{
    std::string command;
    for (const std::string& word : words) {
        if (!command.empty())
            command += ' ';
        command += shellWord(word);
    }
    return command;
}

// The text inside an administrator-script string: backslashes and double
// quotes escaped.
std::string scriptString(const std::string& text)
{
    std::string escaped;
    for (char c : text) {
        if (c == '\\' || c == '"')
            escaped += '\\';
        escaped += c;
    }
    return escaped;
}

// Asks for the right to run the tool, then runs it; nullopt when the user
// refused (the install ends), else the tool's answer.
std::optional<int32_t> runAuthorized(const std::string& tool, const ToolArgs& args)
{
    VMAuthentication* auth = installAuthentication();
    if (!auth || auth->authenticate(tool) == VMAuthentication::kErrAuthorizationCanceled)
        return std::nullopt;
    return auth->executeCommandSynced(tool, args);
}

} // namespace

// Removal, ownership and permissions may fail without stopping the install:
// only the copy and the load decide.
int32_t VMAudioShareMgr::installAudioDeviceKext()
{
    const std::string source = getAudioDeviceKextSourceFilePath();
    if (!audioDeviceSourceExists(source))
        return kInstallSourceMissing;
    if (auto* auth = installAuthentication())
        auth->setDelegate(self<VMAudioShareMgr>());
    const std::string kext = getAudioDeviceKextFile();
    const std::vector<std::pair<std::string, ToolArgs>> before = {
        { "/sbin/kextunload", { kext } },
        { "/bin/rm", { "-rf", kext } },
    };
    for (const auto& [tool, args] : before)
        if (!runAuthorized(tool, args))
            return kInstallRefused;
    std::optional<int32_t> copied = runAuthorized("/bin/cp", { "-r", source, kKextFolder });
    if (!copied)
        return kInstallRefused;
    if (*copied != 0)
        return kInstallFailed;
    const std::vector<std::pair<std::string, ToolArgs>> after = {
        { "/usr/sbin/chown", { "-R", "root:wheel", kext } },
        { "/bin/chmod", { "0755", kext } },
        { "/usr/bin/find", { kext, "-type", "d", "-exec", "/bin/chmod", "0755", "{}", ";" } },
        { "/usr/bin/find", { kext, "-type", "f", "-exec", "/bin/chmod", "0644", "{}", ";" } },
    };
    for (const auto& [tool, args] : after)
        if (!runAuthorized(tool, args))
            return kInstallRefused;
    std::optional<int32_t> loaded = runAuthorized("/sbin/kextload", { kext });
    if (!loaded)
        return kInstallRefused;
    return *loaded == 0 ? kInstallDone : kInstallFailed;
}

// The audio service, asked to quit, is restarted by the system and loads the
// plug-in; nothing confirms that it did.
int32_t VMAudioShareMgr::installAudioDevicePlugin()
{
    const std::string source = getAudioDevicePluginSourceFilePath();
    if (!audioDeviceSourceExists(source))
        return kInstallSourceMissing;
    VMAuthentication* auth = installAuthentication();
    if (!auth)
        return kInstallFailed;
    auth->setDelegate(self<VMAudioShareMgr>());
    if (!runAuthorized("/bin/rm", { "-rf", getAudioDeviceKextFile(), getAudioDevicePluginFile() }))
        return kInstallRefused;
    std::optional<int32_t> copied = runAuthorized("/bin/cp", { "-r", source, kPluginFolder });
    if (!copied)
        return kInstallRefused;
    if (*copied != 0)
        return kInstallFailed;
    auth->killProcess(kInstallCoreAudioName, kCoreAudioQuitSignal);
    m_coreAudioKilledTime = base::Date::now();
    return kInstallDone;
}

int32_t VMAudioShareMgr::installAudioDevicePluginWithAppleScript()
{
    if (!audioDeviceSourceExists(getAudioDevicePluginSourceFilePath()))
        return kInstallSourceMissing;
    VMAuthentication* auth = installAuthentication();
    if (!auth)
        return kInstallFailed;
    auth->setDelegate(self<VMAudioShareMgr>());
    std::string error;
    const int32_t answer = auth->runAppleScript(appleScriptForPluginInstall(), error);
    if (answer == kScriptCommandFailed)
        return kInstallFailed;
    if (answer != 0)
        return kInstallRefused;
    m_coreAudioKilledTime = base::Date::now();
    return kInstallDone;
}

// Every word is quoted so that a path with a space or a quote stays one
// argument; without a running audio service the kill is left out and the
// other three commands still run.
std::string VMAudioShareMgr::appleScriptForPluginInstall()
{
    std::vector<std::string> commands = {
        shellCommand({ "/bin/rm", "-rf", getAudioDeviceKextFile() }),
        shellCommand({ "/bin/rm", "-rf", getAudioDevicePluginFile() }),
        shellCommand({ "/bin/cp", "-r", getAudioDevicePluginSourceFilePath(), kPluginFolder }),
    };
    VMAuthentication* auth = installAuthentication();
    if (const int32_t processId = auth ? auth->getPID(kInstallCoreAudioName) : 0; processId > 0)
        commands.push_back(shellCommand({ "/bin/kill", std::string("-") + kCoreAudioKillSignal, std::to_string(processId) }));
    std::string shell;
    for (const std::string& command : commands)
        shell += (shell.empty() ? "" : " && ") + command;
    return "do shell script \"" + scriptString(shell + " ") + "\" with prompt \"" + scriptString(authenticationGetPromptText() + " ")
        + "\" with administrator privileges";
}
