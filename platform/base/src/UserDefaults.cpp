#include "base/UserDefaults.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <system_error>
#include <vector>

#include "base/Log.h"
#include "base/RunLoop.h"
#include "base/Singleton.h"
#include "base/StandardPaths.h"
#include "base/Strings.h"
#include "base/ValueJson.h"
#include "base/WriteAll.h"

namespace base {

namespace {

constexpr std::string_view kCategory = "UserDefaults";
constexpr std::string_view kFileName = "defaults.json";
// A defaults file is small; anything larger is taken as damaged rather than read whole.
constexpr off_t kMaxFileSize = 64 * 1024 * 1024;

std::string errorText(int error) { return std::error_code(error, std::generic_category()).message(); }

bool fail(std::string& error, std::string reason)
{
    error = std::move(reason);
    return false;
}

// ---- Names and folders ----

// A domain or suite name becomes a folder name, so it must be exactly one.
bool isValidDomain(std::string_view name) { return StandardPaths::isSingleName(name); }

std::string programShortName()
{
    std::string name = program_invocation_short_name ? program_invocation_short_name : "";
    return isValidDomain(name) ? name : "application";
}

// ---- Reading and writing the file ----

struct FileContents {
    bool exists { false };
    std::optional<std::string> text;
    std::string error;
};

void readAll(int fd, FileContents& contents)
{
    std::string text;
    char buffer[65536];
    for (;;) {
        ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            contents.error = errorText(errno);
            return;
        }
        if (count == 0)
            break;
        if (text.size() + static_cast<size_t>(count) > static_cast<size_t>(kMaxFileSize)) {
            contents.error = "grew while it was read";
            return;
        }
        text.append(buffer, static_cast<size_t>(count));
    }
    contents.text = std::move(text);
}

FileContents readFile(const std::filesystem::path& file)
{
    // Non-blocking, so that a FIFO put in the file's place cannot hang the reader.
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return { errno != ENOENT, std::nullopt, errorText(errno) };
    FileContents contents { true, std::nullopt, {} };
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        contents.error = errorText(errno);
    else if (!S_ISREG(status.st_mode))
        contents.error = "not a regular file";
    else if (status.st_size > kMaxFileSize)
        contents.error = "larger than " + std::to_string(kMaxFileSize) + " bytes";
    else
        readAll(fd, contents);
    ::close(fd);
    return contents;
}

// Makes a finished rename survive a crash; a failure here loses nothing that
// the rename has not already made visible, so it is not reported.
void syncFolder(const std::filesystem::path& folder)
{
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// Readers see either the old file or the whole new one, never a part: the
// text goes to a private temporary file beside the target, reaches the disk,
// and then takes the target's name in one rename.
bool writeFileAtomically(const std::filesystem::path& file, std::string_view text, std::string& error)
{
    std::filesystem::path folder = file.parent_path();
    if (!StandardPaths::makePrivateFolder(folder, error))
        return false;
    std::string temporary = file.string() + ".XXXXXX";
    int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return fail(error, "cannot make a temporary file in " + folder.string() + ": " + errorText(errno));
    bool written = writeAll(fd, text) == 0 && ::fsync(fd) == 0;
    int writeError = errno;
    if (::close(fd) != 0 && written) {
        written = false;
        writeError = errno;
    }
    if (written && ::rename(temporary.c_str(), file.c_str()) != 0) {
        written = false;
        writeError = errno;
    }
    if (!written) {
        ::unlink(temporary.c_str());
        return fail(error, errorText(writeError));
    }
    syncFolder(folder);
    return true;
}

// ---- The standard store ----

std::mutex& identifierMutex()
{
    static std::mutex mutex;
    return mutex;
}

// Empty until set: the program's short name applies.
std::string& identifierStorage()
{
    static std::string identifier;
    static const bool registered = [] {
        SingletonRegistry::add([] {
            std::lock_guard lock(identifierMutex());
            identifier.clear();
        });
        return true;
    }();
    (void)registered;
    return identifier;
}

// ---- Every store alive ----

// Weak, so that a store still goes with its last owner; expired entries are
// dropped as new stores arrive.
struct LiveStores {
    std::mutex mutex;
    std::vector<std::weak_ptr<UserDefaults>> stores;
};

LiveStores& liveStores()
{
    static LiveStores live;
    return live;
}

// Registered after the list above is made, so the handler runs at exit before
// the list is destroyed (exit handlers and static destructors run in reverse
// order of registration).
void writeAllAtExit()
{
    static const bool registered = [] {
        bool added = std::atexit([] { UserDefaults::synchronizeAll(); }) == 0;
        if (!added)
            Log::warning(kCategory, "no exit handler could be registered; changes left unsaved at exit are lost");
        return added;
    }();
    (void)registered;
}

void track(const std::shared_ptr<UserDefaults>& store)
{
    LiveStores& live = liveStores();
    {
        std::lock_guard lock(live.mutex);
        std::erase_if(live.stores, [](const std::weak_ptr<UserDefaults>& weak) { return weak.expired(); });
        live.stores.push_back(store);
    }
    writeAllAtExit();
}

Singleton<UserDefaults>& standardStore()
{
    static Singleton<UserDefaults> store([] {
        return UserDefaults::create(UserDefaults::pathForDomain(UserDefaults::applicationIdentifier()));
    });
    return store;
}

// The file is replaced only by text that loading takes: a readable file is never
// swapped for one that would load as empty.
bool readsBack(const std::string& text, std::string& error)
{
    std::string reason;
    if (ValueJson::decode(text, ValueJson::Style::Tagged, &reason))
        return true;
    error = "the new contents would not read back: " + reason;
    return false;
}

// True when the file can hold `value` under `key`. A key that is not valid
// UTF-8 would be written as another key, and could collide with one.
bool storableInFile(std::string_view key, const Value& value, std::string& reason)
{
    if (!isValidUtf8(key)) {
        reason = "the key is not valid UTF-8";
        return false;
    }
    return ValueJson::encode(value, ValueJson::Style::Tagged, false, &reason).has_value();
}


} // namespace

// ---- Class interface ----

UserDefaults* UserDefaults::standardUserDefaults() { return standardStore().get(); }

void UserDefaults::resetStandardUserDefaults()
{
    if (auto store = standardStore().exists() ? standardStore().strong() : nullptr) {
        store->forgetUnsaved();
        store->dropKeyObservations();
    }
}

void UserDefaults::setApplicationIdentifier(std::string identifier)
{
    if (!isValidDomain(identifier)) {
        Log::warning(kCategory, "refused the application identifier \"" + identifier + "\": it must be one file name");
        return;
    }
    std::lock_guard lock(identifierMutex());
    identifierStorage() = std::move(identifier);
}

std::string UserDefaults::applicationIdentifier()
{
    std::lock_guard lock(identifierMutex());
    const std::string& identifier = identifierStorage();
    return identifier.empty() ? programShortName() : identifier;
}

std::filesystem::path UserDefaults::configurationFolder() { return StandardPaths::configHome(); }

std::filesystem::path UserDefaults::pathForDomain(std::string_view domain)
{
    return configurationFolder() / domain / kFileName;
}

std::shared_ptr<UserDefaults> UserDefaults::create(std::filesystem::path file)
{
    std::shared_ptr<UserDefaults> defaults(new UserDefaults(std::move(file)));
    defaults->load();
    track(defaults);
    return defaults;
}

std::shared_ptr<UserDefaults> UserDefaults::createForSuite(std::string_view suiteName)
{
    if (!isValidDomain(suiteName)) {
        Log::warning(kCategory, "refused the suite name \"" + std::string(suiteName) + "\": it must be one file name");
        return nullptr;
    }
    return create(pathForDomain(suiteName));
}

UserDefaults::UserDefaults(std::filesystem::path file)
    : m_path(std::move(file))
{
}

// A store released early, or a suite dropped by its owner, loses nothing.
UserDefaults::~UserDefaults() { synchronize(); }

void UserDefaults::synchronizeAll()
{
    std::vector<std::shared_ptr<UserDefaults>> stores;
    {
        LiveStores& live = liveStores();
        std::lock_guard lock(live.mutex);
        for (const auto& weak : live.stores)
            if (auto store = weak.lock())
                stores.push_back(std::move(store));
    }
    for (const auto& store : stores)
        store->synchronize();
}

// ---- Loading ----

// Runs before the store is shared, so it needs no lock.
void UserDefaults::load()
{
    FileContents contents = readFile(m_path);
    if (!contents.exists)
        return;
    if (!contents.text) {
        Log::warning(kCategory, "cannot read " + m_path.string() + " (" + contents.error + "); starting empty");
        return;
    }
    std::string error;
    auto root = ValueJson::decode(*contents.text, ValueJson::Style::Tagged, &error);
    if (root && !root->isDictionary())
        error = "the top level is not a dictionary";
    if (!root || !root->isDictionary()) {
        Log::warning(kCategory, m_path.string() + " is damaged (" + error
                                    + "); starting empty and leaving the file as it is until the next change");
        return;
    }
    m_values = *root->dictionary();
}

// ---- Reading values ----

Value UserDefaults::objectForKey(std::string_view key) const
{
    std::lock_guard lock(m_mutex);
    if (const Value* own = m_values.find(key))
        return *own;
    return m_registered[key];
}

std::optional<std::string> UserDefaults::stringForKey(std::string_view key) const
{
    Value value = objectForKey(key);
    if (!value.isString() && !value.isNumber())
        return std::nullopt;
    return value.stringValue();
}

int64_t UserDefaults::integerForKey(std::string_view key) const { return objectForKey(key).longLongValue(); }
bool UserDefaults::boolForKey(std::string_view key) const { return objectForKey(key).boolValue(); }
double UserDefaults::doubleForKey(std::string_view key) const { return objectForKey(key).doubleValue(); }

float UserDefaults::floatForKey(std::string_view key) const
{
    // Converting a double beyond the float range is undefined; the platform gives infinity.
    double value = doubleForKey(key);
    if (std::fabs(value) > FLT_MAX && std::isfinite(value))
        return value > 0 ? HUGE_VALF : -HUGE_VALF;
    return static_cast<float>(value);
}

std::optional<Array> UserDefaults::arrayForKey(std::string_view key) const
{
    Value value = objectForKey(key);
    return value.array() ? std::optional<Array>(*value.array()) : std::nullopt;
}

std::optional<Dictionary> UserDefaults::dictionaryForKey(std::string_view key) const
{
    Value value = objectForKey(key);
    return value.dictionary() ? std::optional<Dictionary>(*value.dictionary()) : std::nullopt;
}

std::optional<Bytes> UserDefaults::dataForKey(std::string_view key) const
{
    Value value = objectForKey(key);
    return value.bytes() ? std::optional<Bytes>(*value.bytes()) : std::nullopt;
}

Dictionary UserDefaults::dictionaryRepresentation() const
{
    std::lock_guard lock(m_mutex);
    Dictionary all = m_values;
    for (const auto& [key, value] : m_registered)
        if (!all.contains(key))
            all.set(key, value);
    return all;
}

// ---- Changing values ----

void UserDefaults::setObject(Value value, std::string_view key)
{
    if (value.isNull()) {
        removeObjectForKey(key);
        return;
    }
    std::string reason;
    bool storable = storableInFile(key, value, reason);
    if (!storable)
        Log::warning(kCategory, "the value for \"" + std::string(key) + "\" cannot be stored in " + m_path.string() + " ("
                                    + reason + "); it is kept in memory only");
    const Value before = observedValue(key);
    {
        std::lock_guard lock(m_mutex);
        m_values.set(std::string(key), std::move(value));
        if (storable)
            m_memoryOnly.erase(std::string(key));
        else
            m_memoryOnly.emplace(key);
    }
    changed();
    keyChanged(key, before);
}

void UserDefaults::removeObjectForKey(std::string_view key)
{
    const Value before = observedValue(key);
    {
        std::lock_guard lock(m_mutex);
        if (!m_values.remove(key))
            return;
        m_memoryOnly.erase(std::string(key));
    }
    changed();
    keyChanged(key, before);
}

// Counts the change and, unless one is queued already, queues one write on the
// main run loop. Work posted to the loop runs in every mode, and a loop does not
// wait while posted work is ready: the write runs as soon as the current pass
// ends, once for every change the pass made. (A run stopped in that pass leaves
// it for the loop's next run; exit writes it in any case.) Posting is safe from
// any thread, so a set on a worker thread is written on the main thread.
void UserDefaults::changed()
{
    RunLoop* loop = RunLoop::main();
    {
        std::lock_guard lock(m_mutex);
        ++m_changeCount;
        if (m_writeLoop == loop)
            return;
        m_writeLoop = loop;
    }
    std::weak_ptr<Object> weak = weak_from_this();
    loop->post([weak] {
        if (auto store = std::static_pointer_cast<UserDefaults>(weak.lock()))
            store->writeAtEndOfPass();
    });
}

void UserDefaults::writeAtEndOfPass()
{
    {
        std::lock_guard lock(m_mutex);
        m_writeLoop = nullptr;
    }
    synchronize();
}

void UserDefaults::registerDefaults(const Dictionary& defaults)
{
    for (const auto& [key, value] : defaults) {
        const Value before = observedValue(key);
        {
            std::lock_guard lock(m_mutex);
            m_registered.set(key, value);
        }
        keyChanged(key, before);
    }
}

// ---- Saving ----


Dictionary UserDefaults::persistentValues() const
{
    Dictionary values;
    for (const auto& [key, value] : m_values)
        if (!m_memoryOnly.contains(key))
            values.set(key, value);
    return values;
}

bool UserDefaults::synchronize()
{
    std::lock_guard writeLock(m_writeMutex);
    Dictionary values;
    uint64_t changeCount = 0;
    {
        std::lock_guard lock(m_mutex);
        if (m_changeCount == m_savedChangeCount)
            return true;
        values = persistentValues();
        changeCount = m_changeCount;
    }
    std::string error;
    auto text = ValueJson::encode(Value(std::move(values)), ValueJson::Style::Tagged, true, &error);
    if (!text || !readsBack(*text, error) || !writeFileAtomically(m_path, *text + "\n", error)) {
        // Every later attempt fails the same way; one line per kind of failure is enough.
        if (error != m_lastWriteError)
            Log::warning(kCategory, "cannot write " + m_path.string() + " (" + error
                                        + "); the changes are kept in memory and written at the next chance");
        m_lastWriteError = error;
        std::lock_guard lock(m_mutex);
        ++m_statistics.failures;
        return false;
    }
    m_lastWriteError.clear();
    std::lock_guard lock(m_mutex);
    m_savedChangeCount = changeCount;
    ++m_statistics.writes;
    return true;
}

bool UserDefaults::hasUnsavedChanges() const
{
    std::lock_guard lock(m_mutex);
    return m_changeCount != m_savedChangeCount;
}

UserDefaults::WriteStatistics UserDefaults::writeStatistics() const
{
    std::lock_guard lock(m_mutex);
    return m_statistics;
}

void UserDefaults::forgetUnsaved()
{
    synchronize();
    std::lock_guard lock(m_mutex);
    m_registered.clear();
    for (const auto& key : m_memoryOnly)
        m_values.remove(key);
    m_memoryOnly.clear();
}

} // namespace base
