/*
 * Runs a mock desktop notification server on a private message bus and lets a test read what
 * clients sent it and act as its user. start() must succeed first: it brings up the bus, connects
 * to it, spawns the python-dbusmock process and waits for its bus name. After that, notices() and
 * closed() fetch and decode the mock's call log afresh, while invokeAction() and closeByUser() ask
 * the mock to emit signals. When start() fails, m_failure holds the reason.
 */
#include "base/test/NotificationServerStandIn.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <systemd/sd-bus.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "base/test/RunLoopWait.h"

extern char** environ;

namespace base::test {

namespace {

constexpr const char* kService = "org.freedesktop.Notifications";
constexpr const char* kPath = "/org/freedesktop/Notifications";
constexpr const char* kInterface = "org.freedesktop.Notifications";
constexpr const char* kMockInterface = "org.freedesktop.DBus.Mock";
// Bounds the wait for the server's name and also the later waits for notices and closings.
constexpr double kStartSeconds = 20;

// The next value, a variant, as text (see Notice::hints).
std::string variantText(sd_bus_message* message)
{
    char type = 0;
    const char* contents = nullptr;
    // For a variant, peeking gives the signature of the value inside, such as "s", which is also
    // what entering the container needs.
    if (sd_bus_message_peek_type(message, &type, &contents) <= 0 || type != 'v'
        || sd_bus_message_enter_container(message, 'v', contents) <= 0)
        return {};
    const std::string signature = contents;
    // Stays "?" for a type that none of the branches below decodes.
    std::string text = "?";
    if (signature == "s" || signature == "o") {
        const char* value = nullptr;
        if (sd_bus_message_read_basic(message, signature[0], &value) > 0)
            text = value;
    } else if (signature == "u" || signature == "i") {
        // Both 32-bit types are read into the same unsigned variable; for "i" the cast restores
        // the sign, so 4294967295 becomes "-1".
        uint32_t value = 0;
        sd_bus_message_read_basic(message, signature[0], &value);
        text = signature == "u" ? std::to_string(value) : std::to_string(int32_t(value));
    } else if (signature == "b") {
        // sd-bus stores a D-Bus boolean in an int, so a C++ bool would be too small here.
        int value = 0;
        sd_bus_message_read_basic(message, 'b', &value);
        text = value ? "true" : "false";
    } else if (signature == "y") {
        uint8_t value = 0;
        sd_bus_message_read_basic(message, 'y', &value);
        text = std::to_string(value);
    } else if (signature == "(iiibiiay)") {
        // Image data is reduced to its size, for example "64x48".
        int32_t width = 0, height = 0;
        sd_bus_message_enter_container(message, 'r', "iiibiiay");
        sd_bus_message_read(message, "ii", &width, &height);
        // A container can be left only once its contents are consumed, so the remaining six fields
        // are skipped.
        sd_bus_message_skip(message, "ibiiay");
        sd_bus_message_exit_container(message);
        text = std::to_string(width) + "x" + std::to_string(height);
    } else {
        sd_bus_message_skip(message, contents);
    }
    sd_bus_message_exit_container(message);
    return text;
}

std::vector<std::string> variantStrings(sd_bus_message* message)
{
    std::vector<std::string> strings;
    // Entering fails when the variant holds another type, and the result is then empty.
    if (sd_bus_message_enter_container(message, 'v', "as") <= 0)
        return strings;
    sd_bus_message_enter_container(message, 'a', "s");
    const char* value = nullptr;
    while (sd_bus_message_read(message, "s", &value) > 0)
        strings.emplace_back(value);
    sd_bus_message_exit_container(message);
    sd_bus_message_exit_container(message);
    return strings;
}

std::map<std::string, std::string> variantHints(sd_bus_message* message)
{
    std::map<std::string, std::string> hints;
    if (sd_bus_message_enter_container(message, 'v', "a{sv}") <= 0)
        return hints;
    sd_bus_message_enter_container(message, 'a', "{sv}");
    // Each dictionary entry is a key followed by a variant; a key that comes twice keeps its last
    // value.
    while (sd_bus_message_enter_container(message, 'e', "sv") > 0) {
        const char* key = nullptr;
        sd_bus_message_read(message, "s", &key);
        std::string name = key ? key : "";
        hints[name] = variantText(message);
        sd_bus_message_exit_container(message);
    }
    sd_bus_message_exit_container(message);
    sd_bus_message_exit_container(message);
    return hints;
}

// Text that does not start with a number gives 0, which notices() takes as "replaces nothing".
uint32_t number(const std::string& text) { return uint32_t(std::strtoul(text.c_str(), nullptr, 10)); }

// The argument lists of every recorded call of `method`, one reader per call.
template <class ReadCall>
void readCalls(sd_bus* bus, const char* method, ReadCall readCall)
{
    sd_bus_error error = SD_BUS_ERROR_NULL;
    sd_bus_message* reply = nullptr;
    // The mock answers with an array of (time, arguments) records, each argument wrapped in a
    // variant.
    if (sd_bus_call_method(bus, kService, kPath, kMockInterface, "GetMethodCalls", &error, &reply, "s", method) >= 0
        && sd_bus_message_enter_container(reply, 'a', "(tav)") > 0) {
        while (sd_bus_message_enter_container(reply, 'r', "tav") > 0) {
            uint64_t when = 0;
            // The time is read just to move the cursor on to the arguments.
            sd_bus_message_read(reply, "t", &when);
            sd_bus_message_enter_container(reply, 'a', "v");
            // The reader must consume the whole argument list, or the containers cannot be left
            // and the next record cannot be entered.
            readCall(reply);
            sd_bus_message_exit_container(reply);
            sd_bus_message_exit_container(reply);
        }
    }
    sd_bus_error_free(&error);
    sd_bus_message_unref(reply);
}

std::string fileText(const std::filesystem::path& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace

NotificationServerStandIn::~NotificationServerStandIn()
{
    sd_bus_flush_close_unref(m_connection);
    // A pid of 0 means no server to end: start() and waitForServerName() reset it when spawning
    // fails or the process has already been reaped.
    if (m_server > 0) {
        ::kill(m_server, SIGTERM);
        ::waitpid(m_server, nullptr, 0);
    }
}

bool NotificationServerStandIn::start(const std::filesystem::path& folder)
{
    // The bus comes first because starting it puts its address into the environment, which
    // posix_spawn below passes on to the server.
    if (!m_bus.start(folder)) {
        m_failure = m_bus.failure();
        return false;
    }
    // Marking the connection as a bus client makes sd-bus register with the daemon, without which
    // it could not call other clients by name.
    if (sd_bus_new(&m_connection) < 0 || sd_bus_set_address(m_connection, m_bus.address().c_str()) < 0
        || sd_bus_set_bus_client(m_connection, 1) < 0 || sd_bus_start(m_connection) < 0) {
        m_failure = "cannot reach the private bus";
        return false;
    }
    // So that the waits below wake as soon as the server's name is taken.
    sd_bus_match_signal(m_connection, nullptr, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                        "NameOwnerChanged", [](sd_bus_message*, void*, sd_bus_error*) { return 0; }, nullptr);
    // The server's output and errors go to this file, so that a failed start can quote them in
    // m_failure.
    m_serverLog = folder / "notification-server.log";
    const char* argv[] = { kPython, "-m", "dbusmock", "--template", "notification_daemon", nullptr };
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, m_serverLog.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    // posix_spawn returns the error number instead of setting errno, hence strerror(spawned)
    // below.
    int spawned = posix_spawn(&m_server, kPython, &actions, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        m_server = 0;
        m_failure = std::string(kPython) + ": " + std::strerror(spawned);
        return false;
    }
    return waitForServerName();
}

// Waits (bounded) for the server to own its name on the bus, or to end.
bool NotificationServerStandIn::waitForServerName()
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(kStartSeconds);
    while (std::chrono::steady_clock::now() < deadline) {
        int owned = 0;
        sd_bus_error error = SD_BUS_ERROR_NULL;
        sd_bus_message* reply = nullptr;
        // A failed call leaves `owned` at 0, so it is treated like a name not yet taken and tried
        // again.
        if (sd_bus_call_method(m_connection, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                               "NameHasOwner", &error, &reply, "s", kService) >= 0)
            sd_bus_message_read(reply, "b", &owned);
        sd_bus_error_free(&error);
        sd_bus_message_unref(reply);
        if (owned)
            return true;
        // A successful waitpid has reaped the process; the pid is cleared so that the destructor
        // does not signal a number the system may have given to another process.
        if (::waitpid(m_server, nullptr, WNOHANG) == m_server) {
            m_server = 0;
            m_failure = "the notification server stand-in ended: " + fileText(m_serverLog);
            return false;
        }
        // Wakes when a name changes owner, at the latest after 50 ms (to see whether the server ended).
        sd_bus_wait(m_connection, 50'000);
        // Queued messages are drained, since sd_bus_wait would otherwise return at once and the
        // loop would spin.
        while (sd_bus_process(m_connection, nullptr) > 0) { }
    }
    m_failure = "the notification server stand-in did not appear on the bus: " + fileText(m_serverLog);
    return false;
}

std::vector<NotificationServerStandIn::Notice> NotificationServerStandIn::notices()
{
    std::vector<Notice> received;
    // Ids are worked out here from the order of the calls, not read from the server: calls
    // replacing 0, 1 and 0 get the ids 1, 1 and 2.
    uint32_t nextID = 1;
    readCalls(m_connection, "Notify", [&](sd_bus_message* call) {
        Notice notice;
        // These reads follow the argument order of Notify; each one moves the shared cursor, so
        // they cannot be reordered.
        notice.applicationName = variantText(call);
        notice.replaces = number(variantText(call));
        notice.icon = variantText(call);
        notice.summary = variantText(call);
        notice.body = variantText(call);
        notice.actions = variantStrings(call);
        notice.hints = variantHints(call);
        // Parsed as signed, so a timeout of -1 survives the way through text.
        notice.timeout = int32_t(std::strtol(variantText(call).c_str(), nullptr, 10));
        notice.id = notice.replaces ? notice.replaces : nextID++;
        received.push_back(std::move(notice));
    });
    return received;
}

std::vector<uint32_t> NotificationServerStandIn::closed()
{
    std::vector<uint32_t> ids;
    readCalls(m_connection, "CloseNotification", [&](sd_bus_message* call) { ids.push_back(number(variantText(call))); });
    return ids;
}

bool NotificationServerStandIn::waitForNotices(size_t count)
{
    // Every check asks the mock for its whole log again; a timeout also records a test failure
    // through runUntil.
    return runUntil([&] { return notices().size() >= count; }, kStartSeconds);
}

bool NotificationServerStandIn::waitForClosed(size_t count)
{
    return runUntil([&] { return closed().size() >= count; }, kStartSeconds);
}

void NotificationServerStandIn::invokeAction(uint32_t id, const std::string& action)
{
    emitSignal("ActionInvoked", "us", id, action, 0);
}

void NotificationServerStandIn::closeByUser(uint32_t id) { emitSignal("NotificationClosed", "uu", id, {}, 2); }

void NotificationServerStandIn::invokeActionAsAnotherClient(uint32_t id, const std::string& action)
{
    // Sent from the test's own connection, so its sender is not the server, unlike signals the
    // mock emits through emitSignal().
    sd_bus_emit_signal(m_connection, kPath, kInterface, "ActionInvoked", "us", id, action.c_str());
    // No reply is awaited here, so the flush is what pushes the signal out before returning.
    sd_bus_flush(m_connection);
}

void NotificationServerStandIn::emitSignal(const char* member, const char* signature, uint32_t id,
                                           const std::string& action, uint32_t reason)
{
    sd_bus_message* call = nullptr;
    sd_bus_error error = SD_BUS_ERROR_NULL;
    sd_bus_message_new_method_call(m_connection, &call, kService, kPath, kMockInterface, "EmitSignal");
    sd_bus_message_append(call, "sss", kInterface, member, signature);
    sd_bus_message_open_container(call, 'a', "v");
    // The mock takes the signal's arguments as an array of variants, whose types must agree with
    // `signature`: "us" for an id and an action, "uu" for an id and a reason.
    sd_bus_message_append(call, "v", "u", id);
    // An empty action selects the reason as second argument.
    if (action.empty())
        sd_bus_message_append(call, "v", "u", reason);
    else
        sd_bus_message_append(call, "v", "s", action.c_str());
    sd_bus_message_close_container(call);
    // Waits for the mock's reply, so the request has been handled or has failed when this returns.
    sd_bus_call(m_connection, call, 0, &error, nullptr);
    sd_bus_error_free(&error);
    sd_bus_message_unref(call);
}

} // namespace base::test
