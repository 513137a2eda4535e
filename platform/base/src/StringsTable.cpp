#include "base/StringsTable.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

#include "base/Log.h"

namespace base {

namespace {

// Reads the text once from front to back, but for the rewinds after a bad
// entry. Those rewinds must not make parsing quadratic: where a comment ends is
// looked up in a list made once, and line numbers are counted only for the
// lines of the log, forwards from the last one counted.
class Cursor {
public:
    explicit Cursor(std::string_view text)
        : m_text(text)
    {
    }

    bool atEnd() const { return m_at >= m_text.size(); }
    char peek() const { return atEnd() ? '\0' : m_text[m_at]; }
    void advance() { m_at = std::min(m_at + 1, m_text.size()); }
    size_t position() const { return m_at; }
    void rewind(size_t position) { m_at = position; }

    // Skips white space and comments; false for a comment left open.
    bool skipBlanks()
    {
        while (!atEnd()) {
            if (std::isspace(static_cast<unsigned char>(peek()))) {
                advance();
            } else if (startsWith("//")) {
                m_at = std::min(m_text.find('\n', m_at), m_text.size());
            } else if (startsWith("/*")) {
                size_t end = commentEndFrom(m_at + 2);
                m_at = end == std::string_view::npos ? m_text.size() : end + 2;
                if (end == std::string_view::npos)
                    return false;
            } else {
                break;
            }
        }
        return true;
    }

    bool consume(char expected)
    {
        skipBlanks();
        if (peek() != expected)
            return false;
        advance();
        return true;
    }

    // A quoted text with its escapes resolved; nullopt when none starts here or it is left open.
    std::optional<std::string> quoted()
    {
        if (!consume('"'))
            return std::nullopt;
        std::string result;
        while (!atEnd() && peek() != '"') {
            char c = peek();
            advance();
            if (c == '\\' && !atEnd()) {
                result += unescaped(peek());
                advance();
            } else {
                result += c;
            }
        }
        if (atEnd())
            return std::nullopt;
        advance();
        return result;
    }

    // Moves past the next ";" or the end of the line, whichever comes first,
    // so that a bad entry never swallows the next line's.
    void skipEntry()
    {
        while (!atEnd() && peek() != ';' && peek() != '\n')
            advance();
        advance();
    }

    // The line (from 1) of a position; cheap when positions come in order.
    size_t lineOf(size_t position)
    {
        if (position < m_countedTo) {
            m_countedTo = 0;
            m_countedLines = 1;
        }
        m_countedLines += static_cast<size_t>(std::count(m_text.begin() + m_countedTo, m_text.begin() + position, '\n'));
        m_countedTo = position;
        return m_countedLines;
    }

private:
    bool startsWith(std::string_view prefix) const { return m_text.substr(m_at, prefix.size()) == prefix; }

    // Where the first "*/" at or after `from` starts; npos when none does.
    size_t commentEndFrom(size_t from)
    {
        if (!m_commentEndsFound) {
            for (size_t at = m_text.find("*/"); at != std::string_view::npos; at = m_text.find("*/", at + 1))
                m_commentEnds.push_back(at);
            m_commentEndsFound = true;
        }
        auto end = std::lower_bound(m_commentEnds.begin(), m_commentEnds.end(), from);
        return end == m_commentEnds.end() ? std::string_view::npos : *end;
    }

    static char unescaped(char c)
    {
        switch (c) {
        case 'n': return '\n';
        case 't': return '\t';
        case 'r': return '\r';
        default: return c; // \" \\ and anything else stand for themselves
        }
    }

    std::string_view m_text;
    size_t m_at { 0 };
    std::vector<size_t> m_commentEnds;
    bool m_commentEndsFound { false };
    size_t m_countedTo { 0 };
    size_t m_countedLines { 1 };
};

struct Entry {
    std::string key;
    std::string value;
};

std::optional<Entry> readEntry(Cursor& cursor)
{
    auto key = cursor.quoted();
    if (!key || !cursor.consume('='))
        return std::nullopt;
    auto value = cursor.quoted();
    if (!value || !cursor.consume(';'))
        return std::nullopt;
    return Entry { std::move(*key), std::move(*value) };
}

} // namespace

StringsTable::Table StringsTable::parse(std::string_view text, std::string_view sourceName)
{
    Table table;
    Cursor cursor(text);
    while (true) {
        if (!cursor.skipBlanks()) {
            base::Log::warning("strings", std::string(sourceName) + ": a comment is left open");
            break;
        }
        if (cursor.atEnd())
            break;
        size_t start = cursor.position();
        if (auto entry = readEntry(cursor)) {
            table.insert_or_assign(std::move(entry->key), std::move(entry->value));
            continue;
        }
        // The line is counted and the message made only when the log keeps
        // warnings: a hostile table can hold a malformed entry per line.
        if (base::Log::minimumLevel() <= base::LogLevel::Warning)
            base::Log::warning("strings", std::string(sourceName) + ": a malformed entry on line "
                                                     + std::to_string(cursor.lineOf(start)) + " is skipped");
        cursor.rewind(start);
        cursor.skipEntry();
    }
    return table;
}

StringsTable::Table StringsTable::read(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        base::Log::warning("strings", "the string table " + file.string() + " cannot be read");
        return {};
    }
    std::ostringstream contents;
    contents << stream.rdbuf();
    return parse(contents.str(), file.filename().string());
}

} // namespace base
