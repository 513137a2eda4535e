/*
 * Keeps reading the bus apart from calling handlers. When the descriptor turns readable,
 * dispatch() lets sd-bus process all it has; the library's callbacks only put a handler and its
 * message on m_ready, and runReady() calls them afterwards in that order. Pending calls and
 * matches live in maps of heap objects that the library points back to, until the reply comes or
 * the connection ends. Slots are released before the bus itself.
 */
#include "MessageBusConnection.h"

#include <cstring>

#include "base/RunLoop.h"

namespace base {

// A call waiting for its reply: the bus library's slot and the handler.
struct MessageBusConnection::PendingCall {
    MessageBusConnection* connection;
    uint64_t number;
    ReplyHandler handler;
    sd_bus_slot* slot { nullptr };
};

struct MessageBusConnection::Match {
    MessageBusConnection* connection;
    SignalHandler handler;
    sd_bus_slot* slot { nullptr };
};

std::string busErrorText(sd_bus_message* reply)
{
    const sd_bus_error* error = reply ? sd_bus_message_get_error(reply) : nullptr;
    if (!error || !error->name)
        return {};
    return std::string(error->name) + (error->message ? std::string(": ") + error->message : std::string());
}

std::unique_ptr<MessageBusConnection> MessageBusConnection::openSession(std::string& failure)
{
    sd_bus* bus = nullptr;
    if (int result = sd_bus_open_user(&bus); result < 0) {
        failure = std::strerror(-result);
        return nullptr;
    }
    return std::unique_ptr<MessageBusConnection>(new MessageBusConnection(bus));
}

MessageBusConnection::MessageBusConnection(sd_bus* bus)
    : m_bus(bus)
    , m_runLoop(RunLoop::main())
{
    // The callback holds a bare `this`, so the source must be off the loop before this object
    // goes.
    m_source = m_runLoop->addFileDescriptorSource(sd_bus_get_fd(m_bus), [this] { dispatch(); });
}

MessageBusConnection::~MessageBusConnection()
{
    m_closed = nullptr;
    // The main loop may have been replaced since; the stored pointer is then only compared, not
    // used.
    if (m_runLoop && RunLoop::main() == m_runLoop)
        m_runLoop->removeFileDescriptorSource(m_source);
    m_ready.clear();
    if (!m_bus)
        return;
    // What was sent last (closing notices at sign-out) still goes out.
    sd_bus_flush(m_bus);
    releaseSlots();
    sd_bus_close_unref(m_bus);
}

// Each slot goes before the object it points to, so that the library cannot call back into freed
// memory. Handlers still waiting for a reply are dropped uncalled.
void MessageBusConnection::releaseSlots()
{
    for (auto& [number, call] : m_calls)
        sd_bus_slot_unref(call->slot);
    for (auto& [number, match] : m_matches)
        sd_bus_slot_unref(match->slot);
    m_calls.clear();
    m_matches.clear();
}

BusMessage MessageBusConnection::newMethodCall(const char* destination, const char* path, const char* interface,
                                               const char* member)
{
    sd_bus_message* message = nullptr;
    if (!m_bus || sd_bus_message_new_method_call(m_bus, &message, destination, path, interface, member) < 0)
        return nullptr;
    return BusMessage(message);
}

bool MessageBusConnection::call(BusMessage message, ReplyHandler handler)
{
    if (!m_bus || !message)
        return false;
    const uint64_t number = m_nextSlot++;
    // On the heap because the library keeps this address until the reply; moving the pointer into
    // the map leaves the object where it is.
    auto pending = std::make_unique<PendingCall>(PendingCall { this, number, std::move(handler) });
    if (sd_bus_call_async(m_bus, &pending->slot, message.get(), onReply, pending.get(), 0) < 0)
        return false;
    m_calls.emplace(number, std::move(pending));
    return true;
}

bool MessageBusConnection::matchSignal(const char* sender, const char* path, const char* interface, const char* member,
                                       SignalHandler handler)
{
    if (!m_bus)
        return false;
    auto match = std::make_unique<Match>(Match { this, std::move(handler) });
    // Asynchronous: the bus is asked to route the signals without waiting for its answer.
    if (sd_bus_match_signal_async(m_bus, &match->slot, sender, path, interface, member, onSignal, nullptr, match.get()) < 0)
        return false;
    m_matches.emplace(m_nextSlot++, std::move(match));
    return true;
}

// The library holds the slot while it runs the callback, so it may be let go here.
int MessageBusConnection::onReply(sd_bus_message* reply, void* pending, sd_bus_error*)
{
    auto* call = static_cast<PendingCall*>(pending);
    // Read first, since the erase below destroys `call`.
    MessageBusConnection* connection = call->connection;
    connection->queue(std::move(call->handler), reply);
    sd_bus_slot_unref(call->slot);
    connection->m_calls.erase(call->number);
    return 0;
}

int MessageBusConnection::onSignal(sd_bus_message* signal, void* match, sd_bus_error*)
{
    auto* matched = static_cast<Match*>(match);
    // Copied, where onReply() moves: a match stays and can fire again. Returning 0 lets other
    // matches see the signal too.
    matched->connection->queue(matched->handler, signal);
    return 0;
}

// Takes its own reference, as the library's may end with the callback. An empty handler queues
// nothing.
void MessageBusConnection::queue(std::function<void(sd_bus_message*)> handler, sd_bus_message* message)
{
    if (handler)
        m_ready.push_back({ std::move(handler), BusMessage(sd_bus_message_ref(message)) });
}

void MessageBusConnection::dispatch()
{
    if (!m_bus)
        return;
    int result;
    while ((result = sd_bus_process(m_bus, nullptr)) > 0) { }
    // The loop above ends at 0, with nothing left to process, or at a negative errno. close()
    // empties the queue, so runReady() then has nothing to call.
    if (result < 0 || sd_bus_is_open(m_bus) <= 0)
        close(result < 0 ? std::strerror(-result) : "the bus closed the connection");
    runReady();
}

void MessageBusConnection::runReady()
{
    while (!m_ready.empty()) {
        // Taken off the queue before the call: the handler may run a nested loop that comes back
        // here for the rest, or that closes the connection and clears the queue.
        Ready next = std::move(m_ready.front());
        m_ready.pop_front();
        next.handler(next.message.get());
    }
}

void MessageBusConnection::close(const std::string& reason)
{
    if (m_runLoop && RunLoop::main() == m_runLoop)
        m_runLoop->removeFileDescriptorSource(m_source);
    m_source = 0;
    m_ready.clear();
    releaseSlots();
    sd_bus_close_unref(m_bus);
    // Null before the closed handler runs, so that it finds isOpen() false and new calls refused.
    m_bus = nullptr;
    if (auto closed = std::move(m_closed))
        closed(reason);
}

} // namespace base
