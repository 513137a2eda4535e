#include "base/StringsTable.h"

#include <cctype>
#include <fstream>
#include <optional>
#include <sstream>

#include "base/Log.h"

namespace base {

namespace {

class Cursor {
public:
    explicit Cursor(std::string_view text)
        : m_text(text)
    {
    }

    bool atEnd() const { return m_at >= m_text.size(); }
    char peek() const { return atEnd() ? '\0' : m_text[m_at]; }
    size_t line() const { return m_line; }

    void advance()
    {
        if (!atEnd() && m_text[m_at++] == '\n')
            ++m_line;
    }

    // Skips white space and comments; false for a comment left open.
    bool skipBlanks()
    {
        while (!atEnd()) {
            if (std::isspace(static_cast<unsigned char>(peek()))) {
                advance();
            } else if (startsWith("//")) {
                while (!atEnd() && peek() != '\n')
                    advance();
            } else if (startsWith("/*")) {
                size_t end = m_text.find("*/", m_at + 2);
                if (end == std::string_view::npos) {
                    while (!atEnd())
                        advance();
                    return false;
                }
                while (m_at < end + 2)
                    advance();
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

    size_t position() const { return m_at; }
    void rewind(size_t position, size_t line)
    {
        m_at = position;
        m_line = line;
    }

    // Moves past the next ";" or the end of the line, whichever comes first,
    // so that a bad entry never swallows the next line's.
    void skipEntry()
    {
        while (!atEnd() && peek() != ';' && peek() != '\n')
            advance();
        advance();
    }

private:
    bool startsWith(std::string_view prefix) const { return m_text.substr(m_at, prefix.size()) == prefix; }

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
    size_t m_line { 1 };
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
        size_t line = cursor.line();
        size_t start = cursor.position();
        if (auto entry = readEntry(cursor)) {
            table.insert_or_assign(std::move(entry->key), std::move(entry->value));
            continue;
        }
        base::Log::warning("strings", std::string(sourceName) + ": a malformed entry on line "
                                                 + std::to_string(line) + " is skipped");
        cursor.rewind(start, line);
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
