#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/ApplicationInstanceLock.h"
#include "base/RunLoop.h"
#include "base/Singleton.h"
#include "ui/ApplicationDelegate.h"
#include "ui/Event.h"
#include "ui/Forward.h"
#include "ui/Responder.h"
#include "ui/Window.h"

namespace ui {

class EventMonitors;
class WindowSnapshots;
class WindowSystemBackend;
class WindowSystemSync;

// Answers of modal sessions, with the platform's values.
namespace ModalResponseCode {
constexpr ModalResponse Cancel = 0;
constexpr ModalResponse OK = 1;
constexpr ModalResponse Stop = -1000;
constexpr ModalResponse Abort = -1001;
constexpr ModalResponse Continue = -1002;
} // namespace ModalResponseCode

namespace ApplicationNotification {
constexpr const char* DidFinishLaunching = "NSApplicationDidFinishLaunchingNotification";
constexpr const char* WillBecomeActive = "NSApplicationWillBecomeActiveNotification";
constexpr const char* DidBecomeActive = "NSApplicationDidBecomeActiveNotification";
constexpr const char* WillResignActive = "NSApplicationWillResignActiveNotification";
constexpr const char* DidResignActive = "NSApplicationDidResignActiveNotification";
constexpr const char* WillHide = "NSApplicationWillHideNotification";
constexpr const char* DidHide = "NSApplicationDidHideNotification";
constexpr const char* DidUnhide = "NSApplicationDidUnhideNotification";
constexpr const char* WillTerminate = "NSApplicationWillTerminateNotification";
constexpr const char* DidChangeScreenParameters = "NSApplicationDidChangeScreenParametersNotification";
} // namespace ApplicationNotification

// The application's tile in the Dock.
class DockTile {
public:
    const std::string& badgeLabel() const { return m_badgeLabel; }
    void setBadgeLabel(std::string label) { m_badgeLabel = std::move(label); }

private:
    std::string m_badgeLabel;
};

// The one application object: its windows and their order, the key and main
// window, activation, hiding and termination, the main menu, modal sessions,
// and the routing of events to windows. It starts active. Main thread only.
class Application final : public Responder {
public:
    // The application; null once released.
    static Application* sharedApplication();
    ~Application() override;

    // Windows: all that exist in the order they were made, and those on
    // screen from front to back.
    std::vector<WindowRef> windows() const;
    std::vector<WindowRef> orderedWindows() const;
    WindowRef windowWithWindowNumber(int windowNumber) const;
    WindowRef keyWindow() const;
    WindowRef mainWindow() const;

    std::shared_ptr<ApplicationDelegate> delegate() const { return m_delegate.lock(); }
    void setDelegate(const std::shared_ptr<ApplicationDelegate>& delegate) { m_delegate = delegate; }
    // From here until it terminates, an application whose main bundle has an
    // identifier holds that identifier's instance lock, so that the user's
    // other processes can tell that it runs (base::ApplicationInstanceLock).
    void finishLaunching();
    // The identifier this application is known by while it runs; empty when
    // it holds none (no identifier, or another instance holds it).
    std::string runningIdentifier() const { return m_instanceLock ? m_instanceLock->identifier() : std::string(); }

    bool isActive() const { return m_active; }
    void activateIgnoringOtherApps(bool flag);
    // Another application became active.
    void deactivate();
    bool isHidden() const { return m_hidden; }
    void hide();
    void unhide();
    // The user clicked the Dock icon.
    void reopen();

    // Asks the delegate: Now terminates, Cancel goes on running, Later waits
    // for replyToApplicationShouldTerminate.
    void terminate();
    void replyToApplicationShouldTerminate(bool shouldTerminate);
    bool isTerminated() const { return m_terminated; }
    // Runs when the application terminates, in place of ending the process.
    void setTerminationHandler(std::function<void()> handler) { m_terminationHandler = std::move(handler); }

    std::shared_ptr<Menu> mainMenu() const { return m_mainMenu; }
    void setMainMenu(std::shared_ptr<Menu> menu) { m_mainMenu = std::move(menu); }

    // Runs the main run loop in the modal-panel mode, with the window key and
    // in front, until stopModal, stopModalWithCode or abortModal; answers the code.
    // With a modal script set, the script answers for the window instead and
    // nothing runs, unless the script declines (nullopt).
    ModalResponse runModalForWindow(const WindowRef& window);
    void stopModal() { stopModalWithCode(ModalResponseCode::Stop); }
    void stopModalWithCode(ModalResponse code);
    void abortModal() { stopModalWithCode(ModalResponseCode::Abort); }
    WindowRef modalWindow() const;
    using ModalScript = std::function<std::optional<ModalResponse>(Window&)>;
    void setModalScript(ModalScript script) { m_modalScript = std::move(script); }

    DockTile& dockTile() { return m_dockTile; }
    // Bounces the Dock icon while the application is inactive: an id, else 0.
    long requestUserAttention(bool critical);
    void cancelUserAttentionRequest(long request);
    bool hasUserAttentionRequest() const { return !m_attentionRequests.empty(); }

    // The system asks the application to open files (delivered to the delegate).
    void openFiles(const std::vector<std::string>& paths);

    // Events: sendEvent runs the local monitors and dispatches the event to
    // its window; key downs with Command or Control first go through the key
    // equivalents of the key window's views and of the main menu.
    void sendEvent(const EventRef& event);
    EventRef currentEvent() const { return m_currentEvent; }
    // An event that another application received: only global monitors see it.
    void receiveEventForOtherApplication(const EventRef& event);

    // The screens changed: tells the delegate and posts the notification.
    void screenParametersDidChange();

    // Where the windows appear (see WindowSystemBackend): the headless model
    // until a program chooses a display; null goes back to the headless one.
    // A backend on a display is brought in step with the windows at the end
    // of every run-loop pass, after the windows drew.
    void setWindowSystemBackend(std::shared_ptr<WindowSystemBackend> backend);
    WindowSystemBackend& windowSystemBackend() const { return *m_backend; }

private:
    friend class Window;
    friend class View;
    friend class Event;
    struct ModalSession;
    Application();
    static base::Singleton<Application>& singleton();
    // The application if it exists now: windows that outlive it must not make a new one.
    static Application* existingApplication();

    // Window-system bookkeeping for Window.
    int registerWindow(Window* window);
    void unregisterWindow(Window* window);
    void placeWindow(const WindowRef& window, WindowOrderingMode mode, int relativeTo);
    void removeFromScreen(Window* window);
    void setKeyWindow(const WindowRef& window);
    void setMainWindow(const WindowRef& window);
    void chooseNewKeyAndMain(bool needKey, bool needMain);
    bool isBlockedByModal(const Window& window) const;
    bool performKeyEquivalent(const Event& event) override;
    bool performMenuKeyEquivalent(const Event& event);
    void displayWindowsIfNeeded();
    void synchronizeWindowSystem(const std::vector<int>& redrawn);
    // A picture of the window for the snapshot folder, when one is set.
    void snapshotWindow(Window& window);
    void changeActive(bool active);
    void finishTerminate();
    EventMonitors& eventMonitors() { return *m_monitors; }

    std::vector<Window*> m_allWindows;          // creation order, not owned
    std::vector<WindowRef> m_onScreen;          // front to back
    std::vector<std::weak_ptr<Window>> m_hiddenByApp;
    std::vector<std::weak_ptr<Window>> m_hiddenOnDeactivate;
    std::weak_ptr<Window> m_keyWindow;
    std::weak_ptr<Window> m_mainWindow;
    int m_nextWindowNumber { 1 };
    bool m_active { true };
    bool m_hidden { false };
    bool m_terminated { false };
    bool m_terminateReplyPending { false };
    std::function<void()> m_terminationHandler;
    std::weak_ptr<ApplicationDelegate> m_delegate;
    std::shared_ptr<Menu> m_mainMenu;
    std::vector<std::shared_ptr<ModalSession>> m_modalSessions;
    ModalScript m_modalScript;
    DockTile m_dockTile;
    std::vector<long> m_attentionRequests;
    long m_nextAttentionRequest { 1 };
    EventRef m_currentEvent;
    std::unique_ptr<EventMonitors> m_monitors;
    std::unique_ptr<WindowSnapshots> m_snapshots;
    std::shared_ptr<WindowSystemBackend> m_backend;
    std::unique_ptr<WindowSystemSync> m_windowSystemSync;
    base::RunLoop* m_runLoop { nullptr };
    uint64_t m_displayObserver { 0 };
    std::unique_ptr<base::ApplicationInstanceLock> m_instanceLock;
};

} // namespace ui
