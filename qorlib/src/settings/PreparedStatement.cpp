/*
 * Compiles a statement when it is first needed, lends it out as a Use for binding and stepping,
 * and resets it when the Use ends. Uses share the one sqlite3_stmt, so one must end before the
 * next begins.
 */
#include "PreparedStatement.h"

#include <sqlite3.h>

namespace Qor {

PreparedStatement::Use::~Use()
{
    if (!m_statement)
        return;
    sqlite3_reset(m_statement);
    sqlite3_clear_bindings(m_statement);
}

void PreparedStatement::Use::bindTexts(std::initializer_list<std::string_view> texts)
{
    int index = 1;
    // A default string_view has a null pointer, which SQLite would bind as NULL; NULL equals no
    // key and breaks NOT NULL, so an empty text goes in instead.
    for (auto text : texts)
        sqlite3_bind_text(m_statement, index++, text.data() ? text.data() : "", static_cast<int>(text.size()),
                          SQLITE_TRANSIENT);
}

void PreparedStatement::Use::bindValue(int index, const SettingsDatabase::Value& value)
{
    if (const auto* number = std::get_if<int64_t>(&value))
        sqlite3_bind_int64(m_statement, index, *number);
    else {
        const auto& text = std::get<std::string>(value);
        sqlite3_bind_text(m_statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
}

int PreparedStatement::Use::step() { return sqlite3_step(m_statement); }

PreparedStatement::Use PreparedStatement::use(sqlite3* db)
{
    if (m_statement && m_db != db)
        finalize();
    if (!m_statement && db && sqlite3_prepare_v2(db, m_sql, -1, &m_statement, nullptr) == SQLITE_OK && m_statement) {
        m_db = db;
        ++m_compileCount;
    }
    return Use(m_statement);
}

void PreparedStatement::finalize()
{
    sqlite3_finalize(m_statement);
    m_statement = nullptr;
    m_db = nullptr;
}

} // namespace Qor
