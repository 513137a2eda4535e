#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;

namespace Qor {

class PreparedStatement;

// The SQLite database behind the settings stores: one table of items keyed by
// (store, section, key), each value an integer or a text. The database is
// opened on first use at the path the path function gives at that moment, and
// checked; every write is its own transaction, committed with a full sync in
// write-ahead-log mode. A file that SQLite cannot read as a sound database is
// logged and renamed aside (".damaged-<n>"), and a fresh one takes its place.
// Reads, writes and removals each compile their statement once per opening
// and reuse it. Thread-safe.
class SettingsDatabase {
public:
    using Value = std::variant<int64_t, std::string>;

    explicit SettingsDatabase(std::function<std::filesystem::path()> pathFunction);
    ~SettingsDatabase();
    SettingsDatabase(const SettingsDatabase&) = delete;
    SettingsDatabase& operator=(const SettingsDatabase&) = delete;

    // True once the database is open (opening it when needed).
    bool open();
    void close();

    std::optional<Value> read(std::string_view store, std::string_view section, std::string_view key);
    bool write(std::string_view store, std::string_view section, std::string_view key, const Value& value);
    bool remove(std::string_view store, std::string_view section, std::string_view key);
    // How many statements of reads, writes and removals were compiled so far:
    // one per kind used, again after each reopening.
    int statementsCompiled() const;

private:
    enum class OpenResult { Ok, Damaged, Failed };

    bool openLocked();
    OpenResult tryOpen(const std::filesystem::path& path);
    OpenResult prepareSchema();
    OpenResult checkIntegrity();
    void closeLocked();
    bool moveAside(const std::filesystem::path& path);
    bool exec(const char* sql);
    void logError(std::string_view what) const;

    mutable std::mutex m_mutex;
    std::function<std::filesystem::path()> m_pathFunction;
    sqlite3* m_db { nullptr };
    std::unique_ptr<PreparedStatement> m_select;
    std::unique_ptr<PreparedStatement> m_upsert;
    std::unique_ptr<PreparedStatement> m_erase;
};

} // namespace Qor
