/*
 * Carries notices to a desktop notification server and turns the server's answers into calls on
 * the centre. Each notice gets a ticket in m_shown before it is sent, because the server's own
 * number arrives later, in onShown; from then on actions and closings are matched by that number.
 * The entries hold weak references, so they do not keep a notice alive. Once an entry is erased,
 * because its notice was answered, closed, refused or withdrawn or the connection broke, late
 * reports about it find nothing and are dropped.
 */
#include "UserNotificationDesktopDelivery.h"

#include "base/Log.h"
#include "base/UserNotificationCenter.h"

namespace base {

namespace {

constexpr const char* kLogCategory = "base.notifications";

// An empty part adds no newline: "Mail" and "" give "Mail", while "Mail" and "2 new" give two
// lines.
std::string joinedLines(const std::string& first, const std::string& second)
{
    if (first.empty() || second.empty())
        return first + second;
    return first + "\n" + second;
}

// A null image, or one that is not a RasterImage, gives nullopt, which lets desktopNotice fall
// back from the content image to the identity image.
std::optional<RasterPixels> pixelsOf(const std::shared_ptr<Object>& image, int maxSide)
{
    const auto* raster = dynamic_cast<const RasterImage*>(image.get());
    return raster ? raster->rasterPixels(maxSide) : std::nullopt;
}

} // namespace

UserNotificationDesktopDelivery::UserNotificationDesktopDelivery(UserNotificationCenter& center)
    : m_center(center)
{
}

UserNotificationDesktopDelivery::~UserNotificationDesktopDelivery()
{
    // The callbacks given to the server hold this, so both connections go first, while m_shown and
    // the other members still exist.
    m_server.reset();
    m_lostServer.reset();
}

// Fills in only what the notice itself knows; show adds the application's name and icon, which
// belong to the centre.
DesktopNotificationServer::Notice UserNotificationDesktopDelivery::desktopNotice(const UserNotification& notice)
{
    DesktopNotificationServer::Notice desktop;
    desktop.summary = notice.title();
    desktop.body = joinedLines(notice.subtitle(), notice.informativeText());
    desktop.actions.emplace_back(DesktopNotificationServer::kDefaultAction, "");
    // The other button only goes with an action button: every notice on the
    // desktop can be closed.
    if (notice.hasActionButton() && !notice.actionButtonTitle().empty()) {
        desktop.actions.emplace_back(kActionButton, notice.actionButtonTitle());
        if (!notice.otherButtonTitle().empty())
            desktop.actions.emplace_back(kOtherButton, notice.otherButtonTitle());
        // An alert with buttons waits for its answer.
        desktop.timeout = 0;
    }
    desktop.soundName = notice.soundName() == kUserNotificationDefaultSoundName ? kDefaultSoundThemeName : notice.soundName();
    desktop.image = pixelsOf(notice.contentImage(), kImageSide);
    if (!desktop.image)
        desktop.image = pixelsOf(notice.identityImage(), kImageSide);
    return desktop;
}

// Gives the live connection or tries to make one, null when that fails. A failure is not
// remembered beyond the log flag, so the next notice tries again.
DesktopNotificationServer* UserNotificationDesktopDelivery::server()
{
    if (m_server && m_server->isConnected())
        return m_server.get();
    m_lostServer.reset();
    DesktopNotificationServer::Listener listener {
        [this](uint32_t id, const std::string& action) { onAction(id, action); },
        [this](uint32_t id, DesktopNotificationServer::CloseReason reason) { onClosed(id, reason); },
        [this](const std::string& reason) { onLost(reason); },
    };
    std::string failure;
    m_server = DesktopNotificationServer::connect(std::move(listener), failure);
    if (!m_server && !m_reportedNoBus) {
        m_reportedNoBus = true;
        Log::info(kLogCategory, "no session bus (" + failure + "): notices are not shown on the desktop");
    }
    return m_server.get();
}

void UserNotificationDesktopDelivery::show(const std::shared_ptr<UserNotification>& notice, const UserNotification* replaced)
{
    if (!notice || !server())
        return;
    auto desktop = desktopNotice(*notice);
    desktop.applicationName = m_center.applicationName();
    desktop.applicationIcon = m_center.applicationIconName();
    // Tickets start at 1, which leaves 0 free to mean "no successor".
    const uint64_t ticket = m_nextTicket++;
    // The entry exists before anything is sent, so that onShown can find it by its ticket.
    m_shown[ticket].notice = notice;
    auto previous = findShown(replaced);
    // The server can only replace a notice by its number. If ticket 1 has none yet and ticket 2
    // replaces it, entry 1 gets successor 2 and entry 2 keeps its content in waiting. When the
    // server then numbers the first notice 7, onShown passes the 7 on and ticket 2 is sent with
    // replaces = 7.
    if (previous != m_shown.end() && !previous->second.id) {
        previous->second.withdrawn = true;
        previous->second.successor = ticket;
        m_shown[ticket].waiting = std::move(desktop);
        return;
    }
    if (previous != m_shown.end()) {
        desktop.replaces = previous->second.id;
        // The new notice takes over the number on the desktop, so the old entry goes without a
        // close.
        m_shown.erase(previous);
    }
    send(ticket, std::move(desktop));
}

void UserNotificationDesktopDelivery::send(uint64_t ticket, DesktopNotificationServer::Notice desktop)
{
    // The callback holds the ticket rather than an iterator, since the entry may be erased before
    // the answer comes.
    m_server->notify(std::move(desktop), [this, ticket](std::optional<uint32_t> id, const std::string& failure) {
        onShown(ticket, id, failure);
    });
}

// The notice that a waiting one replaces was numbered (0: it was refused).
void UserNotificationDesktopDelivery::sendSuccessor(uint64_t ticket, uint32_t replaces)
{
    // Ticket 0, an erased entry and one that has nothing waiting all end here.
    auto entry = m_shown.find(ticket);
    if (entry == m_shown.end() || !entry->second.waiting)
        return;
    // The waiting notice was withdrawn or has died, so it is not sent, and the notice it was to
    // replace is closed by its number.
    if (entry->second.withdrawn || entry->second.notice.expired()) {
        if (replaces && m_server)
            m_server->close(replaces);
        m_shown.erase(entry);
        return;
    }
    auto desktop = std::move(*entry->second.waiting);
    entry->second.waiting.reset();
    desktop.replaces = replaces;
    send(ticket, std::move(desktop));
}

void UserNotificationDesktopDelivery::onShown(uint64_t ticket, std::optional<uint32_t> id, const std::string& failure)
{
    // onLost may have cleared the entries while the answer was under way.
    auto entry = m_shown.find(ticket);
    if (entry == m_shown.end())
        return;
    // Copied out, because the entry is erased before the successor is sent.
    const uint64_t successor = entry->second.successor;
    if (!id) {
        // The first refusal is logged as information, later ones only for debugging, so that a
        // server refusing every notice does not fill the log.
        Log::write(m_reportedRefusal ? LogLevel::Debug : LogLevel::Info, kLogCategory,
                   "the desktop's notification server did not show a notice: " + failure);
        m_reportedRefusal = true;
        m_shown.erase(entry);
        sendSuccessor(successor, 0);
        return;
    }
    if (successor) {
        m_shown.erase(entry);
        sendSuccessor(successor, *id);
        return;
    }
    // Removed from the centre before the server numbered it: closed now.
    if (entry->second.withdrawn || entry->second.notice.expired()) {
        if (m_server)
            m_server->close(*id);
        m_shown.erase(entry);
        return;
    }
    // From here on the entry can be found by takeByID, and withdraw can close it at once.
    entry->second.id = *id;
}

void UserNotificationDesktopDelivery::withdraw(const UserNotification* notice)
{
    auto entry = findShown(notice);
    if (entry == m_shown.end())
        return;
    // Not numbered yet (or waiting to replace one that is not): closed once it is.
    if (!entry->second.id) {
        // The mark also hides the entry from findShown, so a second withdrawal of the same notice
        // does not find it again.
        entry->second.withdrawn = true;
        return;
    }
    if (m_server && m_server->isConnected())
        m_server->close(entry->second.id);
    m_shown.erase(entry);
}

// The server closes a notice once an action of it is chosen (unless it is
// resident): it is forgotten here, so the closing that follows means nothing.
void UserNotificationDesktopDelivery::onAction(uint32_t id, const std::string& action)
{
    const bool known = action == DesktopNotificationServer::kDefaultAction || action == kActionButton || action == kOtherButton;
    // The entry is taken before the centre is told: if the delegate then removes the notice,
    // withdraw finds no entry and sends no close. The strong reference keeps the notice alive
    // through that call. An unknown action leaves the entry in place.
    auto notice = known ? takeByID(id) : nullptr;
    if (!notice)
        return;
    if (action == kOtherButton)
        m_center.dismiss(notice.get());
    else if (action == kActionButton)
        m_center.activate(notice.get(), UserNotification::ActivationType::ActionButtonClicked);
    else
        m_center.activate(notice.get(), UserNotification::ActivationType::ContentsClicked);
}

// The entry is forgotten whatever the reason, but only a closing by the user counts as a
// dismissal; a notice that timed out, say, reaches no delegate.
void UserNotificationDesktopDelivery::onClosed(uint32_t id, DesktopNotificationServer::CloseReason reason)
{
    auto notice = takeByID(id);
    if (notice && reason == DesktopNotificationServer::CloseReason::DismissedByUser)
        m_center.dismiss(notice.get());
}

void UserNotificationDesktopDelivery::onLost(const std::string& reason)
{
    Log::info(kLogCategory, "the connection to the desktop's notification server broke: " + reason);
    // The numbers belonged to the broken connection and mean nothing to the next one.
    m_shown.clear();
    // This leaves m_server null, which makes server() connect again.
    m_lostServer = std::move(m_server);
}

std::shared_ptr<UserNotification> UserNotificationDesktopDelivery::takeByID(uint32_t id)
{
    // Entries that are not numbered yet have id 0, so an id of 0 must match none of them.
    for (auto entry = m_shown.begin(); id && entry != m_shown.end(); ++entry) {
        if (entry->second.id == id) {
            auto notice = entry->second.notice.lock();
            m_shown.erase(entry);
            return notice;
        }
    }
    return nullptr;
}

std::map<uint64_t, UserNotificationDesktopDelivery::Shown>::iterator
UserNotificationDesktopDelivery::findShown(const UserNotification* notice)
{
    if (!notice)
        return m_shown.end();
    for (auto entry = m_shown.begin(); entry != m_shown.end(); ++entry) {
        // A withdrawn entry only waits for its number and no longer stands for its notice, so it
        // is passed over.
        if (!entry->second.withdrawn && entry->second.notice.lock().get() == notice)
            return entry;
    }
    return m_shown.end();
}

} // namespace base
