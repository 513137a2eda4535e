/*
 * Turns text of 'name | issue | what is missing' lines into entries, throwing on a malformed or
 * repeated one. parse() passes each line that is neither blank nor a # comment to entryOf(), which
 * splits it with fields(), then uses names() to refuse a name already held. project() runs the
 * same parse on the file at VELA_DECLARED_LIST, and treeRoot() is that file's folder.
 */
#include "sim/test/DeclaredList.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace sim::test {

namespace {

// The result is a view into the caller's text. Dropping '\r' lets files with CRLF endings read the
// same.
std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// Empty fields are kept: "A | 12" gives two parts, "A | 12 |" three with the last empty.
std::vector<std::string_view> fields(std::string_view line)
{
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t bar = line.find('|'); bar != std::string_view::npos; bar = line.find('|', start)) {
        parts.push_back(trimmed(line.substr(start, bar - start)));
        start = bar + 1;
    }
    parts.push_back(trimmed(line.substr(start)));
    return parts;
}

DeclaredEntry entryOf(std::string_view line, int lineNumber)
{
    const auto parts = fields(line);
    int issue = 0;
    // The size is checked first, so parts[1] exists when it is read.
    const bool numbered = parts.size() == 3
        && std::from_chars(parts[1].data(), parts[1].data() + parts[1].size(), issue).ec == std::errc()
        && issue > 0;
    if (!numbered || parts[0].empty() || parts[2].empty())
        throw std::runtime_error("declared list, line " + std::to_string(lineNumber)
                                 + ": expected 'name | issue | what a user cannot do yet'");
    // The parts are copied because they point into parse()'s line buffer, which the next getline
    // overwrites.
    return { std::string(parts[0]), issue, std::string(parts[2]) };
}

} // namespace

DeclaredList DeclaredList::parse(std::string_view text)
{
    DeclaredList list;
    int lineNumber = 0;
    std::istringstream lines { std::string(text) };
    for (std::string line; std::getline(lines, line);) {
        // Skipped lines count too, so messages give the line's place in the text.
        ++lineNumber;
        const auto content = trimmed(line);
        if (content.empty() || content.front() == '#')
            continue;
        auto entry = entryOf(content, lineNumber);
        if (list.names(entry.name))
            throw std::runtime_error("declared list, line " + std::to_string(lineNumber) + ": '" + entry.name
                                     + "' is listed twice");
        list.m_entries.push_back(std::move(entry));
    }
    return list;
}

const DeclaredList& DeclaredList::project()
{
    // Read once, on first use; if the lambda throws, the next call tries again.
    static const DeclaredList list = [] {
        std::ifstream file(VELA_DECLARED_LIST);
        if (!file)
            throw std::runtime_error(std::string("declared list not found: ") + VELA_DECLARED_LIST);
        std::ostringstream text;
        text << file.rdbuf();
        return parse(text.str());
    }();
    return list;
}

std::filesystem::path DeclaredList::treeRoot() { return std::filesystem::path(VELA_DECLARED_LIST).parent_path(); }

bool DeclaredList::names(std::string_view name) const
{
    return std::any_of(m_entries.begin(), m_entries.end(), [&](const DeclaredEntry& e) { return e.name == name; });
}

} // namespace sim::test
