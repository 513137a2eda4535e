#pragma once

#include <deque>
#include <map>
#include <functional>
#include <memory>
#include <string>

#include <systemd/sd-bus.h>

namespace base {

class RunLoop;

struct BusMessageUnref {
    void operator()(sd_bus_message* message) const { sd_bus_message_unref(message); }
};
using BusMessage = std::unique_ptr<sd_bus_message, BusMessageUnref>;

// A connection to the user's session message bus (D-Bus) served by the main
// run loop: what arrives is read in a pass of the loop when the connection's
// descriptor can be read, a call never waits for its reply (the reply or the
// error comes to a handler on the loop's thread), and signals go to the
// handlers matched to them. Opening does not wait for the bus either: what is
// sent before the bus has answered the greeting goes out once it has.
//
// Handlers run after the bus library has finished reading, so that a handler
// may send, and may run a nested run loop (a modal panel) that reads the bus
// again. A connection that breaks stops reading, drops what it had not handed
// out yet, says why to its closed handler once and sends nothing more; its
// owner replaces it outside the handlers. Main thread only.
class MessageBusConnection {
public:
    // The reply to a call: a method return, or an error (see busErrorText).
    using ReplyHandler = std::function<void(sd_bus_message* reply)>;
    using SignalHandler = std::function<void(sd_bus_message* signal)>;

    // Null, with the reason in `failure`, when there is no session bus.
    static std::unique_ptr<MessageBusConnection> openSession(std::string& failure);
    ~MessageBusConnection();
    MessageBusConnection(const MessageBusConnection&) = delete;
    MessageBusConnection& operator=(const MessageBusConnection&) = delete;

    bool isOpen() const { return m_bus != nullptr; }
    // A method call to fill in and pass to call(); null once closed.
    BusMessage newMethodCall(const char* destination, const char* path, const char* interface, const char* member);
    // Sends the call; false (the handler is dropped) when it cannot be sent.
    bool call(BusMessage message, ReplyHandler handler);
    // Signals of that sender, object, interface and member go to the handler.
    bool matchSignal(const char* sender, const char* path, const char* interface, const char* member,
                     SignalHandler handler);
    void setClosedHandler(std::function<void(const std::string& reason)> handler) { m_closed = std::move(handler); }

private:
    struct Ready {
        std::function<void(sd_bus_message*)> handler;
        BusMessage message;
    };
    struct PendingCall;
    struct Match;

    explicit MessageBusConnection(sd_bus* bus);
    void dispatch();
    void runReady();
    void close(const std::string& reason);
    void releaseSlots();
    void queue(std::function<void(sd_bus_message*)> handler, sd_bus_message* message);
    static int onReply(sd_bus_message* reply, void* pending, sd_bus_error*);
    static int onSignal(sd_bus_message* signal, void* match, sd_bus_error*);

    sd_bus* m_bus { nullptr };
    RunLoop* m_runLoop { nullptr };
    uint64_t m_source { 0 };
    // What the bus library calls back with, by a number of this connection's.
    std::map<uint64_t, std::unique_ptr<PendingCall>> m_calls;
    std::map<uint64_t, std::unique_ptr<Match>> m_matches;
    uint64_t m_nextSlot { 1 };
    std::deque<Ready> m_ready;
    std::function<void(const std::string&)> m_closed;
};

// An error reply's name and message ("org.freedesktop.DBus.Error.ServiceUnknown:
// ..."); empty for a reply that is no error.
std::string busErrorText(sd_bus_message* reply);

} // namespace base
