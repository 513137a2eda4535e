/*
 * Opens addresses and files through an outside program, launches applications and lists those
 * still running, and counts alert beeps. The open methods check their argument and build an
 * OpenRequest, which goes to the installed opener or, without one, to spawnOpener. The replaceable
 * callbacks and the list of launched applications share m_mutex, while opener processes are kept
 * in a separate list with its own lock.
 */
#include "ui/Workspace.h"

#include <atomic>

#include "ui/Beep.h"

#include <algorithm>
#include <cstring>

#include "ChildProcess.h"
#include "UrlText.h"
#include "base/Log.h"
#include "base/Singleton.h"

namespace ui {

namespace {

// Opener processes started so far, reaped once they have ended.
class OpenerChildren {
public:
    void add(pid_t pid)
    {
        std::lock_guard lock(m_mutex);
        // Ended children are collected here, just before the next is added, so no thread has to
        // wait for them. The caller must hold m_mutex.
        reapEnded();
        m_pids.push_back(pid);
    }

private:
    void reapEnded()
    {
        std::erase_if(m_pids, [](pid_t pid) { return childprocess::reapIfEnded(pid).has_value(); });
    }

    std::mutex m_mutex;
    std::vector<pid_t> m_pids;
};

OpenerChildren& openerChildren()
{
    static OpenerChildren children;
    return children;
}

std::optional<std::filesystem::path> existingAbsolutePath(const std::filesystem::path& path, const char* operation)
{
    std::error_code error;
    // The error_code overload keeps exists from throwing; a path that cannot be examined counts as
    // missing.
    if (path.empty() || !std::filesystem::exists(path, error)) {
        base::Log::warning("ui", std::string("workspace ") + operation + ": nothing at " + path.string());
        return std::nullopt;
    }
    // Normalising works on the text alone and resolves no symbolic links: from /home/u,
    // "docs/../a.txt" becomes "/home/u/a.txt".
    return std::filesystem::absolute(path, error).lexically_normal();
}

} // namespace

Workspace* Workspace::sharedWorkspace()
{
    static base::Singleton<Workspace> instance([] { return std::make_shared<Workspace>(); });
    return instance.get();
}

void Workspace::setOpener(Opener opener)
{
    std::lock_guard lock(m_mutex);
    m_opener = std::move(opener);
}

bool Workspace::openURL(std::string_view url)
{
    if (!urltext::hasScheme(url)) {
        base::Log::warning("ui", "workspace openURL: not an address: " + std::string(url));
        return false;
    }
    return open({ OpenRequest::Kind::URL, std::string(url) });
}

bool Workspace::openFile(const std::filesystem::path& path)
{
    auto absolute = existingAbsolutePath(path, "openFile");
    return absolute && open({ OpenRequest::Kind::File, absolute->string() });
}

bool Workspace::openFile(const std::filesystem::path& path, std::string_view applicationIdentifier)
{
    auto absolute = existingAbsolutePath(path, "openFile");
    return absolute && open({ OpenRequest::Kind::File, absolute->string(), std::string(applicationIdentifier) });
}

bool Workspace::selectFile(const std::filesystem::path& path)
{
    auto absolute = existingAbsolutePath(path, "selectFile");
    return absolute && open({ OpenRequest::Kind::Reveal, absolute->string() });
}

bool Workspace::open(OpenRequest request)
{
    Opener opener;
    {
        std::lock_guard lock(m_mutex);
        // Copied under the lock and called outside it, so an opener may call setOpener or open
        // again without deadlock, and a slow one blocks nobody.
        opener = m_opener;
    }
    return opener ? opener(request) : spawnOpener(request);
}

// The target is an absolute path or an address with a scheme, so it never
// starts with "-" and xdg-open cannot mistake it for an option.
bool Workspace::spawnOpener(const OpenRequest& request)
{
    std::string program = kOpenerProgram;
    std::vector<std::string> arguments { request.target };
    // Revealing opens the folder that holds the file: "/tmp/a/b.txt" gives "/tmp/a".
    if (request.kind == OpenRequest::Kind::Reveal)
        arguments = { std::filesystem::path(request.target).parent_path().string() };
    if (!request.application.empty()) {
        // A named application must resolve to its entry before anything starts; if it does not,
        // the request fails instead of falling back to the default opener.
        auto entry = URLForApplicationWithBundleIdentifier(request.application);
        if (!entry) {
            base::Log::warning("ui", "workspace openFile: no application " + request.application);
            return false;
        }
        program = kApplicationOpenerProgram;
        arguments = { "launch", entry->string(), request.target };
    }
    int error = 0;
    auto pid = childprocess::spawn(program, arguments, true, error);
    if (!pid) {
        base::Log::error("ui", "workspace: cannot start " + program + ": " + std::strerror(error));
        return false;
    }
    openerChildren().add(*pid);
    // True says that the opener process started, not that it managed to open the target.
    return true;
}

RunningApplicationRef Workspace::launchApplication(const std::filesystem::path& path, const std::vector<std::string>& arguments,
                                                   std::string identifier)
{
    Launcher launcher;
    {
        std::lock_guard lock(m_mutex);
        launcher = m_launcher;
    }
    // An application started by an installed launcher is returned as it comes and is not added to
    // m_launched here.
    if (launcher)
        return launcher(path, arguments, identifier.empty() ? path.filename().string() : identifier);
    int error = 0;
    auto pid = childprocess::spawn(path.string(), arguments, false, error);
    if (!pid) {
        base::Log::error("ui", "workspace: cannot launch " + path.string() + ": " + std::strerror(error));
        return nullptr;
    }
    // With no identifier given, the file name serves: "/opt/tools/edit" becomes "edit".
    if (identifier.empty())
        identifier = path.filename().string();
    auto application = RunningApplicationRef(new RunningApplication(*pid, std::move(identifier), path));
    // The lock covers only the list, not the spawn above.
    std::lock_guard lock(m_mutex);
    m_launched.push_back(application);
    return application;
}

void Workspace::setLauncher(Launcher launcher)
{
    std::lock_guard lock(m_mutex);
    m_launcher = std::move(launcher);
}

std::vector<RunningApplicationRef> Workspace::runningApplications()
{
    std::lock_guard lock(m_mutex);
    // Ended applications are dropped whenever the list is asked for. The caller gets a copy of the
    // list, so it can filter it without the lock.
    std::erase_if(m_launched, [](const RunningApplicationRef& app) { return app->isTerminated(); });
    return m_launched;
}

std::vector<RunningApplicationRef> Workspace::runningApplicationsWithBundleIdentifier(std::string_view identifier)
{
    auto running = runningApplications();
    std::erase_if(running, [&](const RunningApplicationRef& app) { return app->bundleIdentifier() != identifier; });
    return running;
}

// ---- The alert sound ----

namespace {

std::atomic<uint64_t> g_beeps { 0 };

} // namespace

void beep()
{
    // Relaxed order is enough, since the counter guards no other data.
    g_beeps.fetch_add(1, std::memory_order_relaxed);
    base::Log::info("ui", "beep");
}

uint64_t beepCount()
{
    return g_beeps.load(std::memory_order_relaxed);
}

void resetBeepCount()
{
    g_beeps.store(0, std::memory_order_relaxed);
}

} // namespace ui
