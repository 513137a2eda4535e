/*
 * Holds the application's shared state: its windows, which of them is key and main, whether it is
 * active or hidden, and its modal sessions. Windows register themselves, and m_onScreen lists the
 * shown ones front to back, which the ordering, hiding and activation code edits. Before the main
 * run loop waits, an observer draws the windows that need it, takes requested snapshots and brings
 * the display backend in step. Where a change is told to both, the delegate hears of it before the
 * notification is posted.
 */
#include "ui/Application.h"

#include <algorithm>

#include "EventMonitors.h"
#include "UnattendedAnswer.h"
#include "WindowSnapshots.h"
#include "WindowSystemSync.h"
#include "base/CodeBundle.h"
#include "base/Log.h"
#include "base/NotificationCenter.h"
#include "base/RunLoop.h"
#include "base/Singleton.h"
#include "ui/Panel.h"
#include "ui/UserPresence.h"
#include "ui/View.h"

namespace ui {

namespace {

void post(const char* name)
{
    if (auto* center = base::NotificationCenter::defaultCenter())
        center->post(name);
}

} // namespace

// One exists for each runModalForWindow call in progress, the innermost last in m_modalSessions.
// The response stays empty until the session is answered, and running is true while its own call
// is inside the run loop. The window is held weakly, so a session does not keep it alive.
struct Application::ModalSession {
    std::weak_ptr<Window> window;
    std::optional<ModalResponse> response;
    bool running { false };
};

base::Singleton<Application>& Application::singleton()
{
    // Views leave the default notification centre as they go, and the
    // application holds its windows until it goes itself: the centre is made
    // first, so that at exit (statics end in the reverse order of their
    // making) it is still there while the application and its windows end.
    [[maybe_unused]] static auto* const notificationsFirst = base::NotificationCenter::defaultCenter();
    static base::Singleton<Application> instance([] { return std::shared_ptr<Application>(new Application()); });
    return instance;
}

Application* Application::sharedApplication() { return singleton().get(); }

Application* Application::existingApplication()
{
    // Asks exists() first, so that a caller who merely wants to know does not cause the
    // application to be made.
    auto& instance = singleton();
    return instance.exists() ? instance.get() : nullptr;
}

Application::Application()
    : m_monitors(std::make_unique<EventMonitors>())
    , m_snapshots(std::make_unique<WindowSnapshots>())
    , m_backend(std::make_shared<HeadlessWindowSystem>())
    , m_windowSystemSync(std::make_unique<WindowSystemSync>())
{
    // The platform draws the views that need it before the loop waits.
    m_runLoop = base::RunLoop::main();
    // The observer captures a raw this, which is why the destructor has to remove it.
    m_displayObserver = m_runLoop->addObserver(base::RunLoop::Activity::BeforeWaiting, { base::kRunLoopCommonModes },
                                               [this] { displayWindowsIfNeeded(); });
}

Application::~Application()
{
    m_backend->disconnect();
    // The stored loop pointer is used just when it is still the main loop; otherwise it might name
    // a loop that is gone.
    if (base::RunLoop::main() == m_runLoop)
        m_runLoop->removeObserver(m_displayObserver);
}

// Windows ------------------------------------------------------------------------

int Application::registerWindow(Window* window)
{
    // The list holds raw pointers, so a window must unregister before it dies. Numbers count up
    // and are not given out again, so an old number cannot come to mean a newer window.
    m_allWindows.push_back(window);
    return m_nextWindowNumber++;
}

void Application::unregisterWindow(Window* window)
{
    std::erase(m_allWindows, window);
}

std::vector<WindowRef> Application::windows() const
{
    std::vector<WindowRef> result;
    // A window still being constructed, or already being destroyed, has no owner to lock and is
    // left out of the result.
    for (auto* window : m_allWindows)
        if (auto strong = std::dynamic_pointer_cast<Window>(window->weak_from_this().lock()))
            result.push_back(std::move(strong));
    return result;
}

std::vector<WindowRef> Application::orderedWindows() const { return m_onScreen; }

WindowRef Application::windowWithWindowNumber(int windowNumber) const
{
    for (const auto& window : windows())
        if (window->windowNumber() == windowNumber)
            return window;
    return nullptr;
}

// While the application is inactive there is no key window to callers, but m_keyWindow keeps its
// value, so the same window is key again after activation.
WindowRef Application::keyWindow() const { return m_active ? m_keyWindow.lock() : nullptr; }

WindowRef Application::mainWindow() const { return m_active ? m_mainWindow.lock() : nullptr; }

void Application::placeWindow(const WindowRef& window, WindowOrderingMode mode, int relativeTo)
{
    // Removing the window first makes this a move when it is already on screen, so it is not
    // listed twice.
    std::erase(m_onScreen, window);
    // The list runs from high levels to low, and the band is the run of windows with the new one's
    // level. With levels 3, 0, 0 and a new window of level 0 the band is positions 1 to 3: Above
    // inserts at 1, in front of its equals, and Below at 3, behind them.
    auto bandBegin = std::find_if(m_onScreen.begin(), m_onScreen.end(),
                                  [&](const WindowRef& w) { return w->level() <= window->level(); });
    auto bandEnd = std::find_if(bandBegin, m_onScreen.end(), [&](const WindowRef& w) { return w->level() < window->level(); });
    auto place = mode == WindowOrderingMode::Above ? bandBegin : bandEnd;
    // A relative window overrides the band, even when its level differs. When its number is 0 or
    // not on screen, the band's place stands.
    if (relativeTo != 0) {
        auto other = std::find_if(m_onScreen.begin(), m_onScreen.end(),
                                  [&](const WindowRef& w) { return w->windowNumber() == relativeTo; });
        if (other != m_onScreen.end())
            place = mode == WindowOrderingMode::Above ? other : other + 1;
    }
    m_onScreen.insert(place, window);
    window->m_visible = true;
    if (mode == WindowOrderingMode::Above)
        snapshotWindow(*window);
}

void Application::removeFromScreen(Window* window)
{
    // The screen list may hold the last reference; this one keeps the window alive while it is
    // told that it lost its status.
    auto keep = std::dynamic_pointer_cast<Window>(window->shared_from_this());
    std::erase(m_onScreen, keep);
    window->m_visible = false;
    // Compares the stored pointers, not keyWindow() and mainWindow(), which answer null while the
    // application is inactive.
    bool wasKey = m_keyWindow.lock() == keep;
    bool wasMain = m_mainWindow.lock() == keep;
    if (wasKey)
        setKeyWindow(nullptr);
    if (wasMain)
        setMainWindow(nullptr);
    // Both roles are cleared before a successor is sought, because the search offers key status to
    // the current main window first and must not find the one just removed.
    if (wasKey || wasMain)
        chooseNewKeyAndMain(wasKey, wasMain);
}

void Application::chooseNewKeyAndMain(bool needKey, bool needMain)
{
    auto eligible = [](const WindowRef& w, bool key) { return key ? w->canBecomeKeyWindow() : w->canBecomeMainWindow(); };
    // Main is settled first, since the choice of a key window below starts from it.
    if (needMain) {
        for (const auto& w : m_onScreen)
            if (eligible(w, false)) {
                setMainWindow(w);
                break;
            }
    }
    if (!needKey)
        return;
    // The main window takes the key status back, else the frontmost that can.
    if (auto main = m_mainWindow.lock(); main && main->canBecomeKeyWindow()) {
        setKeyWindow(main);
        return;
    }
    for (const auto& w : m_onScreen)
        if (eligible(w, true)) {
            setKeyWindow(w);
            return;
        }
}

void Application::setKeyWindow(const WindowRef& window)
{
    auto old = m_keyWindow.lock();
    if (old == window)
        return;
    // The new window is stored before the old one resigns, so code run by the resignation already
    // sees the new state. Setting the window that is already key does nothing, so it is not told
    // twice.
    m_keyWindow = window;
    if (old)
        old->resignKeyWindow();
    if (window)
        window->becomeKeyWindow();
}

void Application::setMainWindow(const WindowRef& window)
{
    auto old = m_mainWindow.lock();
    if (old == window)
        return;
    // Same order as in setKeyWindow: store, resign, become.
    m_mainWindow = window;
    if (old)
        old->resignMainWindow();
    if (window)
        window->becomeMainWindow();
}

void Application::displayWindowsIfNeeded()
{
    std::vector<int> redrawn;
    // Goes through a copy, because drawing can run code that orders windows in or out and so
    // changes m_onScreen.
    for (const auto& window : std::vector<WindowRef>(m_onScreen)) {
        // Has to be read before displayIfNeeded(), which takes care of the need it reports.
        bool redraws = window->viewsNeedDisplay();
        window->displayIfNeeded();
        if (redraws)
            m_snapshots->ask(*window);
        m_snapshots->takeAsked(*window);
        if (redraws)
            redrawn.push_back(window->windowNumber());
    }
    m_snapshots->forgetAsked();
    // Comes last, so the backend gets the numbers of windows whose drawing is complete.
    synchronizeWindowSystem(redrawn);
}

void Application::setWindowSystemBackend(std::shared_ptr<WindowSystemBackend> backend)
{
    if (m_backend && m_backend != backend)
        m_backend->disconnect();
    // Null selects the headless backend, so m_backend can be used elsewhere without a check.
    m_backend = backend ? std::move(backend) : std::make_shared<HeadlessWindowSystem>();
    // The new backend knows no windows yet. Forgetting what the former one was told makes the
    // synchronization that follows describe them all again.
    m_windowSystemSync->reset();
    synchronizeWindowSystem({});
}

// The headless model has nothing to show, so it is not told.
void Application::synchronizeWindowSystem(const std::vector<int>& redrawn)
{
    if (!m_backend->isOnScreen())
        return;
    auto backend = m_backend; // a window's handler may change it
    m_windowSystemSync->synchronize(*backend, { m_allWindows, m_onScreen, keyWindow().get(),
                                                { redrawn.begin(), redrawn.end() } });
}

// Pictured when the run-loop pass ends, as what the application does to the
// window by then shows in it on a screen.
void Application::snapshotWindow(Window& window) { m_snapshots->ask(window); }

// Launching, activation, hiding -------------------------------------------------------

void Application::finishLaunching()
{
    // The lock is taken once, and a program without a bundle identifier takes none. Launching goes
    // on whatever acquire returns.
    if (!m_instanceLock) {
        auto identifier = base::CodeBundle::bundleIdentifier(base::CodeBundle::mainBundlePath());
        if (!identifier.empty())
            m_instanceLock = base::ApplicationInstanceLock::acquire(identifier);
    }
    if (auto d = delegate())
        d->applicationDidFinishLaunching(*this);
    post(ApplicationNotification::DidFinishLaunching);
}

void Application::activateIgnoringOtherApps(bool)
{
    // unhide() calls back into this method with m_hidden already false; that inner call does the
    // activation, and the check of m_active below then ends the outer one.
    if (m_hidden)
        unhide();
    if (m_active)
        return;
    post(ApplicationNotification::WillBecomeActive);
    m_active = true;
    // The stored windows run front to back, and each goes in at the back of its level, so their
    // order among themselves is kept: first A, then B behind it. The exchange empties the list, so
    // a later activation does not place them again.
    for (const auto& weak : std::exchange(m_hiddenOnDeactivate, {}))
        if (auto w = weak.lock())
            placeWindow(w, WindowOrderingMode::Below, 0);
    m_attentionRequests.clear();
    if (auto d = delegate())
        d->applicationDidBecomeActive(*this);
    post(ApplicationNotification::DidBecomeActive);
}

void Application::deactivate()
{
    if (!m_active)
        return;
    post(ApplicationNotification::WillResignActive);
    m_active = false;
    // Windows leave the list directly and not through removeFromScreen, so no new key or main
    // window is chosen and the stored ones still hold for the next activation. The copy allows
    // erasing during the loop.
    for (const auto& w : std::vector<WindowRef>(m_onScreen))
        if (w->hidesOnDeactivate()) {
            m_hiddenOnDeactivate.push_back(w);
            std::erase(m_onScreen, w);
            w->m_visible = false;
        }
    if (auto d = delegate())
        d->applicationDidResignActive(*this);
    post(ApplicationNotification::DidResignActive);
}

void Application::hide()
{
    if (m_hidden)
        return;
    post(ApplicationNotification::WillHide);
    m_hidden = true;
    m_hiddenByApp.assign(m_onScreen.begin(), m_onScreen.end());
    for (const auto& w : std::exchange(m_onScreen, {}))
        w->m_visible = false;
    // The screen list is already empty here, so deactivate() finds no windows to put in
    // m_hiddenOnDeactivate. Called earlier, it would take some out before m_hiddenByApp was
    // filled, or list windows in both.
    deactivate();
    if (auto d = delegate())
        d->applicationDidHide(*this);
    post(ApplicationNotification::DidHide);
}

void Application::unhide()
{
    if (!m_hidden)
        return;
    // Must be cleared before activateIgnoringOtherApps is called below, which would otherwise call
    // unhide() again without end.
    m_hidden = false;
    // Back in the order they had, front to back.
    for (const auto& weak : std::exchange(m_hiddenByApp, {}))
        if (auto w = weak.lock())
            placeWindow(w, WindowOrderingMode::Below, 0);
    activateIgnoringOtherApps(true);
    if (auto d = delegate())
        d->applicationDidUnhide(*this);
    post(ApplicationNotification::DidUnhide);
}

void Application::reopen()
{
    bool hasVisibleWindows = !m_onScreen.empty();
    // An answer of false means the delegate wants no default handling; without a delegate the
    // default applies.
    if (auto d = delegate(); d && !d->applicationShouldHandleReopen(*this, hasVisibleWindows))
        return;
    // The platform's own answer: bring back a miniaturised window when none shows.
    if (!hasVisibleWindows)
        for (const auto& w : windows())
            if (w->isMiniaturized()) {
                w->deminiaturize();
                break;
            }
}

// Termination ---------------------------------------------------------------------------

void Application::terminate()
{
    // A second request is ignored once the application has terminated or while the delegate's
    // postponed answer is awaited, so the delegate is not asked again in between.
    if (m_terminated || m_terminateReplyPending)
        return;
    auto reply = ApplicationDelegate::TerminateReply::Now;
    if (auto d = delegate())
        reply = d->applicationShouldTerminate(*this);
    switch (reply) {
    case ApplicationDelegate::TerminateReply::Now:
        finishTerminate();
        break;
    case ApplicationDelegate::TerminateReply::Later:
        // Set after the delegate has returned, so a reply must come later than that; one sent from
        // inside applicationShouldTerminate finds nothing pending and is dropped.
        m_terminateReplyPending = true;
        break;
    case ApplicationDelegate::TerminateReply::Cancel:
        break;
    }
}

void Application::replyToApplicationShouldTerminate(bool shouldTerminate)
{
    if (!m_terminateReplyPending)
        return;
    m_terminateReplyPending = false;
    if (shouldTerminate)
        finishTerminate();
}

void Application::finishTerminate()
{
    // The delegate and observers are told while the windows and the backend are still in place.
    // The termination handler comes last, after the lock is given up and the display disconnected.
    if (auto d = delegate())
        d->applicationWillTerminate(*this);
    post(ApplicationNotification::WillTerminate);
    m_terminated = true;
    m_instanceLock.reset();
    // The windows leave the display with the application (and its connection closes).
    setWindowSystemBackend(nullptr);
    if (m_terminationHandler)
        m_terminationHandler();
}

// Modal sessions -----------------------------------------------------------------------

ModalResponse Application::runModalForWindow(const WindowRef& window)
{
    if (!window) {
        base::Log::error("ui", "runModalForWindow without a window");
        return ModalResponseCode::Abort;
    }
    auto session = std::make_shared<ModalSession>();
    session->window = window;
    // Listed before the window is shown, so a stopModalWithCode call made while it comes to the
    // front already answers this session.
    m_modalSessions.push_back(session);
    window->makeKeyAndOrderFront();
    // The script may also answer by calling stopModalWithCode itself; that response then wins over
    // its return value.
    if (m_modalScript)
        if (auto answer = m_modalScript(*window); answer && !session->response)
            session->response = *answer;
    if (!session->response && !UserPresence::isInteractive()) {
        // Held weakly, so a check that comes after the session ended reports that no answer is
        // wanted.
        std::weak_ptr<ModalSession> weak = session;
        unattended::answerWhenIdle(window, [weak] {
            auto asking = weak.lock();
            return asking && !asking->response;
        });
    }
    auto* loop = base::RunLoop::main();
    // A stop meant for something else leaves the response empty, and the loop is entered again. If
    // the loop ends for another reason without an answer, Abort is recorded, as repeating could
    // spin forever.
    while (!session->response) {
        session->running = true;
        auto result = loop->runMode(base::kModalPanelRunLoopMode, base::kDistantFuture);
        session->running = false;
        if (result != base::RunLoop::RunResult::Stopped && !session->response) {
            base::Log::error("ui", "modal session ended without an answer");
            session->response = ModalResponseCode::Abort;
        }
    }
    std::erase(m_modalSessions, session);
    return *session->response;
}

void Application::stopModalWithCode(ModalResponse code)
{
    if (m_modalSessions.empty())
        return;
    // Just the innermost session is answered, and its first answer stays: a second call made
    // before it has left the list is dropped and does not reach the session around it.
    auto& session = m_modalSessions.back();
    if (session->response)
        return;
    session->response = code;
    // An answer given before the loop runs, as from the modal script, needs no stop, since
    // runModalForWindow checks the response before entering the loop.
    if (session->running)
        base::RunLoop::main()->stop();
}

WindowRef Application::modalWindow() const
{
    return m_modalSessions.empty() ? nullptr : m_modalSessions.back()->window.lock();
}

bool Application::isBlockedByModal(const Window& window) const
{
    // A session whose window is already gone blocks nothing.
    auto modal = modalWindow();
    if (!modal)
        return false;
    // The modal window's children and sheets take part in the session.
    WindowRef holder;
    // Climbs from the window through parents and sheet parents. A sheet on a child of the modal
    // window goes sheet, child, modal window, and is not blocked. holder owns the window that w
    // points to during each step.
    for (const Window* w = &window; w; w = holder.get()) {
        if (w == modal.get())
            return false;
        holder = w->parentWindow() ? w->parentWindow() : w->sheetParent();
    }
    // Outside that family, a panel that says it works when modal still gets through.
    auto* panel = dynamic_cast<const Panel*>(&window);
    return !(panel && panel->worksWhenModal());
}

// Dock, files ---------------------------------------------------------------------------

long Application::requestUserAttention(bool critical)
{
    (void)critical;
    // An active application already has the user's attention, so nothing is recorded and 0 is
    // returned. Requests made while inactive are dropped together on activation.
    if (m_active)
        return 0;
    m_attentionRequests.push_back(m_nextAttentionRequest);
    return m_nextAttentionRequest++;
}

void Application::cancelUserAttentionRequest(long request) { std::erase(m_attentionRequests, request); }

void Application::openFiles(const std::vector<std::string>& paths)
{
    if (paths.empty())
        return;
    if (auto d = delegate())
        d->applicationOpenFiles(*this, paths);
    else
        base::Log::info("ui", "files to open with no application delegate dropped");
}

void Application::screenParametersDidChange()
{
    if (auto d = delegate())
        d->applicationDidChangeScreenParameters(*this);
    post(ApplicationNotification::DidChangeScreenParameters);
}

} // namespace ui
