/*
 * Spreads the power backend's events to any number of subscribers on the main run loop. NoticeHub
 * sets one handler on the backend, which posts each event to the loop, where dispatch() calls the
 * subscribers. Forwarding to the workspace is itself a subscription, whose token is remembered so
 * that it is made only once. Tokens start at 1, which leaves 0 to mean that there is no
 * subscription.
 */
#include "devices/PowerNotices.h"

#include <map>
#include <memory>

#include "base/RunLoop.h"
#include "base/Singleton.h"
#include "base/UserDefaults.h"
#include "RunLoopDelivery.h"
#include "ui/Workspace.h"

namespace devices {

namespace {

// The subscribers, and the backend whose notices they hear while any exist.
class NoticeHub : public std::enable_shared_from_this<NoticeHub> {
public:
    ~NoticeHub() { listen(nullptr); }

    uint64_t add(PowerNotices::Handler handler)
    {
        uint64_t token = m_nextToken++;
        m_handlers[token] = std::move(handler);
        // The current backend is looked up at each subscription, so one that was replaced since
        // the last is picked up here, and all subscribers move to it.
        auto backend = PowerBackend::current();
        if (backend != m_backend)
            listen(std::move(backend));
        return token;
    }

    void remove(uint64_t token)
    {
        m_handlers.erase(token);
        if (m_handlers.empty())
            listen(nullptr);
    }

private:
    void listen(std::shared_ptr<PowerBackend> backend)
    {
        // The old backend loses its handler before the new one gets it, so the hub does not hear
        // from both.
        if (m_backend)
            m_backend->setEventHandler(nullptr);
        m_backend = std::move(backend);
        if (!m_backend)
            return;
        // The hub owns the backend and the backend keeps the handler, so a strong pointer here
        // would form a cycle that keeps both alive.
        std::weak_ptr<NoticeHub> weak = weak_from_this();
        base::RunLoop* loop = base::RunLoop::main();
        m_backend->setEventHandler([weak, loop](PowerEvent event) {
            deliverOnRunLoop(loop, { base::kRunLoopCommonModes }, [weak, event] {
                if (auto hub = weak.lock())
                    hub->dispatch(event);
            });
        });
    }

    void dispatch(PowerEvent event)
    {
        auto handlers = m_handlers; // a handler may unsubscribe
        // Walking the copy keeps the iteration valid. The lookup skips a handler removed earlier
        // in the same pass, and one added during the pass waits for the next event.
        for (const auto& [token, handler] : handlers)
            if (m_handlers.contains(token))
                handler(event);
    }

    // No lock guards this map. dispatch() reads it on the main run loop, so add() and remove()
    // belong there too.
    std::map<uint64_t, PowerNotices::Handler> m_handlers;
    uint64_t m_nextToken { 1 };
    std::shared_ptr<PowerBackend> m_backend;
};

NoticeHub* hub()
{
    static base::Singleton<NoticeHub> instance([] { return std::make_shared<NoticeHub>(); });
    return instance.get();
}

} // namespace

uint64_t PowerNotices::subscribe(Handler handler)
{
    NoticeHub* notices = hub();
    // An empty handler is refused with token 0, so dispatch() does not have to test for one.
    return notices && handler ? notices->add(std::move(handler)) : 0;
}

void PowerNotices::unsubscribe(uint64_t token)
{
    if (NoticeHub* notices = hub())
        notices->remove(token);
}

const char* PowerNotices::notificationName(PowerEvent event)
{
    switch (event) {
    case PowerEvent::WillSleep:
        return ui::kWorkspaceWillSleepNotification;
    case PowerEvent::DidWake:
        return ui::kWorkspaceDidWakeNotification;
    case PowerEvent::WillPowerOff:
        return ui::kWorkspaceWillPowerOffNotification;
    }
    return "";
}

namespace {

// The one forwarding subscription; a singleton so that a platform reset
// (between tests) forgets it along with the hub.
struct WorkspaceForwarding {
    uint64_t token { 0 };
};

WorkspaceForwarding* forwarding()
{
    static base::Singleton<WorkspaceForwarding> instance([] { return std::make_shared<WorkspaceForwarding>(); });
    return instance.get();
}

} // namespace

uint64_t PowerNotices::forwardToWorkspace()
{
    WorkspaceForwarding* state = forwarding();
    if (!state)
        return 0;
    // Repeated calls return the same token. If subscribing fails, the token stays 0 and the next
    // call tries again.
    if (state->token == 0)
        state->token = subscribe([](PowerEvent event) {
            // The machine may not come back: settings changed in this pass
            // reach the disk before anyone hears of the sleep or power-off.
            if (event != PowerEvent::DidWake)
                base::UserDefaults::synchronizeAll();
            // The workspace is looked up for each event, so forwarding can be set up before one
            // exists.
            if (ui::Workspace* workspace = ui::Workspace::sharedWorkspace())
                workspace->notificationCenter().post(notificationName(event));
        });
    return state->token;
}

void PowerNotices::stopForwardingToWorkspace()
{
    WorkspaceForwarding* state = forwarding();
    if (!state || state->token == 0)
        return;
    unsubscribe(state->token);
    // Resetting the token lets forwardToWorkspace() subscribe anew.
    state->token = 0;
}

} // namespace devices
