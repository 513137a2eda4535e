/*
 * Keeps settings as rows of one SQLite table, found by store, section and key. Each public call
 * takes m_mutex, and read, write and remove then pass through openLocked, which does nothing more
 * once a connection is up. Opening runs tryOpen, prepareSchema and checkIntegrity; a damaged file
 * is moved aside and one more attempt is made. The functions ending in Locked, and the private
 * helpers they call, expect the mutex to be held already; it is not recursive, so they must not
 * call open() or close().
 */
#include "SettingsDatabase.h"

#include <sqlite3.h>

#include <system_error>

#include "PreparedStatement.h"

#include "base/StandardPaths.h"
#include "qorlib/Logging.h"

namespace Qor {

namespace {

// The value column has no declared type, so SQLite converts nothing: the integer 12 and the text
// "12" stay distinct, which read() relies on to choose the side of the variant.
constexpr const char* kSchema = "CREATE TABLE IF NOT EXISTS items ("
                                " store TEXT NOT NULL, section TEXT NOT NULL, key TEXT NOT NULL, value NOT NULL,"
                                " PRIMARY KEY (store, section, key)) WITHOUT ROWID";

bool isDamage(int code)
{
    // The low byte of an extended code is its primary code: SQLITE_CORRUPT_INDEX is 779, and 779 &
    // 0xff is 11, SQLITE_CORRUPT.
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

std::filesystem::path withSuffix(const std::filesystem::path& path, std::string_view suffix)
{
    return std::filesystem::path(path.string() + std::string(suffix));
}

} // namespace

SettingsDatabase::SettingsDatabase(std::function<std::filesystem::path()> pathFunction)
    : m_pathFunction(std::move(pathFunction))
    , m_select(std::make_unique<PreparedStatement>("SELECT value FROM items WHERE store = ?1 AND section = ?2 AND key = ?3"))
    , m_upsert(std::make_unique<PreparedStatement>(
          "INSERT INTO items (store, section, key, value) VALUES (?1, ?2, ?3, ?4)"
          " ON CONFLICT (store, section, key) DO UPDATE SET value = excluded.value"))
    , m_erase(std::make_unique<PreparedStatement>("DELETE FROM items WHERE store = ?1 AND section = ?2 AND key = ?3"))
{
}

SettingsDatabase::~SettingsDatabase() { close(); }

bool SettingsDatabase::open()
{
    std::lock_guard lock(m_mutex);
    return openLocked();
}

void SettingsDatabase::close()
{
    std::lock_guard lock(m_mutex);
    closeLocked();
}

int SettingsDatabase::statementsCompiled() const
{
    std::lock_guard lock(m_mutex);
    // The counts outlast finalize(): a read, a write, a close and another read give 2 + 1 + 0 = 3.
    return m_select->compileCount() + m_upsert->compileCount() + m_erase->compileCount();
}

// The statements go first: a connection with statements left would stay open.
void SettingsDatabase::closeLocked()
{
    for (auto* statement : { m_select.get(), m_upsert.get(), m_erase.get() })
        statement->finalize();
    if (m_db)
        sqlite3_close_v2(m_db);
    m_db = nullptr;
}

void SettingsDatabase::logError(std::string_view what) const
{
    logging::LogMessage(__FILE__, __LINE__, logging::LOG_ERROR).stream()
        << "settings: " << what << (m_db ? std::string(": ") + sqlite3_errmsg(m_db) : std::string());
}

bool SettingsDatabase::openLocked()
{
    if (m_db)
        return true;
    const std::filesystem::path path = m_pathFunction();
    std::string error;
    if (!base::StandardPaths::makePrivateFolder(path.parent_path(), error)) {
        logError("cannot create the folder " + path.parent_path().string() + ": " + error);
        return false;
    }
    OpenResult result = tryOpen(path);
    // Only damage leads to a new file; other failures, such as a lock held too long, leave the
    // file where it is.
    if (result == OpenResult::Damaged && moveAside(path))
        result = tryOpen(path);
    if (result != OpenResult::Ok) {
        // Logged before closing, as the message takes SQLite's error text from m_db. The close
        // then keeps a half-prepared connection from passing the m_db check above on the next
        // call.
        logError("cannot open " + path.string());
        closeLocked();
        return false;
    }
    return true;
}

SettingsDatabase::OpenResult SettingsDatabase::tryOpen(const std::filesystem::path& path)
{
    closeLocked();
    const int code = sqlite3_open_v2(path.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                                     nullptr);
    if (code != SQLITE_OK)
        return isDamage(code) ? OpenResult::Damaged : OpenResult::Failed;
    sqlite3_extended_result_codes(m_db, 1);
    sqlite3_busy_timeout(m_db, 5000);
    return prepareSchema();
}

SettingsDatabase::OpenResult SettingsDatabase::prepareSchema()
{
    // The integrity check comes first: it is what tells a damaged file apart.
    const OpenResult check = checkIntegrity();
    if (check != OpenResult::Ok)
        return check;
    // The chain stops at the first failure, so sqlite3_errcode still speaks of the statement that
    // failed.
    if (!exec("PRAGMA journal_mode=WAL") || !exec("PRAGMA synchronous=FULL") || !exec(kSchema))
        return isDamage(sqlite3_errcode(m_db)) ? OpenResult::Damaged : OpenResult::Failed;
    return OpenResult::Ok;
}

SettingsDatabase::OpenResult SettingsDatabase::checkIntegrity()
{
    PreparedStatement statement("PRAGMA quick_check");
    auto check = statement.use(m_db);
    // sqlite3_open_v2 does not read the file's contents, so a file that is no database shows up
    // here, when compiling or stepping. A new, empty file passes.
    const int code = check.ok() ? check.step() : sqlite3_errcode(m_db);
    if (code != SQLITE_ROW) {
        const int failure = code == SQLITE_DONE ? SQLITE_CORRUPT : sqlite3_errcode(m_db);
        return isDamage(failure) ? OpenResult::Damaged : OpenResult::Failed;
    }
    const auto* answer = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    return answer && std::string_view(answer) == "ok" ? OpenResult::Ok : OpenResult::Damaged;
}

bool SettingsDatabase::exec(const char* sql)
{
    return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool SettingsDatabase::moveAside(const std::filesystem::path& path)
{
    closeLocked();
    for (int n = 1; n < 1000; ++n) {
        // With .damaged-1 and .damaged-2 already there, the file becomes .damaged-3, so earlier
        // copies are kept.
        const auto target = withSuffix(path, ".damaged-" + std::to_string(n));
        std::error_code error;
        if (std::filesystem::exists(target, error))
            continue;
        std::filesystem::rename(path, target, error);
        if (error) {
            logError("cannot move the damaged database " + path.string() + " aside: " + error.message());
            return false;
        }
        // SQLite finds the log by its name, so one left behind would sit beside the new database.
        // It follows its file instead: settings.db-wal becomes settings.db.damaged-1-wal.
        for (const char* companion : { "-wal", "-shm" }) {
            std::error_code ignored;
            if (std::filesystem::exists(withSuffix(path, companion), ignored))
                std::filesystem::rename(withSuffix(path, companion), withSuffix(target, companion), ignored);
        }
        logError("the database " + path.string() + " is damaged; it was moved to " + target.string()
                 + " and a new one was started");
        return true;
    }
    logError("cannot move the damaged database " + path.string() + " aside: too many earlier copies");
    return false;
}

std::optional<SettingsDatabase::Value> SettingsDatabase::read(std::string_view store, std::string_view section,
                                                              std::string_view key)
{
    std::lock_guard lock(m_mutex);
    if (!openLocked())
        return std::nullopt;
    // Declared after the lock, so the statement is reset before the mutex is released and another
    // thread can use it.
    auto select = m_select->use(m_db);
    if (!select.ok())
        return std::nullopt;
    select.bindTexts({ store, section, key });
    if (select.step() != SQLITE_ROW)
        return std::nullopt;
    if (sqlite3_column_type(select.get(), 0) == SQLITE_INTEGER)
        return Value(static_cast<int64_t>(sqlite3_column_int64(select.get(), 0)));
    // The text is fetched before its length, which then counts its UTF-8 bytes; going by the
    // length keeps a NUL inside the text.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
    return Value(std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(select.get(), 0))));
}

bool SettingsDatabase::write(std::string_view store, std::string_view section, std::string_view key, const Value& value)
{
    std::lock_guard lock(m_mutex);
    if (!openLocked())
        return false;
    auto upsert = m_upsert->use(m_db);
    if (!upsert.ok())
        return false;
    upsert.bindTexts({ store, section, key });
    upsert.bindValue(4, value);
    // With no transaction open, the commit happens within this step, so a failed commit is
    // reported here too.
    if (upsert.step() != SQLITE_DONE) {
        logError("cannot write " + std::string(key));
        return false;
    }
    return true;
}

bool SettingsDatabase::remove(std::string_view store, std::string_view section, std::string_view key)
{
    std::lock_guard lock(m_mutex);
    if (!openLocked())
        return false;
    auto erase = m_erase->use(m_db);
    if (!erase.ok())
        return false;
    erase.bindTexts({ store, section, key });
    // A delete that matches no row also ends in SQLITE_DONE, so removing an absent item gives
    // true.
    return erase.step() == SQLITE_DONE;
}

} // namespace Qor
