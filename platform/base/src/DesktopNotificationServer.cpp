/*
 * Talks to the desktop's notification server over the session bus without blocking for replies.
 * Connecting subscribes to the server's signals and then asks for its capabilities; notices given
 * before the answer are queued, and the answer sends them in order. Sending builds the message
 * field by field, and the reply reaches the notice's handler as a number or an error. Signals and
 * the loss of the connection go to the listener. The bus handlers hold a plain pointer to the
 * server object, so it must stay at one address.
 */
#include "DesktopNotificationServer.h"

#include "MessageBusConnection.h"

namespace base {

namespace {

constexpr const char* kService = "org.freedesktop.Notifications";
constexpr const char* kPath = "/org/freedesktop/Notifications";
constexpr const char* kInterface = "org.freedesktop.Notifications";
constexpr const char* kMarkupCapability = "body-markup";

// Each step appends to the message; false once one failed.
bool appendActions(sd_bus_message* message, const std::vector<std::pair<std::string, std::string>>& actions)
{
    // The protocol wants one flat list of strings, key and label in turn: a single action
    // ("default", "Open") becomes the two strings "default", "Open".
    if (sd_bus_message_open_container(message, 'a', "s") < 0)
        return false;
    for (const auto& [key, label] : actions) {
        if (sd_bus_message_append(message, "ss", key.c_str(), label.c_str()) < 0)
            return false;
    }
    return sd_bus_message_close_container(message) >= 0;
}

// Writes one dictionary entry, a key with a variant. The values pass through C variadic arguments,
// so their C++ types must match the type string: "b" takes an int and "s" a char pointer.
template <class... Values>
bool appendHint(sd_bus_message* message, const char* key, const char* type, Values... values)
{
    return sd_bus_message_open_container(message, 'e', "sv") >= 0 && sd_bus_message_append(message, "s", key) >= 0
        && sd_bus_message_append(message, "v", type, values...) >= 0 && sd_bus_message_close_container(message) >= 0;
}

// The picture as the server's raw image: width, height, bytes per row, alpha,
// bits per sample, samples per pixel, the bytes.
bool appendImageHint(sd_bus_message* message, const RasterPixels& image)
{
    // Four bytes a pixel and no padding between rows: a picture 16 wide has rows of 64 bytes.
    const int rowBytes = image.width * 4;
    // Entry, variant and structure are opened one inside the other, so three closes follow,
    // innermost first. The chain stops at the first step that fails.
    return sd_bus_message_open_container(message, 'e', "sv") >= 0
        && sd_bus_message_append(message, "s", "image-data") >= 0
        && sd_bus_message_open_container(message, 'v', "(iiibiiay)") >= 0
        && sd_bus_message_open_container(message, 'r', "iiibiiay") >= 0
        && sd_bus_message_append(message, "iiibii", image.width, image.height, rowBytes, 1, 8, 4) >= 0
        && sd_bus_message_append_array(message, 'y', image.rgba.data(), image.rgba.size()) >= 0
        && sd_bus_message_close_container(message) >= 0 && sd_bus_message_close_container(message) >= 0
        && sd_bus_message_close_container(message) >= 0;
}

bool appendHints(sd_bus_message* message, const DesktopNotificationServer::Notice& notice)
{
    if (sd_bus_message_open_container(message, 'a', "{sv}") < 0)
        return false;
    // Silence is asked for explicitly, because a server may otherwise play a sound of its own.
    bool appended = notice.soundName.empty() ? appendHint(message, "suppress-sound", "b", 1)
                                             : appendHint(message, "sound-name", "s", notice.soundName.c_str());
    // The byte count must fit the stated size, for example 24 bytes for 2 by 3 pixels. A picture
    // that does not fit is left out and the notice still goes. The casts come before the product
    // so that it is not computed in int.
    bool usableImage = notice.image && notice.image->width > 0 && notice.image->height > 0
        && notice.image->rgba.size() == size_t(notice.image->width) * size_t(notice.image->height) * 4;
    if (appended && usableImage)
        appended = appendImageHint(message, *notice.image);
    return appended && sd_bus_message_close_container(message) >= 0;
}

std::vector<std::string> readStrings(sd_bus_message* message)
{
    std::vector<std::string> strings;
    // Zero or less means that no array of strings comes next, which reads as an empty list.
    if (sd_bus_message_enter_container(message, 'a', "s") <= 0)
        return strings;
    const char* value = nullptr;
    // The string belongs to the message, so each one is copied before the message goes away.
    while (sd_bus_message_read(message, "s", &value) > 0)
        strings.emplace_back(value);
    sd_bus_message_exit_container(message);
    return strings;
}

} // namespace

std::unique_ptr<DesktopNotificationServer> DesktopNotificationServer::connect(Listener listener, std::string& failure)
{
    auto bus = MessageBusConnection::openSession(failure);
    if (!bus)
        return nullptr;
    auto server = std::unique_ptr<DesktopNotificationServer>(new DesktopNotificationServer(std::move(bus), std::move(listener)));
    // Asked only after the constructor has set up the signal matches and the closed handler.
    server->askCapabilities();
    return server;
}

DesktopNotificationServer::DesktopNotificationServer(std::unique_ptr<MessageBusConnection> bus, Listener listener)
    : m_bus(std::move(bus))
    , m_listener(std::move(listener))
{
    // Only the server's own signals count: another client could send signals
    // of that name with made-up numbers.
    m_bus->matchSignal(kService, kPath, kInterface, "ActionInvoked", [this](sd_bus_message* signal) {
        uint32_t id = 0;
        const char* action = nullptr;
        if (sd_bus_message_read(signal, "us", &id, &action) > 0 && m_listener.actionInvoked)
            m_listener.actionInvoked(id, action);
    });
    m_bus->matchSignal(kService, kPath, kInterface, "NotificationClosed", [this](sd_bus_message* signal) {
        uint32_t id = 0;
        uint32_t reason = 0;
        bool known = sd_bus_message_read(signal, "uu", &id, &reason) > 0;
        // The enum covers 1 to 4; a reason of 0 or 7, or a signal that cannot be read, is reported
        // as Undefined so that the cast below gives a named value.
        if (!known || reason < uint32_t(CloseReason::Expired) || reason > uint32_t(CloseReason::Undefined))
            reason = uint32_t(CloseReason::Undefined);
        if (m_listener.closed)
            m_listener.closed(id, CloseReason(reason));
    });
    m_bus->setClosedHandler([this](const std::string& reason) {
        m_waiting.clear();
        if (m_listener.lost)
            m_listener.lost(reason);
    });
}

DesktopNotificationServer::~DesktopNotificationServer() = default;

bool DesktopNotificationServer::isConnected() const { return m_bus && m_bus->isOpen(); }

void DesktopNotificationServer::askCapabilities()
{
    auto call = m_bus->newMethodCall(kService, kPath, kInterface, "GetCapabilities");
    bool sent = m_bus->call(std::move(call), [this](sd_bus_message* reply) {
        // An error is an answer too: markup stays off and the waiting notices are still sent.
        if (!sd_bus_message_is_method_error(reply, nullptr)) {
            for (const auto& capability : readStrings(reply))
                m_readsMarkup = m_readsMarkup || capability == kMarkupCapability;
        }
        m_knowsCapabilities = true;
        // Moved out first, so that the loop does not walk a member which a handler called from
        // send could change.
        auto waiting = std::move(m_waiting);
        for (auto& [notice, shown] : waiting)
            send(notice, std::move(shown));
    });
    // If the question could not be sent, no answer will release the queue. The capabilities then
    // count as known, without markup, and notices go out directly.
    m_knowsCapabilities = !sent;
}

void DesktopNotificationServer::notify(Notice notice, ShownHandler shown)
{
    if (!m_knowsCapabilities)
        m_waiting.emplace_back(std::move(notice), std::move(shown));
    else
        send(notice, std::move(shown));
}

void DesktopNotificationServer::send(const Notice& notice, ShownHandler shown)
{
    auto call = m_bus->newMethodCall(kService, kPath, kInterface, "Notify");
    // With markup on, a body such as "a < b" would be read as a broken tag; with it off, entities
    // would show up as they are.
    const std::string body = m_readsMarkup ? escapeMarkup(notice.body) : notice.body;
    // The order is fixed by the Notify method: name, replaced number, icon, summary, body,
    // actions, hints, timeout. A null call ends the chain before anything is appended.
    bool built = call
        && sd_bus_message_append(call.get(), "susss", notice.applicationName.c_str(), notice.replaces,
                                 notice.applicationIcon.c_str(), notice.summary.c_str(), body.c_str()) >= 0
        && appendActions(call.get(), notice.actions) && appendHints(call.get(), notice)
        && sd_bus_message_append(call.get(), "i", notice.timeout) >= 0;
    // Holds a copy of the handler, because the failure path below still needs shown when the
    // message never leaves.
    auto answered = [shown](sd_bus_message* reply) {
        uint32_t id = 0;
        if (sd_bus_message_is_method_error(reply, nullptr) || sd_bus_message_read(reply, "u", &id) <= 0)
            shown(std::nullopt, busErrorText(reply));
        else
            shown(id, {});
    };
    // Here the handler runs before send returns, so a caller of notify must be ready for an answer
    // during its own call.
    if (!built || !m_bus->call(std::move(call), answered))
        shown(std::nullopt, "the notice could not be sent");
}

void DesktopNotificationServer::close(uint32_t id)
{
    auto call = m_bus->newMethodCall(kService, kPath, kInterface, "CloseNotification");
    // No reply handler: a notice that does close is reported through the NotificationClosed
    // signal.
    if (call && sd_bus_message_append(call.get(), "u", id) >= 0)
        m_bus->call(std::move(call), nullptr);
}

std::string DesktopNotificationServer::escapeMarkup(const std::string& text)
{
    std::string escaped;
    escaped.reserve(text.size());
    // One pass over the input, so the ampersands it writes are not escaped again. Text must come
    // here just once, or the user would see the entities.
    for (char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

} // namespace base
