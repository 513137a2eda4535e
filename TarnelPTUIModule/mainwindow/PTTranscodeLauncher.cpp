/*
 * Starts the recording converter as a separate program and opens a recording's audio file. Both
 * launch methods end in launch, which gives up if a converter is already running or its executable
 * is not on disk, and only then builds the positional arguments and hands them to the workspace.
 * The application name and identifier both follow the same build check, so the program started and
 * the one looked for belong to the same edition. Playing audio takes its own path and never
 * touches the converter.
 */
#include "mainwindow/PTTranscodeLauncher.h"

#include "VCommonUI/VMProductBuildMgr.h"
#include "base/ApplicationInstanceLock.h"
#include "base/CodeBundle.h"
#include "base/Singleton.h"
#include "core/VPPTAppHelperAdapter.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "core/VPPTUtilHelper.h"
#include "ui/Workspace.h"

namespace {

// The instance is a function-local static, so it is set up on the first call and not during
// program start-up.
base::Singleton<PTTranscodeLauncher>& sharedPTTranscodeLauncher()
{
    static base::Singleton<PTTranscodeLauncher> instance([] { return PTTranscodeLauncher::create(); });
    return instance;
}

std::string flagArgument(bool flag) { return flag ? "1" : "0"; }

bool existsOnDisk(const std::filesystem::path& path)
{
    // With an error code, exists reports a failed lookup as false and does not throw, so an
    // unreadable path counts as missing.
    std::error_code error;
    return !path.empty() && std::filesystem::exists(path, error);
}

} // namespace

PTTranscodeLauncher* PTTranscodeLauncher::sharedLauncher() { return sharedPTTranscodeLauncher().get(); }

void PTTranscodeLauncher::setSharedForTesting(std::shared_ptr<PTTranscodeLauncher> instance) { sharedPTTranscodeLauncher().setForTesting(std::move(instance)); }

std::string PTTranscodeLauncher::getTranscodeAppName() { return VMProductBuildMgr::isBuildForVelaUs() ? kVelaUsAppName : kOtherAppName; }

std::string PTTranscodeLauncher::getTranscodeAppId() { return VMProductBuildMgr::isBuildForVelaUs() ? kVelaUsAppId : kOtherAppId; }

std::filesystem::path PTTranscodeLauncher::transcodeAppPath()
{
    const std::filesystem::path frameworks = base::CodeBundle::privateFrameworksPath(base::CodeBundle::mainBundlePath());
    // The application names begin with a slash, so they are appended as text: the path operator
    // would take "/Transcode.app" as absolute and drop the frameworks folder. An empty folder
    // stays empty for the same reason.
    return frameworks.empty() ? frameworks : std::filesystem::path(frameworks.string() + getTranscodeAppName());
}

bool PTTranscodeLauncher::isTranscodeAppRunning()
{
    const std::string identifier = getTranscodeAppId();
    if (ui::Workspace* workspace = ui::Workspace::sharedWorkspace()) {
        for (const ui::RunningApplicationRef& application : workspace->runningApplications()) {
            if (application && application->bundleIdentifier() == identifier)
                return true;
        }
    }
    // The lock is asked even when there is no workspace or its list has no match.
    return base::ApplicationInstanceLock::isRunning(identifier);
}

bool PTTranscodeLauncher::isSingOn()
{
    VPPTAppHelperAdapter* app = VPPTAppInterfaceAdapter::sharedPTAppHelperInstance();
    return app && app->canAccessVelaWebservice();
}

std::string PTTranscodeLauncher::updateSignOnStringPSO() { return flagArgument(isSingOn()); }

std::vector<std::string> PTTranscodeLauncher::transcodeArguments(const std::vector<std::string>& files, const std::string& fileID,
                                                                 bool shouldPlay)
{
    VPPTUtilHelper* util = VPPTUtilHelper::sharedHelper();
    // The order is the converter's contract. Signed on, playing, file id 42, sharing off and one
    // folder "/a" give "1", "1", "0", "42", "0", "/a"; the second and third flags are always
    // opposites, and folders start at the sixth place.
    std::vector<std::string> arguments { updateSignOnStringPSO(), flagArgument(shouldPlay), flagArgument(!shouldPlay), fileID,
                                         flagArgument(util && util->isEnableShareRecordFile()) };
    arguments.insert(arguments.end(), files.begin(), files.end());
    return arguments;
}

void PTTranscodeLauncher::launchTranscodeAppWithFilesArray(const std::vector<std::string>& files, int64_t fileID, bool shouldPlay)
{
    if (files.empty())
        return;
    launch(files, std::to_string(fileID), shouldPlay);
}

void PTTranscodeLauncher::launchTranscodeAppWithFileName(const std::string& path, bool shouldPlay) { launch({ path }, "0", shouldPlay); }

// The converter starts as a child process with the arguments as its argv:
// the folder paths come from the business layer and the file system, and no
// character of them is interpreted on the way.
void PTTranscodeLauncher::launch(const std::vector<std::string>& files, const std::string& fileID, bool shouldPlay)
{
    if (isTranscodeAppRunning())
        return;
    const std::filesystem::path application = transcodeAppPath();
    const std::filesystem::path executable = base::CodeBundle::executablePath(application);
    if (!existsOnDisk(executable))
        return;
    if (ui::Workspace* workspace = ui::Workspace::sharedWorkspace())
        workspace->launchApplication(executable, transcodeArguments(files, fileID, shouldPlay), getTranscodeAppId());
}

void PTTranscodeLauncher::playAudioWithFile(const std::optional<std::string>& folder)
{
    if (!folder || !existsOnDisk(*folder))
        return;
    std::error_code error;
    // A folder that can't be opened, or an error while stepping, ends the loop with nothing
    // opened. Directory order is unspecified, so with several matching files any of them may be
    // the first.
    for (std::filesystem::directory_iterator it(*folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (std::filesystem::path(name).extension() != std::string(".") + kAudioExtension)
            continue;
        if (ui::Workspace* workspace = ui::Workspace::sharedWorkspace())
            workspace->openFile(std::filesystem::path(*folder) / name);
        // One match ends the search, even when there is no workspace to open it.
        return;
    }
}
