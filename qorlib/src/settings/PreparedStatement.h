#pragma once

#include <initializer_list>
#include <string_view>

#include "SettingsDatabase.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Qor {

// One SQL statement of a connection, compiled on its first use and kept for
// the next ones: a read that runs for every settings item asked costs a bind
// and a step, not a compile. A use ends with a reset, so that a query never
// holds a read transaction open between uses (it would keep writers of the
// write-ahead log from folding it back into the file). Finalised with
// finalize() before its connection closes, or when it goes.
class PreparedStatement {
public:
    // A statement in use: parameters bound, stepped, reset when it goes.
    class Use {
    public:
        explicit Use(sqlite3_stmt* statement)
            : m_statement(statement)
        {
        }
        ~Use();
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;

        bool ok() const { return m_statement != nullptr; }
        sqlite3_stmt* get() const { return m_statement; }
        // Binds the texts to the parameters ?1, ?2 ... in order.
        void bindTexts(std::initializer_list<std::string_view> texts);
        void bindValue(int index, const SettingsDatabase::Value& value);
        int step();

    private:
        sqlite3_stmt* m_statement { nullptr };
    };

    explicit PreparedStatement(const char* sql)
        : m_sql(sql)
    {
    }
    ~PreparedStatement() { finalize(); }
    PreparedStatement(const PreparedStatement&) = delete;
    PreparedStatement& operator=(const PreparedStatement&) = delete;

    // The statement ready for a use on that connection, compiled when it is
    // not yet (or was for another connection); not ok() when SQLite cannot
    // compile it.
    Use use(sqlite3* db);
    void finalize();
    // How many times the statement was compiled: once per connection.
    int compileCount() const { return m_compileCount; }

private:
    const char* m_sql;
    sqlite3* m_db { nullptr };
    sqlite3_stmt* m_statement { nullptr };
    int m_compileCount { 0 };
};

} // namespace Qor
