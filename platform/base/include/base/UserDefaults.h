#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/Object.h"
#include "base/Value.h"

namespace base {

class RunLoop;

// The user's defaults: small values that an application keeps across launches.
//
// A store answers with its own value for a key, else with the registered
// default (registerDefaults), which is never written. Its own values live in
// one JSON file (ValueJson, tagged style), read once when the store is made.
//
// A change is seen by the next read at once, but only marks the store as having
// unsaved changes: encoding the whole store and waiting for the disk at every
// set would make a caller that saves a window frame on every move pay that each
// time. The file is written once for all of them, atomically (a temporary file
// in the same folder, fsync, rename, fsync of the folder): when the main run
// loop's current pass ends (in whatever mode it runs), on synchronize(), on
// synchronizeAll() (the application calls it when the system is about to sleep
// or power off), when the store goes, and at process exit. A write that fails
// is logged and leaves the changes unsaved, to be written at the next of those
// chances. Reading never writes: a file that cannot be read or parsed is
// reported in the log, read as empty and left untouched until the next write
// replaces it.
//
// The standard store lives in $XDG_CONFIG_HOME/<application identifier>/defaults.json,
// with ~/.config when XDG_CONFIG_HOME is unset or not absolute; missing folders
// are made private to the user. Every operation is thread-safe.
class UserDefaults : public Object {
public:
    static UserDefaults* standardUserDefaults();
    // Writes pending changes and forgets what is not on disk: the registered
    // defaults and the values kept only in memory. The object stays valid, so
    // pointers to it do too.
    static void resetStandardUserDefaults();

    // The domain of the standard store, used when the store is first made. An
    // identifier that is not one file name is refused with a warning. The
    // default is the program's short name.
    static void setApplicationIdentifier(std::string identifier);
    static std::string applicationIdentifier();
    static std::filesystem::path configurationFolder();
    static std::filesystem::path pathForDomain(std::string_view domain);

    // A store of its own kept in `file`, read at once.
    static std::shared_ptr<UserDefaults> create(std::filesystem::path file);
    // The store of a named suite, in the configuration folder beside the
    // application's; null, with a warning, for a name that is not one file name.
    static std::shared_ptr<UserDefaults> createForSuite(std::string_view suiteName);
    ~UserDefaults() override;

    // Writes the unsaved changes of every store alive, on the calling thread.
    static void synchronizeAll();

    const std::filesystem::path& path() const { return m_path; }

    // Null when the key has no value of its own and no registered default.
    Value objectForKey(std::string_view key) const;
    // A string as it is, a number as its decimal text; nullopt for anything else.
    std::optional<std::string> stringForKey(std::string_view key) const;
    // Numbers and texts convert as Value does ("12" is 12, 3.9 is 3, "YES" is
    // YES, "no" is NO); anything else, absence included, is 0 / NO.
    int64_t integerForKey(std::string_view key) const;
    bool boolForKey(std::string_view key) const;
    double doubleForKey(std::string_view key) const;
    float floatForKey(std::string_view key) const;
    // nullopt unless the value is of that type.
    std::optional<Array> arrayForKey(std::string_view key) const;
    std::optional<Dictionary> dictionaryForKey(std::string_view key) const;
    std::optional<Bytes> dataForKey(std::string_view key) const;

    // Setting nil removes the key. A value with no file form (an object
    // reference or raw pointer, at any depth, or a key that is not valid UTF-8)
    // is kept in memory only, with a warning, and the key's earlier value
    // leaves the file.
    void setObject(Value value, std::string_view key);
    void setInteger(int64_t value, std::string_view key) { setObject(Value(value), key); }
    void setBool(bool value, std::string_view key) { setObject(Value(value), key); }
    void setDouble(double value, std::string_view key) { setObject(Value(value), key); }
    void setFloat(float value, std::string_view key) { setObject(Value(value), key); }
    void setString(std::string value, std::string_view key) { setObject(Value(std::move(value)), key); }
    void removeObjectForKey(std::string_view key);

    // Adds to the registered defaults; a key registered again takes the new value.
    void registerDefaults(const Dictionary& defaults);
    // The store's own values in the order they were first set, then the
    // registered defaults of the keys that have none.
    Dictionary dictionaryRepresentation() const;
    // Writes the unsaved changes now; true when the file holds every change.
    bool synchronize();
    bool hasUnsavedChanges() const;

    // How often the file was written and how often a write failed, for tests
    // and benchmarks.
    struct WriteStatistics {
        uint64_t writes { 0 };
        uint64_t failures { 0 };
    };
    WriteStatistics writeStatistics() const;

    // Observing one key: `observer` gets the value the key reads (null when
    // none) each time that value changes through this store (set, remove,
    // registerDefaults), and with `initial` once at once. A change made on
    // the main thread is delivered before the call that made it returns, one
    // made on another thread on the main run loop. An observation removed (or
    // dropped by resetStandardUserDefaults) delivers nothing more. Ids are never 0.
    using KeyObserver = std::function<void(const Value& value)>;
    uint64_t addObserverForKey(std::string key, KeyObserver observer, bool initial = false);
    void removeObserverForKey(uint64_t observation);

private:
    explicit UserDefaults(std::filesystem::path file);
    void load();
    void changed();
    void writeAtEndOfPass();
    void forgetUnsaved();
    Dictionary persistentValues() const;

    const std::filesystem::path m_path;
    mutable std::mutex m_mutex;
    Dictionary m_values;
    Dictionary m_registered;
    std::set<std::string, std::less<>> m_memoryOnly;
    uint64_t m_changeCount { 0 };
    uint64_t m_savedChangeCount { 0 };
    // The run loop that has the end-of-pass write queued; null when none is.
    // A loop replaced before the write ran (tests) gets one queued again.
    const RunLoop* m_writeLoop { nullptr };
    WriteStatistics m_statistics;
    // Held across a whole write, so that writes never overtake each other and
    // one write carries every change made while the previous one ran.
    std::mutex m_writeMutex;
    std::string m_lastWriteError; // guarded by m_writeMutex

    // Observing one key.
    struct KeyObservation {
        uint64_t id { 0 };
        std::string key;
        std::shared_ptr<KeyObserver> observer;
    };
    Value observedValue(std::string_view key) const;
    void keyChanged(std::string_view key, const Value& before);
    void deliverKeyChange(const std::string& key, const Value& value);
    void dropKeyObservations();
    mutable std::mutex m_keyObservationMutex;
    std::vector<KeyObservation> m_keyObservations;
    uint64_t m_nextKeyObservation { 1 };
};

} // namespace base
